#pragma once

#include "Dialogs/Controls/SwitcherViews.h"
#include "Frames/AView.h"
#include "Grid/CUIThreadBrowse.h"
#include "Grid/OracleRowWriter.h"
#include "Thread/CUIThreadOracleDebugger.h"

#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class ABrowseGridCtrl;
class AChildFrm;
class AConnection;
class CPropertyList;
class GridConnections;
class GridEditor;
class GridPanes;

// The result grid below an SQL editor. It runs the statement the editor hands down on a
// session of its own: a worker runs the statement once, describes it and fetches the first block
// of rows; further blocks are fetched by the worker while the user scrolls, or all of them for
// End. The user-interface thread never waits for the server, and Break reaches it on every
// system.
class CMyGridView : public AView, public SwitcherGrid {
    Q_OBJECT
public:
    // Run modes of InitTheGrid.
    enum RunMode { Browse = 0, Debugger = 1, Profiler = 2 };
    // What runs an Oracle statement under the debugger or the profiler, installed by the
    // debugger; false when it did not start. Without one such a statement is not run.
    using PlsqlRunner =
        std::function<bool(CMyGridView& view, int mode, AConnection* connection, const QString& statement)>;
    // One for each mode (Debugger, Profiler).
    static void SetPlsqlRunner(int mode, PlsqlRunner runner);
    static bool HasPlsqlRunner(int mode);
    // What Break does while a debugger or profiler run of this view goes on; empty otherwise.
    void SetPlsqlBreak(std::function<void()> onBreak) { m_plsqlBreak = std::move(onBreak); }

    explicit CMyGridView(QWidget* parent = nullptr);
    ~CMyGridView() override;

    // Opens the session of the selected node's connection and runs the handed-over statement;
    // once only.
    void OnInitialUpdate() override;
    // The editor above; the frame's view maker hands it over.
    void SetEditView(GridEditor* editor) { m_editor = editor; }
    GridEditor* GetEditView() const { return m_editor; }

    // Opens the view's own session of that system with the login of the given connection. The
    // logon runs on a worker of the view: meanwhile the window shows that it is connecting, a
    // statement given is run once the session is in, and Break (Escape, the editor's Cancel)
    // gives the logon up, its session closed once the server has answered it. A failed login is
    // written to the output window with the client library's text.
    void SetConnection(AConnection* given, int dbType);
    // True while the view's logon runs.
    bool IsLoggingOn() const { return m_logon.running; }
    void SetInternalDBType(int dbType) override { m_browseDbType = dbType; }
    int GetInternalDBType() const { return m_browseDbType; }
    int GetConnectionDBType() const { return m_connectionDbType; }
    AConnection* GetConnection() const { return m_connection; }
    ABrowseGridCtrl* GetGrid() const { return m_grid; }
    // The worker while a statement runs or rows are fetched; null otherwise.
    CUIThreadBrowse* GetThread() const { return m_working ? m_browse.get() : nullptr; }
    // The worker of the shown result, also while it waits for the next scroll.
    CUIThreadBrowse* GetResult() const { return m_browse.get(); }
    // The debug run of this view's session, from its start until the user-interface side took
    // its end event; null otherwise.
    CUIThreadOracleDebugger* GetTheDebuggerThread() const { return m_debugger.get(); }
    // After the run's end event: the thread has returned, so deleting it waits for nothing.
    void ClearTheDebuggerThread() { m_debugger.reset(); }
    // Takes the debug run the debugger's runner made for this view's session and starts it.
    void StartDebugRun(std::unique_ptr<CUIThreadOracleDebugger> thread);
    // The run's end event has been taken: the run goes.
    void EndDebugRun();
    void SetSimpleMenu(int on) { m_simpleMenu = on; }
    void SetColumnNumber(int columns) { m_visibleColumns = columns; }
    int GetColumnNumber() const { return m_visibleColumns; }
    int GetHiddenColumns() const { return m_hiddenColumns; }
    int GetRunMode() const { return m_runMode; }
    int GetMoreData() const { return m_moreData; }
    // When the worker had the first row of the shown result (steady clock); unset without rows.
    std::chrono::steady_clock::time_point FirstRowFetchedAt() const { return m_firstRowAt; }
    bool IsGridHidden() const { return m_gridHidden != 0; }

    // Resets the grid, checks the handed-over statement's text and starts its run; create is 1
    // only on the first update. The focus view gets the focus back when the run fails. During
    // the view's logon the statement waits for the session.
    void InitTheGrid(int create, QWidget* focusView);
    // Ends the shown result: the rows go unless keepItems is set, the cursor is closed.
    void DeInitTheGrid(int keepItems);
    // Ends a run on the user-interface thread: the window may close again.
    void KillThread();
    // The number of result columns the text leads to expect (1 for "some"), 0 for none. Reads
    // the text only; an MS SQL Server USE makes its database the editor's.
    int ProofStatement(AConnection* connection, QString* statement);
    static void FilterString(QString* statement);
    static void FilterStringForDebug(QString* statement);
    static void FilterAllString(QString* statement);

