#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Frames/AChildFrm.h"
#include "Frames/GridPanes.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/BrowseAlignment.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridCommandIds.h"
#include "Grid/GridConnections.h"
#include "Grid/GridEditor.h"
#include "Grid/GridHost.h"
#include "Grid/GridStringIds.h"
#include "Grid/StatementText.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "platform/MessageBox.h"
#include "platform/ProgressDisplay.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <system_error>
#include <utility>

namespace {

// The runners of the debugger and the profiler, by run mode.
CMyGridView::PlsqlRunner& plsqlRunner(int mode) {
    static CMyGridView::PlsqlRunner runners[2];
    return runners[mode == CMyGridView::Profiler ? 1 : 0];
}

GridHost* host() {
    return GridHost::Instance();
}

void output(const QString& text) {
    if (GridHost* grid = host())
        grid->AddOutputLineText(text);
}

void showOutput(const QString& text) {
    if (GridHost* grid = host())
        grid->ShowOutputLineText(text);
}

void flushOutput() {
    if (GridHost* grid = host())
        grid->FlushThreadMessages();
}

void setBreak(bool on) {
    if (GridHost* grid = host())
        grid->SetBreak(on);
}

int cellFormat(int alignment) {
    switch (alignment) {
    case BrowseAlignment::Left:
        return GridFormat::Left | GridFormat::SingleLine | GridFormat::VCenter;
    case BrowseAlignment::Right:
        return GridFormat::Right | GridFormat::SingleLine | GridFormat::VCenter;
    default:
        return GridFormat::Center | GridFormat::SingleLine | GridFormat::VCenter;
    }
}

} // namespace

template <class... Args>
std::function<void(Args...)> CMyGridView::QueuedTo(void (CMyGridView::*handler)(const CUIThreadBrowse*,
                                                                                Args...)) {
    // The worker calls back on its own thread; the view, which may be gone by then, takes the
    // result on the user-interface thread, unless a later request has replaced this one (a new
    // worker may even sit where the old one was).
    const CUIThreadBrowse* worker = m_browse.get();
    const unsigned request = ++m_request;
    QPointer<CMyGridView> self(this);
    return [self, worker, request, handler](Args... args) {
        QMetaObject::invokeMethod(
            qApp,
            [self, worker, request, handler, ... args = std::move(args)]() mutable {
                if (self && self->m_request == request)
                    (self.data()->*handler)(worker, std::move(args)...);
            },
            Qt::QueuedConnection);
    };
}

void CMyGridView::SetPlsqlRunner(int mode, PlsqlRunner runner) {
    plsqlRunner(mode) = std::move(runner);
}

bool CMyGridView::HasPlsqlRunner(int mode) {
    return static_cast<bool>(plsqlRunner(mode));
}

void CMyGridView::ResetGrid() {
    EndFetchToEnd(false);
    m_firstRowAt = {};
    m_grid->SetBrowser(1);
    m_grid->SetEditFlag(0);
    m_grid->DeleteAllItems();
    m_grid->SetEditable(true);
    m_grid->SetEnableDragAndDrop(false);
    m_grid->SetBkColor(QColor(0xFF, 0xFF, 0xFF));
    m_grid->SetTextColor(QColor(0, 0, 0));
    m_grid->SetColumnCount(1);
    m_grid->SetRowCount(1);
    m_grid->SetFixedColumnCount(1);
    m_grid->SetRowResize(false);
    m_grid->SetMoreData(0);
    m_moreData = 0;
    m_hiddenColumns = 0;
    m_alignment.clear();
    m_hiddenNames.clear();
    m_columnOwners.clear();
}

int CMyGridView::ProofStatement(AConnection*, QString* statement) {
    if (!statement)
        return 0;
    if (m_browseDbType == DbType::MSSQL) {
        if (const std::optional<QString> database = StatementText::UsedDatabase(*statement)) {
            if (m_editor)
                m_editor->SetSchema(*database);
            return 0;
        }
    }
    return StatementText::ExpectsRows(m_browseDbType, *statement) ? 1 : 0;
}

