#pragma once

#include <QString>
#include <functional>

// What the Oracle connection hands to the application shell: the lines of the server output for
// the output window, and the application's debug mode while a debugger target session is set
// up. The shell installs the handlers at start; tests install their own. Without a handler a
// line goes to the trace log only and the debug mode is not kept anywhere.
namespace OracleShellHooks {

using LineHandler = std::function<void(const QString& line)>;
using DebugModeHandler = std::function<void(int on)>;

// Each returns the handler it replaced.
LineHandler setOutputLineHandler(LineHandler handler);
DebugModeHandler setDebugModeHandler(DebugModeHandler handler);

void writeOutputLine(const QString& line);
void setDebugMode(int on);

} // namespace OracleShellHooks
