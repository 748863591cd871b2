#include "AOracle/ReadAsOtherSession.h"
#include "DBUtilities/AOracleUtil.h"
#include "Editor/CCrystalTextBuffer.h"
#include "FakeDbmsDebug.h"
#include "FakeOracleClient.h"
#include "Frames/AViewContainer.h"
#include "Grid/BrowseWindowFixture.h"
#include "Profiler/DebugRunNotices.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/DebuggedEditors.h"
#include "support/Screens.h"

#include <QCloseEvent>

namespace {

using namespace FakeOracle::Debug;

// The call stub's block calls HR.SECURE_DML, whose stored source the dictionary holds:
//   stub 1 BEGIN  2 HR.SECURE_DML;  3 NULL;  4 END;
//   SECURE_DML 5 IF ...  7 raise_application_error(...)  9 END secure_dml;
const QString Stub = QStringLiteral("BEGIN\n  HR.SECURE_DML;\n  v_done := 1;\nEND;");

Variable scalar(const std::string& name, std::optional<std::string> value) {
    return {name, std::move(value), VariableKind::Scalar, {}};
}

Program secureDmlProgram() {
    Program program;
    program.units = {
        {"", "", 1, 1, {2, 3}, true, {}},
        {"HR", "SECURE_DML", 1, 7, {5, 7, 9}, true, {}},
    };
    const std::vector<Variable> stubLocals = {scalar("v_done", "0")};
    program.trace = {
        {EventKind::Line, 0, 2, 1, stubLocals}, {EventKind::Enter, 1, 5, 2, {}},
        {EventKind::Line, 1, 5, 2, {}},         {EventKind::Line, 1, 7, 2, {}},
        {EventKind::Line, 1, 9, 2, {}},         {EventKind::Return, 0, 2, 1, {}},
        {EventKind::Line, 0, 3, 1, stubLocals},
    };
    return program;
}

// The catalog answers the opener of a unit reads: the procedure's kind and its source.
void scriptSecureDmlSource() {
    FakeOracle::everySession()
        .onPattern("object_type FROM +sys\\.all_objects")
        .columns({{"OBJECT_TYPE"}})
        .rows({{"PROCEDURE"}});
    std::vector<FakeOracle::Row> source;
    for (const char* line :
         {"PROCEDURE secure_dml", "IS", "BEGIN", "  -- office hours only",
          "  IF TO_CHAR(SYSDATE, 'HH24:MI') NOT BETWEEN '08:00' AND '18:00' THEN", "    NULL;",
          "    raise_application_error(-20205, 'Office hours only');", "  END IF;", "END secure_dml;"}) {
        source.push_back({std::string(line)});
    }
    FakeOracle::everySession().onPattern("FROM +sys\\.all_source").columns({{"TEXT", 0, 4000}}).rows(source);
}

// The debug session of the run is the client's third logon: the test's login, the grid's own
// session (the target), then the worker's.
constexpr int TargetSession = 1;

class DebugWindowTest : public BrowseWindowTest {
protected:
    void SetUp() override {
        BrowseWindowTest::SetUp();
        ASSERT_NE(grid, nullptr);
        FakeOracle::everySession().onPattern("DBMS_DEBUG\\.SELF_CHECK").outBinds({"1"});
        frame->SetDebugger(true);
        ASSERT_TRUE(execute(CommandId::Debugger));
        // The switch answers once the session's worker has run the self-check.
        ASSERT_TRUE(QTest::qWaitFor([this] { return frame->GetDebuggerMode(); }, 5000));
        boxes->clear();
    }
    void TearDown() override {
        holdContinue(false);
        if (CUIThreadOracleDebugger* thread = grid != nullptr ? grid->GetTheDebuggerThread() : nullptr) {
            thread->SetNextSignal(2);
            eventually([this] { return grid->GetTheDebuggerThread() == nullptr; });
        }
        AOracleUtil::DeleteAllBreakpoints();
        BrowseWindowTest::TearDown();
    }

