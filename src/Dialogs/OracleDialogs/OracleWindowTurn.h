#pragma once

#include <functional>

class AConnection;
class AOracleConnection;
class QWidget;

// A tool window's server work on an Oracle connection, split in two: the server part sends the
// statements on the connection's worker, in order with the tree's listings and commands on it,
// and answers the window part, which shows the result on the window's thread after it. The
// window never waits for the server meanwhile.
namespace OracleWindowTurn {

// Sends the window's statements; its answer needs nothing of the window it does not capture.
using ServerPart = std::function<std::function<void()>(AOracleConnection& connection)>;

// Runs the server part on the worker and its answer on the window's thread, unless the window has
// gone by then. While it runs or waits the wait cursor shows, the status bar names the window by
// its title, Escape or Break in the window breaks the statement at the server, and a window that
// goes (or the frame or sheet it sits in closes) breaks it and drops the answer. The connection
// is reserved for the part, so that other windows' statements refuse meanwhile; while another
// holds it, the busy box says so and nothing is sent. Nothing without an Oracle connection.
void Run(AConnection* connection, QWidget* window, ServerPart part);
// A part of the window runs or waits on the connection: its commands are grey meanwhile.
bool Runs(const AConnection* connection, const QWidget* window);
// Within the server part, before each statement after the first: the connection is taken again
// for it (a cursor's close frees it). False, and the part sends nothing more, once the user has
// broken the part's statement.
bool NextStatement(AOracleConnection& connection);

} // namespace OracleWindowTurn
