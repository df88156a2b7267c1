#!/bin/sh
# Fuzzes the kept document's reader with libFuzzer for the given seconds
# (default 600), from the seed corpus of real kept documents. New inputs that
# reach new code go to build-fuzz/corpus; a crash leaves its input in build-fuzz/.
#   tools/fuzz-proposal.sh [seconds] [more libFuzzer options]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-600}
[ $# -gt 0 ] && shift
if ! command -v clang++ >/dev/null; then
    echo "clang++ is needed: apt-get install clang" >&2
    exit 1
fi
[ -f build-fuzz/build.ninja ] ||
    cmake -S tools/fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz
mkdir -p build-fuzz/corpus
cd build-fuzz
# Leaks are not looked for: Qt keeps a few allocations for the process's life.
ASAN_OPTIONS=detect_leaks=0 exec ./fuzz-proposal -max_total_time="$seconds" \
    -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -dict=../tools/fuzz/proposal.dict "$@" corpus ../tests/app/data/proposal-seeds
