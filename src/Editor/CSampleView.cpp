/*
 * Colours the text of an SQL editor window by dialect, runs its statements in the window's result
 * grid and ends the grid session's transaction, by command or before a close. The constructor
 * collects what the opener left in HandOverState; OnInitialUpdate then settles node type,
 * colouring and error mark once. Commands pass through the colouring table, the debug handler, the
 * view's own switch, the base editor and the document, in that order, and enabling follows the
 * same path. Transaction work runs through the grid's UseSession and answers later, so a close
 * that needs the server is first refused and then given again from the answer.
 */
#include "Editor/CSampleView.h"

#include "AMenu/AMenu.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/CLabel.h"
#include "Editor/CSampleDoc.h"
#include "Editor/EditorCommandIds.h"
#include "Editor/EditorHost.h"
#include "Editor/LineText.h"
#include "Editor/SqlEditorCommandIds.h"
#include "Editor/TransactionEnd.h"
#include "Editor/TransactionStringIds.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridHost.h"
#include "Kernel/AConnection.h"
#include "Kernel/ConnectionIds.h"
#include "Profiler/DebugRunNotices.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "platform/MessageBox.h"
#include "platform/ProgressDisplay.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/ToolStates.h"
#include "platform/WaitCursor.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace C = SqlEditorCommand;

namespace {

// Ties a "view as" command to a file type. OnCommand and OnUpdateCommand both search the table, so
// a new row is handled and enabled at once, but OnContextMenu must still list the command.
struct ViewAsRow {
    int commandId;
    int fileType;
};

constexpr ViewAsRow viewAs[] = {
    {C::ViewAsNone, CSampleView::NoHighlighting}, {C::ViewAsCpp, CSampleView::Cpp},
    {C::ViewAsJava, CSampleView::Java},           {C::ViewAsOracle, CSampleView::Oracle},
    {C::ViewAsMySql, CSampleView::MySql},         {C::ViewAsInterbase, CSampleView::Interbase},
    {C::ViewAsVelocis, CSampleView::Velocis},     {C::ViewAsPostgreSQL, CSampleView::PostgreSQL},
    {C::ViewAsMSSQL, CSampleView::MSSQL},
};

// The array has room for the longest row, 14 types; shorter rows are filled up with zeros. A row
// with more types needs a larger array.
struct NodeFileTypeRow {
    int types[14];
    int fileType;
};

// The colouring that a node's kind asks for; other kinds keep the opener's.
constexpr NodeFileTypeRow nodeFileTypes[] = {
    {{118, 119, 105, 106, 114, 117, 115, 116, 132, 134, 166, 133, 129, 128}, CSampleView::Oracle},
    {{303}, CSampleView::MySql},
    {{502, 509}, CSampleView::Interbase},
    {{402, 407}, CSampleView::Velocis},
    {{609, 612}, CSampleView::PostgreSQL},
    {{704, 706}, CSampleView::MSSQL},
};

// The debug run's signal to run on to the next breakpoint or the end.
constexpr int DebugRunSignal = 4;

// The element type of a file link, whose editor holds a file, not a stored unit.
constexpr int FileLinkNodeType = 3;

// Editors of stored code whose every event switches the Save-object command on.
constexpr int storedCodeTypes[] = {118, 119, 105, 106, 114, 117, 116, 115};

int fileTypeOfNode(int nodeType, int current) {
    for (const NodeFileTypeRow& row : nodeFileTypes) {
        // A type of 0 means no node and must not be looked up, since the zeros that fill the short
        // rows would match it. So 303 gives MySql, while 0 or an unlisted 3 gives back the current
        // type.
        if (nodeType != 0 &&
            std::find(std::begin(row.types), std::end(row.types), nodeType) != std::end(row.types)) {
            return row.fileType;
        }
    }
    return current;
}

// Without an editor host the debugger counts as not running.
bool debuggerRunning() {
    const EditorHost* host = EditorHost::Instance();
    return host != nullptr && host->GetDebuggerRunning();
}

QString text(const QString* value) {
    return value != nullptr ? *value : QString();
}

} // namespace

