#include "Sessionmanagement/AMySqlSessionView.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AMySqlUtil.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Sessionmanagement/SessionStringIds.h"
#include "platform/CommandIds.h"
#include "platform/WaitCursor.h"
#include "platform/gui/ProgramBitmaps.h"

#include <array>

namespace {

constexpr int ListedColumns = 8;
constexpr int IdColumn = 1;

constexpr std::array<AMySqlReportView::Column, 9> Columns{{
    {StringId::ProcessActive, 30, CReportCtrl::ImageColumnFormat},
    {StringId::ProcessId, 100, CReportCtrl::TextColumnFormat},
    {StringId::ProcessUser, 100, CReportCtrl::TextColumnFormat},
    {StringId::ProcessHost, 100, CReportCtrl::TextColumnFormat},
    {StringId::ProcessDb, 100, CReportCtrl::TextColumnFormat},
    {StringId::ProcessCommand, 100, CReportCtrl::TextColumnFormat},
    {StringId::ProcessTime, 100, CReportCtrl::TextColumnFormat},
    {StringId::ProcessState, 100, CReportCtrl::TextColumnFormat},
    {StringId::ProcessInfo, 100, CReportCtrl::TextColumnFormat},
}};

} // namespace

int AMySqlSessionView::ImageOfCommand(const QString& command) {
    if (command == QLatin1String("Sleep")) {
        return Idle;
    }
    return command == QLatin1String("Query") ? Running : Other;
}

AMySqlSessionView::AMySqlSessionView(QWidget* parent)
    : AMySqlReportView(StringId::MySqlProcessesCaption, Columns,
                       ProgramBitmaps::LoadImages(ProgramBitmaps::ProcessImages), parent) {}

bool AMySqlSessionView::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::KillProcess:
        OnKillProcess();
        return true;
    case CommandId::KillSelectedProcesses:
        OnKillProcesses();
        return true;
    default:
        return AMySqlReportView::OnCommand(commandId);
    }
}

void AMySqlSessionView::UpdateList() {
    AMySqlConnection* connection = GetMySqlConnection();
    if (connection == nullptr) {
        return;
    }
    const WaitCursor waitCursor;
    // MariaDB adds a ninth column (Progress), which the list does not show.
    const QueryRows threads = RunQuery<AMySqlCursor>(connection, QStringLiteral("SHOW FULL PROCESSLIST"),
                                                     ListedColumns, KeepErrors);
    if (!threads.executed) {
        return;
    }
    CReportCtrl& report = GetReportCtrl();
    report.SetRedraw(false);
    for (int position = 0; position < threads.rows.size(); ++position) {
        const QStringList& row = threads.rows[position];
        ReportItem item;
        item.mask = ReportItem::Image | ReportItem::Data;
        item.item = 0;
        item.image = ImageOfCommand(row.value(4));
        item.data = quintptr(position);
        const int inserted = report.InsertItem(item);
        for (int column = 0; column < ListedColumns; ++column) {
            ReportItem cell;
            cell.mask = ReportItem::Text;
            cell.item = inserted;
            cell.subItem = column + 1;
            cell.text = row.value(column);
            report.SetItem(cell);
        }
    }
    report.SetRedraw(true);
}

void AMySqlSessionView::FillContextMenu(AMenu& menu, int selectedRows) {
    if (selectedRows > 1) {
        menu.AppendMenuItem(CommandId::KillSelectedProcesses, StringId::KillAllSelectedProcesses);
        return;
    }
    menu.AppendMenuItem(CommandId::Refresh, StringId::RefreshProcessmanagement);
    menu.addSeparator();
    menu.AppendMenuItem(CommandId::KillProcess);
}

void AMySqlSessionView::OnKillProcess() {
    // The thread of the first selected row.
    KillRows(SelectedRows().mid(0, 1), StringId::KillProcessQuestion);
}

void AMySqlSessionView::OnKillProcesses() {
    KillRows(SelectedRows(), StringId::KillAllProcessesQuestion);
}

void AMySqlSessionView::KillRows(const QList<int>& rows, int questionString) {
    KillRowsAfterQuestion(rows, questionString, IdColumn,
                          [](AConnection& connection, const QStringList& ids) {
                              for (const QString& id : ids) {
                                  // The id goes to the server only as a decimal number; a failure shows its
                                  // box.
                                  AMySqlUtil().KillThread(&static_cast<AMySqlConnection&>(connection), id);
                              }
                          });
}