void CMyGridView::RunStatement(const QString& statement, bool start, int create, QWidget* focusView) {
    m_runMode = Browse;
    m_statement = statement;
    if (create)
        m_grid->setGeometry(rect());
    m_grid->show();
    if (m_working || !m_sessionSteps.empty())
        return;
    ResetGrid();
    if (!start) {
        m_grid->AutoSize();
        HidePane();
        return;
    }
    if (m_statement.trimmed().isEmpty()) {
        if (m_browseDbType == DbType::MySql)
            ShowPane();
        else
            HidePane();
        return;
    }
    if (!m_connection) {
        MessageBox::information(Strings::load(StringId::NotConnected));
        return;
    }
    const int expected = ProofStatement(m_connection, &m_statement);
    if (expected == 0) {
        HidePane();
        if (m_browseDbType == DbType::Oracle && host()) {
            if (host()->GetDebuggerMode())
                m_runMode = Debugger;
            else if (host()->GetProfilerState())
                m_runMode = Profiler;
        }
    } else {
        ShowPane();
    }
    if (m_runMode == Browse)
        StartBrowse(create, focusView);
    else
        StartPlsql(m_runMode);
}

void CMyGridView::StartPlsql(int mode) {
    // The debugger and the profiler use the session themselves: the worker of a shown result
    // must not read on it meanwhile.
    QString statement = m_statement;
    StatementText::FilterStringForDebug(&statement);
    WhenSessionFree([this, mode, statement] { RunPlsql(mode, statement); });
}

void CMyGridView::RunPlsql(int mode, const QString& statement) {
    if (const PlsqlRunner& runner = plsqlRunner(mode); runner && runner(*this, mode, m_connection, statement))
        return;
    showOutput(Strings::load(mode == Debugger ? GridStringId::DebuggerNotAvailable
                                              : GridStringId::ProfilerNotAvailable));
}

bool CMyGridView::StartWorker() {
    BrowseContext context;
    if (m_editor)
        context.database = m_editor->GetSchema();
    context.output = output;
    std::unique_ptr<BrowseSystem> system =
        MakeBrowseSystem(m_connectionDbType, m_connection, std::move(context));
    if (!system) {
        showOutput(Strings::load(StringId::NotConnected));
        return false;
    }
    StopWorker();
    try {
        m_awaitedWorker = m_previousWorker;
        m_browse = std::make_unique<CUIThreadBrowse>(std::move(system), m_connections,
                                                     std::exchange(m_previousWorker, {}));
    } catch (const std::system_error&) {
        MessageBox::showMessage(tr("Could not start thread ... internal KorvaneSQL error"));
        return false;
    }
    return true;
}

void CMyGridView::StartBrowse(int, QWidget* focusView) {
    m_focusView = focusView;
    if (!StartWorker())
        return;
    m_working = true;
    setBreak(true);
    if (AChildFrm* frame = Frame()) {
        if (AConnectionSwitcher* switcher = frame->GetConnectionSwitcher())
            switcher->Disable();
        frame->SetCloseDocument(StringId::BrowserCloseRefused);
        m_closingFrame = frame;
    }
    SetBusy(1);
    if (m_editor)
        m_editor->SetEditorBusy(1);
    m_grid->setCursor(Qt::BusyCursor);
    QString statement = StatementText::FilterTheStatement(m_statement);
    StatementText::FilterString(&statement);
    m_lastStatement = statement;
    // Logged in again on the worker, with the login the session was made with; the connection
    // object stays the same, so everything that points at it stays valid.
    CUIThreadBrowse::Reopen reopen = [connections = m_connections, dbType = m_connectionDbType](int line) {
        const GridConnections::Opened opened = connections->Reopen(dbType);
        output(opened.connection ? Strings::load(line) : opened.error);
        return opened.connection != nullptr;
    };
    m_browse->Run(statement, QueuedTo<CUIThreadBrowse::Outcome>(&CMyGridView::OnRunFinished),
                  std::move(reopen), m_sessionLost);
}

