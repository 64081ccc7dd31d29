# shellcheck shell=bash
# What the tests of the installed program share; sourced after `set -euo pipefail`.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A sanitized build would blame the program for what the unloaded graphics driver leaves behind.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$*" >&2
    exit 1
}

# Starts the game, waits until it has saved its settings in the folder given, and stops it. It must
# end cleanly, having said nothing.
starts_and_stops() {
    local game=$1 settings=$2 when=${3:-} said
    said=$(mktemp)
    "$game" --size 400x300 >"$said" 2>&1 &
    until [[ -f $settings/settings.json ]]; do
        kill -0 $! 2>/dev/null || fail "it did not start$when: $(<"$said")"
        sleep 0.05
    done
    kill -TERM $!
    wait $! || fail "it did not end cleanly$when: $(<"$said")"
    [[ ! -s $said ]] || fail "it was not quiet$when: $(<"$said")"
    rm "$said"
}
