#include "BenchFigure.h"

#include <cmath>
#include <cstdio>

namespace {

// Before main: output written to a file or a pipe goes out line by line.
const int LineBuffered = std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);

void Print(const std::string& path, double value, double target, const char* unit) {
    if (!std::isfinite(value) || value < 0) {
        BenchFigure::NotMeasured(path, target, unit, "no finite value");
        return;
    }
    std::printf("figure: %s: %.3f %s (target <= %g %s)\n", path.c_str(), value, unit, target, unit);
}

} // namespace

namespace BenchFigure {

void Ratio(const std::string& path, double measured, double baseline, double target) {
    if (!(baseline > 0) || !std::isfinite(baseline)) {
        NotMeasured(path, target, "x", "the baseline measured nothing");
        return;
    }
    Print(path, measured / baseline, target, "x");
}

void Milliseconds(const std::string& path, double milliseconds, double target) {
    Print(path, milliseconds, target, "ms");
}

void NotMeasured(const std::string& path, double target, const char* unit, const std::string& why) {
    (void)LineBuffered;
    std::printf("figure: %s: not measured (target <= %g %s): %s\n", path.c_str(), target, unit, why.c_str());
}

} // namespace BenchFigure
