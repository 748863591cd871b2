#include "Sessionmanagement/AOracleSessionReportView.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/OracleSessionKill.h"
#include "Dialogs/OracleDialogs/OracleSessionSheet.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Sessionmanagement/SessionStringIds.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"

#include <QItemSelectionModel>
#include <utility>

AOracleSessionReportView::AOracleSessionReportView(int tabCaptionString, std::span<const Column> columns,
                                                   QList<QIcon> images, const SessionMenu& menu,
                                                   QWidget* parent)
    : AConnectionReportView(DbType::Oracle, tabCaptionString, columns, std::move(images), parent),
      m_menu(menu) {}

AOracleConnection* AOracleSessionReportView::GetOracleConnection() const {
    return static_cast<AOracleConnection*>(GetConnection());
}

bool AOracleSessionReportView::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::KillProcess:
        OnKillProcess();
        return true;
    case CommandId::KillSelectedProcesses:
        OnKillProcesses();
        return true;
    case CommandId::ShowProcessInformation:
        OnShowProcesses();
        return true;
    default:
        return AConnectionReportView::OnCommand(commandId);
    }
}

void AOracleSessionReportView::FillContextMenu(AMenu& menu, int selectedRows) {
    // While the list's read, a kill or the sheet's read runs they are not given twice.
    const int gray = Working() ? 1 : 0;
    if (selectedRows > 1) {
        menu.AppendMenuItem(CommandId::KillSelectedProcesses, m_menu.killAllString, 0, 0, gray);
        return;
    }
    menu.AppendMenuItem(CommandId::Refresh, m_menu.refreshString, 0, 0, gray);
    menu.addSeparator();
    menu.AppendMenuItem(CommandId::KillProcess, m_menu.killString, 0, 0, gray);
    menu.AppendMenuItem(CommandId::ShowProcessInformation, m_menu.informationString, 0, 0, gray);
}

void AOracleSessionReportView::OnKillProcess() {
    KillRows(SelectedRows().mid(0, 1), StringId::KillProcessQuestion);
}

void AOracleSessionReportView::OnKillProcesses() {
    KillRows(SelectedRows(), StringId::KillAllProcessesQuestion);
}

void AOracleSessionReportView::KillRows(const QList<int>& rows, int questionString) {
    if (OracleWindowTurn::Runs(GetConnection(), this)) {
        return;
    }
    std::optional<QStringList> chosen = ChosenAfterQuestion(rows, questionString, m_menu.sidColumn);
    if (!chosen) {
        return;
    }
    // A session listed in several rows (its locks) is killed once: a second kill could only be
    // refused, for the session is gone.
    for (QString& sid : *chosen) {
        sid = sid.trimmed();
    }
    chosen->removeDuplicates();
    QStringList selected;
    for (int row : SelectedRows()) {
        selected << CellText(row, m_menu.sidColumn);
    }
    // The kills go to the server on the worker; their refusals and the new listing follow.
    OracleWindowTurn::Run(GetConnection(), this,
                          [view = this, sids = *chosen, selected](AOracleConnection& connection) {
                              QStringList refusals;
                              for (const QString& sid : sids) {
                                  if (!OracleWindowTurn::NextStatement(connection)) {
                                      break;
                                  }
                                  refusals << KillOracleSessions(connection, {sid});
                              }
                              return std::function<void()>([view, refusals, selected] {
                                  for (const QString& line : refusals) {
                                      ShowOutputLine(line);
                                  }
                                  view->m_keptSelection = selected;
                                  view->Reload();
                              });
                          });
}

void AOracleSessionReportView::SelectKeptSessions() {
    const QStringList kept = std::exchange(m_keptSelection, {});
    CReportCtrl& report = GetReportCtrl();
    QItemSelection selection;
    for (int row = 0; row < report.GetItemCount(); ++row) {
        if (kept.contains(CellText(row, m_menu.sidColumn))) {
            const QModelIndex first = report.model()->index(row, 0);
            selection.select(first, first);
        }
    }
    if (!selection.isEmpty()) {
        report.selectionModel()->select(selection,
                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

void AOracleSessionReportView::OnShowProcesses() {
    const QList<int> rows = SelectedRows();
    const int sid = rows.isEmpty() ? 0 : CellText(rows.first(), m_menu.sidColumn).trimmed().toInt();
    if (!OracleWindowTurn::Runs(GetConnection(), this)) {
        OracleSessionSheet::Open(GetConnection(), this, sid);
    }
}

void AOracleSessionReportView::ListReserved(ReservedRead read) {
    OracleWindowTurn::Run(GetConnection(), this, std::move(read));
}

OracleBoundQuery::Rows AOracleSessionReportView::RunReserved(AOracleConnection& connection,
                                                             const BoundStatement& statement, int columns,
                                                             int rowLimit) {
    return ReadReserved(connection, statement, columns, {}, rowLimit);
}

OracleBoundQuery::Rows AOracleSessionReportView::ReadReserved(
    AOracleConnection& connection, const BoundStatement& statement, int columns,
    const std::function<void(OracleBoundQuery::Values)>& eachRow, int rowLimit) {
    if (!OracleWindowTurn::NextStatement(connection)) {
        OracleBoundQuery::Rows notSent;
        notSent.described = true;
        return notSent;
    }
    return OracleBoundQuery::Run(&connection, statement, columns, eachRow, rowLimit);
}
