#!/usr/bin/env bash
# Installs what is missing, builds and runs every test (in build/, or the
# folder CORVALIN_BUILD names).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
cd "${CORVALIN_BUILD:-build}"
ctest --output-on-failure --parallel "$(nproc)" "$@"
