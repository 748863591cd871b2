#pragma once

#include "DBUtilities/OracleBoundQuery.h"
#include "ExplainPlan/AEditExplainPlanView.h"
#include "Frames/AFormView.h"
#include "Tree/StoredLoginReconnect.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AOracleConnection;
class AOracleIconListBox;
class CReportCtrl;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

// The plan form of the explain plan window, below its statement pane. It explains a statement
// into a plan table owner.table under a statement identification with a comment, lists the
// plans saved in that table newest first and shows one plan as a tree of its steps. A plan table
// that is missing or lacks the cost and statement columns is offered to be made anew. Its
// statements and commits run on a session of its own, logged on as the node's, so that storing a
// plan never commits the work of the node's other windows. That session logs on on a worker when
// the window opens (or when it is next needed after a failed or cancelled logon); the work asked
// for meanwhile waits for it and runs in order once it is in.
class AOracleExplainPlanDlg : public AFormView {
    Q_OBJECT
public:
    static constexpr int FormId = 304;
    static constexpr int IdentificationId = 1487;
    static constexpr int CommentId = 1012;
    static constexpr int OwnerBoxId = 1205;
    static constexpr int TableNameId = 282;
    static constexpr int SavedPlansId = 1366;
    static constexpr int PlanTreeId = 1213;

    // A plan the plan table holds, as the list shows it.
    struct SavedPlan {
        QString identification;
        QString statement;
        QString remarks;
        QString timestamp;
    };

    // The plans a plan table holds, as read; none, and the server's reason, when the table
    // could not be read (missing, or the read broken).
    struct SavedPlanList {
        bool described = false;
        QString error;
        std::vector<SavedPlan> plans;
    };
    // A plan table made, else the server's reason.
    struct MadeTable {
        bool made = false;
        QString error;
    };
    // What follows a refresh of the list once it is shown.
    using AfterList = std::function<void(AOracleExplainPlanDlg&)>;
    // The plan table whose saved plans are read, and the text shown for a missing statement.
    struct ListRequest {
        QString planTable;
        QString noStatementText;
    };
    // The plan table's cost and statement columns checked, and with both its plans read; not
    // going once the user broke the check.
    struct CheckedList {
        bool both = false;
        bool going = false;
        std::optional<SavedPlanList> list;
    };

    AOracleExplainPlanDlg();
    ~AOracleExplainPlanDlg() override;

    // The pane whose text the form's Execute explains.
    void SetStatementPane(AEditExplainPlanView* pane) { m_pane = pane; }
    // Names the window in the titles of both panes, once each has its own: the window's tab shows
    // the title of either.
    void TitlePanes();

    void OnInitialUpdate() override;
    void OnUpdate() override;
    void DoDataExchange(bool toScreen) override;
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;
    std::vector<std::pair<int, int>> GetHelpIDs() const override;

    // The owners, then the saved plans of the owner's PLAN_TABLE, each read on the worker and
    // shown after; the server's reason when the owners could not be read.
    void LoadData();
    // The saved plans, after the check of the table's columns unless the user declined it; the
    // questions and messages on the window's thread between the reads.
    void RefreshSaveList(const QString& owner, const QString& table, AfterList then = {});
    // The list's refresh starts: the old plans and steps go, and what is to follow is kept.
    void StartListRefresh(const QString& owner, const QString& table, AfterList then);
    void CheckCostStatementField(const QString& owner, const QString& table);
    // Creates the plan table on the worker and says whether the server made it.
    void CreatePlanTable(const QString& owner, const QString& table);
    // Explains the statement once the window's session is in and the window's earlier work is done.
    void MakeNewExplainPlan(const QString& statement);
    // Reads the plan's steps on the worker and shows them when they come; with the commit after
    // the read when asked.
    void ShowExplainPlan(const QString& identification, bool commitAfter = false);
    // Expands the item and every item below it.
    static void CollapseBranch(QTreeWidgetItem* item);
    void OnDeleteEntry();

