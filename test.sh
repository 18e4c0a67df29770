#!/usr/bin/env bash
# Installs what is missing, builds the test configuration (sanitizers on) and runs ctest.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
qb_install_deps
qb_configure build-test -DCMAKE_BUILD_TYPE=Debug -DQB_SANITIZE=ON -DQB_BUILD_TESTS=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
jobs="${QB_JOBS:-$(nproc)}"  # lower it where several builds share the machine
cmake --build build-test -j"$jobs"
scripts/check-trial.sh
export QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
cd build-test
ctest --output-on-failure -j"$jobs" "$@"
