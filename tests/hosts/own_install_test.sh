#!/usr/bin/env bash
# Installs the game for one user, as the README offers, and starts it afresh as a parent would:
# by deleting its settings folder. The game must find its pictures and sounds both times.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
home=$scratch/home
cmake --install "$build" --prefix "$home/.local" >/dev/null
game=$home/.local/bin/cindrovale
settings=$home/.local/share/cindrovale
cd /
unset "${!XDG_@}"
export HOME=$home SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A sanitized build would blame the program for what the unloaded graphics driver leaves behind.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$*" >&2
    exit 1
}

starts() {
    "$game" --size 400x300 >"$scratch/said" 2>&1 &
    until [[ -f $settings/settings.json ]]; do
        kill -0 $! 2>/dev/null || fail "it did not start $1: $(<"$scratch/said")"
        sleep 0.05
    done
    kill -TERM $!
    wait $! || fail "it did not end cleanly $1: $(<"$scratch/said")"
    [[ ! -s $scratch/said ]] || fail "it was not quiet $1: $(<"$scratch/said")"
}

starts "once installed"
rm -r "$settings"
starts "after its settings folder was deleted"