CSampleView::CSampleView(CSampleDoc* document, QWidget* parent)
    : CCrystalEditView(parent), m_document(document) {
    if (m_document != nullptr) {
        m_document->AddView(this);
    }
    HandOverState* state = HandOverState::Application();
    if (state != nullptr) {
        // The type is taken and then reset, so that the next editor does not inherit this one's
        // colouring.
        m_fileType = state->GetEditType();
        state->SetEditType(NoHighlighting);
    }
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    if (node != nullptr) {
        // Kept apart from m_nodeType, which OnInitialUpdate reads from the selection again: the
        // selected element may have changed by then.
        m_constructionNodeType = node->GetType();
        m_connection = node->GetConnection();
    }
    if (state != nullptr) {
        const QString schema = state->GetSchemaOutBox();
        // A schema handed over by the opener wins; the node's own schema is used only when none
        // was handed over and a node is selected. The object name below follows the same rule.
        m_owner = !schema.isEmpty() || node == nullptr ? schema : text(node->GetSchema());
        // The document's title, made after this view, still finds the name.
        const QString name = state->GetOutBox();
        m_object = !name.isEmpty() || node == nullptr ? name : text(node->GetObjectA());
        // Reading the name emptied the mailbox, so it is put back. What goes back is the name as
        // it was read, even if empty, not the one taken from the node.
        state->SetIntoBox(name);
        m_watchDog = state->GetWatchDog();
        // A node hands its unit over for altering; New hands the node over for creating.
        m_newUnit = state->GetElementOfView() != nullptr && state->GetModifyObject() == 0;
        // The cast is not checked at run time: whatever is stored as the grid in the hand-over
        // state must be a CMyGridView.
        m_debuggerGrid = static_cast<CMyGridView*>(state->GetTheGrid());
    }
    SetNamespace();
    m_valueTip.Create(Viewport());
    m_debugOpenTimer.setSingleShot(true);
    m_valueTipTimer.setSingleShot(true);
    connect(&m_debugOpenTimer, &QTimer::timeout, this, &CSampleView::OnDebugOpenTimer);
    connect(&m_valueTipTimer, &QTimer::timeout, this, &CSampleView::OnValueTipTimer);
    // The notices come from one shared object, so every living editor view receives them, not just
    // the one being debugged. Qt drops the connections when the view is destroyed.
    DebugRunNotices& notices = DebugRunNotices::Instance();
    connect(&notices, &DebugRunNotices::valueRead, this, &CSampleView::OnValueRead);
    connect(&notices, &DebugRunNotices::runEnded, this, &CSampleView::OnDebugRunEnded);
}

CSampleView::~CSampleView() {
    // A window in full-screen mode leaves it when its editor goes.
    if (EditorHost* host = EditorHost::Instance(); host != nullptr) {
        host->FullScreenModeOff();
    }
}

CCrystalTextBuffer* CSampleView::LocateTextBuffer() {
    return m_document != nullptr ? &m_document->GetTextBuffer() : nullptr;
}

void CSampleView::OnInitialUpdate() {
    CCrystalEditView::OnInitialUpdate();
    if (m_initialised) {
        return;
    }
    // Set before the work starts, because the steps below empty the open request and register the
    // view, which must happen once only.
    m_initialised = true;
    CWorkBar* workBar = CWorkBar::Instance();
    ATreeElement* node = workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
    m_nodeType = node != nullptr ? node->GetType() : 0;
    ATreeElement* parent = node != nullptr ? node->GetParentElement() : nullptr;
    m_parentType = parent != nullptr ? parent->GetType() : 0;
    // A listed node type overrides the colouring handed over by the opener. This must come before
    // ResetColouring below.
    m_fileType = fileTypeOfNode(m_nodeType, m_fileType);
    const ConnectionKind* kind = ConnectionKinds::ofElementType(m_nodeType);
    // Without a known kind of connection the type is -1, and the view's tests for Oracle then
    // fail.
    m_editorDBType = kind != nullptr ? kind->dbType : -1;
    if (m_document != nullptr) {
        SetFont(m_document->GetEditorFont());
    }
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr) {
        frame->SetEditView(this);
    }
    // The request that opened the unit: its namespace, and an error line to mark.
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        QString owner, name, unitKind, line, position;
        int lineNumber = 0;
        state->GetOpenNameForDebugger(&owner, &name, &unitKind, &line, &position, &lineNumber, 1);
        const QString empty;
        // Empties the request once it has been read, so that the next editor does not mark the
        // same line. The document has read owner and name from it too, so it cannot be emptied
        // before this point.
        state->SetOpenNameForDebugger(nullptr, &empty, &empty, &empty, &empty, &empty, 0);
        if (!unitKind.isEmpty()) {
            SetNamespace(unitKind);
        }
        // The debugger's opener shows its line once the unit is in place.
        if (!line.isEmpty() && state->GetOpenByErrorDoubleClick() != 0) {
            SetErrorMarkerCursor(1, owner, name, unitKind, line, position);
        }
    }
    MarkRecordedBreakpoints();
    ResetColouring();
    ShowUpdateableFlag();
    if (m_document != nullptr) {
        // Until this call the document has no editor view, so its line-number toggle does nothing
        // and its check for uncommitted work lets a close through.
        m_document->SetActiveView(this);
    }
}

