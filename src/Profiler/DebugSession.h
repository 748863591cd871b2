#pragma once

#include <QString>
#include <memory>

class AOracleConnection;

// The debug session of the debugger's and the profiler's workers: a second logon of the target's
// user, attached to the target session by its debug session id. A worker logs on itself, so a
// failed logon is a text for the output window, never a box a worker would wait on.
namespace DebugSession {

// The attached session; null with the logon's or the attach's error text in error.
std::unique_ptr<AOracleConnection> Attach(AOracleConnection* target, const QString& sessionId,
                                          QString& error);

// The application's last debugger error, which the run's end reports.
void StoreLastError(int code);

} // namespace DebugSession
