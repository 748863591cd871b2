#include "TreeBenchTiming.h"

#include "Tree/ATreeElement.h"
#include "Tree/TreeListingLane.h"

#include <cstdio>

namespace TreeBench {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

bool Idle(ATreeElement* folder) {
    TreeListingLane* lane = TreeListingLane::Find(folder->GetConnection());
    return folder->GetAlreadyLoaded() != 0 && (lane == nullptr || !lane->Busy());
}

void Print(const char* what, const std::vector<Sample>& samples, double baseline, double totalTarget,
           double stallTarget) {
    std::vector<double> totals;
    std::vector<double> stalls;
    for (const Sample& sample : samples) {
        std::printf("  %-10s %8.1f ms  longest stall %6.1f ms\n", what, sample.totalMs, sample.stallMs);
        totals.push_back(sample.totalMs);
        stalls.push_back(sample.stallMs);
    }
    const double total = Median(totals);
    const double stall = *std::max_element(stalls.begin(), stalls.end());
    std::printf(
        "%s: median %.1f ms = %.1f x baseline (target <= %g); longest stall %.1f ms = %.1f x baseline "
        "(target <= %g)\n",
        what, total, total / baseline, totalTarget, stall, stall / baseline, stallTarget);
}

} // namespace TreeBench
