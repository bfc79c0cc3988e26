# Shared by the scripts in scripts/: package installation and the build.
# Sourced, not run.

TAMRI_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Every package a script installs comes from these lists; the README's Dependencies table names
# each with its reason, and tests/packaging/check_dependencies.sh holds the two together.
# Packages the game needs to build and run.
TAMRI_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libsdl2-dev
    fonts-liberation fonts-dejavu-core librsvg2-bin qt6-image-formats-plugins qt6-wayland
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
# What the tests, benchmarks and headless checks need on top.
TAMRI_TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libstb-dev xvfb xauth openbox xdotool imagemagick
    poppler-utils desktop-file-utils appstream groff-base dpkg-dev weston x11-utils x11-apps
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 wmctrl xclip)
# What building the Debian package needs on top of the build.
TAMRI_PACKAGE_PACKAGES=(dpkg-dev)
# scripts/fuzz: clang with libFuzzer and the sanitizer runtimes, and llvm's coverage tools.
TAMRI_FUZZ_PACKAGES=(clang libclang-rt-14-dev llvm)
# scripts/memcheck.
TAMRI_MEMCHECK_PACKAGES=(valgrind)

# The build every test runs against (scripts/test, scripts/test-one, scripts/memcheck), in build-test.
TAMRI_TEST_BUILD_OPTIONS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAMRI_WERROR=ON -DTAMRI_BUILD_BENCH=ON)

# Installs whichever of the given Debian packages are missing; nothing when all are there.
ensure_packages() {
    local installed missing=() pkg
    # One query for them all: one per package took seconds on a busy machine.
    installed=$(dpkg-query -W -f='${Status} ${Package}\n' "$@" 2>/dev/null |
        sed -n 's/^install ok installed //p')
    for pkg in "$@"; do
        grep -qxF "$pkg" <<<"$installed" || missing+=("$pkg")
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

# configure_build DIR [cmake options...]: makes the build tree, or applies the options to one
# made before unless its cache holds every one of them already.
configure_build() {
    local dir=$1; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$TAMRI_ROOT" -B "$dir" -G Ninja "$@"
        return
    fi
    local option
    for option in "$@"; do
        if [[ $option =~ ^-D([A-Za-z0-9_]+)(:[A-Z]+)?=(.*)$ ]] &&
            [ "$(sed -n "s/^${BASH_REMATCH[1]}\(:[A-Z]*\)\{0,1\}=//p" "$dir/CMakeCache.txt")" = "${BASH_REMATCH[3]}" ]; then
            continue
        fi
        cmake -S "$TAMRI_ROOT" -B "$dir" "$@" >/dev/null
        return
    done
}

# configure_and_build DIR [cmake options...]: configures, then builds incrementally.
configure_and_build() {
    configure_build "$@"
    cmake --build "$1"
}