    // Break (32908): the statement or fetch that runs is cancelled on the server.
    void OnBreak();
    void cancelQuery() { OnBreak(); }
    // The main frame's Break state says whether this view runs or writes: set before each
    // command the window routes.
    void ShowBreakState() const;
    void SetNextSignal(int signal) {
        if (m_debugger) {
            m_debugger->SetNextSignal(signal);
        }
    }
    void ClearOracleCursor() {}
    // The grid's scroll hooks: the next block when the top row comes within 50 rows of the end,
    // every remaining row with toEnd.
    void GetNextData(int topRow, int rowCount, int toEnd);
    void MoveMouse(int buttons, const QPoint& point);
    void LeaveMouse();

    // The connection switcher.
    void WhenSessionFree(std::function<void()> step) override;
    // Forgets the steps that wait for the session (a close goes on without them) and says so;
    // the worker they waited for still ends on its own, and the next one on the session waits
    // for it.
    void DropSessionSteps();
    void DropSession() override;
    void OpenSession(AConnection* login, int dbType) override;

    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // Editing an updateable Oracle result by the row ids of its tables. The statements go to the
    // view's worker, behind what it has queued, and the window keeps answering: what the window
    // does with an answer (the cell, the row, the output lines) runs when it arrives, never after
    // the view has gone. While one waits the grid is busy, Break breaks it at the server and no
    // other edit can be given; nothing is committed. An update or delete counts only when it
    // changed exactly one row.
    using Answered = std::function<void(bool done)>;
    // The cell's value; `written` says whether a table took it.
    void UpdateOracleGrid(int row, int col, const QString& value, Answered written);
    // The rows (grid rows, from the highest down) of a one-table result; the deleted ones leave
    // the grid, and a line says how many.
    void DeleteOracleRows(const std::vector<int>& rows);
    // Inserts the record dialog's values as a new last row of a one-table result.
    void InsertIt(CPropertyList* recordList, Answered inserted);
    void OnInsertRecord();
    void OnFormularEditor();
    // The selected cells as a WHERE clause of the last statement, pasted into the editor.
    void OnGenerateSQL();
    void OnOracleCommit();
    void OnOracleRollback();
    // A statement that writes an edited row, or a use of the session (UseSession), waits for its
    // answer, or a step waits until a worker let go no longer uses the session (WhenSessionFree).
    bool IsWritingRows() const { return m_rowWrites > 0 || !m_sessionSteps.empty(); }
    // Runs the use of the view's own session on the worker, after what it has queued there (the
    // next block read ahead), then `then` on this thread, unless the view has gone meanwhile;
    // before the first statement a worker is started for it. The window keeps answering, shows
    // that it is busy and refuses to close meanwhile, and Break breaks the use at the server. The
    // boxes the use asks for show before `then`. False, with nothing run, without a session or
    // while a statement of the view runs or writes.
    bool UseSession(std::function<void(AConnection*)> use, std::function<void()> then);
    // Whether a statement of the window or a row edit may have changed data that no commit or
    // rollback has ended since: a statement that returned no rows and did not itself end the
    // transaction, or an edited row. For the systems whose server does not say so itself.
    bool MayHoldChanges() const { return m_mayHoldChanges; }
    void SetChangesEnded() { m_mayHoldChanges = false; }

signals:
    // A run ended (after its result is in the grid); ok when the statement ran.
    void runFinished(bool ok);
    // A block of further rows is in the grid.
    void rowsAppended(int rows, bool more);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnEditCommand(int commandId);
    bool OnUpdateEditCommand(int commandId, CommandState& state) const;
    // The answers of one edit's statements, in their order.
    using RowAnswers = std::vector<OracleRowWriter::Result>;
    // Sends the statements to the worker as one edit; they run in order, up to the first that
    // changed exactly one row when untilOneRow. The answers reach `answered` on this thread.
    void RunRowStatements(std::vector<OracleRowStatements::Statement> statements, bool untilOneRow,
                          std::function<void(const RowAnswers&)> answered);
    // The grid is busy from the first edit sent until the last one's answer.
    void BeginRowWrite();
    void EndRowWrite();
    // Rows are written only while no statement of the view runs and no cell is edited.
    bool CanWriteRows() const;
    bool IsNumericColumn(int col) const;
    void ResetGrid();
    void HidePane();
    void ShowPane();
    void StartBrowse(int create, QWidget* focusView);
    // A worker on the session, after the one let go last; false, with a line, when none started.
    bool StartWorker();
    // Hands the statement to the debugger or the profiler once the session is free.
    void StartPlsql(int mode);
    void RunPlsql(int mode, const QString& statement);
    void OnRunFinished(const CUIThreadBrowse* worker, CUIThreadBrowse::Outcome outcome);
    // Takes what the worker has fetched; one insertion into the grid per turn of the event loop.
    void OnBlocksReady(const CUIThreadBrowse* worker);
    void StartFetch(int blocks);
    // End (Ctrl+End): every remaining row, the count so far in the status bar, then the last row.
    void StartFetchToEnd();
    void ShowRowsFetched();
    void EndFetchToEnd(bool reached);
    template <class... Args>
    std::function<void(Args...)> QueuedTo(void (CMyGridView::*handler)(const CUIThreadBrowse*, Args...));
    void EndWork();
    void EndFetch();
    void SetColumnHeader(const std::vector<BrowseColumn>& columns);
    // Appends the blocks to the grid; the number of rows they held.
    int AppendRows(std::vector<RowBlock> blocks);
    void AskToStopFetch();
    // Runs the editor's command as the editor's own key would, when the editor enables it.
    void SendToEditor(int commandId);
    // Lets the worker go: it ends and closes the result on its own.
    void StopWorker();
    // Runs the steps that wait for the session once the worker let go last has ended; until
    // then the window shows that it is busy.
    void RunSessionSteps();
    void ShowSessionWait(bool waiting);
    // Asks the server once more to stop the let-go worker the session waits for, unless it has
    // ended, and says so in the output window.
    void BreakAwaitedWorker(const CUIThreadBrowse::Ended& awaited);
    // The logon's answer on this thread: the session, or the failure's line; then the
    // statement given meanwhile.
    void OnLogonAnswered(unsigned logon, AConnection* session, const QString& error);
    // Gives the running logon up, unless its answer is on its way already; false then.
    bool DropLogon();
    // Only tells the logon's worker so (the view goes); false when the answer is on its way.
    bool GiveUpLogon();
    void EndLogonWait();
    // Logs the session of the view's system off on a worker of its own, after the workers on the
    // session before it, and never waits for it: the next worker on the session waits for its
    // end (a logon after a switch), and the boxes the logoff asks for come on this thread after.
    void DropSessionOnWorker();
    // Resets the grid, checks the statement's text and starts its run, unless start is off.
    void RunStatement(const QString& statement, bool start, int create, QWidget* focusView);
    AChildFrm* Frame() const;
    GridPanes* Panes() const;
    // The editor row's height, kept while the grid row is shown.
    void KeepEditorRowHeight();
    // The view goes while a debug run may go on: the run ends at the server and is waited for.
    void EndDebugRunNow();