// The type must change first: ParseLine and ColouringKey read m_fileType, so a reset done earlier
// would colour with the old dialect again.
void CSampleView::SetFileType(int fileType) {
    m_fileType = fileType;
    ResetColouring();
}

void CSampleView::SetEditorConnection(AConnection* connection) {
    m_connection = connection;
}

// Does nothing in a window without a frame or without this label. BrowseIt calls it again after
// each start, since the flag may differ for the new statement.
void CSampleView::ShowUpdateableFlag() {
    AChildFrm* frame = AChildFrm::FrameOf(this);
    CLabel* label = frame != nullptr ? frame->GetUpdatable() : nullptr;
    if (label == nullptr) {
        return;
    }
    const bool updateable = m_updateable != 0;
    label->setText(Strings::load(updateable ? StringId::Updateable : StringId::NotUpdateable));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->SetTextColor(updateable ? 0x008000u : 0x0000FFu);
}

bool CSampleView::IsTextPositionValid() const {
    return CheckValidTextPos(GetCursorPos());
}

void CSampleView::RedrawWithMargin() {
    RefreshMargin();
    ShowCursor();
}

// Gives the selection or, without one, the whole text. Points hold column and line: for two lines
// of 6 and 4 characters the whole text runs from (0, 0) to (4, 1). A single empty line leaves both
// ends at (0, 0), and the result is empty.
QString CSampleView::TextToRun() {
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    if (start == end) {
        const int last = GetLineCount() - 1;
        if (last < 0) {
            return QString();
        }
        start = QPoint(0, 0);
        end = QPoint(GetLineLength(last), last);
    }
    QString result;
    if (start != end) {
        GetText(start, end, result);
    }
    return result;
}

// Null when there is no second view, when it has been destroyed or when it is of another class;
// callers treat these alike, as a window without a grid.
CMyGridView* CSampleView::GetGridView() const {
    return m_document != nullptr ? qobject_cast<CMyGridView*>(m_document->GetSecondView()) : nullptr;
}

// True means that the statement was started in the grid, not that it succeeded. A missing grid or
// a busy one is reported to the user; a blank statement is dropped without a message.
bool CSampleView::BrowseIt(const QString& statement) {
    CMyGridView* grid = GetGridView();
    if (grid == nullptr) {
        MessageBox::showMessage(QCoreApplication::translate("CSampleView", "function not implemented yet !"));
        return false;
    }
    if (statement.trimmed().isEmpty()) {
        return false;
    }
    if (grid->GetThread() != nullptr || grid->IsWritingRows()) {
        MessageBox::information(Strings::load(StringId::ConnectionBusy));
        return false;
    }
    AUtil().SetBrowseTitle(this, m_connection.get(), &statement);
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        // InitTheGrid is not given the statement, so it is placed in the hand-over state before
        // the grid is set up again.
        state->SetSqlStatementForBrowsing(statement);
    }
    // The old result is taken down before the new one starts; the busy check above ensures that no
    // running statement loses its grid here.
    grid->DeInitTheGrid(0);
    {
        // The block limits the wait cursor to the start of the statement; it is gone before the
        // flag and the focus are set.
        const WaitCursor starting;
        grid->InitTheGrid(0, this);
    }
    ShowUpdateableFlag();
    setFocus();
    return true;
}

bool CSampleView::GridAnswersAnEdit() const {
    const CMyGridView* grid = GetGridView();
    return grid != nullptr && grid->IsWritingRows();
}

// One command with two meanings. With m_debugCode set it sends the debug run onward and starts no
// statement; otherwise it runs the selection or the whole text. The order of the checks matters:
// an edit in the grid blocks both, and the debug case must come before the Oracle test.
void CSampleView::OnBrowsestart() {
    CMyGridView* grid = GetGridView();
    if (grid != nullptr && grid->GetGrid()->GetEditFlag() != 0) {
        return;
    }
    // Only the Oracle editors take part in a debug run, those of the units it went into too.
    if (AOracleUtil::CheckAutoskip() != 0 && m_stub != 0) {
        return;
    }
    if (m_debugCode != 0) {
        // The run goes on to the next breakpoint or the end.
        SetBusy(1);
        CMyGridView* debugGrid = GridOfCommand();
        HandOver(debugGrid);
        if (debugGrid != nullptr) {
            debugGrid->SetNextSignal(DebugRunSignal);
        }
        return;
    }
    // Other databases have no part in the debugger, so the result of the start does not matter and
    // the method ends here.
    if (m_editorDBType != DbType::Oracle) {
        BrowseIt(TextToRun());
        return;
    }
    EditorHost* host = EditorHost::Instance();
    if (debuggerRunning() && m_stub != 0) {
        MessageBox::pureMessageBox(Strings::load(StringId::DebuggerAlreadyRunning), MessageBox::Icon::Error,
                                   MessageBox::Buttons::Ok);
        return;
    }
    // The container is told of a starter view only if the statement did start and the debugger
    // mode is on.
    if (!BrowseIt(TextToRun()) || host == nullptr || !host->GetDebuggerMode()) {
        return;
    }
    // The debugger's start, once the grid's session is free, switches the debugger's state on.
    if (GetContainer() != nullptr) {
        GetContainer()->SetStarterView(1);
    }
}

