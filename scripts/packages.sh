# The Debian 12 packages behind ./play and ./test, and how they get installed. Meant to be sourced.

play_packages=(
    g++ cmake ninja-build pkg-config python3
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libcurl4-openssl-dev
    libpng-dev rapidjson-dev libpugixml-dev libglm-dev libcli11-dev
    libegl1 libegl-mesa0 libgl1 libgl1-mesa-dri libgles2 ca-certificates xdg-utils
    librsvg2-bin fontconfig fonts-quicksand
    sox libsox-fmt-mp3 festival festvox-us-slt-hts fluidsynth timgm6mb-soundfont
)

test_packages=(
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev default-jdk-headless desktop-file-utils
)

# Installs those of the named packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; assuming that the likes of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
}
