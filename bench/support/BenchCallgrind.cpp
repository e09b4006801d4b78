/*
 * Each function issues the matching callgrind client request when the valgrind header is found at
 * build time, and otherwise does nothing or returns false.
 */
#include "BenchCallgrind.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAS_CALLGRIND 1
#endif

namespace BenchCallgrind {

#ifdef BENCH_HAS_CALLGRIND
bool running() { return RUNNING_ON_VALGRIND != 0; }
void collect() { CALLGRIND_TOGGLE_COLLECT; }
void zero() { CALLGRIND_ZERO_STATS; }
void dump(const char *label) { CALLGRIND_DUMP_STATS_AT(label); }
#else
bool running() { return false; }
void collect() {}
void zero() {}
void dump(const char *) {}
#endif

} // namespace BenchCallgrind
