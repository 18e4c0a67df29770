#!/usr/bin/env bash
# Installs what is missing, builds Release and starts Quillbridge; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/deps.sh
qb_install_deps
qb_configure build -DCMAKE_BUILD_TYPE=Release -DQB_BUILD_TESTS=OFF
cmake --build build --target Quillbridge -j"$(nproc)"
exec build/Quillbridge "$@"
