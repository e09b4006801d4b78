#!/usr/bin/env bash
# Configures and builds the program, its tests and benchmarks into build/ (or
# the folder CORVALIN_BUILD names).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler.sh
werror=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
fi
build="${CORVALIN_BUILD:-build}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALIN_WERROR="$werror" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
