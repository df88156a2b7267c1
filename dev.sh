#!/usr/bin/env bash
# Developer entry point: installs what a fresh Debian 12 machine lacks, builds
# incrementally, then runs the application, the tests or a developer tool.
#   ./dev.sh run [app options]   build and start the application
#   ./dev.sh test                build and run every test with CTest
#   ./dev.sh test --sanitize     the same with ASan and UBSan, in build-sanitize/
#   ./dev.sh screens [folder]    drive every screen as a user would and write PNG shots
#   ./dev.sh pages [folder]      export a staged proposal's pages offscreen
#   ./dev.sh bench               build and run the benchmarks
#   ./dev.sh package             build the Debian package (build/package/*.deb)
# CMAKE_BUILD_PARALLEL_LEVEL sets the jobs of the build and of CTest
# (CTEST_PARALLEL_LEVEL, where set, the latter's alone).
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}
PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-svg-dev
          qt6-image-formats-plugins qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-noto-cjk
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good poppler-utils qt6-wayland
          desktop-file-utils appstream dpkg-dev file pkg-config libdeflate-dev libfontconfig-dev libjpeg62-turbo-dev
          python3 xvfb xauth dbus at-spi2-core python3-pyatspi libcups2-dev cups xdg-utils)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        # A usable sudo needs no password, or asks for it at a terminal.
        if ! command -v sudo >/dev/null 2>&1 ||
            ! { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
            echo "Missing packages: ${missing[*]}" >&2
            echo "Installing them needs root. Run this as root, then ./dev.sh again:" >&2
            echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    install_missing
    [ -f "$BUILD_DIR/build.ninja" ] || cmake -S . -B "$BUILD_DIR" -G Ninja
    # CMake 3.25 with Ninja does not scan the libraries' headers for moc again when a
    # header with Q_OBJECT joins an existing build: have each library's scan run.
    rm -f "$BUILD_DIR"/src/*_autogen/timestamp
    cmake --build "$BUILD_DIR"
}

# Qt aborts where it finds no display: say what to do instead. --help and
# --version need none.
check_display() {
    [ -n "${QT_QPA_PLATFORM:-}${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && return 0
    local arg
    for arg in "$@"; do
        case "$arg" in
            -h|--help|-v|--version|--help-all) export QT_QPA_PLATFORM=offscreen; return 0 ;;
        esac
    done
    cat >&2 <<'MSG'
There is no display here (neither DISPLAY nor WAYLAND_DISPLAY is set).
  From a desktop session (X11 or Wayland):   ./dev.sh run --windowed
  In a virtual X display:                    xvfb-run -s "-screen 0 1280x800x24" ./dev.sh run --windowed
  Without any display (nothing is shown):    QT_QPA_PLATFORM=offscreen ./dev.sh run
MSG
    exit 1
}

cmd=${1:-run}
shift || true
case "$cmd" in
    # The display first: without one, nothing is installed or built in vain.
    run)     check_display "$@"; build; exec "$BUILD_DIR/src/zyv-proposal" "$@" ;;
    test)
        if [ "${1:-}" = --sanitize ]; then
            shift
            BUILD_DIR=build-sanitize
            # Qt's test touch device and libpulse are never freed: leaks are not looked for.
            export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
            install_missing
            [ -f "$BUILD_DIR/build.ninja" ] || cmake -S . -B "$BUILD_DIR" -G Ninja -DZYV_SANITIZE=ON
        fi
        build; cd "$BUILD_DIR" && exec ctest --output-on-failure \
            -j "${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" "$@" ;;
    screens) build; exec env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.qpa.*=false "$BUILD_DIR/tools/render-screens" "${1:-screens}" ;;
    pages)   build; exec env QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tools/render-pages" "${1:-pages}" "${@:2}" ;;
    bench)   build; cmake --build "$BUILD_DIR" --target benchmarks
             for b in "$BUILD_DIR"/bench/bench-*; do
                 if [ -f "$b" ] && [ -x "$b" ]; then QT_QPA_PLATFORM=offscreen "$b"; fi
             done ;;
    package) build; cpack -G DEB --config "$BUILD_DIR/CPackConfig.cmake" -B "$BUILD_DIR/package"
             ls "$BUILD_DIR"/package/*.deb ;;
    *)       echo "usage: $0 run|test [--sanitize]|screens|pages|bench|package" >&2; exit 2 ;;
esac