void CMyGridView::SetColumnHeader(const std::vector<BrowseColumn>& columns) {
    m_grid->SetItemText(0, 0, QString(14, u' '));
    m_grid->SetItemFormat(0, 0, GridFormat::Right | GridFormat::WordBreak);
    m_grid->SetItemNumericSort(0, 0, true);
    GridRowModel* model = m_grid->Model();
    model->SetColumnFormat(0, cellFormat(BrowseAlignment::Left));
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int column = int(i) + 1;
        const int alignment = columns[i].alignment;
        m_grid->SetItemText(0, column, columns[i].name);
        const int headerAlign = alignment == BrowseAlignment::Right  ? GridFormat::Right
                                : alignment == BrowseAlignment::Date ? GridFormat::Center
                                                                     : GridFormat::Left;
        m_grid->SetItemFormat(0, column, headerAlign | GridFormat::SingleLine | GridFormat::VCenter);
        m_grid->SetItemNumericSort(0, column, alignment == BrowseAlignment::Right);
        model->SetColumnFormat(column, cellFormat(alignment));
    }
}

int CMyGridView::AppendRows(std::vector<RowBlock> blocks) {
    int rows = 0;
    for (const RowBlock& block : blocks)
        rows += block.rows();
    const int firstNew = m_grid->GetRowCount();
    const std::vector<std::size_t> longest = m_grid->Model()->LongestTexts(blocks);
    m_grid->Model()->AppendBlocks(std::move(blocks));
    if (m_headerHeight > 0)
        m_grid->SetRowHeight(0, m_headerHeight);
    m_grid->AutoSizeRows(firstNew, longest);
    // Rows fetched after a header click go into its order; a fetch of every row sorts once at its end.
    if (!m_toEnd)
        m_grid->KeepSortOrder();
    return rows;
}

void CMyGridView::OnRunFinished(const CUIThreadBrowse* worker, CUIThreadBrowse::Outcome outcome) {
    if (worker != m_browse.get())
        return;
    // Every line of the run is shown before its end is handled.
    flushOutput();
    m_sessionLost = outcome.sessionLost;
    if (outcome.reopened)
        m_mayHoldChanges = false;
    if (outcome.ok) {
        m_grid->SetEditable(outcome.updateable != 0 && m_connectionDbType == DbType::Oracle);
        m_visibleColumns = outcome.shownColumns;
        m_firstRowAt = outcome.firstRowAt;
        m_hiddenColumns = outcome.hiddenColumns;
        m_hiddenNames = outcome.hiddenNames;
        m_columnOwners = outcome.columnOwners;
        for (const BrowseColumn& column : outcome.columns)
            m_alignment.push_back(column.alignment);
        m_grid->Model()->Reset(outcome.shownColumns + 1, outcome.hiddenColumns);
        m_grid->SetFixedColumnCount(1);
        if (outcome.shownColumns > 0) {
            SetColumnHeader(outcome.columns);
            // The header row stays 3/2 of its natural height for the whole result.
            m_headerHeight = m_grid->horizontalHeader()->sizeHint().height() * 3 / 2;
            m_grid->Model()->AppendBlock(std::move(outcome.block));
            m_grid->SetRowHeight(0, m_headerHeight);
            m_grid->AutoSize();
            ShowPane();
        } else {
            HidePane();
        }
        if (outcome.shownColumns == 0)
            m_mayHoldChanges =
                !StatementText::EndsTransaction(m_lastStatement) &&
                !(m_connectionDbType == DbType::Oracle && StatementText::IsOracleDdl(m_lastStatement));
        m_moreData = outcome.more ? 1 : 0;
        m_grid->SetMoreData(m_moreData);
        if (m_editor) {
            m_editor->SetUpdateableFlag(outcome.updateable);
            m_editor->ShowUpdateableFlag();
        }
    } else if (m_focusView) {
        m_focusView->setFocus();
    }
    EndWork();
    KillThread();
    emit runFinished(outcome.ok);
}

