#pragma once

// Instruction counts per run, which no other program's load changes: under
// `valgrind --tool=callgrind --collect-atstart=no`, only the work between
// two calls of collect() is counted, and dump(label) writes what was counted
// since the last dump (or zero()) to a file of its own, named by the label in
// its "desc: Trigger" line, its count in "totals:". Outside valgrind (or
// built without its headers) nothing happens.
namespace BenchCallgrind {

bool running();
// Starts or stops counting.
void collect();
void zero();
void dump(const char *label);

} // namespace BenchCallgrind
