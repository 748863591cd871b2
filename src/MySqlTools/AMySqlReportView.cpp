#include "MySqlTools/AMySqlReportView.h"

#include "AMySql/MySqlCatalogSession.h"
#include "Frames/AChildFrm.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Tree/ConnectionTurn.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QPointer>
#include <atomic>
#include <memory>

namespace {

// The view's session on the connection: a break, from whichever thread, is noted as well as sent.
class BreakNotingSession final : public MySqlCatalogSession {
public:
    BreakNotingSession(AMySqlConnection& connection, std::shared_ptr<std::atomic<bool>> broken)
        : MySqlCatalogSession(connection), m_broken(std::move(broken)) {}
    void cancel() override {
        m_broken->store(true);
        MySqlCatalogSession::cancel();
    }

private:
    std::shared_ptr<std::atomic<bool>> m_broken;
};

} // namespace

AMySqlReportView::AMySqlReportView(int tabCaptionString, std::span<const Column> columns, QList<QIcon> images,
                                   QWidget* parent)
    : AConnectionReportView(DbType::MySql, tabCaptionString, columns, std::move(images), parent) {}

AMySqlConnection* AMySqlReportView::GetMySqlConnection() const {
    return static_cast<AMySqlConnection*>(GetConnection());
}

QString AMySqlReportView::TitledDatabase(const QString* database) const {
    return database != nullptr && !database->isEmpty() ? *database
                                                       : Strings::load(StringId::DefaultServerName);
}

void AMySqlReportView::RunOnWorker(AMySqlConnection& connection,
                                   std::function<std::function<void()>()> serverPart) {
    RunSeriesOnWorker(connection,
                      [part = std::move(serverPart)](const std::function<bool()>&) { return part(); });
}

void AMySqlReportView::RunSeriesOnWorker(
    AMySqlConnection& connection,
    std::function<std::function<void()>(const std::function<bool()>& broken)> serverPart) {
    TreeListingLane::Command command;
    command.context = this;
    AChildFrm* frame = AChildFrm::FrameOf(this);
    command.window = frame != nullptr ? frame : window();
    command.busyText = frame != nullptr ? frame->windowTitle() : window()->windowTitle();
    auto broken = std::make_shared<std::atomic<bool>>(false);
    command.session = std::make_unique<BreakNotingSession>(connection, broken);
    // A window closed meanwhile breaks the statement, and what the server answered goes with it.
    command.serverPart = [part = std::move(serverPart), broken, closable = QPointer<QWidget>(command.window)](
                             CatalogSession&) -> std::function<void()> {
        return [answer = part([broken] { return broken->load(); }), closable] {
            if (!closable.isNull() && !TreeListingLane::WindowClosed(closable.data())) {
                answer();
            }
        };
    };
    ConnectionTurn::Run(&connection, std::move(command));
}