void CMyGridView::EndWork() {
    m_working = false;
    m_fetching = false;
    setBreak(false);
    SetBusy(0);
    if (m_editor) {
        m_editor->SetEditorBusy(0);
        m_editor->SetBreakBack();
        if (QWidget* editor = m_editor->EditorWidget())
            editor->update();
    }
    if (AChildFrm* frame = Frame()) {
        if (AConnectionSwitcher* switcher = frame->GetConnectionSwitcher())
            switcher->Enable();
    }
    m_grid->unsetCursor();
    MoveMouse(0, mapFromGlobal(QCursor::pos()));
}

void CMyGridView::EndFetch() {
    // Undoes what StartFetch did, and no more: a fetch leaves the editor, the switcher, the
    // cursor and the view's updates alone, and repainting the window after every block of a
    // long result would cost more than fetching it.
    m_working = false;
    m_fetching = false;
    setBreak(false);
}

void CMyGridView::StartDebugRun(std::unique_ptr<CUIThreadOracleDebugger> thread) {
    m_debugger = std::move(thread);
    m_debugger->Start();
}

void CMyGridView::EndDebugRun() {
    if (m_debugger && !m_debugger->IsRunning()) {
        m_debugger.reset();
    }
}

void CMyGridView::KillThread() {
    if (m_debugger && m_debugger->IsRunning()) {
        // The debug run ends at the server first: the thread stays until its end event, and the
        // call stub's frame refuses to close until then.
        if (auto* oracle = dynamic_cast<AOracleConnection*>(m_connection)) {
            oracle->SetBusy(0);
        }
        m_debugger->SetNextSignal(2);
        return;
    }
    if (m_connection) {
        switch (m_connectionDbType) {
        case DbType::Oracle:
            static_cast<AOracleConnection*>(m_connection)->SetBusy(0);
            break;
        case DbType::Interbase:
            static_cast<AInterbaseConnection*>(m_connection)->SetBusy(0);
            break;
        case DbType::PostgreSQL:
            static_cast<APostgreSQLConnection*>(m_connection)->SetBusy(0);
            break;
        case DbType::MSSQL:
            static_cast<AMSSQLConnection*>(m_connection)->SetBusy(0);
            break;
        default:
            break;
        }
    }
    if (m_closingFrame)
        m_closingFrame->SetCloseDocument(0);
    m_closingFrame = nullptr;
    unsetCursor();
}

void CMyGridView::DeInitTheGrid(int keepItems) {
    KeepEditorRowHeight();
    if (!keepItems)
        m_grid->DeleteAllItems();
    StopWorker();
    m_moreData = 0;
    m_grid->SetMoreData(0);
}

void CMyGridView::StopWorker() {
    if (!m_browse)
        return;
    // The worker closes the result on its own (a streamed one stopped at the server first); the
    // next one on the session waits for that on its own thread, the window for nothing.
    m_letGoBreakLine = m_browse->System().BreakLine();
    m_awaitedWorker = {};
    m_previousWorker = m_browse->LetGo();
    m_browse.reset();
    ++m_results;
    m_working = false;
    m_fetching = false;
}

void CMyGridView::WhenSessionFree(std::function<void()> step) {
    StopWorker();
    m_sessionSteps.push_back(std::move(step));
    if (m_sessionSteps.size() == 1)
        RunSessionSteps();
}

void CMyGridView::DropSessionSteps() {
    if (m_sessionSteps.empty())
        return;
    m_sessionSteps.clear();
    ShowSessionWait(false);
    showOutput(Strings::load(GridStringId::RequestCanceled));
}

void CMyGridView::BreakAwaitedWorker(const CUIThreadBrowse::Ended& awaited) {
    if (!awaited || awaited(0))
        return;
    awaited.Cancel();
    // The let-go worker's own answer to the break is silenced: the line tells the user what
    // became of the work the session was waited for.
    showOutput(Strings::load(m_letGoBreakLine != 0 ? m_letGoBreakLine : GridStringId::FetchCanceled));
}

