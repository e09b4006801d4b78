#include "BenchSize.h"

#include <cstdlib>

bool BenchSize::small()
{
    const char *set = std::getenv("CORVALIN_BENCH_SMALL");
    return set && *set && *set != '0';
}

int BenchSize::of(int full, int smallCount) { return small() ? smallCount : full; }

double BenchSize::minTime(double seconds) { return small() ? 0.01 : seconds; }
