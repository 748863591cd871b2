#include "Dialogs/OracleDialogs/OracleWindowTurn.h"

#include "Frames/AChildFrm.h"
#include "Kernel/BusyState.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/ConnectionTurn.h"
#include "Tree/ReservingCatalogSession.h"
#include "platform/StringIds.h"

#include <QWidget>
#include <atomic>

namespace {

// The window's statements as the lane runs them: the connection is reserved for them, and a
// break goes to the connection's session and ends the part at its next statement.
class WindowSession final : public ReservingCatalogSession {
public:
    explicit WindowSession(AOracleConnection& connection)
        : ReservingCatalogSession(connection.busyState()), m_connection(connection) {}
    bool run(const QString&, int, const RowSink&, QString&) override { return false; }
    QString literal(const QString& value) override { return DoubledQuotes(value); }
    void cancel() override {
        m_cancelled.store(true);
        m_connection.BreakStatement();
    }
    const std::atomic<bool>& Cancelled() const { return m_cancelled; }

private:
    AOracleConnection& m_connection;
    std::atomic<bool> m_cancelled{false};
};

// The break of the part that runs on this worker thread.
thread_local const std::atomic<bool>* runningPartCancelled = nullptr;

// The window by its title, or that of the frame it sits in.
QString TitleOf(const QWidget* window) {
    QString title;
    for (const QWidget* titled = window; titled != nullptr && title.isEmpty();
         titled = titled->parentWidget()) {
        title = titled->windowTitle();
    }
    return title;
}

} // namespace

namespace OracleWindowTurn {

void Run(AConnection* connection, QWidget* window, ServerPart part) {
    if (connection == nullptr || connection->GetDBType() != DbType::Oracle || !part) {
        return;
    }
    auto& oracle = static_cast<AOracleConnection&>(*connection);
    TreeListingLane::Command command;
    command.context = window;
    // A tab of the window or a page of a sheet that the user leaves goes on reading: only the
    // window or sheet that it sits in takes the statement with it when it closes.
    AChildFrm* frame = AChildFrm::FrameOf(window);
    command.window = frame != nullptr ? frame : window->window();
    command.busyText = TitleOf(window);
    command.session = std::make_unique<WindowSession>(oracle);
    command.serverPart = [part = std::move(part), &oracle](CatalogSession& session) {
        runningPartCancelled = &static_cast<WindowSession&>(session).Cancelled();
        std::function<void()> answer = part(oracle);
        runningPartCancelled = nullptr;
        return answer;
    };
    command.refused = [] { ShowBusyMessage(StringId::OracleBusy); };
    ConnectionTurn::Run(connection, std::move(command));
}

bool Runs(const AConnection* connection, const QWidget* window) {
    return connection != nullptr && ConnectionTurn::Runs(connection, window);
}

bool NextStatement(AOracleConnection& connection) {
    if (runningPartCancelled != nullptr && runningPartCancelled->load()) {
        return false;
    }
    connection.SetBusy(BusyState::Reserved);
    return true;
}

} // namespace OracleWindowTurn
