#include "BenchSeconds.h"

#include <QCoreApplication>

#include <cstdio>

void BenchSeconds::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        const std::string name = run.benchmark_name();
        m_seconds[name.substr(0, name.find('/'))] = run.real_accumulated_time / double(run.iterations);
        m_cpuSeconds[name.substr(0, name.find('/'))] = run.cpu_accumulated_time / double(run.iterations);
    }
}

double BenchSeconds::of(const std::string &name) const
{
    const auto found = m_seconds.find(name);
    return found == m_seconds.end() ? 0 : found->second;
}

double BenchSeconds::cpuOf(const std::string &name) const
{
    const auto found = m_cpuSeconds.find(name);
    return found == m_cpuSeconds.end() ? 0 : found->second;
}

double printAgainstFloor(const BenchSeconds &seconds, const std::string &name, const std::string &floorName,
                         const char *goal, int rows)
{
    const double ratio = printAgainstFloor(name, seconds.of(name), seconds.of(floorName), goal, rows);
    printAgainstFloor("CPU time: " + name, seconds.cpuOf(name), seconds.cpuOf(floorName), "the same runs' own work", rows);
    return ratio;
}

double printAgainstFloor(const std::string &name, double measured, double floor, const char *goal, int rows)
{
    if (measured <= 0 || floor <= 0)
        return 0;
    std::printf("%s %.1f ms (%.0f rows a second), plain SQLite %.1f ms (%.0f rows a second), ratio %.2f (%s)\n",
                name.c_str(), measured * 1e3, rows / measured, floor * 1e3, rows / floor, measured / floor, goal);
    return measured / floor;
}

int runBenchmarks(int argc, char **argv, const std::function<int(const BenchSeconds &)> &summary)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    BenchSeconds seconds;
    benchmark::RunSpecifiedBenchmarks(&seconds);
    const int status = summary ? summary(seconds) : 0;
    benchmark::Shutdown();
    return status;
}
