#pragma once

class ProfilerEntries;

// The line profiler in the program's windows: the result grids run an Oracle statement under the
// profiler while its switch is on, the application's timings take the lines, and at a run's end
// every open editor shows its unit's new figures in its margin.
namespace ProfilerWindows {

void Install(ProfilerEntries& entries);
void Remove();

} // namespace ProfilerWindows