    QLineEdit* GetIdentificationEdit() const { return m_identification; }
    QLineEdit* GetCommentEdit() const { return m_comment; }
    AOracleIconListBox* GetOwnerBox() const { return m_owners; }
    QLineEdit* GetTableNameEdit() const { return m_tableName; }
    CReportCtrl* GetSavedPlanList() const { return m_plans; }
    QTreeWidget* GetPlanTree() const { return m_steps; }
    const std::vector<SavedPlan>& GetSavedPlans() const { return m_saved; }
    // The window's session logs on: the plan table's choices are grey and the work asked for
    // waits; Escape or Break in the window cancels the logon and drops that work.
    bool LogsOn() const { return m_logon != nullptr; }

private:
    void BuildForm();
    void PrepareList();
    // owner.table as the statements write it; none, after a box that says why, when a name
    // cannot be written.
    std::optional<QString> PlanTableOf(const QString& owner, const QString& table);
    QString SelectedOwner() const;
    // The identification the owner's plans are saved under when the user gives none.
    QString DefaultIdentification() const;
    void OnOwnerChanged();
    void OnTableNameLeft();
    void OnGo();
    void OnPlanClicked(int row);
    void ShowListContextMenu(const QPoint& globalPosition);
    // Redraws the list with the saved plans' count of rows.
    void RefreshControl();
    void Commit();
    // The window's statements on its session, on the session's worker; what they answer is done
    // to the window after them.
    using SessionPart = std::function<std::function<void(AOracleExplainPlanDlg&)>(AOracleConnection&)>;
    void RunOnSession(SessionPart part);
    void ShowSteps(const OracleBoundQuery::Rows& rows, bool withCost);
    void ReadOwners();
    void ShowOwners(const OracleBoundQuery::Rows& owners);
    static CheckedList ReadCheckedList(AOracleConnection& session, const ListRequest& request);
    void ShowCheckedList(const QString& owner, const QString& table, const CheckedList& checked);
    // The list read, or the offer to make the table that could not be read.
    void ShowSavedPlans(const QString& owner, const QString& table, const SavedPlanList& list);
    // The table's columns lack cost or statement: the rebuild is offered, else what it has is read.
    void OfferRebuild(const QString& owner, const QString& table);
    void ShowMadeTable(const QString& owner, const QString& table, const MadeTable& made);
    // The refresh has ended: what was to follow it runs.
    void ListDone();
    // The list redrawn and the selected plan's steps shown.
    void ShowSelectedPlan();
    // A plan is being made on the worker: the window's own statements wait for it.
    bool MakingPlan() const;
    // The plan table's owner, name and saved plans can be chosen.
    void SetChoicesEnabled(bool enabled);
    // The work runs on the window's session: at once when the session is in and nothing waits,
    // else once the session has logged on and the window's earlier work is done. The first need
    // starts the logon; nothing runs without an Oracle node to log on as.
    void AfterLogon(std::function<void()> work);
    // Starts the logon, with the owners' read first when they were not shown yet.
    bool StartLogon();
    void LogonAnswered(StoredLogonOutcome outcome, std::unique_ptr<AConnection> session);
    // The waiting work, in order, as long as none of the window's statements run.
    void RunWaiting();
    void ExplainStatement(const QString& statement);
    // A text of the list's owner-data row.
    QString CellText(int row, int column) const;

    QLineEdit* m_identification;
    QLineEdit* m_comment;
    AOracleIconListBox* m_owners;
    QLineEdit* m_tableName;
    CReportCtrl* m_plans;
    QTreeWidget* m_steps;
    QPointer<AEditExplainPlanView> m_pane;

    // The user of the node the window was opened on, whose plan table comes first.
    QString m_owner;
    // The texts exchanged with the edits.
    QString m_commentText;
    QString m_tableText;
    QString m_identificationText;
    // The user declined to rebuild the plan table: its columns are not checked again.
    bool m_noRecheck = false;
    bool m_withCost = false;
    bool m_withStatement = false;
    int m_selectedPlan = -2;
    std::vector<SavedPlan> m_saved;
    AfterList m_afterList;
    // The plan table whose plans are listed, as the list query named it.
    QString m_listedOwner;
    QString m_listedTable;
    bool m_opened = false;
    bool m_ownersShown = false;
    bool m_filling = false;
    std::unique_ptr<AOracleConnection> m_session;
    // The session's logon while it runs, and its label for the messages.
    std::unique_ptr<StoredLogon> m_logon;
    QString m_logonLabel;
    std::vector<std::function<void()>> m_waiting;
};
