/*
 * Joins a grid to a database connection and, in a split frame, to the editor that shares the
 * frame. OnInitialUpdate takes the connection from the element selected in the work bar and
 * prepares the grid; DropSession and OpenSession later replace that connection. Commands are
 * offered to the edit commands first, then to the switch here, and what is left goes to AView;
 * OnUpdateCommand follows the same path to tell which are enabled. Work may be running on a
 * worker, a row writer, a logon or a debugger, so closing the view has to end these before the
 * grid and the session go.
 */
#include "Grid/CMyGridView.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Frames/GridPanes.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/GridCommandIds.h"
#include "Grid/GridConnections.h"
#include "Grid/GridEditor.h"
#include "Grid/GridHost.h"
#include "Grid/StatementText.h"
#include "Kernel/ConnectionIds.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"

#include <QContextMenuEvent>
#include <QMouseEvent>

CMyGridView::CMyGridView(QWidget* parent)
    : AView(parent), m_connections(std::make_shared<GridConnections>()), m_grid(new ABrowseGridCtrl(this)) {
    m_grid->SetView(this);
    m_grid->hide();
    // The filter lets this view see the grid's events before the grid handles them.
    m_grid->installEventFilter(this);
}

CMyGridView::~CMyGridView() {
    // A logon still under way closes its session on its worker once the server has answered.
    GiveUpLogon();
    // A running statement is cancelled first; nothing the worker uses goes before it has ended.
    if (m_browse && m_working)
        m_browse->Break();
    // An edited row that waits is broken at the server; its answer is dropped.
    if (IsWritingRows())
        m_writer->Cancel();
    StopWorker();
    EndDebugRunNow();
    KillThread();
    DeInitTheGrid(1);
    // The grid is a child widget and would otherwise be destroyed by the base class, after this
    // view's own members are gone, while it still holds a pointer to the view.
    delete m_grid;
    m_grid = nullptr;
    // The sessions end on the workers, the last of which holds them.
    DropSessionOnWorker();
}

void CMyGridView::EndDebugRunNow() {
    if (!m_debugger)
        return;
    // The run's thread uses the session and the run's windows: it ends at the server (a line
    // stuck in a long statement is cancelled there) and is waited for before either goes.
    if (m_debugger->IsRunning())
        m_debugger->Break();
    m_debugger.reset();
    // The shared state is cleared only if it still names this grid, so a registration by another
    // view stays untouched.
    if (HandOverState* state = HandOverState::Application(); state && state->GetTheGrid() == this) {
        state->SetTheGrid(nullptr);
        state->SetOracleStub(nullptr, nullptr);
    }
}

void CMyGridView::OnInitialUpdate() {
    AView::OnInitialUpdate();
    // The frame asks first; showing the grid row later asks again.
    if (m_initialised)
        return;
    m_initialised = true;
    if (HandOverState* state = HandOverState::Application())
        m_browseDbType = state->GetTypeOfDatabase();
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar ? workBar->GetSelectedElement() : nullptr;
    AConnection* nodeConnection = node ? node->GetConnection() : nullptr;
    // Without a work bar or a selected element the connection passed here is null. The database
    // type is read first because it goes along with it.
    SetConnection(nodeConnection, m_browseDbType);
    KeepEditorRowHeight();
    InitTheGrid(1, nullptr);
    if (AChildFrm* frame = Frame(); frame && frame->GetSplitterEnabled()) {
        QWidget* editor = m_editor ? m_editor->EditorWidget() : nullptr;
        if (AConnectionSwitcher* switcher = frame->GetConnectionSwitcher())
            switcher->SetViews(dynamic_cast<SwitcherEditor*>(m_editor), this);
        // The cast gives null when there is no editor or its widget is not an AView, hence the
        // test inside the loop.
        for (AView* view : {dynamic_cast<AView*>(editor), static_cast<AView*>(this)}) {
            if (view && view->GetContainer())
                view->GetContainer()->SetBrowser(1);
        }
        AUtil().SetNewBrowserIcon(nodeConnection, editor, this);
        if (editor)
            editor->setFocus();
    }
}

