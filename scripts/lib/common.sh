# Shared by the scripts in scripts/: package installation and the build.
# Sourced, not run.

TAMRI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Packages the game needs to build and run.
TAMRI_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev
    fonts-liberation fonts-dejavu-core librsvg2-bin qt6-image-formats-plugins qt6-wayland
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# What the tests, benchmarks and headless checks need on top.
TAMRI_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libstb-dev xvfb xauth openbox xdotool imagemagick
    poppler-utils desktop-file-utils appstream groff-base dpkg-dev weston x11-utils x11-apps
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 wmctrl)
# What building the Debian package needs on top of the build.
TAMRI_PACKAGE_PACKAGES=(dpkg-dev)

# Installs whichever of the given Debian packages are missing; nothing when all are there.
ensure_packages() {
    local missing=() pkg
    for pkg in "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build DIR [cmake options...]: configures (the options apply again to a tree made
# before), then builds incrementally.
configure_and_build() {
    local dir=$1; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$TAMRI_ROOT" -B "$dir" -G Ninja "$@"
    elif [ $# -gt 0 ]; then
        cmake -S "$TAMRI_ROOT" -B "$dir" "$@" >/dev/null
    fi
    cmake --build "$dir"
}
