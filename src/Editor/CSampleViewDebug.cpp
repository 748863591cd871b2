/*
 * Ties a source editor to an Oracle debug run that works on a thread of its own. Step and stop
 * commands first check the busy state, the debug code and the autoskip state, then find a grid,
 * name this editor as the run's parent and leave a signal on the grid. Run to cursor, breakpoints
 * and variable values go to the run's worker as requests instead. Line marks live as flags in the
 * text buffer, while breakpoints are also kept as records in the application's hand-over state, so
 * the two must change together. Line numbers travel as 1-based text and become 0-based rows here.
 */
#include "DBUtilities/AOracleUtil.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/CSampleView.h"
#include "Editor/EditorHost.h"
#include "Frames/AChildFrm.h"
#include "Frames/AViewContainer.h"
#include "Grid/CMyGridView.h"
#include "Profiler/AOracleBreakpoints.h"
#include "Profiler/DebugRunNotices.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

// The editor's side of the debugger: the line flags of the run's current line, breakpoints and
// error lines, the step, run and stop commands that signal the grid's debug run, breakpoints
// toggled at the caret and the value tip of the variable under the mouse.

namespace {

namespace C = CommandId;

// Signals of the debug run.
constexpr int SignalStepInto = 1;
constexpr int SignalStop = 2;
constexpr int SignalStepOver = 3;

constexpr int AutoSkipQuestion = 5101;
constexpr int InterruptQuestion = 794;
constexpr int StopQuestion = 334;
constexpr int InformationCaption = 5005;
constexpr int QuestionCaption = 5004;

// Milliseconds the mouse must rest before the value under it is asked for.
constexpr int ValueTipDelay = 1000;
constexpr int ValueTipBelowPointer = 10;

EditorHost* host() {
    return EditorHost::Instance();
}

bool debuggerRunning() {
    return host() != nullptr && host()->GetDebuggerRunning();
}

bool debuggerMode() {
    return host() != nullptr && host()->GetDebuggerMode();
}

// The cast is unchecked: whatever is stored as the hand-over state's grid must be a CMyGridView or
// null.
CMyGridView* debuggerGrid() {
    HandOverState* state = HandOverState::Application();
    return state != nullptr ? static_cast<CMyGridView*>(state->GetTheGrid()) : nullptr;
}

// A character of a PL/SQL name: the names of variables hold underscores and dollar signs too,
// and a dot joins a package's name to its global's.
bool isNameCharacter(QChar c) {
    return c.isLetterOrNumber() || c == u'#' || c == u'.' || c == u'_' || c == u'$';
}

int ask(int textId, int captionId, MessageBox::Icon icon, MessageBox::Buttons buttons) {
    return MessageBox::show(Strings::load(textId), Strings::load(captionId), icon, buttons);
}

} // namespace

// Code 0 ends the view's part in the run but leaves the stub flag standing;
// ClearStubWithoutDebugger takes that away once no debugger runs.
void CSampleView::SetActualDebugCode(int code) {
    m_debugCode = code;
    if (code != 0) {
        m_stub = 1;
    }
}

// The old value is cleared first, so a namespace set for an earlier unit cannot linger when the
// node type gives none.
void CSampleView::SetNamespace() {
    m_unitNamespace.clear();
    AOracleUtil::CalculateNamespace(m_constructionNodeType, m_unitNamespace);
}

