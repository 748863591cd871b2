#include "Tree/ConnectionTurn.h"

#include "Kernel/AConnection.h"
#include "Tree/TreeListingLane.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {

// A window's statement as the lane runs it: a break goes to the connection's session.
class WindowSession : public CatalogSession {
public:
    explicit WindowSession(AConnection& connection) : m_connection(connection) {}
    bool run(const QString&, int, const RowSink&, QString&) override { return false; }
    QString literal(const QString& value) override { return value; }
    // Another window's statement holds the connection: the busy box says so.
    bool reserve() override { return m_connection.CheckRunning() == 0; }
    void release() override {}
    void cancel() override { m_connection.BreakStatement(); }

private:
    AConnection& m_connection;
};

} // namespace

namespace ConnectionTurn {

bool Take(const AConnection* connection, QObject* context, std::function<void()> use) {
    TreeListingLane* lane = TreeListingLane::Find(connection);
    if (lane == nullptr || !lane->Busy()) {
        use();
        return true;
    }
    // Held for no node: no node's going drops it.
    lane->Hold(nullptr, [context = QPointer<QObject>(context), use = std::move(use)] {
        if (!context.isNull()) {
            use();
        }
    });
    return false;
}

void Run(const AConnection* connection, TreeListingLane::Command command) {
    TreeListingLane::Of(connection).Run(std::move(command));
}

bool Runs(const AConnection* connection, const QObject* context) {
    const TreeListingLane* lane = TreeListingLane::Find(connection);
    return lane != nullptr && lane->HasCommandOf(context);
}

void RunForWindow(AConnection* connection, WindowWork work) {
    // Without a connection the work's own statements refuse at once: nothing waits.
    if (connection == nullptr) {
        if (const std::function<void()> answer = work.serverPart(); answer) {
            answer();
        }
        return;
    }
    TreeListingLane::Command command;
    command.context = work.context;
    command.window = work.window;
    command.busyText = std::move(work.busyText);
    command.session = std::make_unique<WindowSession>(*connection);
    command.serverPart = [part = std::move(work.serverPart)](CatalogSession&) { return part(); };
    command.refused = std::move(work.refused);
    Run(connection, std::move(command));
}

bool SendWhileAnswering(AConnection* connection, QWidget* window, const std::function<void()>& statement) {
    if (connection == nullptr) {
        statement();
        return true;
    }
    bool sent = true;
    // Its command runs or waits while it lives on the lane.
    QObject turn;
    WindowWork work;
    work.context = &turn;
    work.window = window;
    // The window by its title, or that of the frame it sits in.
    for (const QWidget* titled = window; titled != nullptr && work.busyText.isEmpty();
         titled = titled->parentWidget()) {
        work.busyText = titled->windowTitle();
    }
    work.serverPart = [&statement] {
        statement();
        return std::function<void()>();
    };
    work.refused = [&sent] { sent = false; };
    const QPointer<QWidget> grey(window);
    const bool wasEnabled = window != nullptr && window->isEnabled();
    if (window != nullptr) {
        window->setEnabled(false);
    }
    RunForWindow(connection, std::move(work));
    while (Runs(connection, &turn)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!grey.isNull() && wasEnabled) {
        grey->setEnabled(true);
    }
    return sent;
}

} // namespace ConnectionTurn
