#!/usr/bin/env bash
# Builds the simulated sensor (once, into build-sim/) and runs it; arguments go to it.
# Works on a fresh clone: installs what is missing like ./run.sh does.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$root"
  . scripts/deps.sh
  qb_install_deps
  # The simulator is test equipment: it needs the test configuration's libraries.
  [ -f build-sim/CMakeCache.txt ] ||
    qb_configure build-sim -DCMAKE_BUILD_TYPE=Release -DQB_BUILD_TESTS=ON
  cmake --build build-sim --target sensor-sim -j"$(nproc)"
) >&2
exec "$root/build-sim/tools/sensor-sim/sensor-sim" "$@"
