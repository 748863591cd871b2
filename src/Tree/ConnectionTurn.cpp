#include "Tree/ConnectionTurn.h"

#include "Kernel/AConnection.h"
#include "Tree/TreeListingLane.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

namespace {

// A window's statement as the lane runs it: a break goes to the connection's session, and is
// noted for the window when it asks.
class WindowSession : public CatalogSession {
public:
    explicit WindowSession(AConnection& connection, std::shared_ptr<std::atomic<bool>> broken = {})
        : m_connection(connection), m_broken(std::move(broken)) {}
    bool run(const QString&, int, const RowSink&, QString&) override { return false; }
    QString literal(const QString& value) override { return value; }
    // Another window's statement holds the connection: the busy box says so.
    bool reserve() override { return m_connection.CheckRunning() == 0; }
    void release() override {}
    void cancel() override {
        if (m_broken) {
            m_broken->store(true);
        }
        m_connection.BreakStatement();
    }

private:
    AConnection& m_connection;
    std::shared_ptr<std::atomic<bool>> m_broken;
};

// The series open now, innermost last.
std::vector<ConnectionTurn::Series*>& OpenSeries() {
    static std::vector<ConnectionTurn::Series*> open;
    return open;
}

// Holds off the deletion of a window and of the widgets round it (a frame closed with
// WA_DeleteOnClose, a deleteLater) while it lives: the caller's steps and the worker's statement
// use the window's objects until the call has returned. What was held goes when it ends, as soon
// as the caller's event loop turns.
class DeletionHold final : public QObject {
public:
    explicit DeletionHold(QWidget* window) {
        for (QWidget* widget = window; widget != nullptr; widget = widget->parentWidget()) {
            widget->installEventFilter(this);
        }
    }
    DeletionHold(const DeletionHold&) = delete;
    DeletionHold& operator=(const DeletionHold&) = delete;
    ~DeletionHold() override {
        for (const QPointer<QObject>& object : m_held) {
            if (!object.isNull()) {
                // The event deleteLater posts, again: it arrives once this hold has gone.
                QCoreApplication::postEvent(object.data(), new QDeferredDeleteEvent());
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete) {
            return false;
        }
        if (std::find(m_held.begin(), m_held.end(), watched) == m_held.end()) {
            m_held.emplace_back(watched);
        }
        return true;
    }

private:
    std::vector<QPointer<QObject>> m_held;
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

Series::Series(QWidget* window) : m_window(window) {
    OpenSeries().push_back(this);
}

Series::~Series() {
    std::erase(OpenSeries(), this);
}

Series* Series::Of(const QWidget* window) {
    const std::vector<Series*>& open = OpenSeries();
    const auto found = std::find_if(open.rbegin(), open.rend(),
                                    [window](const Series* series) { return series->m_window == window; });
    return window != nullptr && found != open.rend() ? *found : nullptr;
}

void Series::NoteBreak(bool windowClosed) {
    m_broken = true;
    m_windowClosed = m_windowClosed || windowClosed;
}

namespace {

// Sends the work's command; a break of its statement sets `broken` when one is given. A command
// waited for goes before what the lane holds (TreeListingLane::Command::waitedFor).
void RunWindowWork(AConnection& connection, WindowWork work, std::shared_ptr<std::atomic<bool>> broken,
                   bool waitedFor = false) {
    TreeListingLane::Command command;
    command.context = work.context;
    command.window = work.window;
    command.busyText = std::move(work.busyText);
    command.session = std::make_unique<WindowSession>(connection, std::move(broken));
    command.serverPart = [part = std::move(work.serverPart)](CatalogSession&) { return part(); };
    command.refused = std::move(work.refused);
    command.waitedFor = waitedFor;
    Run(&connection, std::move(command));
}

} // namespace

void RunForWindow(AConnection* connection, WindowWork work) {
    // Without a connection the work's own statements refuse at once: nothing waits.
    if (connection == nullptr) {
        if (const std::function<void()> answer = work.serverPart(); answer) {
            answer();
        }
        return;
    }
    RunWindowWork(*connection, std::move(work), nullptr);
}

bool SendWhileAnswering(AConnection* connection, QWidget* window, const std::function<void()>& statement) {
    Series* series = Series::Of(window);
    if (series != nullptr && series->WindowClosed()) {
        return false;
    }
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
    // A window closed meanwhile stays until the statement has ended and the caller is back.
    const DeletionHold hold(window);
    const QPointer<QWidget> grey(window);
    const bool wasEnabled = window != nullptr && window->isEnabled();
    const bool wasShown = window != nullptr && window->isVisible();
    if (window != nullptr) {
        window->setEnabled(false);
    }
    const auto broken = std::make_shared<std::atomic<bool>>(false);
    // What the lane holds behind the statement runs once this call has returned.
    const TreeListingLane::AnsweringLoop answering(TreeListingLane::Of(connection));
    RunWindowWork(*connection, std::move(work), broken, true);
    while (Runs(connection, &turn)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!grey.isNull() && wasEnabled) {
        grey->setEnabled(true);
    }
    // The series is looked up again: it may have ended meanwhile, as the window went.
    if (broken->load() && (series = Series::Of(window)) != nullptr) {
        series->NoteBreak(wasShown && (grey.isNull() || TreeListingLane::WindowClosed(grey)));
    }
    return sent;
}

} // namespace ConnectionTurn
