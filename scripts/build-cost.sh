#!/usr/bin/env bash
# What a fresh build costs, and where: builds everything the test command
# builds into a new folder (default build-cost/) without ccache, each command
# run under GNU time, then prints the machine's load before and after, the
# whole build's wall and CPU time, and its CPU time per kind of target (the
# program's libraries, moc, the test suites, the benchmarks, the checks'
# snippets, the check tool ...) with the ten dearest targets. CPU time is the
# figure to compare while other builds share the cores.
#   bash scripts/build-cost.sh [folder]      JOBS=3 by default
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compiler.sh
build="${1:-build-cost}"
jobs="${JOBS:-3}"
rm -rf "$build"
mkdir -p "$build"
build="$(cd "$build" && pwd)"
log="$build/cpu-per-command.txt"
: > "$log"

# The launcher records "<user> <system> <output>" for every compile, link and
# custom command (the output is what follows -o, else the command itself).
launcher="$build/record-cpu.sh"
cat > "$launcher" <<'EOF'
#!/usr/bin/env bash
out=""
prev=""
for a in "$@"; do
  if [ "$prev" = "-o" ]; then out="$a"; fi
  prev="$a"
done
if [ -z "$out" ]; then out="command:$(printf '%s_' "$@" | cut -c1-160)"; fi
exec /usr/bin/time -f "%U %S $out" -a -o "$CORVALIN_CPU_LOG" "$@"
EOF
chmod +x "$launcher"
cat > "$build/record-cpu.cmake" <<EOF
set_property(GLOBAL PROPERTY RULE_LAUNCH_COMPILE "$launcher")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "$launcher")
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "$launcher")
EOF

load_before="$(cat /proc/loadavg)"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVALIN_WERROR=ON \
  -DCMAKE_PROJECT_INCLUDE="$build/record-cpu.cmake" >/dev/null
CORVALIN_CPU_LOG="$log" CCACHE_DISABLE=1 /usr/bin/time -f "%e %U %S" -o "$build/whole.txt" \
  cmake --build "$build" --parallel "$jobs" >"$build/build-output.txt"
load_after="$(cat /proc/loadavg)"

read -r wall user system < "$build/whole.txt"
echo "load before: $load_before"
echo "load after:  $load_after"
awk -v w="$wall" -v u="$user" -v s="$system" -v j="$jobs" 'BEGIN {
  printf "whole build: %d min %d s at %d jobs, %.1f min of CPU (%.1f user, %.1f system)\n",
    w / 60, w % 60, j, (u + s) / 60, u / 60, s / 60 }'
echo "CPU per kind of target (min, commands):"
awk '
function kind(out) {
  if (out ~ /^command:.*cmake_autogen/ || out ~ /\/moc\/[^\/]+\/moc_[^\/]+\.cpp$/) return "program: moc"
  if (out ~ /^command:.*corvalin_checks/ || out ~ /^command:.*Check(Slots|Moc)/) return "checks: archives read"
  if (out ~ /^command:/) return "other commands (archives, copies, stamps)"
  if (out ~ /^checks\// || out ~ /^tools\/checks\//) return "check tool"
  if (out ~ /^tests\/checks\//) return "checks: snippets"
  if (out ~ /^src\//) return "program: libraries and main"
  if (out ~ /^bin\/corvalin$/) return "program: link"
  if (out ~ /^tests\//) return "test suites: compile"
  if (out ~ /^bin\/test_/) return "test suites: link"
  if (out ~ /^bench\//) return "benchmarks: compile"
  if (out ~ /^bin\/bench_/) return "benchmarks: link"
  return "other"
}
{
  cpu = $1 + $2
  k = kind($3)
  total[k] += cpu; count[k]++
  target = $3
  if (match(target, /CMakeFiles\/[^\/]+\.dir/)) target = substr(target, RSTART + 11, RLENGTH - 15)
  per[target] += cpu
}
END {
  for (k in total) printf "  %7.2f  %4d  %s\n", total[k] / 60, count[k], k | "sort -rn"
  close("sort -rn")
  print "dearest targets (s of CPU):"
  for (t in per) printf "  %7.1f  %s\n", per[t], t | "sort -rn | head -10"
}' "$log"
