#!/usr/bin/env bash
# Runs scripts/install.sh with a cmake that only writes down how it is called:
# install must build the program alone, in its own build folder (never the
# developer's build/), with CMAKE_BUILD_PARALLEL_LEVEL jobs when that is set,
# and install from that folder.
set -euo pipefail
source="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/tree/scripts" "$root/bin"
cp "$source/scripts/install.sh" "$source/scripts/compiler.sh" "$root/tree/scripts/"
printf '#!/usr/bin/env bash\nexit 0\n' >"$root/tree/scripts/install-deps.sh"
cat >"$root/bin/cmake" <<'FAKE'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_CALLS"
FAKE
chmod +x "$root/bin/cmake"

expect() {
  grep -qxF -- "$1" "$root/calls" || { echo "install did not run: cmake $1"; cat "$root/calls"; exit 1; }
}

for jobs in 3 ""; do
  : >"$root/calls"
  if [ -n "$jobs" ]; then
    CMAKE_CALLS="$root/calls" CMAKE_BUILD_PARALLEL_LEVEL="$jobs" PATH="$root/bin:$PATH" \
      bash "$root/tree/scripts/install.sh" "$root/prefix" >/dev/null
  else
    jobs=$(nproc)
    (unset CMAKE_BUILD_PARALLEL_LEVEL
     CMAKE_CALLS="$root/calls" PATH="$root/bin:$PATH" bash "$root/tree/scripts/install.sh" "$root/prefix" >/dev/null)
  fi
  expect "--build build-install --target corvalin --parallel $jobs"
  expect "--install build-install --prefix $root/prefix"
  [ "$(grep -c -- '--build' "$root/calls")" -eq 1 ] || { echo "install built more than the program"; exit 1; }
  grep -q -- "-B build-install .*-DCORVALIN_BENCHMARKS=OFF" "$root/calls" \
    || { echo "install did not configure its own build folder without benchmarks"; cat "$root/calls"; exit 1; }
  grep -q -- "-B build-install .*-DCORVALIN_CHECKS=OFF" "$root/calls" \
    || { echo "install builds the checks tool beside the program"; cat "$root/calls"; exit 1; }
done
echo "install builds the program alone in build-install"
