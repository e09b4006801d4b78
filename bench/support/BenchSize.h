#pragma once

// The size a benchmark works at. A measurement uses the full size; the test
// suite (`ctest -L bench`, which sets CORVALIN_BENCH_SMALL) runs every
// benchmark once at a small size, so one that breaks or whose checks fail is
// seen without waiting for the measurement.
class BenchSize
{
public:
    // True when the program runs as a check in the test suite: its checks
    // count, its speed goals do not (a small run's ratios are noise).
    static bool small();
    // The full count, or the small one in the test suite.
    static int of(int full, int smallCount);
    // A benchmark's least running time in seconds: as asked for a
    // measurement, a moment in the test suite.
    static double minTime(double seconds);
};
