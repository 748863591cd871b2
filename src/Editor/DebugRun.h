#pragma once

// The debugger's runner of the result grid: an Oracle block run in debug mode starts a debug run
// on the grid's session, with the grid's editor as its call stub. The run's events come to the
// user-interface thread, where they move the current line through the editors, open the units
// the program goes into and tell the debugger's windows (DebugRunNotices).
namespace DebugRun {

// Installs the runner; the application does it once at start.
void Install();

} // namespace DebugRun
