#include "MySqlTools/AMySqlReportView.h"

#include "Kernel/ConnectionIds.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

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
