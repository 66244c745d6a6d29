# Shared by the scripts: installing the Debian packages the project needs and building.

# Packages for building and running the program on Debian 12 or Ubuntu (libjpeg-dev brings
# libjpeg62-turbo-dev on Debian and libjpeg-turbo8-dev on Ubuntu; the window is drawn with
# the face Liberation Sans of fonts-liberation2).
ABITURWAHL_BUILD_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libjpeg-dev fonts-liberation2
)
# Packages the tests and benchmarks need besides those. dbus-x11 is there so that the tests
# always meet what libdbus would do on such a machine: start a session bus of its own when the
# program gave it no address. dbus-daemon (dbus-run-session), at-spi2-core and python3-pyatspi
# check the window through the accessibility registry, and orca (GNOME's screen reader, run
# without speech) tells what a blind user hears of it. libxcb-damage0-dev builds the watcher of
# the display with which the benchmarks see a window's first pixels from outside. The last line
# is for the checks of the Debian package (packaging/check-package: cpack's dpkg-shlibdeps,
# lintian, the desktop entry, the AppStream metadata and the licences).
ABITURWAHL_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    libx11-dev libxcb-damage0-dev xvfb xdotool x11-utils strace procps
    dbus-x11 dbus-daemon at-spi2-core python3-pyatspi orca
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

# Packages for the browser edition: the compiler to WebAssembly and what its link step runs
# (acorn), GoogleTest's sources for the tests, the browsers the tests drive. WebKitGTK comes
# with webkit2gtk-driver (WebKitWebDriver, which starts WebKitGTK's MiniBrowser); it needs a
# display, which Xvfb gives it. fontTools (with brotli for WOFF2) cuts the page's fonts down to
# its texts and reads their advances, from Liberation Sans (fonts-liberation2). The print tests
# read the printed PDFs back as text and pictures (poppler-utils: pdftotext, pdftoppm). terser
# minifies the page's script after the link.
ABITURWAHL_WEB_PACKAGES=(
    emscripten node-acorn terser libgtest-dev chromium firefox-esr webkit2gtk-driver xvfb
    fonttools python3-brotli fonts-liberation2 poppler-utils
)
# node and npm come from Debian only when there is none yet: a node installed from elsewhere
# brings its own npm, which Debian's npm package would not install beside.
command -v node >/dev/null || ABITURWAHL_WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null || ABITURWAHL_WEB_PACKAGES+=(npm)

# configure_and_build_web DIR [CMAKE ARGS...]
# The browser edition with emscripten: WebAssembly tests run by plain node (emcmake's default
# runner adds a flag that newer node versions reject); the link step finds acorn through the
# NODE_PATH that web/wasm.cmake gives it.
configure_and_build_web() {
    local dir=$1
    shift
    local generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    local node
    node=$(command -v node || command -v nodejs)
    if [[ ! -f $dir/CMakeCache.txt ]]; then
        emcmake cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_CROSSCOMPILING_EMULATOR="$node" "$@"
    else
        emcmake cmake -S . -B "$dir" -DCMAKE_CROSSCOMPILING_EMULATOR="$node" "$@" >/dev/null
    fi
    cmake --build "$dir" -j"$(nproc)"
}

# ensure_web_node_modules
# Installs the browser tests' npm packages (web/package-lock.json: exact versions, no browser
# download) with "npm ci", when web/node_modules is missing or was made from another lock file.
ensure_web_node_modules() {
    local stamp=web/node_modules/.abiturwahl-lock.sha256
    local lock
    lock=$(sha256sum web/package-lock.json | cut -d' ' -f1)
    [[ -f $stamp && $(<"$stamp") == "$lock" ]] && return 0
    echo "Installing the npm packages of web/package-lock.json"
    (cd web && npm ci --ignore-scripts --no-audit --no-fund)
    echo "$lock" >"$stamp"
}
