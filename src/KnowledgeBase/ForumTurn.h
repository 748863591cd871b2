#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class AMySqlConnection;
class ForumSet;
class QObject;
class QWidget;

// A forum window's statements, each on the worker of its forum's connection, in order with the
// other work on that connection (the connection's lane): a step's server part runs there and
// answers what the window does with its result, which runs on the window's thread before the
// next step is sent. A message box the statements ask for is kept and shown before the answer.
// Meanwhile the wait cursor shows and the status bar names the work; Escape in
// the window stops the running statement at the server (KILL QUERY from a second session), and a
// window that goes stops it and drops the answers. The forum set (none for a connection of its
// own) lives until the last statement sent for it has ended.
namespace ForumTurn {

// What the window does with a step's result, on its thread; cancelled when Escape stopped the
// step (its statement may have ended before the kill came).
using Answer = std::function<void(bool cancelled)>;
// A step's statements on the forum's connection, on the worker.
using ServerPart = std::function<Answer(AMySqlConnection& connection)>;

// A step on a connection of the forum set (its slot's connection object, connected or not).
struct Step {
    AMySqlConnection* connection = nullptr;
    ServerPart serverPart;
};

struct Turn {
    // The window whose going stops the work and drops its answers.
    QObject* context = nullptr;
    // The widget in whose top-level window Escape stops it (null: every window).
    QWidget* window = nullptr;
    // Names the work in the status bar.
    QString busyText;
};

// Runs the steps in order (a step without a connection object is left out), then
// ended: cancelled when Escape stopped a step; nothing is sent after it. Nothing of it runs when
// the context went meanwhile.
void Run(const std::shared_ptr<ForumSet>& forums, const Turn& turn, std::vector<Step> steps,
         std::function<void(bool cancelled)> ended);
// As Run, for steps that do not depend on each other's answers: each is sent at once, on the
// lane of its connection (behind the steps before it on the same connection), and what the
// window does with the answers still runs in step order. Escape stops them all.
void RunSideBySide(const std::shared_ptr<ForumSet>& forums, const Turn& turn, std::vector<Step> steps,
                   std::function<void(bool cancelled)> ended);

// What the window says of work that Escape stopped.
QString CancelledText();

} // namespace ForumTurn