    // Types the stub and presses F9: the run starts and halts at its first line.
    void startRun(const Program& program) {
        script(program);
        type(Stub);
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
        // The user steps once the program waits: the stub is no longer busy.
        ASSERT_TRUE(eventually([this] { return executionLine(editor) == 2 && editor->GetBusy() == 0; }))
            << qPrintable(output());
        EXPECT_TRUE(frame->GetDebuggerRunning());
    }
    static int executionLine(CSampleView* view) { return DebuggedEditors::executionLine(view); }
    // The editor that shows the unit, once it is open.
    CSampleView* unitEditor(const QString& name) const {
        return DebuggedEditors::unitEditor(*frame->GetMdiArea(), name);
    }
    // The user works in the main window's editor: the window's keys reach it.
    void focus(CSampleView* view) {
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        view->GetArea()->setFocus();
        ASSERT_TRUE(eventually([view] { return view->GetArea()->hasFocus(); }));
    }
    // The command from the editor, as its key or tool bar button gives it once the button is
    // enabled. (A window shortcut's first key in a fresh offscreen process may not arrive, so the
    // command goes through the window's router, which is what the key's action calls.)
    void key(CSampleView* view, int command, Qt::Key, Qt::KeyboardModifiers = Qt::NoModifier) {
        focus(view);
        ASSERT_TRUE(eventually([&] { return action(command)->isEnabled(); })) << command;
        ASSERT_TRUE(execute(command)) << command;
    }
    // The editor's own key.
    void key(CSampleView* view, Qt::Key pressed) {
        focus(view);
        QTest::keyClick(view->GetArea(), pressed);
    }
    void caretTo(CSampleView* view, int line) {
        view->SetCursorPos(QPoint(0, line - 1));
        view->SetSelection(QPoint(0, line - 1), QPoint(0, line - 1));
    }
    // Run (F9) into a line the program works on until released, as on a long statement.
    void runIntoHeldLine() {
        holdContinue(true);
        key(editor, Qt::Key_F9);
        ASSERT_TRUE(eventually([] { return lineHeld(); })) << qPrintable(output());
    }
    bool runEnded() {
        return eventually([this] { return grid->GetTheDebuggerThread() == nullptr; });
    }
    static std::vector<Breakpoint> serverBreakpoints() { return breakpoints(TargetSession); }
};

// The user steps from the call stub into the procedure, whose editor opens read-only on the
// current line, sets a breakpoint there, runs to it and on to the end.
TEST_P(DebugWindowTest, ARunStepsIntoTheUnitHaltsAtItsBreakpointAndEndsInTheStub) {
    scriptSecureDmlSource();
    startRun(secureDmlProgram());
    EXPECT_EQ(editor->GetActualDebugCode(), 1);
    EXPECT_EQ(window->GetCloseDocument(), StringId::DebugStubCloseRefused);

    ASSERT_TRUE(eventually([this] { return action(CommandId::DebugStepInto)->isEnabled(); }));
    ASSERT_TRUE(execute(CommandId::DebugStepInto));
    CSampleView* unit = nullptr;
    ASSERT_TRUE(eventually([&] {
        unit = unitEditor(QStringLiteral("SECURE_DML"));
        return unit != nullptr && executionLine(unit) == 5;
    })) << qPrintable(output())
        << qPrintable(boxes->texts().join("|")) << windowCount();
    EXPECT_EQ(executionLine(editor), 0) << "the stub's mark moved into the unit";
    EXPECT_TRUE(unit->GetTextBuffer()->GetLineString(4).contains(QStringLiteral("IF TO_CHAR")))
        << qPrintable(unit->GetTextBuffer()->GetLineString(4));
    EXPECT_EQ(unit->GetActualDebugCode(), 1);
    EXPECT_TRUE(AChildFrm::FrameOf(unit)->windowTitle().startsWith(
        QStringLiteral("Procedure : [HR.SECURE_DML] / Oracle Database ")))
        << qPrintable(AChildFrm::FrameOf(unit)->windowTitle());
    EXPECT_EQ(AChildFrm::FrameOf(unit)->GetCloseDocument(), StringId::DebugDocumentCloseRefused);
    EXPECT_FALSE(unit->QueryEditable());

    // F8 on line 9 sets the breakpoint in the editor, the list and on the server.
    ASSERT_TRUE(eventually([&] { return unit->GetBusy() == 0; }));
    caretTo(unit, 9);
    focus(unit);
    ASSERT_TRUE(eventually([this] { return action(CommandId::DebugBreakpoint)->isEnabled(); }));
    ASSERT_TRUE(execute(CommandId::DebugBreakpoint));
    EXPECT_NE(unit->GetTheLineFlags(8) & LineFlag::Breakpoint, 0u);
    // The program writes the server's number into its record (-1 until then) once the server has it.
    const auto recorded = [] {
        return AOracleUtil::GetInternalBreakpoint(QStringLiteral("HR"), QStringLiteral("SECURE_DML"),
                                                  QStringLiteral("1"), 9);
    };
    ASSERT_TRUE(eventually([&] { return serverBreakpoints().size() == 1 && recorded() > 0; }));
    EXPECT_EQ(serverBreakpoints()[0].line, 9);
    EXPECT_EQ(recorded(), serverBreakpoints()[0].number);

    // F9 runs to the breakpoint: the current line on the breakpoint's line.
    key(unit, Qt::Key_F9);
    ASSERT_TRUE(eventually([&] { return executionLine(unit) == 9; })) << qPrintable(output());
    EXPECT_NE(unit->GetTheLineFlags(8) & LineFlag::Breakpoint, 0u);
    EXPECT_EQ(unit->GetTheLineFlags(4), 0u) << "the line stepped from keeps no mark";
    AChildFrm::FrameOf(unit)->resize(700, 320);
    grabToPng(AChildFrm::FrameOf(unit), QStringLiteral("debugger-unit-at-breakpoint"));

    // On to the end: the run ends and frees both editors.
    key(unit, Qt::Key_F9);
    ASSERT_TRUE(runEnded()) << qPrintable(output());
    EXPECT_FALSE(frame->GetDebuggerRunning());
    EXPECT_EQ(editor->GetActualDebugCode(), 0);
    EXPECT_EQ(executionLine(editor), 0);
    EXPECT_EQ(window->GetCloseDocument(), 0);
    EXPECT_EQ(AChildFrm::FrameOf(unit)->GetCloseDocument(), 0);
    EXPECT_TRUE(serverBreakpoints().empty()) << "the run deletes its breakpoints before detaching";
    EXPECT_TRUE(output().contains(Strings::load(354))) << qPrintable(output());
    EXPECT_TRUE(FakeOracle::refusedCalls().empty());
}

// A breakpoint set in a unit's editor outlives the editor: the editor opened again by the next
// run marks it, the run halts there, and F8 takes away the one record instead of adding another.
TEST_P(DebugWindowTest, AReopenedUnitEditorShowsItsBreakpointAndF8RemovesTheOneRecord) {
    scriptSecureDmlSource();
    const auto stepIntoUnit = [this](CSampleView*& unit) {
        ASSERT_TRUE(eventually([this] { return action(CommandId::DebugStepInto)->isEnabled(); }));
        ASSERT_TRUE(execute(CommandId::DebugStepInto));
        ASSERT_TRUE(eventually([&] {
            unit = unitEditor(QStringLiteral("SECURE_DML"));
            return unit != nullptr && executionLine(unit) == 5 && unit->GetBusy() == 0;
        })) << qPrintable(output());
    };
    const auto records = [] {
        int count = 0;
        while (AOracleUtil::SelectBreakpoint(count).has_value()) {
            ++count;
        }
        return count;
    };
    startRun(secureDmlProgram());
    CSampleView* unit = nullptr;
    stepIntoUnit(unit);
    caretTo(unit, 9);
    key(unit, CommandId::DebugBreakpoint, Qt::Key_F8);
    ASSERT_NE(unit->GetTheLineFlags(8) & LineFlag::Breakpoint, 0u);
    key(unit, Qt::Key_F9);
    ASSERT_TRUE(eventually([&] { return executionLine(unit) == 9; })) << qPrintable(output());
    key(unit, Qt::Key_F9);
    ASSERT_TRUE(runEnded()) << qPrintable(output());
    AChildFrm::FrameOf(unit)->close();
    ASSERT_TRUE(eventually([this] { return unitEditor(QStringLiteral("SECURE_DML")) == nullptr; }));
    EXPECT_EQ(records(), 1);

    startRun(secureDmlProgram());
    stepIntoUnit(unit);
    EXPECT_NE(unit->GetTheLineFlags(8) & LineFlag::Breakpoint, 0u) << "the kept breakpoint is marked";
    key(unit, Qt::Key_F9);
    ASSERT_TRUE(eventually([&] { return executionLine(unit) == 9; })) << qPrintable(output());
    caretTo(unit, 9);
    key(unit, CommandId::DebugBreakpoint, Qt::Key_F8);
    EXPECT_EQ(unit->GetTheLineFlags(8) & (LineFlag::Breakpoint | LineFlag::InvalidBreakpoint), 0u);
    EXPECT_EQ(records(), 0) << "F8 took the kept record away";
    key(unit, Qt::Key_F9);
    ASSERT_TRUE(runEnded()) << qPrintable(output());
}

// Step over makes the editor busy until the program halts again; step into does not.
TEST_P(DebugWindowTest, StepOverMakesTheEditorBusyStepIntoDoesNot) {
    startRun(secureDmlProgram());
    key(editor, CommandId::DebugStepOver, Qt::Key_F10);
    EXPECT_EQ(editor->GetBusy(), 1);
    ASSERT_TRUE(eventually([this] { return executionLine(editor) == 3 && editor->GetBusy() == 0; }))
        << qPrintable(output());
    key(editor, CommandId::DebugStepInto, Qt::Key_F11);
    EXPECT_EQ(editor->GetBusy(), 0);
}

struct StopCase {
    const char* name;
    int answer;
    bool stops;
};

// Shift+F9 while the program waits asks whether to stop; only Yes stops it, with its line.
TEST_P(DebugWindowTest, StopAsksAndOnlyYesStopsTheRun) {
    const StopCase cases[] = {
        {"no", MessageBox::IdNo, false},
        {"yes", MessageBox::IdYes, true},
    };
    startRun(secureDmlProgram());
    for (const StopCase& c : cases) {
        boxes->clear();
        boxes->answer(c.answer);
        key(editor, CommandId::DebugStop, Qt::Key_F9, Qt::ShiftModifier);
        ASSERT_EQ(boxes->count(), 1);
        EXPECT_EQ(boxes->texts().first(), Strings::load(334));
        EXPECT_EQ(boxes->boxes().first().caption, Strings::load(5004));
        if (c.stops) {
            ASSERT_TRUE(runEnded());
            const QString shown = output();
            EXPECT_LT(shown.indexOf(Strings::load(759)), shown.indexOf(Strings::load(354)))
                << qPrintable(shown);
            EXPECT_EQ(window->GetCloseDocument(), 0);
            EXPECT_EQ(editor->GetBusy(), 0);
        } else {
            EXPECT_NE(grid->GetTheDebuggerThread(), nullptr);
        }
    }
}

// While the program steps by itself, Stop from the tool bar first asks to end the automatic
// stepping (Yes ends it, the program halts at its next line, still under the debugger); a key
// in the editor ends it at once.
TEST_P(DebugWindowTest, AutomaticSteppingEndsAtStopsQuestionOrAKey) {
    Program program = secureDmlProgram();
    program.continueDelayMs = 300;
    startRun(program);
    key(editor, CommandId::DebugAutoStepInto, Qt::Key_F11, Qt::AltModifier);
    ASSERT_EQ(AOracleUtil::CheckAutoskip(), 1);
    boxes->answer(MessageBox::IdYes);
    ASSERT_TRUE(execute(CommandId::DebugStop));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(), Strings::load(5101));
    EXPECT_EQ(boxes->boxes().first().caption, Strings::load(5005));
    ASSERT_NE(grid->GetTheDebuggerThread(), nullptr);
    EXPECT_EQ(AOracleUtil::CheckAutoskip(), 0);

