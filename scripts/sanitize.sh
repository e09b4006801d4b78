#!/usr/bin/env bash
# The sanitizer build: the program, every test and the fuzz targets built with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer (undefined behaviour
# stops the run) into build-sanitize/ (or $SANITIZE_BUILD), then the whole test suite and each fuzz
# target for a short time on its seed corpus. ccache keeps rebuilds quick.
#   bash scripts/sanitize.sh             build, test, fuzz 20 s per target (fuzz/ci-seconds.txt: less)
#   FUZZ_SECONDS=0 bash scripts/sanitize.sh   build and test only
#   WALK_STEPS=5000 WALK_SEED=7 bash scripts/sanitize.sh   a longer walk, from another seed
# A longer fuzzing run afterwards: bash scripts/fuzz.sh 3600
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

werror=OFF
if [ "${CI:-}" = "true" ]; then
  werror=ON
fi
jobs="${JOBS:-$(nproc)}"
build="${SANITIZE_BUILD:-build-sanitize}"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCORVALIN_WERROR="$werror" -DCORVALIN_SANITIZE=ON -DCORVALIN_FUZZ=ON -DCORVALIN_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$jobs"

# detect_leaks: the suite must not leak; abort_on_error: a failure ends the
# test with a core-dump-free abort that CTest reports.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
(cd "$build" && ctest --output-on-failure --parallel "$jobs")

# The walker's long walk (its short one ran with the suite): many more steps
# from a seed of its own, under the sanitizers. A failure prints the seed and
# the shortest walk that fails alike, as a test to paste.
(cd "$build" && CORVALIN_WALK_STEPS="${WALK_STEPS:-1500}" CORVALIN_WALK_SEED="${WALK_SEED:-2026}" \
  ctest --output-on-failure -L walker -R '^walker$')

seconds="${FUZZ_SECONDS:-20}"
if [ "$seconds" != "0" ]; then
  FUZZ_TIMES=fuzz/ci-seconds.txt bash scripts/fuzz.sh "$seconds"
fi
