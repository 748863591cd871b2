#include "Sessionmanagement/AMySqlSessionView.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Sessionmanagement/SessionStringIds.h"
#include "Tree/ConnectionTurn.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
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
    // The list is read on the connection's worker; its rows, or the server's refusal, follow on
    // the window's thread.
    RunOnWorker(*connection, [view = this, connection]() -> std::function<void()> {
        // MariaDB adds a ninth column (Progress), which the list does not show.
        auto threads = std::make_shared<QueryRows>(RunQuery<AMySqlCursor>(
            connection, QStringLiteral("SHOW FULL PROCESSLIST"), ListedColumns, KeepErrors));
        return [view, threads] { view->ShowThreads(*threads); };
    });
}

void AMySqlSessionView::ShowThreads(const QueryRows& threads) {
    if (!threads.executed) {
        MessageBox::error(threads.error);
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
    // Grey while a kill runs or waits, so that it is not given twice.
    const AMySqlConnection* connection = GetMySqlConnection();
    const int gray = connection != nullptr && ConnectionTurn::Runs(connection, this) ? 1 : 0;
    if (selectedRows > 1) {
        menu.AppendMenuItem(CommandId::KillSelectedProcesses, StringId::KillAllSelectedProcesses, 0, 0, gray);
        return;
    }
    menu.AppendMenuItem(CommandId::Refresh, StringId::RefreshProcessmanagement);
    menu.addSeparator();
    menu.AppendMenuItem(CommandId::KillProcess, 0, 0, 0, gray);
}

void AMySqlSessionView::OnKillProcess() {
    // The thread of the first selected row.
    KillRows(SelectedRows().mid(0, 1), StringId::KillProcessQuestion);
}

void AMySqlSessionView::OnKillProcesses() {
    KillRows(SelectedRows(), StringId::KillAllProcessesQuestion);
}

void AMySqlSessionView::KillRows(const QList<int>& rows, int questionString) {
    AMySqlConnection* connection = GetMySqlConnection();
    if (connection == nullptr || ConnectionTurn::Runs(connection, this)) {
        return;
    }
    const std::optional<QStringList> chosen = ChosenAfterQuestion(rows, questionString, IdColumn);
    if (!chosen) {
        return;
    }
    // The kills go to the server on the worker; each refusal's box and the new listing follow.
    RunOnWorker(*connection, [view = this, connection, ids = *chosen]() -> std::function<void()> {
        QStringList refusals;
        for (const QString& id : ids) {
            // The id goes to the server only as a decimal number.
            bool ok = false;
            const qulonglong thread = id.toULongLong(&ok);
            if (!ok || QString::number(thread) != id) {
                continue;
            }
            const QueryRows killed =
                RunQuery<AMySqlCursor>(connection, QStringLiteral("KILL %1").arg(thread), 0, KeepErrors);
            if (!killed.executed) {
                refusals << killed.error;
            }
        }
        return [view, refusals] {
            for (const QString& refusal : refusals) {
                MessageBox::error(refusal);
            }
            view->Reload();
        };
    });
}
