#!/usr/bin/env bash
# Builds one libFuzzer target (clang, sanitizers on) and runs it for SECONDS on a
# copy of its seed corpus; findings land in fuzz-work/TARGET/.
#   tools/fuzz.sh measureline 600
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer options...]" >&2
  exit 2
fi
target="$1"; seconds="$2"; shift 2
seeds="tools/fuzz/corpus/$target"
[ -d "$seeds" ] || { echo "no seed corpus $seeds" >&2; exit 2; }
. scripts/deps.sh
qb_install_deps
command -v clang++ >/dev/null || QB_PACKAGES="clang" qb_install_deps
if [ ! -f build-fuzz/CMakeCache.txt ]; then
  CXX=clang++ CC=clang qb_configure build-fuzz -DQB_FUZZ=ON -DQB_SANITIZE=ON -DQB_BUILD_TESTS=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build-fuzz -j"${QB_JOBS:-8}" --target "fuzz_$target"
work="fuzz-work/$target"
mkdir -p "$work/corpus" "$work/findings"
export ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
exec "build-fuzz/tools/fuzz/fuzz_$target" "$work/corpus" "$seeds" -max_total_time="$seconds" \
  -artifact_prefix="$work/findings/" -print_final_stats=1 "$@"