    ASSERT_TRUE(eventually([this] { return editor->GetBusy() == 0; }));
    key(editor, CommandId::DebugAutoStepInto, Qt::Key_F11, Qt::AltModifier);
    ASSERT_EQ(AOracleUtil::CheckAutoskip(), 1);
    key(editor, Qt::Key_Right);
    EXPECT_EQ(AOracleUtil::CheckAutoskip(), 0);
    EXPECT_NE(grid->GetTheDebuggerThread(), nullptr);
}

struct BreakCase {
    const char* name;
    bool inLongLine;
};

// Break stops the debugged program at the server: while it waits for the user (the abort), and
// while it works on a long line (the line's statement is cancelled there); each time 759 and 354
// follow and the program never reaches its end.
TEST_P(DebugWindowTest, BreakStopsTheProgramAtTheServer) {
    const BreakCase cases[] = {{"waiting", false}, {"in a long line", true}};
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        frame->ClearOutput();
        startRun(secureDmlProgram());
        if (c.inLongLine) {
            runIntoHeldLine();
        }
        focus(editor);
        ASSERT_TRUE(execute(CommandId::Break));
        // The user's statement has returned; what follows (debugging off) runs unheld.
        ASSERT_TRUE(eventually([this] { return output().contains(Strings::load(759)); }))
            << qPrintable(output());
        holdContinue(false);
        ASSERT_TRUE(runEnded()) << qPrintable(output());
        const QString shown = output();
        EXPECT_LT(shown.indexOf(Strings::load(759)), shown.indexOf(Strings::load(354))) << qPrintable(shown);
        EXPECT_FALSE(shown.contains(Strings::load(32903))) << qPrintable(shown);
        EXPECT_TRUE(FakeOracle::refusedCalls().empty());
    }
}

