#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tamri::bench {

// Collects the median of every benchmark while the console shows the runs as usual, so that the
// ratios of one run can be printed after it.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred)
                m_medianMs[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations) * 1e3;
    }

    // The median of the benchmark `name` in milliseconds, if it ran.
    std::optional<double> ms(const std::string& name) const
    {
        const auto it = m_medianMs.find(name);
        return it == m_medianMs.end() ? std::nullopt : std::optional<double>(it->second);
    }

private:
    std::map<std::string, double> m_medianMs;
};

} // namespace tamri::bench
