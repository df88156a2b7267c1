#!/usr/bin/env bash
# Developer entry point: installs what a fresh Debian 12 machine lacks, builds
# incrementally, then runs the application, the tests or a developer tool.
#   ./dev.sh run [app options]   build and start the application
#   ./dev.sh test                build and run every test with CTest
#   ./dev.sh test --sanitize     the same with ASan and UBSan, in build-sanitize/
#   ./dev.sh screens [folder]    drive every screen as a user would and write PNG shots
#   ./dev.sh pages [folder]      export a staged proposal's pages offscreen
#   ./dev.sh bench               build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${BUILD_DIR:-build}
PACKAGES=(g++ cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-svg-dev
          qt6-image-formats-plugins qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-noto-cjk
          gstreamer1.0-plugins-base gstreamer1.0-plugins-good poppler-utils)

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
    install_missing
    [ -f "$BUILD_DIR/build.ninja" ] || cmake -S . -B "$BUILD_DIR" -G Ninja
    cmake --build "$BUILD_DIR"
}

cmd=${1:-run}
shift || true
case "$cmd" in
    run)     build; exec "$BUILD_DIR/src/zyv-proposal" "$@" ;;
    test)
        if [ "${1:-}" = --sanitize ]; then
            shift
            BUILD_DIR=build-sanitize
            # Qt's test touch device and libpulse are never freed: leaks are not looked for.
            export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
            install_missing
            [ -f "$BUILD_DIR/build.ninja" ] || cmake -S . -B "$BUILD_DIR" -G Ninja -DZYV_SANITIZE=ON
        fi
        build; cd "$BUILD_DIR" && exec ctest --output-on-failure -j "$(nproc)" "$@" ;;
    screens) build; exec env QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES=qt.qpa.*=false "$BUILD_DIR/tools/render-screens" "${1:-screens}" ;;
    pages)   build; exec env QT_QPA_PLATFORM=offscreen "$BUILD_DIR/tools/render-pages" "${1:-pages}" "${@:2}" ;;
    bench)   build; for b in "$BUILD_DIR"/bench/bench-*; do [ -x "$b" ] && QT_QPA_PLATFORM=offscreen "$b"; done ;;
    *)       echo "usage: $0 run|test [--sanitize]|screens|pages|bench" >&2; exit 2 ;;
esac