// Escape pressed anywhere in the main window while the program runs aborts it at its next event;
// an Escape while it waits for the user is not held against the next step.
TEST_P(DebugWindowTest, EscapeInTheMainWindowAbortsTheRunningProgram) {
    Program program = secureDmlProgram();
    program.units[0].executableLines.push_back(4);
    program.trace.push_back({EventKind::Line, 0, 4, 1, {}});
    startRun(program);
    QWidget* elsewhere = frame->GetWorkBar();
    QTest::keyClick(elsewhere, Qt::Key_Escape);
    key(editor, CommandId::DebugStepOver, Qt::Key_F10);
    ASSERT_TRUE(eventually([this] { return executionLine(editor) == 3 && editor->GetBusy() == 0; }))
        << qPrintable(output());
    grabToPng(frame, QStringLiteral("debug-run-main-window"));

    runIntoHeldLine();
    QTest::keyClick(elsewhere, Qt::Key_Escape);
    holdContinue(false);
    ASSERT_TRUE(runEnded()) << qPrintable(output());
    const QString shown = output();
    EXPECT_TRUE(shown.contains(QStringLiteral("PL/SQL: unhandled user-defined exception")))
        << qPrintable(shown);
    EXPECT_FALSE(shown.contains(Strings::load(32903))) << qPrintable(shown);
}

