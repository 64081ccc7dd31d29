#!/usr/bin/env bash
# Runs the installed program from another folder: its options, its refusals, a start and a stop.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
game=$scratch/usr/bin/cindrovale
source "$(dirname "$0")/installed_game.sh"
cd /
export XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch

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

starts_and_stops "$game" "$XDG_DATA_HOME/cindrovale"

rm -r "$scratch/usr/share"
refuses "assets folder is missing: $scratch/usr/share/games/cindrovale; installing the game again" "$game"