// Breakpoint flags go straight to the given line, without comparing the unit. The other flags
// follow the execution location: the first call adopts its unit as the one shown here, later calls
// for that unit move the line, and an execution point in a different unit is passed on to another
// editor.
void CSampleView::SetDebugCursor(int apply, const QString& owner, const QString& object,
                                 const QString& nameSpace, const QString& line, std::uint32_t flag, int clear,
                                 int single) {
    // Text "12" becomes row 11. Text that is no number converts to 0 and so to row -1, which the
    // range check in mark drops.
    const int index = line.toInt() - 1;
    CCrystalTextBuffer* buffer = LocateTextBuffer();
    if (line.isEmpty() || buffer == nullptr) {
        return;
    }
    // Without clear this is a toggle: a line that already carries the flag loses it, so marking
    // the same line twice leaves it unmarked. With single the buffer is told to keep the flag on
    // one line only.
    const auto mark = [&](int at) {
        if (at < 0 || at >= GetLineCount()) {
            return;
        }
        // The flag is read and written on the row GoToLine returns, so the caret and the mark stay
        // on the same line.
        at = GoToLine(at);
        const bool set = clear == 0 && (GetLineFlags(at) & flag) == 0;
        buffer->SetLineFlag(at, flag, set, single != 0);
        UpdateCaret();
    };
    // Breakpoints return here, so setting or clearing one never disturbs the recorded execution
    // location.
    if (flag == LineFlag::Breakpoint || flag == LineFlag::InvalidBreakpoint) {
        if (apply != 0) {
            mark(index);
        }
        return;
    }
    if (m_executionLocation.IsEmpty()) {
        m_executionLocation = {owner, object, nameSpace, line};
    }
    if (m_executionLocation.IsUnit(owner, object, nameSpace)) {
        if (apply != 0) {
            mark(index);
        }
        // The line is recorded even when apply is 0, so a later move to another unit knows which
        // row to unmark.
        m_executionLocation.line = line;
        return;
    }
    // Taking a mark away needs no editor of the other unit.
    if (flag != LineFlag::ExecutionPoint || clear != 0) {
        return;
    }
    // The run leaves this unit, so its execution point is cleared outright, not toggled, before
    // the other editor opens. The recorded location stays on this unit, and a return of the run to
    // it is marked here again.
    if (apply != 0) {
        const int shown = m_executionLocation.line.toInt() - 1;
        if (shown >= 0 && shown < GetLineCount()) {
            GoToLine(shown);
            buffer->SetLineFlag(shown, LineFlag::ExecutionPoint, false, true);
            UpdateCaret();
        }
    }
    // The target is only stored here; OnDebugOpenTimer opens it after this call has returned to
    // the event loop. With apply 0 it stays stored and no editor opens.
    m_pendingUnit = {owner, object, nameSpace, line};
    if (apply != 0) {
        m_debugOpenTimer.start(1);
    }
}

void CSampleView::SetDebugCursor(int apply, const QString& owner, const QString& object,
                                 const QString& nameSpace, const QString& line, int executionPoint) {
    SetDebugCursor(apply, owner, object, nameSpace, line,
                   executionPoint != 0 ? LineFlag::ExecutionPoint : LineFlag::ErrorMarker, 0, 1);
}

void CSampleView::SetDebugCursorOff(const QString& owner, const QString& object, const QString& nameSpace,
                                    const QString& line) {
    SetDebugCursor(1, owner, object, nameSpace, line, LineFlag::ExecutionPoint, 1, 1);
}

// The apply value and the unit names are ignored: the caller must already have the right editor.
// Line "7", position "5" puts the caret on row 6, column 4. The mark is set and not toggled, so
// the same error reported twice stays visible.
void CSampleView::SetErrorMarkerCursor(int, const QString&, const QString&, const QString&,
                                       const QString& line, const QString& position) {
    CCrystalTextBuffer* buffer = LocateTextBuffer();
    int row = line.toInt() - 1;
    int column = position.toInt() - 1;
    if (buffer == nullptr || row < 0 || GetLineCount() == 0) {
        return;
    }
    GoToPosition(row, column);
    if (row >= 0) {
        buffer->SetLineFlag(row, LineFlag::ErrorMarker, true, true);
    }
    UpdateCaret();
}

// Needs the owner, object and namespace of this editor in place first, since a record counts only
// when all three match. Flags are set and not toggled, so a second call does no harm.
void CSampleView::MarkRecordedBreakpoints() {
    HandOverState* state = HandOverState::Application();
    CCrystalTextBuffer* buffer = LocateTextBuffer();
    if (state == nullptr || buffer == nullptr || m_owner.isEmpty() || m_object.isEmpty()) {
        return;
    }
    state->GetOracleBreakpoints().ForEach([&](AOracleBreakpoints* record) {
        AOracleBreakpoints::Fields fields = record->GetFields();
        const int row = fields.line.toInt() - 1;
        // A recorded line beyond the present end of the text is skipped: its record stays in the
        // list, without a mark and without becoming this editor's.
        if (fields.schema != m_owner || fields.object != m_object || fields.nameSpace != m_unitNamespace ||
            row < 0 || row >= buffer->GetLineCount()) {
            return;
        }
        // Only the editor of the record changes; the other fields are written back as they were
        // read.
        record->SetVariable(this, fields.schema, fields.object, fields.nameSpace, fields.line,
                            fields.breakpoint, fields.type, fields.status);
        buffer->SetLineFlag(row, fields.status != 0 ? LineFlag::Breakpoint : LineFlag::InvalidBreakpoint,
                            true, false);
    });
}

