#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

// The benchmark library's console output, keeping each benchmark's times and counters by its
// name with its arguments ("BM_Fill", "BM_Sort/1/0") for the figures printed after the runs.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const std::string& args = run.run_name.args;
                const std::string name = run.run_name.function_name + (args.empty() ? "" : "/" + args);
                m_times[name].push_back(run.GetAdjustedRealTime());
                for (const auto& [counter, value] : run.counters) {
                    m_counters[name + ":" + counter] = value.value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median time of the benchmark's runs, 0 when it did not run.
    double Median(const std::string& name) {
        std::vector<double>& values = m_times[name];
        std::sort(values.begin(), values.end());
        return values.empty() ? 0 : values[values.size() / 2];
    }
    // The counter's last value, 0 when there is none.
    double Counter(const std::string& name, const std::string& counter) const {
        const auto found = m_counters.find(name + ":" + counter);
        return found != m_counters.end() ? found->second : 0;
    }

private:
    std::map<std::string, std::vector<double>> m_times;
    std::map<std::string, double> m_counters;
};