// The grid is taken down before the session is dropped, and the connection pointer is cleared
// last. OpenSession can then set another connection on the same view.
void CMyGridView::DropSession() {
    DeInitTheGrid(0);
    DropSessionOnWorker();
    m_connection = nullptr;
    m_mayHoldChanges = false;
}

void CMyGridView::OpenSession(AConnection* login, int dbType) {
    SetConnection(login, dbType);
}

AChildFrm* CMyGridView::Frame() const {
    return AChildFrm::FrameOf(const_cast<CMyGridView*>(this));
}

// Null unless the frame has its splitter enabled and offers GridPanes. Callers take null to mean
// that there are no panes to move.
GridPanes* CMyGridView::Panes() const {
    AChildFrm* frame = Frame();
    return frame && frame->GetSplitterEnabled() ? dynamic_cast<GridPanes*>(frame) : nullptr;
}

void CMyGridView::HidePane() {
    if (GridPanes* panes = Panes())
        panes->HideGridPane();
    m_gridHidden = 1;
}

void CMyGridView::ShowPane() {
    if (GridPanes* panes = Panes()) {
        panes->ShowGridPane();
        // Zero means that no height was ever kept, and the row then stays as ShowGridPane leaves
        // it.
        if (m_savedEditorRow > 0)
            panes->SetEditorRowHeight(m_savedEditorRow);
    }
    m_gridHidden = 0;
}

void CMyGridView::resizeEvent(QResizeEvent* event) {
    AView::resizeEvent(event);
    // A child's geometry is relative to its parent, so rect(), which starts at 0,0, makes the grid
    // fill the view wherever the view lies.
    m_grid->setGeometry(rect());
}

void CMyGridView::MoveMouse(int, const QPoint&) {
    // Chosen again on each call, so the pointer follows a change of the busy state at the next
    // mouse move.
    setCursor(GetBusy() ? Qt::BusyCursor : Qt::ArrowCursor);
}

void CMyGridView::LeaveMouse() {
    unsetCursor();
}

void CMyGridView::FilterString(QString* statement) {
    StatementText::FilterString(statement);
}

void CMyGridView::FilterStringForDebug(QString* statement) {
    StatementText::FilterStringForDebug(statement);
}

void CMyGridView::FilterAllString(QString* statement) {
    StatementText::FilterAllString(statement);
}

void CMyGridView::KeepEditorRowHeight() {
    GridPanes* panes = Panes();
    // A height of 0, also the result without panes, does not overwrite the kept one: after 240 a
    // reading of 0 leaves 240 for ShowPane to restore.
    if (const int height = panes ? panes->EditorRowHeight() : 0; height > 0)
        m_savedEditorRow = height;
}

void CMyGridView::ShowBreakState() const {
    if (GridHost* host = GridHost::Instance())
        host->SetBreak(GetBusy() != 0 || IsWritingRows());
}

bool CMyGridView::OnCommand(int commandId) {
    // This runs before the command is carried out, so the host is given the state as it was before
    // the command took effect.
    ShowBreakState();
    if (OnEditCommand(commandId))
        return true;
    switch (commandId) {
    case GridCommand::Break:
        OnBreak();
        return true;
    case GridCommand::CancelStatement:
        // Without an editor (a table maintenance window) the grid's own run is the statement.
        if (m_editor)
            return AView::OnCommand(commandId);
        OnBreak();
        return true;
    case GridCommand::Browse:
        // Without an editor the command does nothing but still counts as handled, so AView is not
        // asked.
        if (m_editor)
            m_editor->OnBrowsestart();
        return true;
    case GridCommand::DeleteAll:
        if (m_editor)
            m_editor->OnEditorDelete();
        return true;
    case GridCommand::FirstRecord:
        m_grid->GoHome();
        return true;
    case GridCommand::LastRecord: {
        // The key goes through the grid's event filter and key handling, as if the user had
        // pressed Ctrl+End. sendEvent returns only after delivery, so the event can live on the
        // stack.
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(m_grid, &end);
        return true;
    }
    case GridCommand::Close:
        if (AChildFrm* frame = Frame())
            frame->close();
        return true;
    case GridCommand::Save:
    case GridCommand::SaveAs:
    case GridCommand::Print:
    case GridCommand::PrintDirect:
    case GridCommand::PrintPreview:
        // The grid has nothing to print or save; the editor above prints and saves its text.
        return true;
    default:
        return AView::OnCommand(commandId);
    }
}