// Runs one line, without the continuing of a debug run that OnBrowsestart offers: with m_debugCode
// set it only shows a message.
void CSampleView::OnBrowsestartSingleline() {
    if (m_debugCode != 0) {
        MessageBox::showMessage(
            QCoreApplication::translate("CSampleView", "Funktion not implemented yet. Sorry."));
        return;
    }
    if (debuggerRunning() && m_editorDBType == DbType::Oracle) {
        MessageBox::pureMessageBox(Strings::load(StringId::DebuggerAlreadyRunning), MessageBox::Icon::Error,
                                   MessageBox::Buttons::Ok);
        return;
    }
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    const int line = start == end ? GetCursorPos().y() : start.y();
    QString lineText;
    // An empty line or one out of range leaves the text empty, and BrowseIt then starts nothing.
    if (line >= 0 && line < GetLineCount() && GetLineLength(line) > 0) {
        GetText(QPoint(0, line), QPoint(GetLineLength(line), line), lineText);
    }
    BrowseIt(lineText);
}

void CSampleView::OnBreak() {
    if (CMyGridView* grid = GetGridView(); grid != nullptr) {
        // With a grid there is a query to cancel; an Oracle editor without a grid can only have a
        // compile to stop. Other editors do nothing here.
        grid->cancelQuery();
    } else if (m_editorDBType == DbType::Oracle) {
        CancelCompile();
    }
}

namespace {

// The commit or rollback of the grid's session; its output lines are kept for the window's
// thread.
bool EndTransaction(AConnection* session, int dbType, bool commit, QStringList& lines) {
    return TransactionEnd::End(session, dbType, commit,
                               [&lines](const QString& line) { lines.append(line); });
}

void ShowOutputLines(const QStringList& lines) {
    if (EditorHost* host = EditorHost::Instance(); host != nullptr) {
        for (const QString& line : lines) {
            host->ShowOutputLine(line);
        }
    }
}

// The window's title as its questions name it.
QString WindowTitle(QWidget* view) {
    // "[*]" is the mark that Qt replaces with the modified sign in a window title; it is cut out
    // so that it does not show up in a question.
    const AChildFrm* frame = AChildFrm::FrameOf(view);
    return frame != nullptr ? frame->windowTitle().remove(QStringLiteral("[*]")).trimmed() : QString();
}

// The status bar names the close's wait for the server from the statement's start until its
// answer has been taken, or until the answer can no longer come (its grid went).
class CloseWaitShown {
public:
    explicit CloseWaitShown(const QString& title) {
        Show(Strings::fill(Strings::load(TransactionStringId::CloseAwaitsServer), {title}));
    }
    ~CloseWaitShown() { End(); }
    CloseWaitShown(const CloseWaitShown&) = delete;
    CloseWaitShown& operator=(const CloseWaitShown&) = delete;
    // Can be called more than once: the flag is cleared as it is read, so the destructor does not
    // wipe a text that something else has put up since an earlier End.
    void End() {
        if (std::exchange(m_shown, false)) {
            Show({});
        }
    }

private:
    void Show(const QString& text) {
        GridHost* host = GridHost::Instance();
        if (ProgressDisplay* progress = host != nullptr ? host->GetProgressDisplay() : nullptr; progress) {
            progress->SetBusyText(text);
            // The flag is set only when a display took the text; without one, End has nothing to
            // clear.
            m_shown = !text.isEmpty();
        }
    }

    bool m_shown = false;
};

} // namespace

// Returns what UseSession says, which is whether the grid took the step, not whether the commit
// worked. That is known only in the second function.
bool CSampleView::OnCommitOrRollback(bool commit) {
    CMyGridView* grid = GetGridView();
    const AConnection* connection = m_connection.get();
    if (GetBusy() != 0 || connection == nullptr || grid == nullptr) {
        return false;
    }
    // Nothing happens either while a statement of the grid runs or writes a row on its session.
    // The statement runs on the grid's worker; its lines show when it has answered.
    struct Ending {
        QStringList lines;
        bool ended = false;
    };
    // Shared by both functions, because this method has returned by the time they run. The first
    // one fills it and the second one reads it afterwards.
    auto ending = std::make_shared<Ending>();
    const int dbType = connection->GetDBType();
    return grid->UseSession(
        [dbType, commit, ending](AConnection* session) {
            ending->ended = EndTransaction(session, dbType, commit, ending->lines);
        },
        [ending, grid] {
            ShowOutputLines(ending->lines);
            if (ending->ended) {
                // Only a transaction that really ended clears the grid's record of changes; after
                // a failure they still count as open.
                grid->SetChangesEnded();
            }
        });
}

