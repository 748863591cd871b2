#pragma once

#include "DBUtilities/MySqlPrivilegeMatrix.h"
#include "MySqlTools/AMySqlReportView.h"
#include "platform/CommandIds.h"

#include <QList>
#include <QString>
#include <utility>

struct QueryRows;

// The user manager of a MySQL server: the global privileges of every account as a matrix. The
// user flags cells granted or not granted (a double click, or a row command for every cell of
// the selected rows); Save grants or revokes each flagged privilege, Delete drops the selected
// accounts. Every account name and host goes into the statements as a string literal.
class AMySqlUsermanagerView : public AMySqlReportView {
    Q_OBJECT
public:
    // The row commands of the context menu.
    static constexpr int RevokeAllCommand = CommandId::DeleteAllPrivileges;
    static constexpr int GrantAllCommand = CommandId::SetAllPrivileges;
    static constexpr int ToggleCommand = CommandId::ToggleAllPrivileges;
    static constexpr int DeleteEntryCommand = CommandId::DeleteEntry;

    explicit AMySqlUsermanagerView(QWidget* parent = nullptr);

    bool OnCommand(int commandId) override;
    void FillContextMenu(AMenu& menu, int selectedRows) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // Toggles the cell of the first selected row in the focused column.
    void ToggleFocusedCell();
    // Save object: the flagged cells, each by its own statement, sent on the connection's worker;
    // then the accounts are listed again.
    void OnSaveobjects();
    // Delete entry: drops the selected accounts on the connection's worker, stopping at the first
    // that fails.
    void OnDeleteEntry();
    bool IsChanged() const { return m_changed; }

protected:
    void UpdateList() override;
    void OnFullrefresh() override;

private:
    // An account by its user name and host.
    using Account = std::pair<QString, QString>;
    // A flagged privilege of an account, as Save sends it.
    struct FlaggedCell {
        int column;
        int image;
        QString user;
        QString host;
    };

    // After the question: the change on every privilege cell of the selected rows.
    void ChangeSelectedRows(MySqlPrivilegeMatrix::Change change, int questionString);
    void SetCellImage(int row, int column, int image);
    int CountChangedPrivileges();
    // The accounts read, or the server's refusal of the listing in a box.
    void ShowAccounts(const QueryRows& accounts);
    // Takes the rows of the accounts out of the list.
    void RemoveRowsOf(const QList<Account>& accounts);

    bool m_changed = false;
};