// This toggles, as clear is 0: call it only for a line without that flag, or the mark goes away.
// Single is 0 because many lines may hold breakpoints.
void CSampleView::SetBreakpointCursor(const QString& owner, const QString& object, const QString& nameSpace,
                                      const QString& line, int valid) {
    SetDebugCursor(1, owner, object, nameSpace, line,
                   valid != 0 ? LineFlag::Breakpoint : LineFlag::InvalidBreakpoint, 0, 0);
}

// A line may carry the valid or the invalid mark, and the caller need not know which, so both are
// cleared.
void CSampleView::ClearBreakpointCursor(const QString& owner, const QString& object, const QString& nameSpace,
                                        const QString& line) {
    SetDebugCursor(1, owner, object, nameSpace, line, LineFlag::Breakpoint, 1, 0);
    SetDebugCursor(1, owner, object, nameSpace, line, LineFlag::InvalidBreakpoint, 1, 0);
}

// Widens from the character under the pointer to both sides while name characters follow. In
// "v_total := 1" a pointer on row position 3 grows to 0 and 6 and gives "v_total".
QString CSampleView::GetBlockText() {
    const QPoint at = ClientToText(m_tipPoint);
    if (!CheckValidTextPos(at) || at.x() < 0 || at.y() < 0 || at.x() >= GetLineLength(at.y())) {
        return QString();
    }
    QString line;
    GetText(QPoint(0, at.y()), QPoint(GetLineLength(at.y()), at.y()), line);
    int begin = at.x();
    int end = at.x();
    // The character under the pointer must itself belong to a name before the search goes left. To
    // the right only the next one counts, so a pointer on the colon of ":new.id" still picks up
    // the name after it.
    while (begin > 0 && isNameCharacter(line.at(begin)) && isNameCharacter(line.at(begin - 1))) {
        --begin;
    }
    while (end + 1 < line.size() && isNameCharacter(line.at(end + 1))) {
        ++end;
    }
    QString word = line.mid(begin, end - begin + 1).trimmed();
    // One sign at most goes from each end: ":new.id" becomes "new.id", and a lone bracket becomes
    // empty, hence the second test for an empty word.
    if (!word.isEmpty() && !word.front().isLetterOrNumber()) {
        word.remove(0, 1);
    }
    if (!word.isEmpty() && !word.back().isLetterOrNumber()) {
        word.chop(1);
    }
    return word;
}

CMyGridView* CSampleView::GridOfCommand() const {
    if (CMyGridView* own = GetGridView(); own != nullptr) {
        return own;
    }
    return debuggerGrid();
}

// Must come before a signal or request whose outcome should reach this editor, as the run may
// still have another editor as its parent. A null grid, or a grid without a debug run, gives null
// and changes nothing.
CUIThreadOracleDebugger* CSampleView::HandOver(CMyGridView* grid) {
    CUIThreadOracleDebugger* thread = grid != nullptr ? grid->GetTheDebuggerThread() : nullptr;
    if (thread != nullptr) {
        thread->SetParent(grid, this, AChildFrm::FrameOf(this));
    }
    return thread;
}

bool CSampleView::OnUpdateDebugCommand(int commandId, CommandState& state) {
    // The range test relies on the debugger's command ids being consecutive from DebugGo to
    // DebugBreakpoint; a new one must lie between them.
    if (commandId < C::DebugGo || commandId > C::DebugBreakpoint) {
        return false;
    }
    const bool canStep = GetBusy() == 0 && AOracleUtil::CheckAutoskip() == 0 && m_debugCode != 0;
    switch (commandId) {
    case C::DebugStop:
        // Stop stays available while the editor is busy, because OnDbgStop then offers to
        // interrupt the running program.
        state.enabled = m_debugCode != 0;
        break;
    case C::DebugEvaluateVariable:
        state.enabled = false;
        break;
    default:
        state.enabled = canStep;
        break;
    }
    return true;
}

