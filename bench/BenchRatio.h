#pragma once
// Runs the registered benchmarks and prints how many times longer the
// measured one takes than its baseline (reading the same files' bytes with
// no parsing), both timed in the same run.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace benchratio {

// Keeps each benchmark's real time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perIteration;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                perIteration[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
    }
};

// Prints "<label>: <measured / baseline>" when both were run.
inline void printRatio(const RatioReporter& reporter, const std::string& baseline, const std::string& measured,
                       const char* label)
{
    const auto base = reporter.perIteration.find(baseline);
    const auto meas = reporter.perIteration.find(measured);
    if (base != reporter.perIteration.end() && meas != reporter.perIteration.end() && base->second > 0)
        std::printf("%s: %.2f\n", label, meas->second / base->second);
}

// One ratio to print after the run: measured / baseline, with its label.
struct Ratio {
    std::string baseline;
    std::string measured;
    std::string label;
};

// Runs the registered benchmarks and prints each ratio.
inline int runWithRatios(int& argc, char** argv, const std::vector<Ratio>& ratios)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& r : ratios) printRatio(reporter, r.baseline, r.measured, r.label.c_str());
    benchmark::Shutdown();
    return 0;
}

inline int runWithRatio(int& argc, char** argv, const std::string& baseline, const std::string& measured,
                        const char* label)
{
    return runWithRatios(argc, argv, {{baseline, measured, label}});
}

} // namespace benchratio