void CMyGridView::RunSessionSteps() {
    // The steps dropped meanwhile (a close) leave nothing to run once the worker has ended.
    if (m_sessionSteps.empty())
        return;
    if (m_previousWorker && !m_previousWorker(0)) {
        ShowSessionWait(true);
        // The worker tells its end on its own thread; the view may have gone by the time the
        // window takes it, and then its steps have gone with it.
        m_previousWorker.Then([self = QPointer<CMyGridView>(this)] {
            if (QCoreApplication* application = QCoreApplication::instance()) {
                QMetaObject::invokeMethod(
                    application,
                    [self] {
                        if (self)
                            self->RunSessionSteps();
                    },
                    Qt::QueuedConnection);
            }
        });
        return;
    }
    m_previousWorker = {};
    ShowSessionWait(false);
    for (const std::function<void()>& step : std::exchange(m_sessionSteps, {}))
        step();
}

void CMyGridView::ShowSessionWait(bool waiting) {
    if (std::exchange(m_sessionWaitShown, waiting) == waiting)
        return;
    // As while a statement runs: busy, Break and the editor's Cancel ask the server to stop the
    // worker, and nothing else is started on the session; the window may close.
    SetBusy(waiting ? 1 : 0);
    if (m_editor) {
        m_editor->SetEditorBusy(waiting ? 1 : 0);
        if (!waiting)
            m_editor->SetBreakBack();
    }
    if (AChildFrm* frame = Frame()) {
        if (AConnectionSwitcher* switcher = frame->GetConnectionSwitcher())
            waiting ? switcher->Disable() : switcher->Enable();
    }
    if (waiting)
        m_grid->setCursor(Qt::BusyCursor);
    else
        m_grid->unsetCursor();
    ShowBreakState();
}

void CMyGridView::GetNextData(int topRow, int rowCount, int toEnd) {
    // While an edit of the rows or a use of the session waits for its answer, no fetch goes behind it.
    if (!m_moreData || m_working || !m_browse || IsWritingRows())
        return;
    if (toEnd) {
        StartFetchToEnd();
        return;
    }
    if (topRow <= rowCount - 50)
        return;
    // The worker has mostly read the block already: it is shown at once, and the worker reads
    // the next one.
    if (std::optional<CUIThreadBrowse::Fetched> ready = m_browse->TakeReadAhead()) {
        const int rows = AppendRows(std::move(ready->blocks));
        m_moreData = ready->more ? 1 : 0;
        m_grid->SetMoreData(m_moreData);
        emit rowsAppended(rows, ready->more);
        return;
    }
    StartFetch(1);
}

void CMyGridView::StartFetch(int blocks) {
    m_working = true;
    m_fetching = true;
    setBreak(true);
    if (AChildFrm* frame = Frame()) {
        frame->SetCloseDocument(StringId::BrowserCloseRefused);
        m_closingFrame = frame;
    }
    m_browse->FetchMore(blocks, QueuedTo<>(&CMyGridView::OnBlocksReady));
}

void CMyGridView::OnBlocksReady(const CUIThreadBrowse* worker) {
    if (!m_browse || worker != m_browse.get())
        return;
    // A turn of the event loop appends at most this many blocks, so that the window keeps
    // answering when the worker delivers faster than the grid takes rows in.
    constexpr int BlocksPerTurn = 20;
    CUIThreadBrowse::Fetched fetched = m_browse->TakeFetched(BlocksPerTurn);
    const int rows = AppendRows(std::move(fetched.blocks));
    ShowRowsFetched();
    if (fetched.waiting) {
        QMetaObject::invokeMethod(
            this,
            [this, worker, request = m_request] {
                if (m_request == request)
                    OnBlocksReady(worker);
            },
            Qt::QueuedConnection);
    }
    if (!m_fetching) {
        // Stopped by the user: what is still on its way is shown, nothing more is asked for.
        fetched.more = false;
    }
    m_moreData = fetched.more ? 1 : 0;
    m_grid->SetMoreData(m_moreData);
    if (fetched.last) {
        flushOutput();
        EndFetch();
        KillThread();
        EndFetchToEnd(true);
    }
    emit rowsAppended(rows, fetched.more);
}