bool CSampleView::OnDebugCommand(int commandId) {
    switch (commandId) {
    case C::DebugGo:
        // Go takes the same way as Browse, which turns to the debugger first in an Oracle editor.
        OnBrowsestart();
        return true;
    case C::DebugRunToCursor:
        OnDbgCursor();
        return true;
    case C::DebugStepOver:
    case C::DebugStepInto:
    case C::DebugAutoStepOver:
    case C::DebugAutoStepInto:
        OnDbgStep(commandId);
        return true;
    case C::DebugStop:
        OnDbgStop();
        return true;
    case C::DebugEvaluateVariable:
        return true;
    case C::DebugBreakpoint:
        OnDbgBreakpoint();
        return true;
    default:
        return false;
    }
}

void CSampleView::OnDbgStep(int commandId) {
    // A busy editor blocks the step only when it has no part in the run; one with a debug code
    // goes on.
    if (AOracleUtil::CheckAutoskip() != 0 || (m_debugCode == 0 && GetBusy() != 0)) {
        return;
    }
    const bool over = commandId == C::DebugStepOver || commandId == C::DebugAutoStepOver;
    const bool automatic = commandId == C::DebugAutoStepOver || commandId == C::DebugAutoStepInto;
    if (over) {
        SetBusy(1);
    }
    CMyGridView* grid = GridOfCommand();
    if (CUIThreadOracleDebugger* thread = HandOver(grid); thread != nullptr && automatic) {
        // Autoskip is switched on before the signal is left, so the run already has it when it
        // acts on the step.
        thread->SetAutoSkip(1);
    }
    if (grid != nullptr) {
        grid->SetNextSignal(over ? SignalStepOver : SignalStepInto);
    }
}

void CSampleView::OnDbgCursor() {
    if (AOracleUtil::CheckAutoskip() != 0 || (m_debugCode == 0 && GetBusy() != 0)) {
        return;
    }
    const AViewContainer* container = GetContainer();
    CUIThreadOracleDebugger* thread = HandOver(GridOfCommand());
    if (container == nullptr || thread == nullptr) {
        return;
    }
    QPoint start;
    QPoint end;
    GetSelection(start, end);
    const BreakpointKey key{container->GetSchema(), container->GetObjectA(), m_unitNamespace, start.y() + 1};
    // The worker sets the temporary breakpoint and runs on, or answers that the line takes none
    // (the debug run beeps then).
    thread->WithWorker([&](AOracleDebuggerDebug& worker) { worker.RequestRunToCursor(key); });
}

// Asks one of three questions. During autoskip, Yes only ends the skipping. In a busy editor, Yes
// interrupts the program by a step into, No stops the run and Cancel leaves it alone. In an idle
// editor, Yes stops the run.
void CSampleView::OnDbgStop() {
    CMyGridView* own = GetGridView();
    CMyGridView* grid = GridOfCommand();
    if (AOracleUtil::CheckAutoskip() != 0) {
        if (ask(AutoSkipQuestion, InformationCaption, MessageBox::Icon::Information,
                MessageBox::Buttons::YesNo) == MessageBox::IdYes) {
            if (own == nullptr) {
                HandOver(debuggerGrid());
            }
            AOracleUtil::SetAutoskipOff();
        }
        return;
    }
    if (m_debugCode == 0 || !debuggerRunning()) {
        return;
    }
    if (GetBusy() != 0) {
        const int answer = ask(InterruptQuestion, QuestionCaption, MessageBox::Icon::Question,
                               MessageBox::Buttons::YesNoCancel);
        if (answer == MessageBox::IdYes) {
            if (own == nullptr) {
                HandOver(debuggerGrid());
            }
            AOracleUtil::SetAutoskipOff();
            if (grid != nullptr) {
                grid->SetNextSignal(SignalStepInto);
            }
        } else if (answer == MessageBox::IdNo) {
            StopTheRun(grid);
        }
        return;
    }
    if (ask(StopQuestion, QuestionCaption, MessageBox::Icon::Question, MessageBox::Buttons::YesNo) ==
        MessageBox::IdYes) {
        StopTheRun(grid);
    }
}

