#!/usr/bin/env bash
# Builds the program and installs it under a prefix (default ~/.local): the
# program in bin/, its help and data files in share/corvalin/, a menu entry and
# an icon. The program writes nothing into the prefix when it may not: its own
# files then go to the user's data folder (~/.local/share/corvalin).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-$HOME/.local}"
bash scripts/install-deps.sh
bash scripts/build.sh
sudo_cmd=()
if [ "$(id -u)" -ne 0 ] && ! { mkdir -p "$prefix" 2>/dev/null && [ -w "$prefix" ]; }; then
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" cmake --install build --prefix "$prefix"