// The return value tells whether the state was settled here, not whether the command is enabled: a
// disabled command also returns true.
bool CMyGridView::OnUpdateCommand(int commandId, CommandState& state) {
    if (OnUpdateEditCommand(commandId, state))
        return true;
    switch (commandId) {
    case GridCommand::Break:
        // Any one of these activities is enough to enable Break, so a logon can be broken off
        // before a statement has run.
        state.enabled = m_working || IsWritingRows() || m_logon.running || m_plsqlBreak ||
                        (m_debugger && m_debugger->IsRunning());
        return true;
    case GridCommand::CancelStatement:
        if (m_editor)
            return AView::OnUpdateCommand(commandId, state);
        state.enabled = m_working && GetBusy() != 0;
        return true;
    case GridCommand::Browse:
    case GridCommand::DeleteAll:
        // Both commands wait until the grid's edit flag is 0 and no rows are being written.
        state.enabled = m_grid->GetEditFlag() == 0 && !IsWritingRows();
        return true;
    case GridCommand::FirstRecord:
    case GridCommand::LastRecord:
    case GridCommand::Close:
        state.enabled = true;
        return true;
    case GridCommand::Save:
    case GridCommand::SaveAs:
    case GridCommand::Print:
    case GridCommand::PrintDirect:
    case GridCommand::PrintPreview:
        state.enabled = false;
        return true;
    default:
        return AView::OnUpdateCommand(commandId, state);
    }
}

void CMyGridView::contextMenuEvent(QContextMenuEvent* event) {
    // indexAt expects viewport coordinates, which differ from those of the grid widget by its
    // headers and frame.
    const QPoint inGrid = m_grid->viewport()->mapFromGlobal(event->globalPos());
    // The clicked cell becomes current before the command states are asked for below. A click
    // beside the cells keeps the current cell.
    if (const QModelIndex cell = m_grid->indexAt(inGrid); cell.isValid())
        m_grid->setCurrentIndex(cell);
    AMenu menu(this);
    menu.AppendMenuItem(GridCommand::Cut, 431);
    menu.AppendMenuItem(GridCommand::Copy, 432);
    menu.AppendMenuItem(GridCommand::Paste, 433);
    menu.AppendMenuItem(GridCommand::Delete, 434);
    // The simple menu ends after the four entries above.
    if (!m_simpleMenu) {
        menu.addSeparator();
        CommandState insert, remove, edit;
        OnUpdateEditCommand(GridCommand::InsertRecord, insert);
        OnUpdateEditCommand(GridCommand::DeleteRecords, remove);
        OnUpdateEditCommand(GridCommand::EditRecord, edit);
        // The last argument is the reverse of enabled: 0 for an enabled command, 1 for a disabled
        // one. The states come from the same method that OnUpdateCommand asks first, so the menu
        // agrees with it.
        menu.AppendMenuItem(GridCommand::InsertRecord, 911, 0, 0, insert.enabled ? 0 : 1);
        menu.AppendMenuItem(GridCommand::DeleteRecords, 912, 0, 0, remove.enabled ? 0 : 1);
        menu.AppendMenuItem(GridCommand::EditRecord, 1072, 0, 0, edit.enabled ? 0 : 1);
        menu.AppendMenuItem(GridCommand::GenerateSql, 1071);
        menu.addSeparator();
        menu.AppendMenuItem(GridCommand::FirstRecord, 1073);
        menu.AppendMenuItem(GridCommand::LastRecord, 1074);
    }
    menu.TrackPopupMenu(event->globalPos(), this);
}
