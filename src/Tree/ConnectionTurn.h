#pragma once

#include "Tree/TreeListingLane.h"

#include <functional>

class AConnection;
class QObject;

// The one way a window reaches the connection of a tree node. The tree's lane may be listing on
// that connection from its worker: what a window sends goes in order with the lane's work, never
// beside it, and the window keeps answering while it waits for its turn.
namespace ConnectionTurn {

// Sends the command's statements on the connection's worker, after the listings and commands
// before it, and its answer on the user-interface thread after them (TreeListingLane::Run).
void Run(const AConnection* connection, TreeListingLane::Command command);
// A command the context gave runs or waits on the connection: its controls are grey meanwhile.
bool Runs(const AConnection* connection, const QObject* context);

// Runs the use on the user-interface thread: at once when no listing runs on the connection,
// otherwise when the listing and what was held behind it before have ended. A use whose context
// has gone by then is dropped, and so is every use held when the connection closes. True when it
// ran at once.
bool Take(const AConnection* connection, QObject* context, std::function<void()> use);

// For a tree statement that must run at once (a count, a node's detail): returns when the lane's
// worker has sent its last statement; the window waits meanwhile.
void Quiet(const AConnection* connection);

} // namespace ConnectionTurn
