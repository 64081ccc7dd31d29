#!/usr/bin/env bash
# Installs the game and finds it as the desktop's menus do: by its entry, and the icon that names.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
source "$(dirname "$0")/installed_game.sh"
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
share=$scratch/usr/share
entry=$share/applications/cindrovale.desktop

key() {
    sed -n "s/^$1=//p" "$entry"
}

desktop-file-validate "$entry" || fail "the entry is not valid"
[[ $(key Categories) == *"Game;KidsGame;"* ]] || fail "not among the children's games"
program=$(key Exec)
program=${program//\"/}
[[ $program == "$scratch/usr/bin/cindrovale" ]] || fail "it starts $program"
[[ $("$program" --version) == "Cindrovale "* ]] || fail "$program did not answer"

icon=$(key Icon)
for pixels in 48 64 128 256; do
    file=$share/icons/hicolor/${pixels}x$pixels/apps/$icon.png
    size=$(python3 -c 'import struct, sys
head = open(sys.argv[1], "rb").read(24)
assert head.startswith(b"\x89PNG"), "not a PNG"
print("%dx%d" % struct.unpack(">II", head[16:24]))' "$file") || fail "no icon $file"
    [[ $size == "${pixels}x$pixels" ]] || fail "the $pixels-pixel icon is $size"
done
[[ -z $(find "$share/games/cindrovale" -name 'app_icon*') ]] || fail "the icons are among the assets"