// When the program's windows go while the debugged program works on a long line (at the
// program's end), the run ends at the server first: the window goes at once, the line is
// cancelled and no run is left behind.
TEST_P(DebugWindowTest, TheWindowGoingDuringALongLineEndsTheRunFirst) {
    startRun(secureDmlProgram());
    runIntoHeldLine();
    delete window;
    window = nullptr;
    editor = nullptr;
    grid = nullptr;
    EXPECT_FALSE(lineHeld());
    EXPECT_EQ(app->State().GetTheGrid(), nullptr);
    EXPECT_EQ(app->State().GetOracleStub(), nullptr);
    EXPECT_TRUE(FakeOracle::refusedCalls().empty());
}

// Closing the call stub's window during the run is refused with its message.
TEST_P(DebugWindowTest, TheStubCannotCloseDuringTheRun) {
    startRun(secureDmlProgram());
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(boxes->texts().value(0), Strings::load(StringId::DebugStubCloseRefused));
}

// Resting the mouse on a variable while the program waits shows its value below the pointer.
TEST_P(DebugWindowTest, TheValueTipShowsTheVariableUnderTheMouse) {
    startRun(secureDmlProgram());
    const QPoint onName = editor->TextToClient(QPoint(3, 2)) + QPoint(2, 2);
    QTest::mouseMove(editor->Viewport(), onName);
    ASSERT_TRUE(eventually([this] { return editor->IsValueTipShown(); }));
    EXPECT_EQ(editor->GetValueTipText(), QStringLiteral("v_done: 0"));
}

