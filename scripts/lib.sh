# Shared by the scripts: installing the Debian packages the project needs and building.

# Packages for building and running the program on Debian 12 or Ubuntu (libjpeg-dev brings
# libjpeg62-turbo-dev on Debian and libjpeg-turbo8-dev on Ubuntu; the window is drawn with
# the face Liberation Sans of fonts-liberation2).
ABITURWAHL_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libjpeg-dev fonts-liberation2
)
# Packages the tests and benchmarks need besides those; the second line is for the checks of
# the Debian package (packaging/check-package: cpack's dpkg-shlibdeps, lintian, the desktop
# entry, the AppStream metadata and the licences).
ABITURWAHL_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    libx11-dev xvfb xdotool x11-utils strace
    dpkg-dev lintian desktop-file-utils appstream reuse
)
# What ensure_packages installs: everything, unless a script narrows the list first.
ABITURWAHL_PACKAGES=("${ABITURWAHL_BUILD_PACKAGES[@]}" "${ABITURWAHL_TEST_PACKAGES[@]}")

# ensure_packages [MORE PACKAGES...]
# Installs the packages of ABITURWAHL_PACKAGES and the arguments that are missing; uses sudo
# when not root.
ensure_packages() {
    local missing=() pkg
    for pkg in "${ABITURWAHL_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'ok installed' || missing+=("$pkg")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure_and_build DIR [CMAKE ARGS...]
configure_and_build() {
    local dir=$1
    shift
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        cmake -S . -B "$dir" "${generator[@]}" "$@"
    else
        cmake -S . -B "$dir" "$@" >/dev/null
    fi
    cmake --build "$dir" -j"$(nproc)"
}
