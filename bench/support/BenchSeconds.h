#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>

// The console table of the runs, keeping each benchmark's wall time per
// iteration in seconds under its name without arguments ("Import" for
// "Import/iterations:3") for the figures printed after the runs.
class BenchSeconds : public benchmark::ConsoleReporter
{
public:
    BenchSeconds() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override;

    // 0 for a benchmark that did not run.
    double of(const std::string &name) const;
    // Its CPU time per iteration, which another program's load disturbs least.
    double cpuOf(const std::string &name) const;
    bool has(const std::string &name) const { return m_seconds.count(name) != 0; }

private:
    std::map<std::string, double> m_seconds;
    std::map<std::string, double> m_cpuSeconds;
};

// Prints "<name> 12.3 ms (81301 rows a second), plain SQLite 4.5 ms (222222
// rows a second), ratio 2.73 (<goal>)" once both benchmarks ran, rows being
// what each run stores or reads, and the same line of their CPU times; gives
// the ratio of the wall times, 0 when one did not run.
double printAgainstFloor(const BenchSeconds &seconds, const std::string &name, const std::string &floorName,
                         const char *goal, int rows);
// The same line of two times in seconds measured by the benchmark itself.
double printAgainstFloor(const std::string &name, double measured, double floor, const char *goal, int rows);

// The main of a benchmark program: runs the benchmarks asked for under a
// QCoreApplication, then summary (when given) prints the figures; its result
// is the program's exit status.
int runBenchmarks(int argc, char **argv, const std::function<int(const BenchSeconds &)> &summary = {});
