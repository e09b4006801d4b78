#pragma once

#include <sys/resource.h>

#include <functional>
#include <string>

// The CPU time of this thread so far (user and system), in seconds.
double threadCpuSeconds();
// What getrusage counts of this thread so far.
rusage threadUsage();

// A run's CPU time (user and system of its thread) in seconds and the minor
// page faults it took (a page mapped for the first time).
struct RunCost
{
    double cpu = 0;
    long minorFaults = 0;
};

// Times work on this thread; false from work is kept in ok.
RunCost costOf(const std::function<bool()> &work, bool &ok);

// A measured side and its floor run alternately under the same load: each
// round runs both, the side first in one round, the floor first in the next
// (what runs first finds the caches and the neighbours as they were left).
struct PairFigures
{
    int rounds = 0;
    // The middle of the rounds' ratios, and of each side's own figures.
    double ratio = 0;
    double cpu = 0;
    double floorCpu = 0;
    long minorFaults = 0;
    long floorMinorFaults = 0;
    // The load (1, 5 and 15 minutes) before the first round and after the last.
    std::string loadBefore;
    std::string loadAfter;
    bool ok = true;
};

// Each call of a side makes its fresh start untimed, then gives its timed
// cost (costOf) and whether it did its work.
PairFigures measurePairs(int rounds, const std::function<RunCost(bool &ok)> &side,
                         const std::function<RunCost(bool &ok)> &floor);

// "Pairs Import: CPU 80.1 ms against 70.2 ms, middle of 7 ratios 1.14 (goal:
// ...); minor faults 1,234 against 1,000; load 1.2/1.0/0.9 to 1.3/1.0/0.9".
void printPairs(const std::string &name, const PairFigures &figures, const char *goal);