void CMyGridView::StartFetchToEnd() {
    m_toEnd = true;
    if (GridHost* host = GridHost::Instance()) {
        if (ProgressDisplay* progress = host->GetProgressDisplay()) {
            // The number of rows is not known before the last one: the bar only shows that work goes on.
            progress->SetProgressRange(0, 0);
        }
    }
    ShowRowsFetched();
    StartFetch(-1);
}

void CMyGridView::ShowRowsFetched() {
    GridHost* host = GridHost::Instance();
    ProgressDisplay* progress = m_toEnd && host ? host->GetProgressDisplay() : nullptr;
    if (progress)
        progress->SetProgressText(QCoreApplication::translate("CMyGridView", "%1 rows fetched ...")
                                      .arg(QLocale().toString(m_grid->GetRowCount() - 1)));
}

void CMyGridView::EndFetchToEnd(bool reached) {
    if (!std::exchange(m_toEnd, false))
        return;
    if (GridHost* host = GridHost::Instance()) {
        if (ProgressDisplay* progress = host->GetProgressDisplay())
            progress->ResetProgress();
    }
    // The caret goes where the user asked to go, now that the rows are there.
    if (reached) {
        m_grid->KeepSortOrder();
        m_grid->GoEnd();
    }
}

void CMyGridView::OnBreak() {
    if (m_debugger && m_debugger->IsRunning()) {
        m_debugger->Break();
        return;
    }
    if (m_plsqlBreak) {
        m_plsqlBreak();
        return;
    }
    if (m_logon.running) {
        if (DropLogon())
            showOutput(Strings::load(GridStringId::RequestCanceled));
        return;
    }
    if (!m_sessionSteps.empty()) {
        BreakAwaitedWorker(m_previousWorker);
        return;
    }
    if (IsWritingRows()) {
        m_writer->Cancel();
        // A commit, a rollback or a question about the transaction is broken at the server too,
        // and so is the let-go worker it may still wait for on the session.
        if (m_sessionUses > 0) {
            BreakAwaitedWorker(m_awaitedWorker);
            m_browse->Break();
        }
        return;
    }
    if (!m_browse || !m_working)
        return;
    const int question = m_browse->System().BreakQuestion();
    if (question != 0 && MessageBox::question(Strings::load(question)) != MessageBox::IdYes)
        return;
    m_browse->Break();
    if (const int line = m_browse->System().BreakLine(); line != 0) {
        m_moreData = 0;
        m_grid->SetMoreData(0);
        showOutput(Strings::load(line));
    }
}

void CMyGridView::AskToStopFetch() {
    if (MessageBox::question(Strings::load(GridStringId::CancelFetchQuestion)) != MessageBox::IdYes)
        return;
    if (!m_fetching || !m_browse)
        return;
    m_fetching = false;
    m_moreData = 0;
    m_browse->Break();
    showOutput(Strings::load(GridStringId::FetchCanceled));
}

void CMyGridView::SendToEditor(int commandId) {
    auto* editor = m_editor ? dynamic_cast<ACommandTarget*>(m_editor->EditorWidget()) : nullptr;
    CommandState state;
    if (editor && editor->OnUpdateCommand(commandId, state) && state.enabled)
        editor->OnCommand(commandId);
}

bool CMyGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // While rows come in for a scroll, Escape asks whether to stop fetching; while the
        // statement itself runs it is the editor's Cancel, as in the editor.
        if (m_fetching) {
            AskToStopFetch();
            return true;
        }
        // While an edited row is written, Escape breaks the statement at the server; during
        // the logon it gives the logon up.
        if (IsWritingRows() || m_logon.running) {
            OnBreak();
            return true;
        }
        // A window without an editor (a table maintenance window) breaks its statement itself.
        if (m_working && GetBusy() != 0) {
            if (m_editor) {
                SendToEditor(GridCommand::CancelStatement);
            } else {
                OnBreak();
            }
            return true;
        }
    }
    return AView::eventFilter(watched, event);
}
