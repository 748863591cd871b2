#pragma once

#include <QString>

// Where the line profiler files the lines it saw run: the application's timings. The profiler's
// worker calls it on its own thread, so an implementation locks itself.
class ProfileSink {
public:
    virtual ~ProfileSink() = default;

    // A new profile: no figures, and every clock measures from now.
    virtual void ClearProfiler() = 0;
    // The line that has just finished: the time since the previous report is filed under the
    // unit (owner, name, debugger namespace) and line. A line of the anonymous block (owner or
    // name empty) only restarts the measurement.
    virtual void RegisterProfiler(const QString& owner, const QString& name, const QString& nameSpace,
                                  int line) = 0;
};
