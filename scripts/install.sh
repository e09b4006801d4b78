#!/usr/bin/env bash
# Builds the program alone (no test suites, no benchmarks, no checks) in its own build
# folder, build-install/, and installs it under a prefix (default ~/.local):
# the program in bin/, its help and data files in share/corvalin/, a menu
# entry and an icon. The build runs as many jobs as CMAKE_BUILD_PARALLEL_LEVEL
# says, else one per core. The program writes nothing into the prefix when it
# may not: its own files then go to the user's data folder
# (~/.local/share/corvalin).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-$HOME/.local}"
build=build-install
bash scripts/install-deps.sh
source scripts/compiler.sh
# The build's checks guard the sources as they change: an install builds the
# program alone, without the checks tool beside it.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALIN_BENCHMARKS=OFF -DCORVALIN_CHECKS=OFF >/dev/null
cmake --build "$build" --target corvalin --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ] && ! { mkdir -p "$prefix" 2>/dev/null && [ -w "$prefix" ]; }; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" cmake --install "$build" --prefix "$prefix"
echo "Corvalin Pro is installed in $prefix: start it from the menu or with $prefix/bin/corvalin"