    std::shared_ptr<GridConnections> m_connections;
    // The view's logon: whether one runs, its number (an answer of another one is not taken),
    // how it and the window agree on who has the last word, and the run given meanwhile.
    struct Logon {
        bool running = false;
        unsigned number = 0;
        std::shared_ptr<std::atomic<int>> handOver;
        std::function<void()> runAfter;
    };
    Logon m_logon;
    AConnection* m_connection = nullptr;
    int m_connectionDbType = 0;
    int m_browseDbType = 0;
    ABrowseGridCtrl* m_grid = nullptr;
    GridEditor* m_editor = nullptr;
    std::unique_ptr<CUIThreadBrowse> m_browse;
    unsigned m_request = 0;  // the worker request whose results the view takes
    bool m_working = false;  // a run or a fetch is under way
    bool m_fetching = false; // a fetch of further rows
    bool m_toEnd = false;    // that fetch takes every remaining row, for End
    std::unique_ptr<CUIThreadOracleDebugger> m_debugger;
    QString m_statement;
    QString m_lastStatement;
    QPointer<QWidget> m_focusView;
    std::vector<int> m_alignment; // per result column
    QStringList m_hiddenNames;
    std::vector<int> m_columnOwners; // per result column of a join: its table's hidden column
    std::shared_ptr<OracleRowWriter> m_writer = std::make_shared<OracleRowWriter>();
    unsigned m_results = 0;       // results that went: an edit's answer is for the one it was sent to
    int m_rowWrites = 0;          // edits and session uses on the worker whose answers are to come
    int m_sessionUses = 0;        // of them the session uses
    bool m_sortableHeader = true; // the header's clicks sorted before the edits
    bool m_mayHoldChanges = false;
    bool m_sessionLost = false; // the server closed the session: the next run logs in again
    int m_visibleColumns = 0;
    int m_hiddenColumns = 0;
    int m_moreData = 0;
    int m_runMode = Browse;
    std::function<void()> m_plsqlBreak;
    bool m_initialised = false;
    int m_simpleMenu = 0;
    int m_gridHidden = 0;
    int m_savedEditorRow = 0;
    int m_headerHeight = 0;
    std::chrono::steady_clock::time_point m_firstRowAt;
    // The worker let go last, until the next one takes over the wait for it.
    CUIThreadBrowse::Ended m_previousWorker;
    // Its break line (0: none of its system's own).
    int m_letGoBreakLine = 0;
    // The let-go worker the current worker waits for (or waited for) since its start.
    CUIThreadBrowse::Ended m_awaitedWorker;
    // The steps that use the session once that worker has ended, in order.
    std::vector<std::function<void()>> m_sessionSteps;
    bool m_sessionWaitShown = false;
    QPointer<AChildFrm> m_closingFrame;
};
