#include "MySqlTools/AMySqlReportView.h"

#include "AMySql/MySqlCatalogSession.h"
#include "Frames/AChildFrm.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Tree/ConnectionTurn.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QPointer>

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

void AMySqlReportView::UseConnection(std::function<void(AMySqlConnection&)> use) {
    AConnectionReportView::UseConnection(
        [use = std::move(use)](AConnection& connection) { use(static_cast<AMySqlConnection&>(connection)); });
}

void AMySqlReportView::RunOnWorker(AMySqlConnection& connection,
                                   std::function<std::function<void()>()> serverPart) {
    TreeListingLane::Command command;
    command.context = this;
    AChildFrm* frame = AChildFrm::FrameOf(this);
    command.window = frame != nullptr ? frame : window();
    command.busyText = frame != nullptr ? frame->windowTitle() : window()->windowTitle();
    command.session = std::make_unique<MySqlCatalogSession>(connection);
    // A window closed meanwhile breaks the statement, and what the server answered goes with it.
    command.serverPart = [part = std::move(serverPart), closable = QPointer<QWidget>(command.window)](
                             CatalogSession&) -> std::function<void()> {
        return [answer = part(), closable] {
            if (!closable.isNull() && !TreeListingLane::WindowClosed(closable.data())) {
                answer();
            }
        };
    };
    ConnectionTurn::Run(&connection, std::move(command));
}