// True lets the window close now. False holds the close, because a question or a server step has
// to come first or the user cancelled; the close goes on only if resume is called. The checks run
// from the cheapest to the one that needs the server.
bool CSampleView::EndUncommittedWork(const std::function<void()>& resume) {
    CMyGridView* grid = GetGridView();
    const AConnection* connection = m_connection.get();
    // A close given again once the session's work has ended goes through.
    if (connection == nullptr || grid == nullptr || grid->GetThread() != nullptr || m_workEndedForClose) {
        return true;
    }
    // A close given again while the server is asked is not a second close.
    if (m_closeAwaitsServer) {
        return false;
    }
    // A step that waits for the session (a debugger's start, a connection switch) does not
    // hold the close: it goes with the window, and the close's own statements take the session.
    grid->DropSessionSteps();
    // A window whose own session is not in (its logon still runs, or failed) holds no changes.
    if (grid->GetConnection() == nullptr) {
        return true;
    }
    const int dbType = connection->GetDBType();
    // Where the server cannot tell, the grid's own record decides. It says only that there may be
    // changes, so the user can be asked although nothing is open.
    if (!TransactionEnd::ServerKnowsOpenTransaction(dbType)) {
        if (!grid->MayHoldChanges()) {
            return true;
        }
        AskAndEndWork(*grid, dbType, resume);
        return false;
    }
    // The server says whether the session holds changes; the question follows its answer.
    auto holds = std::make_shared<bool>(true);
    AwaitServerForClose(
        *grid,
        [dbType, holds](AConnection* session) {
            *holds = TransactionEnd::HoldsOpenTransaction(session, dbType);
        },
        [this, dbType, holds, resume](CMyGridView& answered) {
            if (*holds) {
                AskAndEndWork(answered, dbType, resume);
            } else {
                ResumeClose(resume);
            }
        });
    return false;
}

// Yes commits, No rolls back, and Cancel returns without calling resume, so the window stays open
// with its transaction untouched. The statement itself runs later, through AwaitServerForClose.
void CSampleView::AskAndEndWork(CMyGridView& grid, int dbType, const std::function<void()>& resume) {
    const int answer = MessageBox::show(
        Strings::fill(Strings::load(TransactionStringId::CommitOnCloseQuestion), {WindowTitle(this)}),
        Strings::load(StringId::QuestionCaption), MessageBox::Icon::Question,
        MessageBox::Buttons::YesNoCancel);
    if (answer == MessageBox::IdCancel) {
        return;
    }
    const bool commit = answer == MessageBox::IdYes;
    struct Ending {
        QStringList lines;
        bool ended = false;
    };
    auto ending = std::make_shared<Ending>();
    AwaitServerForClose(
        grid,
        [dbType, commit, ending](AConnection* session) {
            ending->ended = EndTransaction(session, dbType, commit, ending->lines);
        },
        [this, commit, ending, resume](CMyGridView& answered) {
            ShowOutputLines(ending->lines);
            if (ending->ended) {
                answered.SetChangesEnded();
            }
            // After a failed rollback the window goes all the same: the user let the changes go.
            // A failed commit keeps the window, so that the work is not lost with it.
            if (ending->ended || !commit) {
                ResumeClose(resume);
            }
        });
}

// Runs the first function on the session and the second one when it has answered, with the status
// bar naming the wait in between. If the grid does not take the step, neither runs and the close
// simply stays refused.
void CSampleView::AwaitServerForClose(CMyGridView& grid, std::function<void(AConnection*)> use,
                                      std::function<void(CMyGridView&)> answered) {
    // The grid's answer comes only while the grid lives.
    auto shown = std::make_shared<std::optional<CloseWaitShown>>();
    // The answer has to come after UseSession has returned, or this assignment would overwrite the
    // reset made in it. The guarded pointer covers a view that goes first: then only the status
    // text is cleared.
    m_closeAwaitsServer = grid.UseSession(
        std::move(use), [self = QPointer<CSampleView>(this), &grid, answered = std::move(answered), shown] {
            if (shown->has_value()) {
                (*shown)->End();
            }
            if (self) {
                // Cleared before the answer is handled, because that may start a second wait:
                // after the check for changes comes the commit or rollback. Clearing it afterwards
                // would wipe the flag of that second wait.
                self->m_closeAwaitsServer = false;
                answered(grid);
            }
        });
    if (m_closeAwaitsServer) {
        // The text goes up only after the grid has taken the step. If the grid goes without an
        // answer, its functions are destroyed, and the last reference to this object clears the
        // text.
        shown->emplace(WindowTitle(this));
    }
}