// Without a run a double click toggles the line's breakpoint, kept with number -1, and still
// selects the word.
TEST_P(DebugWindowTest, ADoubleClickTogglesABreakpointWithoutARunAndSelectsTheWord) {
    type(Stub);
    const QPoint onName = editor->TextToClient(QPoint(3, 2)) + QPoint(2, 2);
    QTest::mouseDClick(editor->Viewport(), Qt::LeftButton, Qt::NoModifier, onName);
    EXPECT_NE(editor->GetTheLineFlags(2) & LineFlag::Breakpoint, 0u);
    const auto record = AOracleUtil::SelectBreakpoint(0);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->line, QStringLiteral("3"));
    EXPECT_EQ(record->breakpoint, QStringLiteral("-1"));
    EXPECT_EQ(record->status, 1);
    QPoint start;
    QPoint end;
    editor->GetSelection(start, end);
    EXPECT_EQ(end.x() - start.x(), 6) << "v_done is selected";

    QTest::mouseDClick(editor->Viewport(), Qt::LeftButton, Qt::NoModifier, onName);
    EXPECT_EQ(editor->GetTheLineFlags(2) & (LineFlag::Breakpoint | LineFlag::InvalidBreakpoint), 0u);
    EXPECT_FALSE(AOracleUtil::SelectBreakpoint(0).has_value());
}