// Makes sure the run answers to this editor, ends autoskip and marks the debugger as not running
// before the stop signal is left. Then this editor and the call stub are freed, without waiting
// for the run to end.
void CSampleView::StopTheRun(CMyGridView* grid) {
    if (GetGridView() == nullptr) {
        HandOver(debuggerGrid());
    }
    AOracleUtil::SetAutoskipOff();
    if (host() != nullptr) {
        host()->SetDebuggerRunning(false);
    }
    if (grid != nullptr) {
        grid->SetNextSignal(SignalStop);
    }
    UnlockDocument(AChildFrm::FrameOf(this));
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        if (auto* stub = qobject_cast<AView*>(state->GetOracleStub()); stub != nullptr) {
            stub->SetBusy(0);
        }
    }
}

// Toggles the breakpoint on the caret's line. Debugger mode is enough; no run has to be active,
// and then only the mark and the record change.
void CSampleView::OnDbgBreakpoint() {
    if (AOracleUtil::CheckAutoskip() != 0 || !debuggerMode()) {
        return;
    }
    CMyGridView* grid = debuggerGrid();
    CUIThreadOracleDebugger* thread = grid != nullptr ? grid->GetTheDebuggerThread() : nullptr;
    if (thread != nullptr && thread->GetAutoSkip() != 0) {
        return;
    }
    const AViewContainer* container = GetContainer();
    if (container == nullptr) {
        return;
    }
    const int line = GetCursorPos().y() + 1;
    const QString owner = container->GetSchema();
    const QString object = container->GetObjectA();
    const QString lineText = QString::number(line);
    // A line counts as set when it is marked or recorded: F8 never adds a second record.
    bool recorded = false;
    if (HandOverState* state = HandOverState::Application(); state != nullptr) {
        recorded = state->GetOracleBreakpoints().Find(
            [&](const AOracleBreakpoints* record) {
                return record->Is(owner, object, m_unitNamespace, lineText);
            },
            [](const AOracleBreakpoints*) {});
    }
    // Either source is enough, so a mark without a record, or a record whose mark is gone, is
    // removed by the next toggle. Where neither exists, the toggling SetBreakpointCursor below is
    // certain to set the mark.
    const bool hadBreakpoint =
        recorded || (line - 1 < GetLineCount() &&
                     (GetLineFlags(line - 1) & (LineFlag::Breakpoint | LineFlag::InvalidBreakpoint)) != 0);
    const int type = m_nodeType != 0 ? m_nodeType : container->GetType();
    // The record and the flags come first, so that the server's answer finds the record; the
    // worker writes the number into it and tells the editor when the server refused the line.
    if (hadBreakpoint) {
        ClearBreakpointCursor(owner, object, m_unitNamespace, lineText);
        AOracleUtil::DeleteBreakpoint(owner, object, m_unitNamespace, lineText);
    } else {
        SetBreakpointCursor(owner, object, m_unitNamespace, lineText, 1);
        AOracleUtil::AddBreakpoint(this, owner, object, m_unitNamespace, lineText, QStringLiteral("-1"), type,
                                   1);
    }
    if (thread != nullptr && thread->IsRunning()) {
        const BreakpointKey key{owner, object, m_unitNamespace, line};
        // The flag tells the worker which way the toggle went: true asks for removal, false for a
        // new breakpoint.
        thread->WithWorker(
            [&](AOracleDebuggerDebug& worker) { worker.RequestBreakpoint(key, hadBreakpoint); });
    }
    emit DebugRunNotices::Instance().breakpointsChanged();
}

// The timer repeats by itself, so it is stopped first to open the unit once.
void CSampleView::OnDebugOpenTimer() {
    m_debugOpenTimer.stop();
    if (CMyGridView* own = GetGridView(); own != nullptr) {
        if (HandOverState* state = HandOverState::Application(); state != nullptr) {
            // The editor about to open may have no grid of its own; GridOfCommand then finds this
            // one through the hand-over state.
            state->SetTheGrid(own);
        }
    }
    // The open call works on a copy, so a new target stored while it runs cannot change its
    // arguments.
    const UnitLine pending = m_pendingUnit;
    m_pendingUnit.owner.clear();
    m_pendingUnit.object.clear();
    AOracleUtil().OpenStoredUnitTemplateDuringDebug(m_connection.get(), pending.owner, pending.object,
                                                    pending.nameSpace, pending.line, 1, this);
}