void CSampleView::ResumeClose(const std::function<void()>& resume) {
    if (!resume) {
        return;
    }
    // Resume leads back into EndUncommittedWork, which lets the close through while this flag is
    // set. It is reset afterwards so that a close which is stopped elsewhere asks again next time;
    // the view must therefore still exist when resume returns.
    m_workEndedForClose = true;
    resume();
    m_workEndedForClose = false;
}

void CSampleView::SetBreakBack() {
    // Nothing to take back: the Break command follows the main frame's Break tool state, which
    // the grid switches off when the run ends.
}

void CSampleView::OnDeleteAll() {
    SelectAll();
    DeleteCurrentSelection();
}

void CSampleView::OnClose() {
    // The frame asks to save a modified document and keeps its close refusals.
    if (AChildFrm* frame = AChildFrm::FrameOf(this); frame != nullptr) {
        frame->close();
    }
}

// m_stub means something only while the debugger runs. OnUpdateCommand calls this before it reads
// the flag, so asking for a command's state can change the view.
void CSampleView::ClearStubWithoutDebugger() {
    if (!debuggerRunning()) {
        m_stub = 0;
    }
}

// The shared end of the dialect methods: it looks up the dialect of the type and colours the line
// with it. A type without a dialect, or a line without characters, goes to the base editor's plain
// parsing.
std::uint32_t CSampleView::ParseWith(int fileType, std::uint32_t cookie, int line, ColourBlocks* blocks,
                                     int stopAt, int colourFrom) {
    const ColouringDialect* dialect = DialectOfFileType(fileType);
    const LineText* chars = GetLineChars(line);
    if (dialect == nullptr || chars == nullptr) {
        return CCrystalEditView::ParseLine(cookie, line, blocks, stopAt, colourFrom);
    }
    return ParseColouredLine(*dialect, *chars, cookie, blocks, stopAt, colourFrom);
}

// The address of the dialect serves as the key, so it changes with the file type and is null for a
// type that has no dialect.
const void* CSampleView::ColouringKey() const {
    return DialectOfFileType(m_fileType);
}

// Chooses by the file type in force. Types without a case, NoHighlighting among them, get the base
// editor's parsing.
std::uint32_t CSampleView::ParseLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                     int colourFrom) {
    switch (m_fileType) {
    case Cpp:
        return ParseCPPLine(cookie, line, blocks, stopAt, colourFrom);
    case Oracle:
        return ParseORACLESQLLine(cookie, line, blocks, stopAt, colourFrom);
    case Java:
        return ParseJAVALine(cookie, line, blocks, stopAt, colourFrom);
    case MySql:
        return ParseMYSQLSQLLine(cookie, line, blocks, stopAt, colourFrom);
    case Interbase:
        return ParseINTERBASESQLLine(cookie, line, blocks, stopAt, colourFrom);
    case Velocis:
        return ParseVELOCISSQLLine(cookie, line, blocks, stopAt, colourFrom);
    case PostgreSQL:
        return ParsePOSTGRESQLSQLLine(cookie, line, blocks, stopAt, colourFrom);
    case MSSQL:
        return ParseMSSQLSQLLine(cookie, line, blocks, stopAt, colourFrom);
    default:
        return CCrystalEditView::ParseLine(cookie, line, blocks, stopAt, colourFrom);
    }
}

// Like the dialect methods after it, it passes a fixed type to ParseWith, so a direct call colours
// in that language whatever m_fileType says.
std::uint32_t CSampleView::ParseCPPLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                        int colourFrom) {
    return ParseWith(Cpp, cookie, line, blocks, stopAt, colourFrom);
}

std::uint32_t CSampleView::ParseORACLESQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks,
                                              int stopAt, int colourFrom) {
    return ParseWith(Oracle, cookie, line, blocks, stopAt, colourFrom);
}

std::uint32_t CSampleView::ParseMYSQLSQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                             int colourFrom) {
    return ParseWith(MySql, cookie, line, blocks, stopAt, colourFrom);
}

std::uint32_t CSampleView::ParseVELOCISSQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks,
                                               int stopAt, int colourFrom) {
    return ParseWith(Velocis, cookie, line, blocks, stopAt, colourFrom);
}