// With the dictionary the run is the stored code: the user steps into HR's procedure, sets a
// breakpoint on its INSERT with F8, and every run of the stub halts there and shows the
// argument under the mouse.
TEST_P(DebugWindowTest, ABreakpointSetByHandHaltsEveryRunOfTheStoredCodeAndShowsValues) {
    ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
    // The tester's user, its account opened, may run HR's procedure.
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "UPDATE sys.dba_users SET account_status = 'OPEN' WHERE username = 'SCOTT';"
        "INSERT INTO sys.dba_tab_privs (grantee, owner, table_name, grantor, privilege, type) VALUES "
        "('SCOTT', 'HR', 'ADD_JOB_HISTORY', 'HR', 'EXECUTE', 'PROCEDURE')",
        &error))
        << error;
    const QString stub = QStringLiteral(
        "BEGIN\n  HR.ADD_JOB_HISTORY(100, TRUNC(SYSDATE), TRUNC(SYSDATE), 'IT_PROG', 60);\nEND;");
    CSampleView* unit = nullptr;
    const auto haltsInUnitAt = [&](int line) {
        return eventually([&] {
            unit = unitEditor(QStringLiteral("ADD_JOB_HISTORY"));
            return unit != nullptr && executionLine(unit) == line && unit->GetBusy() == 0;
        });
    };
    // The value tip on p_emp_id in "  VALUES (p_emp_id, ..." of line 12.
    const auto tipOnArgument = [&] {
        QTest::mouseMove(unit->Viewport(), unit->TextToClient(QPoint(12, 11)) + QPoint(2, 2));
        return eventually([&] { return unit->IsValueTipShown(); }) ? unit->GetValueTipText() : QString();
    };
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        focus(editor);
        type(stub);
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
        ASSERT_TRUE(eventually([this] { return executionLine(editor) == 2 && editor->GetBusy() == 0; }))
            << qPrintable(output());
        if (run == 0) {
            // Into the procedure, where F8 sets the breakpoint.
            key(editor, CommandId::DebugStepInto, Qt::Key_F11);
            ASSERT_TRUE(haltsInUnitAt(1)) << qPrintable(output());
            caretTo(unit, 11);
            focus(unit);
            ASSERT_TRUE(eventually([this] { return action(CommandId::DebugBreakpoint)->isEnabled(); }));
            ASSERT_TRUE(execute(CommandId::DebugBreakpoint));
            ASSERT_TRUE(eventually([] { return serverBreakpoints().size() == 1; }));
            key(unit, Qt::Key_F9);
        } else {
            key(editor, Qt::Key_F9);
        }
        ASSERT_TRUE(haltsInUnitAt(11)) << qPrintable(output());
        EXPECT_NE(unit->GetTheLineFlags(10) & LineFlag::Breakpoint, 0u);
        EXPECT_EQ(tipOnArgument(), QStringLiteral("p_emp_id: 100"));
        if (run == 1) {
            AChildFrm::FrameOf(unit)->resize(700, 360);
            grabToPng(AChildFrm::FrameOf(unit), QStringLiteral("debugger-stored-unit-second-run"));
        }
        key(unit, Qt::Key_F9);
        ASSERT_TRUE(runEnded()) << qPrintable(output());
    }
    EXPECT_TRUE(FakeOracle::refusedCalls().empty());
}

