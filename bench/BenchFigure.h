#pragma once

#include <string>

// The figures every benchmark ends with, one line each, which scripts/bench gathers into its
// table:
//
//   figure: <path>: <value> <unit> (target <= <target> <unit>)
//
// A figure is a ratio to a baseline of the same run ("x") or a time ("ms"), never the one against
// a target in the other. A figure whose baseline is missing or zero, or whose value is not a
// number, prints "not measured" and never holds. Linked into every benchmark, this also makes
// standard output line-buffered, so that a run killed midway keeps what it printed.
namespace BenchFigure {

// The measured time against the baseline's, as a ratio.
void Ratio(const std::string& path, double measured, double baseline, double target);

// A time in milliseconds against a target in milliseconds.
void Milliseconds(const std::string& path, double milliseconds, double target);

// A figure that could not be measured, with the reason.
void NotMeasured(const std::string& path, double target, const char* unit, const std::string& why);

} // namespace BenchFigure
