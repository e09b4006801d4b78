#include "BenchPairs.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <vector>

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

rusage threadUsage()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage;
}

namespace {

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return one + '/' + five + '/' + fifteen;
}

template <typename T>
T middle(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

} // namespace

RunCost costOf(const std::function<bool()> &work, bool &ok)
{
    const long faults = threadUsage().ru_minflt;
    const double cpu = threadCpuSeconds();
    ok = work();
    const double cpuAfter = threadCpuSeconds();
    return {cpuAfter - cpu, threadUsage().ru_minflt - faults};
}

PairFigures measurePairs(int rounds, const std::function<RunCost(bool &ok)> &side,
                         const std::function<RunCost(bool &ok)> &floor)
{
    PairFigures figures;
    figures.loadBefore = loadAverage();
    std::vector<double> ratios, cpus, floorCpus;
    std::vector<long> faults, floorFaults;
    for (int round = 0; round < rounds && figures.ok; ++round) {
        bool sideOk = false;
        bool floorOk = false;
        RunCost measured;
        RunCost base;
        if (round % 2 == 0) {
            measured = side(sideOk);
            base = floor(floorOk);
        } else {
            base = floor(floorOk);
            measured = side(sideOk);
        }
        figures.ok = sideOk && floorOk && base.cpu > 0;
        if (!figures.ok)
            break;
        ratios.push_back(measured.cpu / base.cpu);
        cpus.push_back(measured.cpu);
        floorCpus.push_back(base.cpu);
        faults.push_back(measured.minorFaults);
        floorFaults.push_back(base.minorFaults);
    }
    figures.loadAfter = loadAverage();
    figures.rounds = int(ratios.size());
    if (ratios.empty())
        return figures;
    figures.ratio = middle(ratios);
    figures.cpu = middle(cpus);
    figures.floorCpu = middle(floorCpus);
    figures.minorFaults = middle(faults);
    figures.floorMinorFaults = middle(floorFaults);
    return figures;
}

void printPairs(const std::string &name, const PairFigures &figures, const char *goal)
{
    if (figures.rounds == 0)
        return;
    std::printf("Pairs %s: CPU %.1f ms against %.1f ms, middle of %d ratios %.2f (%s); minor faults %ld against %ld; "
                "load %s to %s\n",
                name.c_str(), figures.cpu * 1e3, figures.floorCpu * 1e3, figures.rounds, figures.ratio, goal,
                figures.minorFaults, figures.floorMinorFaults, figures.loadBefore.c_str(), figures.loadAfter.c_str());
}
