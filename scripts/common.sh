# Shared by the other scripts, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

game_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libglm-dev libsqlite3-dev
    libcurl4-openssl-dev libcgif-dev libgif-dev nlohmann-json3-dev libfmt-dev libspdlog-dev libcli11-dev
    libgtest-dev libgmock-dev fonts-cherrybomb fonts-roboto-unhinted
    libgl1 libegl1 libegl-mesa0 libgl1-mesa-dri xdg-utils ca-certificates
)
# x11-utils and xfonts-base for the checks in a real window (SDL draws its error box in the X server's fonts), and
# desktop-file-utils and appstream for those of the install.
test_packages=(ccache mold xvfb xauth xdotool x11-utils xfonts-base sqlite3 desktop-file-utils appstream)

# Installs those of the named packages that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian or Ubuntu; make sure you have the equivalents of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >&2
    cmake --build "$root/build/$preset" --parallel "$(nproc)" --target "${@:-all}" >&2
}
