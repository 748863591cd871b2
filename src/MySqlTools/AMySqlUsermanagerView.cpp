#include "MySqlTools/AMySqlUsermanagerView.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/MySql/MySqlErrorBox.h"
#include "Kernel/SqlLiteral.h"
#include "MySqlTools/MySqlUsermanagerStringIds.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/MessageBox.h"
#include "platform/ProgressDisplay.h"
#include "platform/Strings.h"
#include "platform/gui/ProgramBitmaps.h"

#include <QCoreApplication>
#include <array>
#include <vector>

using namespace MySqlPrivilegeMatrix;

namespace {

constexpr int PrivilegeWidth = 80;
constexpr int ListedColumns = 16;

// A privilege cell shows its state as a picture, so its column is one of pictures.
constexpr std::array<AMySqlReportView::Column, ColumnCount> Columns{{
    {0, 30, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerUser, 100, CReportCtrl::TextColumnFormat},
    {StringId::UsermanagerHost, 100, CReportCtrl::TextColumnFormat},
    {StringId::UsermanagerSelect, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerInsert, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerUpdate, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerDelete, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerCreate, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerDrop, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerReload, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerShutdown, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerProcess, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerFile, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerGrant, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerReference, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerIndex, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
    {StringId::UsermanagerAlter, PrivilegeWidth, CReportCtrl::ImageColumnFormat},
}};

// The account table's columns in the order of the report's columns 2 to 16, Host first.
const QString ListStatement = QStringLiteral(
    "SELECT Host, \t\tUser, \t\tSelect_priv, \t\tInsert_priv, \t\tUpdate_priv, \t\tDelete_priv, "
    "\t\tCreate_priv, \t\tDrop_priv, \t\tReload_priv, \t\tShutdown_priv, \t\tProcess_priv, "
    "\t\tFile_priv, \t\tGrant_priv, \t\tReferences_priv, \t\tIndex_priv, \t\tAlter_priv FROM   mysql.user");

// The account as user@host literals of the session.
QString AccountLiteral(AMySqlConnection& connection, const QString& user, const QString& host) {
    return SqlLiteral::mySqlQuoted(connection, user) + u'@' + SqlLiteral::mySqlQuoted(connection, host);
}

// A step of the work bar's progress, given on the worker: it shows on the window's thread after,
// in the order given.
void PostProgress(std::function<void(ProgressDisplay&)> step) {
    QMetaObject::invokeMethod(
        qApp,
        [step = std::move(step)] {
            const CWorkBar* workBar = CWorkBar::Instance();
            if (ProgressDisplay* progress = workBar != nullptr ? workBar->GetProgressDisplay() : nullptr) {
                step(*progress);
            }
        },
        Qt::QueuedConnection);
}

bool Confirmed(int questionString) {
    return MessageBox::question(Strings::load(questionString)) == MessageBox::IdYes;
}

} // namespace

AMySqlUsermanagerView::AMySqlUsermanagerView(QWidget* parent)
    : AMySqlReportView(StringId::MySqlUserCaption, Columns,
                       ProgramBitmaps::LoadImages(ProgramBitmaps::UserImages), parent) {
    connect(&GetReportCtrl(), &CReportCtrl::ItemDoubleClicked, this, [this](int) { ToggleFocusedCell(); });
}

bool AMySqlUsermanagerView::OnCommand(int commandId) {
    switch (commandId) {
    case CommandId::SaveObject:
        OnSaveobjects();
        return true;
    case RevokeAllCommand:
        ChangeSelectedRows(Change::RevokeAll, StringId::RevokeAllPrivilegesQuestion);
        return true;
    case GrantAllCommand:
        ChangeSelectedRows(Change::GrantAll, StringId::GrantAllPrivilegesQuestion);
        return true;
    case ToggleCommand:
        ChangeSelectedRows(Change::Toggle, StringId::TogglePrivilegesQuestion);
        return true;
    case DeleteEntryCommand:
        OnDeleteEntry();
        return true;
    default:
        return AMySqlReportView::OnCommand(commandId);
    }
}

bool AMySqlUsermanagerView::OnUpdateCommand(int commandId, CommandState& state) {
    if (commandId == CommandId::SaveObject) {
        // Not while the accounts are being read: the flags to save are those of the list read.
        state.enabled = !Working();
        return true;
    }
    return AMySqlReportView::OnUpdateCommand(commandId, state);
}

void AMySqlUsermanagerView::UpdateList() {
    AMySqlConnection* connection = GetMySqlConnection();
    if (connection == nullptr) {
        return;
    }
    // The accounts are read on the connection's worker; their rows, or the server's refusal,
    // follow on the window's thread.
    RunOnWorker(*connection, [view = this, connection]() -> std::function<void()> {
        auto accounts = std::make_shared<QueryRows>(
            RunQuery<AMySqlCursor>(connection, ListStatement, ListedColumns, KeepErrors));
        return [view, accounts] { view->ShowAccounts(*accounts); };
    });
}

void AMySqlUsermanagerView::ShowAccounts(const QueryRows& accounts) {
    if (!accounts.executed) {
        MessageBox::error(accounts.error);
        return;
    }
    CReportCtrl& report = GetReportCtrl();
    report.SetRedraw(false);
    for (const QStringList& account : accounts.rows) {
        ReportItem item;
        item.mask = ReportItem::Image;
        item.item = 0;
        item.image = UserImage;
        const int row = report.InsertItem(item);
        const std::array<std::pair<int, QString>, 2> names{
            {{UserColumn, account.value(1)}, {HostColumn, account.value(0)}}};
        for (const auto& [column, text] : names) {
            ReportItem cell;
            cell.mask = ReportItem::Text;
            cell.item = row;
            cell.subItem = column;
            cell.text = text;
            report.SetItem(cell);
        }
        for (int column = FirstPrivilegeColumn; column <= LastPrivilegeColumn; ++column) {
            SetCellImage(row, column, ImageOfValue(account.value(column - 1)));
        }
    }
    report.SetRedraw(true);
}

void AMySqlUsermanagerView::SetCellImage(int row, int column, int image) {
    ReportItem cell;
    cell.mask = ReportItem::Image;
    cell.item = row;
    cell.subItem = column;
    cell.image = image;
    GetReportCtrl().SetItem(cell);
}

void AMySqlUsermanagerView::FillContextMenu(AMenu& menu, int selectedRows) {
    menu.AppendMenuItem(RevokeAllCommand);
    menu.AppendMenuItem(GrantAllCommand);
    menu.AppendMenuItem(ToggleCommand);
    menu.addSeparator();
    // Grey while a save or drop runs or waits, so that it is not given twice.
    menu.AppendMenuItem(DeleteEntryCommand,
                        selectedRows > 1 ? StringId::DeleteSelectedEntries : StringId::DeleteActiveEntry, 0,
                        0, Working() ? 1 : 0);
}

void AMySqlUsermanagerView::ToggleFocusedCell() {
    const QList<int> rows = SelectedRows();
    int column = 0;
    GetReportCtrl().CurrentFocus(&column);
    if (rows.isEmpty()) {
        return;
    }
    const int image = CellImage(rows.first(), column);
    const int changed = Changed(image, Change::Toggle);
    if (changed == image) {
        return;
    }
    SetCellImage(rows.first(), column, changed);
    m_changed = true;
    GetReportCtrl().RedrawItems(0, GetReportCtrl().GetItemCount() - 1);
}

void AMySqlUsermanagerView::ChangeSelectedRows(Change change, int questionString) {
    if (!Confirmed(questionString)) {
        return;
    }
    for (int row : SelectedRows()) {
        for (int column = FirstPrivilegeColumn; column <= LastPrivilegeColumn; ++column) {
            const int image = CellImage(row, column);
            if (const int changed = Changed(image, change); changed != image) {
                SetCellImage(row, column, changed);
                m_changed = true;
            }
        }
        GetReportCtrl().RedrawItems(row, row);
    }
}

int AMySqlUsermanagerView::CountChangedPrivileges() {
    int count = 0;
    for (int row = 0; row < GetReportCtrl().GetItemCount(); ++row) {
        for (int column = FirstPrivilegeColumn; column <= LastPrivilegeColumn; ++column) {
            count += IsFlagged(CellImage(row, column)) ? 1 : 0;
        }
    }
    return count;
}

void AMySqlUsermanagerView::OnSaveobjects() {
    AMySqlConnection* connection = GetMySqlConnection();
    if (!m_changed || CountChangedPrivileges() == 0 || connection == nullptr) {
        ShowOutputLine(Strings::load(StringId::PrivilegesNotChanged));
        return;
    }
    if (Working()) {
        return;
    }
    // The flags as they stand now; the statements go to the server on the worker.
    std::vector<FlaggedCell> cells;
    for (int row = 0; row < GetReportCtrl().GetItemCount(); ++row) {
        for (int column = FirstPrivilegeColumn; column <= LastPrivilegeColumn; ++column) {
            if (const int image = CellImage(row, column); IsFlagged(image)) {
                cells.push_back({column, image, CellText(row, UserColumn), CellText(row, HostColumn)});
            }
        }
    }
    RunSeriesOnWorker(
        *connection,
        [view = this, connection,
         cells = std::move(cells)](const std::function<bool()>& broken) -> std::function<void()> {
            // A refused statement does not stop the others; one the user broke stops the save.
            QStringList refusals;
            bool allSaved = true;
            int done = 0;
            PostProgress([count = int(cells.size())](ProgressDisplay& progress) {
                progress.SetProgressRange(0, count);
            });
            for (const FlaggedCell& cell : cells) {
                if (broken()) {
                    allSaved = false;
                    break;
                }
                PostProgress([position = ++done](ProgressDisplay& progress) {
                    progress.SetProgressPosition(position);
                });
                const QueryRows saved = RunQuery<AMySqlCursor>(
                    connection,
                    SaveStatement(cell.column, cell.image, AccountLiteral(*connection, cell.user, cell.host)),
                    0, KeepErrors);
                if (!saved.executed) {
                    allSaved = false;
                    refusals << saved.error;
                }
            }
            PostProgress([](ProgressDisplay& progress) { progress.ResetProgress(); });
            return [view, refusals, allSaved] {
                for (const QString& refusal : refusals) {
                    ShowMySqlError(refusal);
                }
                if (allSaved) {
                    ShowOutputLine(Strings::load(StringId::PrivilegesChanged));
                }
                view->m_changed = false;
                view->Reload();
            };
        });
}

void AMySqlUsermanagerView::OnDeleteEntry() {
    AMySqlConnection* connection = GetMySqlConnection();
    if (connection == nullptr || Working() || !Confirmed(StringId::DeleteEntriesQuestion)) {
        return;
    }
    // The accounts the user chose, whatever the list shows by the time the worker sends them.
    QList<Account> accounts;
    for (int row : SelectedRows()) {
        accounts.append({CellText(row, UserColumn), CellText(row, HostColumn)});
    }
    RunSeriesOnWorker(
        *connection,
        [view = this, connection, accounts](const std::function<bool()>& broken) -> std::function<void()> {
            QList<Account> droppedAccounts;
            for (const Account& account : accounts) {
                if (broken()) {
                    // Broken between two statements: the list shows what is left.
                    return [view] { view->Reload(); };
                }
                const QueryRows dropped = RunQuery<AMySqlCursor>(
                    connection,
                    QStringLiteral("DROP USER ") + AccountLiteral(*connection, account.first, account.second),
                    0, KeepErrors);
                if (!dropped.executed) {
                    // The accounts dropped before the refusal leave the list; the other rows keep
                    // their flags.
                    return [view, error = dropped.error, droppedAccounts] {
                        ShowOutputLine(error);
                        view->RemoveRowsOf(droppedAccounts);
                    };
                }
                droppedAccounts.append(account);
            }
            return [view] {
                ShowOutputLine(Strings::load(StringId::EntriesDeleted));
                view->m_changed = false;
                view->Reload();
            };
        });
}

void AMySqlUsermanagerView::RemoveRowsOf(const QList<Account>& accounts) {
    CReportCtrl& report = GetReportCtrl();
    for (int row = report.GetItemCount() - 1; row >= 0; --row) {
        if (accounts.contains(Account{CellText(row, UserColumn), CellText(row, HostColumn)})) {
            report.DeleteItem(row);
        }
    }
}

void AMySqlUsermanagerView::OnFullrefresh() {
    if (m_changed && !Confirmed(StringId::UnsavedPrivilegesQuestion)) {
        return;
    }
    Reload();
}
