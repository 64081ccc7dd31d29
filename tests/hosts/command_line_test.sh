#!/usr/bin/env bash
# Runs the installed program from another folder: its options, its refusals, a start and a stop.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
game=$scratch/usr/bin/cindrovale
cd /
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch
# A sanitized build would blame the program for what the unloaded graphics driver leaves behind.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "$*" >&2
    exit 1
}

# The command must fail with one line that holds these words.
refuses() {
    local words=$1 said
    shift
    said=$(timeout 60 "$@" 2>&1) && fail "accepted: $*"
    [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

[[ $("$game" --version) == "Cindrovale "* ]] || fail "no version"
[[ $("$game" --help) == *--web-service* ]] || fail "no help"
refuses --colour "$game" --colour
for size in 1024 1024x 0x0 -5x700 800x600x2 99999x99999; do
    refuses --size "$game" "--size=$size"
done
refuses --web-service "$game" --web-service file:///etc
refuses "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$game"
refuses "no usable renderer" env SDL_VIDEODRIVER=dummy "$game"

"$game" --size 400x300 >"$scratch/said" 2>&1 &
until [[ -f $XDG_DATA_HOME/cindrovale/settings.json ]]; do
    kill -0 $! || fail "it did not start: $(<"$scratch/said")"
    sleep 0.05
done
kill -TERM $!
wait $! || fail "it did not end cleanly: $(<"$scratch/said")"
[[ ! -s $scratch/said ]] || fail "it was not quiet: $(<"$scratch/said")"

rm -r "$scratch/usr/share"
refuses "assets folder is missing: $scratch/usr/share/games/cindrovale; installing the game again" "$game"