// Each statement runs as the user steps over it. HR's unit commits a region, then inserts it
// again and fails on the key; the user steps over its call and the run halts where the second
// INSERT raises, the first row already there for every session. Without a handler the error ends
// the run; with one, the handler takes it and the user steps through it to the stub's end. Either
// way the run ends in the state and with the answer of the same block run without the debugger.
TEST_P(DebugWindowTest, SteppingRunsEachStatementAndHaltsWhereOneRaises) {
    ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "UPDATE sys.dba_users SET account_status = 'OPEN' WHERE username = 'SCOTT'", &error))
        << error;
    const QString regions =
        QStringLiteral("SELECT region_name FROM hr.regions WHERE region_id IN (10, 11) ORDER BY region_id");
    // A unit of its own for each case: the editor the first run opened shows that unit's text.
    const struct {
        const char* unit;
        const char* handler;
        std::vector<int> handlerHalts; // the unit's lines after the halt where the INSERT raises
        const char* answer;            // of the block, as the output window shows it
        QStringList rows;              // the regions once the target's session commits
    } cases[] = {
        {"KT_TWO_REGIONS",
         "",
         {},
         "ORA-00001: unique constraint (HR.REG_ID_PK) violated",
         {QStringLiteral("North")}},
        {"KT_HANDLED_REGIONS",
         "EXCEPTION\n  WHEN DUP_VAL_ON_INDEX THEN\n    INSERT INTO regions VALUES (11, 'Handled');\n",
         {7, 8, 9},
         nullptr,
         {QStringLiteral("North"), QStringLiteral("Handled")}},
    };
    const auto startOver = [&](const std::string& unit, const char* handler) {
        ASSERT_EQ(FakeOracle::statementOf("HR", "DELETE FROM regions WHERE region_id IN (10, 11)"), "");
        ASSERT_EQ(
            FakeOracle::statementOf("HR", "CREATE OR REPLACE PROCEDURE " + unit +
                                              " IS\nBEGIN\n  INSERT INTO regions VALUES (10, 'North');\n"
                                              "  COMMIT;\n  INSERT INTO regions VALUES (10, 'Again');\n" +
                                              handler + "END;"),
            "");
        ASSERT_EQ(FakeOracle::statementOf("HR", "GRANT EXECUTE ON " + unit + " TO scott"), "");
    };
    CSampleView* unit = nullptr;
    QString unitName;
    const auto haltsInUnitAt = [&](int line) {
        return eventually([&] {
            unit = unitEditor(unitName);
            return unit != nullptr && executionLine(unit) == line && unit->GetBusy() == 0;
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        unitName = QString::fromLatin1(c.unit);
        const QString stub = QStringLiteral("BEGIN\n  HR.") + unitName + QStringLiteral(";\nEND;");
        // The same block without the debugger, from a session of its own.
        startOver(c.unit, c.handler);
        const std::string plain = FakeOracle::statementOf("SCOTT", stub.toStdString());
        const QStringList plainRows = ReadAsOtherSession(regions);
        EXPECT_EQ(plainRows, c.rows);
        EXPECT_EQ(QString::fromStdString(plain).section(u'\n', 0, 0),
                  QString::fromLatin1(c.answer != nullptr ? c.answer : ""));

        startOver(c.unit, c.handler);
        const qsizetype earlier = output().size();
        const auto said = [&] { return output().mid(earlier); };
        focus(editor);
        type(stub);
        QTest::keyClick(editor->GetArea(), Qt::Key_F9);
        ASSERT_TRUE(eventually([this] { return executionLine(editor) == 2 && editor->GetBusy() == 0; }))
            << qPrintable(output());
        EXPECT_TRUE(ReadAsOtherSession(regions).isEmpty()) << "nothing ran before the call";
        key(editor, CommandId::DebugStepOver, Qt::Key_F10);
        ASSERT_TRUE(haltsInUnitAt(5)) << qPrintable(output());
        EXPECT_EQ(ReadAsOtherSession(regions), QStringList{QStringLiteral("North")})
            << "the row the unit committed before the INSERT that raised";
        if (c.handlerHalts.empty()) {
            AChildFrm::FrameOf(unit)->resize(700, 320);
            grabToPng(AChildFrm::FrameOf(unit), QStringLiteral("debugger-unit-halted-where-it-raises"));
        }
        for (int line : c.handlerHalts) {
            key(unit, CommandId::DebugStepOver, Qt::Key_F10);
            ASSERT_TRUE(haltsInUnitAt(line)) << line << qPrintable(output());
        }
        if (!c.handlerHalts.empty()) {
            key(unit, CommandId::DebugStepOver, Qt::Key_F10);
            ASSERT_TRUE(eventually([this] { return executionLine(editor) == 3 && editor->GetBusy() == 0; }))
                << qPrintable(output());
            key(editor, CommandId::DebugStepOver, Qt::Key_F10);
        } else {
            key(unit, CommandId::DebugStepOver, Qt::Key_F10);
        }
        ASSERT_TRUE(runEnded()) << qPrintable(output());
        // The output window shows the server's lines of the error on one line.
        if (c.answer != nullptr)
            EXPECT_TRUE(eventually([&] {
                return said().contains(QString::fromStdString(plain).replace(u'\n', u' '));
            })) << qPrintable(output());
        else
            EXPECT_FALSE(said().contains(QStringLiteral("ORA-"))) << qPrintable(output());
        ASSERT_TRUE(execute(CommandId::Commit));
        EXPECT_TRUE(eventually([&] { return ReadAsOtherSession(regions) == plainRows; }))
            << qPrintable(ReadAsOtherSession(regions).join(u',')) << qPrintable(output());
    }
    EXPECT_TRUE(FakeOracle::refusedCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(Oracle, DebugWindowTest, ::testing::Values(GridSystems::systems[5]),
                         GridSystems::nameOf);

} // namespace
