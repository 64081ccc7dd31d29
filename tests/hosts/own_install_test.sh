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
source "$(dirname "$0")/installed_game.sh"
cd /
unset "${!XDG_@}"
export HOME=$home

starts_and_stops "$game" "$settings" " once installed"
rm -r "$settings"
starts_and_stops "$game" "$settings" " after its settings folder was deleted"