std::uint32_t CSampleView::ParseJAVALine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                         int colourFrom) {
    return ParseWith(Java, cookie, line, blocks, stopAt, colourFrom);
}

std::uint32_t CSampleView::ParseINTERBASESQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks,
                                                 int stopAt, int colourFrom) {
    return ParseWith(Interbase, cookie, line, blocks, stopAt, colourFrom);
}

std::uint32_t CSampleView::ParsePOSTGRESQLSQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks,
                                                  int stopAt, int colourFrom) {
    return ParseWith(PostgreSQL, cookie, line, blocks, stopAt, colourFrom);
}

std::uint32_t CSampleView::ParseMSSQLSQLLine(std::uint32_t cookie, int line, ColourBlocks* blocks, int stopAt,
                                             int colourFrom) {
    return ParseWith(MSSQL, cookie, line, blocks, stopAt, colourFrom);
}

void CSampleView::OnContextMenu(const QPoint& screenPoint) {
    AMenu menu(this);
    // A view marked as text only gets no command for running a statement.
    if (m_onlyText == 0) {
        menu.AppendMenuItem(C::Browse);
        menu.addSeparator();
    }
    AMenu* view = menu.AppendPopupMenu(Strings::load(StringId::ViewAsSubmenu));
    view->AppendMenuItem(C::ViewAsNone);
    view->addSeparator();
    view->AppendMenuItem(C::ViewAsCpp);
    view->AppendMenuItem(C::ViewAsJava);
    AMenu* sql = view->AppendPopupMenu(Strings::load(StringId::SqlSubmenu));
    for (int command : {C::ViewAsOracle, C::ViewAsMySql, C::ViewAsInterbase, C::ViewAsVelocis,
                        C::ViewAsPostgreSQL, C::ViewAsMSSQL}) {
        sql->AppendMenuItem(command);
    }
    for (int command : {EditorCommand::Cut, EditorCommand::Copy, EditorCommand::Paste, EditorCommand::Delete,
                        EditorCommand::SelectAll}) {
        menu.AppendMenuItem(command);
    }
    menu.addSeparator();
    AMenu* cases = menu.AppendPopupMenu(Strings::load(StringId::ChangeCaseSubmenu));
    for (int command : {EditorCommand::LowerCase, EditorCommand::UpperCase, EditorCommand::Capitalize,
                        EditorCommand::Sentencize, EditorCommand::SwapCase}) {
        cases->AppendMenuItem(command);
    }
    const CCrystalTextBuffer* buffer = GetTextBuffer();
    // The check mark is read from the buffer as the menu is built, so it matches a toggle made by
    // key or from another menu.
    menu.AppendMenuItem(C::LineNumbers, 0, 0, buffer != nullptr && buffer->GetLinenumbers() ? 1 : 0);
    menu.addSeparator();
    menu.AppendMenuItem(C::MacroManager);
    menu.AppendMenuItem(C::PlayMacro);
    menu.TrackPopupMenu(screenPoint, this);
}

void CSampleView::contextMenuEvent(QContextMenuEvent* event) {
    OnContextMenu(event->globalPos());
    // Accepting the event keeps Qt from passing it on to the parent widget, which could open a
    // second menu.
    event->accept();
}

bool CSampleView::event(QEvent* event) {
    // m_nodeType is still 0 before OnInitialUpdate, which is not in the list, so early events
    // leave the tool state alone. Since this runs for every event, it has to stay cheap.
    if (std::find(std::begin(storedCodeTypes), std::end(storedCodeTypes), m_nodeType) !=
        std::end(storedCodeTypes)) {
        if (CWorkBar* workBar = CWorkBar::Instance();
            workBar != nullptr && workBar->GetToolStates() != nullptr) {
            workBar->GetToolStates()->SetToolState(ToolFlag::SaveObject, true);
        }
    }
    return CCrystalEditView::event(event);
}

void CSampleView::focusOutEvent(QFocusEvent* event) {
    if (EditorHost* host = EditorHost::Instance(); host != nullptr) {
        // An error in the status bar belongs to this editor, so it is cleared when the focus
        // leaves.
        host->ClearStatusError();
    }
    CCrystalEditView::focusOutEvent(event);
}

ACommandTarget* CSampleView::GetDocumentTarget() {
    return m_document;
}