// Asks for a value only when the pointer is on a word, the editor is idle and no signal waits for
// the run. The editor then stays busy until OnValueRead or OnDebugRunEnded frees it.
void CSampleView::OnValueTipTimer() {
    m_valueTipTimer.stop();
    if (m_tipPoint.x() == 0 || m_tipPoint.y() == 0 || !debuggerRunning()) {
        return;
    }
    const QString word = GetBlockText();
    const AViewContainer* container = GetContainer();
    CMyGridView* grid = m_debuggerGrid ? m_debuggerGrid.data() : GridOfCommand();
    CUIThreadOracleDebugger* thread = grid != nullptr ? grid->GetTheDebuggerThread() : nullptr;
    if (word.isEmpty() || container == nullptr || thread == nullptr || GetBusy() != 0 ||
        thread->GetNextSignal() != 0) {
        return;
    }
    // The worker reads the value while the program waits; its answer shows the tip.
    SetBusy(1);
    m_valueAsked = true;
    m_tipWord = word;
    const WatchValue asked{
        container->GetSchema(), container->GetObjectA(), m_unitNamespace, word, container->GetType(), 0, {}};
    thread->WithWorker([&](AOracleDebuggerDebug& worker) { worker.RequestValue(asked); });
}

// Drops an answer nobody waits for, or one for another variable than the last asked. The matching
// one frees the editor even when its text is empty; otherwise the tip reads like "v_total: 42".
void CSampleView::OnValueRead(const WatchValue& value) {
    if (!m_valueAsked || value.variable != m_tipWord) {
        return;
    }
    m_valueAsked = false;
    SetBusy(0);
    const QString text = value.Text();
    if (m_valueTip.GetStatus() == 0 && !text.isEmpty()) {
        m_valueTip.SetText(QStringLiteral("%1: %2").arg(m_tipWord, text));
        m_valueTip.Show(m_tipPoint + QPoint(0, ValueTipBelowPointer));
    }
}

// A value still asked for may get no answer now, so the busy state set for it is taken back here.
// Emptying the execution location lets the next run adopt its unit afresh.
void CSampleView::OnDebugRunEnded() {
    if (m_valueAsked) {
        m_valueAsked = false;
        SetBusy(0);
    }
    m_executionLocation = {};
    m_pendingUnit = {};
    m_debugOpenTimer.stop();
}

void CSampleView::AreaKeyPress(QKeyEvent* event) {
    if (m_debugCode != 0) {
        CMyGridView* grid = GridOfCommand();
        CUIThreadOracleDebugger* thread = grid != nullptr ? grid->GetTheDebuggerThread() : nullptr;
        // Any key in an editor of the run ends autoskip; the key still reaches the text
        // afterwards.
        if (thread != nullptr && thread->GetAutoSkip() != 0) {
            HandOver(grid);
            AOracleUtil::SetAutoskipOff();
        }
    }
    CCrystalEditView::AreaKeyPress(event);
}

void CSampleView::AreaMouseMove(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    // Each move restarts the wait, so the value is asked for only after the pointer has rested for
    // a second.
    m_valueTipTimer.stop();
    if (point.x() > 0 && point.y() > 0) {
        m_valueTipTimer.start(ValueTipDelay);
    }
    // Compared before the new point is stored: a move event at the same place leaves the tip open.
    if (point != m_tipPoint && m_valueTip.GetStatus() != 0) {
        m_valueTip.Close();
    }
    m_tipPoint = point;
    CCrystalEditView::AreaMouseMove(event);
    // Comes after the base handler, so the busy cursor has the last word over any cursor set
    // there.
    if (GetBusy() != 0) {
        Viewport()->setCursor(Qt::BusyCursor);
    }
}

void CSampleView::AreaMouseDoubleClick(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The breakpoint goes on the line clicked, where the word selection puts the caret too.
        if (const QPoint at = ClientToText(event->position().toPoint()); CheckValidTextPos(at)) {
            SetCursorPos(at);
        }
        // Outside debugger mode this returns at once and the double click only does what the base
        // editor does.
        OnDbgBreakpoint();
    }
    CCrystalEditView::AreaMouseDoubleClick(event);
}

void CSampleView::OnChar(const QString& text) {
    // Typing cancels a value request that is still waiting for its delay.
    m_valueTipTimer.stop();
    CCrystalEditView::OnChar(text);
}
