#include "MySqlTools/AMySqlUsermanagerView.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/SqlLiteral.h"
#include "MySqlTools/MySqlUsermanagerStringIds.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/MessageBox.h"
#include "platform/ProgressDisplay.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"
#include "platform/gui/ProgramBitmaps.h"

#include <array>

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
    menu.AppendMenuItem(DeleteEntryCommand,
                        selectedRows > 1 ? StringId::DeleteSelectedEntries : StringId::DeleteActiveEntry);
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

QString AMySqlUsermanagerView::Account(AMySqlConnection& connection, int row) {
    return AccountLiteral(connection, CellText(row, UserColumn), CellText(row, HostColumn));
}

void AMySqlUsermanagerView::OnSaveobjects() {
    if (!m_changed || CountChangedPrivileges() == 0 || GetMySqlConnection() == nullptr) {
        ShowOutputLine(Strings::load(StringId::PrivilegesNotChanged));
        return;
    }
    // The flags are saved as they stand when the connection's turn comes.
    UseConnection([this](AMySqlConnection& connection) { SaveFlaggedCells(connection); });
}

void AMySqlUsermanagerView::SaveFlaggedCells(AMySqlConnection& connection) {
    const int count = CountChangedPrivileges();
    const CWorkBar* workBar = CWorkBar::Instance();
    ProgressDisplay* progress = workBar != nullptr ? workBar->GetProgressDisplay() : nullptr;
    if (progress != nullptr) {
        progress->SetProgressRange(0, count);
    }
    bool allSaved = true;
    {
        const WaitCursor waitCursor;
        int done = 0;
        for (int row = 0; row < GetReportCtrl().GetItemCount(); ++row) {
            for (int column = FirstPrivilegeColumn; column <= LastPrivilegeColumn; ++column) {
                const int image = CellImage(row, column);
                if (!IsFlagged(image)) {
                    continue;
                }
                if (progress != nullptr) {
                    progress->SetProgressPosition(++done);
                }
                // A failing statement shows its error box; the next cell is saved all the same.
                const QueryRows saved = RunQuery<AMySqlCursor>(
                    &connection, SaveStatement(column, image, Account(connection, row)), 0, ShowErrors);
                allSaved = allSaved && saved.executed;
            }
        }
    }
    if (allSaved) {
        ShowOutputLine(Strings::load(StringId::PrivilegesChanged));
    }
    if (progress != nullptr) {
        progress->ResetProgress();
    }
    m_changed = false;
    Reload();
}

void AMySqlUsermanagerView::OnDeleteEntry() {
    if (!Confirmed(StringId::DeleteEntriesQuestion)) {
        return;
    }
    // The accounts the user chose, whatever the list shows by the time the connection is free.
    QList<std::pair<QString, QString>> accounts;
    for (int row : SelectedRows()) {
        accounts.append({CellText(row, UserColumn), CellText(row, HostColumn)});
    }
    UseConnection([this, accounts](AMySqlConnection& connection) {
        const WaitCursor waitCursor;
        for (const auto& [user, host] : accounts) {
            QString statement = QStringLiteral("DROP USER ") + AccountLiteral(connection, user, host);
            AMySqlCursor cursor(&connection, &statement, KeepErrors);
            if (!RunCursorQuery(cursor, &connection, 0).executed) {
                ShowOutputLine(*cursor.GetErrorText());
                return;
            }
        }
        ShowOutputLine(Strings::load(StringId::EntriesDeleted));
        m_changed = false;
        Reload();
    });
}

void AMySqlUsermanagerView::OnFullrefresh() {
    if (m_changed && !Confirmed(StringId::UnsavedPrivilegesQuestion)) {
        return;
    }
    Reload();
}