// Offers the command to one handler after another and stops at the first that takes it; false
// means that none did. The two refreshes after the table lookup run for any other command, handled
// or not.
bool CSampleView::OnCommand(int commandId) {
    const auto* row = std::find_if(std::begin(viewAs), std::end(viewAs),
                                   [commandId](const ViewAsRow& r) { return r.commandId == commandId; });
    if (row != std::end(viewAs)) {
        SetFileType(row->fileType);
        return true;
    }
    if (EditorHost* host = EditorHost::Instance(); host != nullptr && host->GetDebuggerRunning()) {
        host->InvalidateMainFrame();
    }
    if (const CMyGridView* grid = GetGridView(); grid != nullptr) {
        grid->ShowBreakState();
    }
    // The debug handler comes before the switch, so it can take over a command that also has a
    // case below.
    if (OnDebugCommand(commandId)) {
        return true;
    }
    switch (commandId) {
    case C::Browse:
        OnBrowsestart();
        return true;
    case C::BrowseLine:
        OnBrowsestartSingleline();
        return true;
    case C::Break:
    case C::BrowseBreak:
        OnBreak();
        return true;
    case C::Commit:
    case C::Rollback:
        // The result is dropped: the command counts as handled even when the session is busy or
        // there is no grid.
        OnCommitOrRollback(commandId == C::Commit);
        return true;
    case C::DeleteAll:
        OnDeleteAll();
        return true;
    case C::SaveObject:
        OnSaveobjects();
        return true;
    case C::Close:
        OnClose();
        return true;
    case C::Watchdog:
        m_watchDog = m_watchDog != 0 ? 0 : 1;
        return true;
    case C::GridStart:
    case C::GridEnd:
    case C::GenerateSql:
        // Without a grid the command is not swallowed: it goes on to the base editor and then to
        // the document.
        if (CMyGridView* grid = GetGridView(); grid != nullptr) {
            grid->OnCommand(commandId);
            return true;
        }
        break;
    default:
        break;
    }
    if (CCrystalEditView::OnCommand(commandId)) {
        return true;
    }
    // The document's commands reach it from the view's own keys as well.
    return m_document != nullptr && m_document->OnCommand(commandId);
}

// Must keep the order of OnCommand, so that the handler which enables a command is the one that
// will run it.
bool CSampleView::OnUpdateCommand(int commandId, CommandState& state) {
    const auto* row = std::find_if(std::begin(viewAs), std::end(viewAs),
                                   [commandId](const ViewAsRow& r) { return r.commandId == commandId; });
    if (row != std::end(viewAs)) {
        state.enabled = true;
        return true;
    }
    if (OnUpdateDebugCommand(commandId, state)) {
        return true;
    }
    switch (commandId) {
    case C::Browse:
        ClearStubWithoutDebugger();
        // While a debugger runs, only an editor with m_debugCode set may use this command, because
        // there it moves the run onward. A row being written blocks it in either case.
        state.enabled = (!debuggerRunning() || m_debugCode != 0) && !GridAnswersAnEdit();
        return true;
    case C::BrowseLine:
        state.enabled = !GridAnswersAnEdit();
        return true;
    case C::Break:
    case C::DeleteAll:
    case C::Close:
        state.enabled = true;
        return true;
    case C::BrowseBreak:
        // Also while the grid writes an edited row: Cancel breaks it at the server.
        state.enabled = (GetBusy() != 0 || GridAnswersAnEdit()) && (!debuggerRunning() || m_stub == 0);
        return true;
    case C::Commit:
    case C::Rollback: {
        ClearStubWithoutDebugger();
        const CMyGridView* grid = GetGridView();
        const bool editing = grid != nullptr && grid->GetGrid()->GetEditFlag() != 0;
        // An open edit in the grid blocks Commit but not Rollback. So with a cell in edit, no stub
        // and no row being written, Commit is off and Rollback is on.
        state.enabled = m_stub == 0 && !(commandId == C::Commit && editing) && !GridAnswersAnEdit();
        return true;
    }
    case C::GridStart:
    case C::GridEnd:
    case C::GenerateSql:
        // Without a grid the question goes on to the base editor and the document, just as the
        // command itself does.
        if (GetGridView() == nullptr) {
            break;
        }
        state.enabled = true;
        return true;
    case C::Watchdog:
        ClearStubWithoutDebugger();
        state.enabled = m_stub == 0;
        // The check mark shows the view's own setting, which began as the one handed over and is
        // flipped by OnCommand for this editor alone.
        state.checked = m_watchDog != 0;
        return true;
    case C::SaveObject:
        ClearStubWithoutDebugger();
        // An editor on a file link has no unit to store.
        state.enabled = m_stub == 0 && GetBusy() == 0 && m_constructionNodeType != FileLinkNodeType;
        return true;
    default:
        break;
    }
    if (CCrystalEditView::OnUpdateCommand(commandId, state)) {
        return true;
    }
    // The document answers last, for commands such as Save and line numbers that the view and its
    // base class did not take.
    return m_document != nullptr && m_document->OnUpdateCommand(commandId, state);
}
