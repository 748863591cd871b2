#include "Editor/SqlEditorCommandIds.h"
#include "OracleProgramFixture.h"
#include "ReadAsOtherSession.h"
#include "Shell/AStatusBar.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"
#include "support/Heartbeat.h"
#include "support/StandInBreaks.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <string>
#include <vector>

namespace {

const QString Saved = QStringLiteral("Stored Unit has been saved.");

// Save object in the editor of HR's procedure ADD_JOB_HISTORY, opened from the tree.
class OracleSaveObjectTest : public OracleProgramFixture {
protected:
    void SetUp() override {
        OracleProgramFixture::SetUp();
        ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"});
        ASSERT_NE(unit, nullptr);
        procedures = unit->GetParentElement();
        Open(unit);
        editor = activeEditor();
        ASSERT_NE(editor, nullptr);
    }

    void SetText(const QString& text) {
        // As a user pastes it over the whole text.
        editor->setFocus();
        editor->SelectAll();
        editor->PasteGenerated(text);
    }
    QAction* saveAction() const { return frame->GetCommandRouter()->GetAction(CommandId::SaveObject); }
    // Alt+S, and the wait until the editor has handled the end of the save.
    void Save() {
        frame->GetCommandRouter()->Refresh();
        ASSERT_TRUE(saveAction()->isEnabled());
        saveAction()->trigger();
        // The run, then the unit's errors read on the connection's worker.
        ASSERT_TRUE(WaitFor([this] { return editor->GetBusy() == 0 && Idle(procedures); }));
    }
    // Every statement storing a unit that a session executed, with the session.
    static std::vector<std::pair<int, std::string>> Creates() {
        std::vector<std::pair<int, std::string>> found;
        for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
            for (const std::string& text : FakeOracle::executed(session)) {
                if (QString::fromStdString(text).contains(QLatin1String("create or replace"),
                                                          Qt::CaseInsensitive)) {
                    found.emplace_back(session, text);
                }
            }
        }
        return found;
    }
    // The main frame's Debugger command on the tree's node; true when the mode is as asked.
    bool SwitchDebugger(bool on) {
        bar->SelectAndMakeCurrent(bar->GetSelectedElement()->GetEntry());
        frame->GetCommandRouter()->Refresh();
        QAction* debugger = frame->GetCommandRouter()->GetAction(CommandId::Debugger);
        if (debugger->isEnabled()) {
            debugger->trigger();
        }
        // The switch answers once the session's worker has run it.
        return QTest::qWaitFor([this, on] { return frame->GetDebuggerMode() == on; }, 5000);
    }
    QStringList Output() const {
        return frame->GetOutputBar()->GetOutputEdit()->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }

    CSampleView* editor = nullptr;
    ATreeElement* procedures = nullptr; // HR's
};

struct SaveCase {
    const char* name;
    QString text;
    std::string sent;
};

// A test's listing names its case.
void PrintTo(const SaveCase& row, std::ostream* out) {
    *out << row.name;
}

const SaveCase saveCases[] = {
    {"OneLine", QStringLiteral("PROCEDURE HR.p IS BEGIN NULL; END;"),
     "CREATE OR REPLACE PROCEDURE HR.p IS BEGIN NULL; END;"},
    // The editor joins its lines with CR LF; the server gets line feeds alone.
    {"SeveralLines", QStringLiteral("PROCEDURE HR.p IS\r\nBEGIN\r\n   NULL;\r\nEND;"),
     "CREATE OR REPLACE PROCEDURE HR.p IS\nBEGIN\n   NULL;\nEND;"},
    {"AlreadyACreateStatement",
     QStringLiteral("-- from the script\ncreate or replace procedure HR.p is begin null; end;"),
     "-- from the script\ncreate or replace procedure HR.p is begin null; end;"},
    {"ScriptTerminatorDropped", QStringLiteral("PROCEDURE HR.p IS BEGIN NULL; END;\n/\n"),
     "CREATE OR REPLACE PROCEDURE HR.p IS BEGIN NULL; END;\n"},
};

class SaveTextTest : public OracleSaveObjectTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTextTest, TheStatementRunsOnASessionOfItsOwnWhichLogsOffAfterwards) {
    const SaveCase& save = GetParam();
    SetText(save.text);
    Save();
    const auto creates = Creates();
    ASSERT_EQ(creates.size(), 1U);
    EXPECT_EQ(creates.front().second, save.sent);
    // Not the work bar's session, and nothing left of the run's.
    EXPECT_NE(creates.front().first, 0);
    EXPECT_FALSE(FakeOracle::isLoggedOn(creates.front().first));
    EXPECT_EQ(Output(), QStringList{Saved});
    // The editor is usable and closable again.
    EXPECT_EQ(activeWindow()->GetCloseDocument(), 0);
    CommandState state;
    ASSERT_TRUE(editor->OnUpdateCommand(CommandId::SaveObject, state));
    EXPECT_TRUE(state.enabled);
}

INSTANTIATE_TEST_SUITE_P(Texts, SaveTextTest, ::testing::ValuesIn(saveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OracleSaveObjectTest, SaveObjectIsAltSAndAnEmptyEditorSendsNothing) {
    EXPECT_EQ(saveAction()->shortcut(), QKeySequence(QStringLiteral("Alt+S")));
    SetText(QString());
    Save();
    EXPECT_TRUE(Creates().empty());
    EXPECT_EQ(Output(), QStringList{Strings::load(9250)});
}

// The key itself, pressed in the editor: one action holds it, so it saves once and nothing says
// the key is ambiguous.
TEST_F(OracleSaveObjectTest, AltSInTheEditorSavesOnce) {
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings << text; });
    ASSERT_TRUE(ActivateMainWindow());
    SetText(QStringLiteral("PROCEDURE HR.p IS BEGIN NULL; END;"));
    frame->GetCommandRouter()->Refresh();
    QTest::keyClick(editor, Qt::Key_S, Qt::AltModifier);
    const bool saved =
        WaitFor([] { return !Creates().empty(); }) && WaitFor([this] { return editor->GetBusy() == 0; });
    qInstallMessageHandler(previous);
    EXPECT_TRUE(saved);
    EXPECT_EQ(Creates().size(), 1U);
    EXPECT_FALSE(warnings.join(u'\n').contains(QStringLiteral("Ambiguous")))
        << qPrintable(warnings.join(u'\n'));
}

TEST_F(OracleSaveObjectTest, ARefusedSaveShowsTheServersTextAndDoesNotReadAsSaved) {
    FakeOracle::everySession()
        .onPattern("CREATE OR REPLACE")
        .error(1031, "ORA-01031: insufficient privileges");
    SetText(QStringLiteral("PROCEDURE HR.p IS BEGIN NULL; END;"));
    Save();
    EXPECT_EQ(Output(), QStringList{QStringLiteral("ORA-01031: insufficient privileges")});
}

// The stand-in compiles what is saved: a unit with errors is stored invalid, the window says so
// and lists its errors (it does not say saved), and the tree shows it invalid; saved again
// mended, it is saved and valid and lists nothing.
TEST_F(OracleSaveObjectTest, AUnitStoredWithErrorsSaysSoListsThemAndMendedIsSavedAndValid) {
    // The procedure's node as the list shows it after the save: 1 valid, 0 invalid.
    const auto status = [&] {
        EXPECT_TRUE(WaitFor([this] { return Idle(procedures); }));
        for (int i = 0; i < procedures->GetEntry()->childCount(); ++i) {
            QTreeWidgetItem* item = procedures->GetEntry()->child(i);
            if (item->text(0).startsWith(QLatin1String("ADD_JOB_HISTORY"))) {
                return bar->FindElementByItem(item)->GetStatus();
            }
        }
        return -1;
    };
    SetText(QStringLiteral("PROCEDURE HR.add_job_history IS\nBEGIN\n  x := ;\n  missing_call;\nEND;"));
    Save();
    const OutputLines& lines = frame->GetOutputBar()->GetLines();
    const QString all = Output().join(u'\n');
    EXPECT_EQ(Output().first(), QStringLiteral("ORA-24344: success with compilation error"))
        << qPrintable(all);
    EXPECT_FALSE(Output().contains(Saved)) << qPrintable(all);
    EXPECT_TRUE(Output().value(1).startsWith(QStringLiteral("HR.ADD_JOB_HISTORY - Line 3 Pos 8 : PLS-00103")))
        << qPrintable(all);
    EXPECT_TRUE(all.contains(QStringLiteral("PLS-00201: identifier 'MISSING_CALL' must be declared")))
        << qPrintable(all);
    // Each error line carries its place, for the double click that opens the unit there.
    const OutputLineFields first = lines.FieldsOf(OutputLines::FirstNumber + 1);
    EXPECT_TRUE(first.CanOpen());
    EXPECT_EQ(first.line, QStringLiteral("3"));
    EXPECT_EQ(first.position, QStringLiteral("8"));
    EXPECT_EQ(first.owner, QStringLiteral("HR"));
    EXPECT_EQ(first.name, QStringLiteral("ADD_JOB_HISTORY"));
    EXPECT_EQ(status(), 0);

    frame->GetOutputBar()->ClearLines();
    SetText(QStringLiteral("PROCEDURE HR.add_job_history IS\nBEGIN\n  NULL;\nEND;"));
    Save();
    EXPECT_EQ(Output(), QStringList{Saved});
    EXPECT_EQ(status(), 1);
}

// A quoted name with a double quote inside, in the unit's code, is the compiler's to refuse: the
// unit is stored invalid with the compiler's error listed, as another session reads it.
TEST_F(OracleSaveObjectTest, AUnitWhoseCodeHoldsADoubledQuoteIsStoredInvalidWithItsError) {
    SetText(QStringLiteral("PROCEDURE HR.add_job_history IS\n  \"a\"\"b\" NUMBER;\nBEGIN\n  NULL;\nEND;"));
    Save();
    const QString all = Output().join(u'\n');
    EXPECT_EQ(Output().value(0), QStringLiteral("ORA-24344: success with compilation error"))
        << qPrintable(all);
    EXPECT_TRUE(Output().value(1).startsWith(
        QStringLiteral("HR.ADD_JOB_HISTORY - Line 2 Pos 10 : PLS-00103: Encountered the symbol \"NUMBER\"")))
        << qPrintable(all);
    EXPECT_EQ(
        ReadAsOtherSession(QStringLiteral(
            "SELECT status FROM sys.dba_objects WHERE owner = 'HR' AND object_name = 'ADD_JOB_HISTORY'")),
        QStringList{QStringLiteral("INVALID")});
}

// The unit's errors after a save are read on the connection's worker: while the server holds the
// read the window answers and shows that it is busy, Escape in the editor breaks the read and the
// output says so under the run's own line; read again undelayed, the errors are listed.
TEST_F(OracleSaveObjectTest, TheErrorListingAfterASaveRunsOnTheWorkerAndEscapeBreaksIt) {
    const char* errors = "FROM SYS\\.ALL_ERRORS";
    FakeOracle::everySession().onPattern(errors).blockUntilBreak();
    int waiting = 0;
    WaitCursor::setHandler([&waiting](bool on) { waiting += on ? 1 : -1; });
    const auto guard = qScopeGuard([] { WaitCursor::setHandler(nullptr); });
    SetText(QStringLiteral("PROCEDURE HR.add_job_history IS\nBEGIN\n  x := ;\nEND;"));
    frame->GetCommandRouter()->Refresh();
    ASSERT_TRUE(saveAction()->isEnabled());
    saveAction()->trigger();
    ASSERT_TRUE(WaitFor([errors] { return StandInReceived(errors, false); }));
    Heartbeat heartbeat;
    ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_TRUE(WaitFor([&waiting] { return waiting > 0; })) << "the wait cursor, once the grace is over";
    EXPECT_TRUE(frame->GetStatusBar()->GetPaneText().startsWith("Waiting for the server: HR.ADD_JOB_HISTORY"))
        << qPrintable(frame->GetStatusBar()->GetPaneText());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(editor, &escape);
    ASSERT_TRUE(WaitFor([this] { return Idle(procedures); }));
    EXPECT_TRUE(StandInReceived(errors, true)) << "the stand-in saw the break";
    EXPECT_EQ(Output(), (QStringList{"ORA-24344: success with compilation error",
                                     "ORA-01013: user requested cancel of current operation"}));
    EXPECT_EQ(waiting, 0);

    FakeOracle::everySession().forgetPattern(errors);
    frame->GetOutputBar()->ClearLines();
    Save();
    EXPECT_TRUE(Output().value(1).startsWith(QStringLiteral("HR.ADD_JOB_HISTORY - Line 3 Pos 8 : PLS-00103")))
        << qPrintable(Output().join(u'\n'));
}

// A double click on an error line, as the user gives it, brings the unit's editor forward with
// the caret and the error mark at the error's place.
TEST_F(OracleSaveObjectTest, ADoubleClickOnAnErrorLineShowsTheUnitAtTheError) {
    SetText(QStringLiteral("PROCEDURE HR.add_job_history IS\nBEGIN\n  x := ;\nEND;"));
    Save();
    COutputEdit* edit = frame->GetOutputBar()->GetOutputEdit();
    ASSERT_TRUE(WaitFor([this] { return Output().size() > 1; })) << qPrintable(Output().join(u'\n'));
    ASSERT_TRUE(Output().value(1).startsWith(QStringLiteral("HR.ADD_JOB_HISTORY - Line 3 Pos 8")))
        << qPrintable(Output().join(u'\n'));
    editor->GoToLine(0);
    ASSERT_EQ(editor->GetCursorPos().y(), 0);
    QTextCursor row(edit->document()->findBlockByNumber(1));
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, edit->cursorRect(row).center());
    ASSERT_TRUE(WaitFor([this] { return editor->GetCursorPos().y() == 2; }));
    EXPECT_EQ(editor->GetCursorPos().x(), 7);
    EXPECT_NE(editor->GetTheLineFlags(2) & 0x40000U, 0U) << "the error mark";
    EXPECT_EQ(activeEditor(), editor);
}

TEST_F(OracleSaveObjectTest, ASaveInDebuggerModeCompilesTheUnitWithDebugInformationOnItsSession) {
    ASSERT_TRUE(SwitchDebugger(true)) << qPrintable(boxes->texts().join(u'\n'));
    editor->setFocus();
    SetText(QStringLiteral("PROCEDURE HR.add_job_history IS BEGIN NULL; END;"));
    Save();
    const auto creates = Creates();
    ASSERT_EQ(creates.size(), 1U);
    const int session = creates.front().first;
    ASSERT_TRUE(WaitFor([session] {
        const std::vector<std::string> sent = FakeOracle::executed(session);
        return std::find(sent.begin(), sent.end(), "ALTER PROCEDURE HR.ADD_JOB_HISTORY COMPILE DEBUG") !=
               sent.end();
    })) << "the unit's own compile with debug information, on the session that saved it";
    ASSERT_TRUE(WaitFor([this] { return Output().contains(Saved); })) << qPrintable(Output().join(u'\n'));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The mode is read as the save starts: switched off while the server still works on the
// statement, the saved unit still gets its debug information.
TEST_F(OracleSaveObjectTest, ASaveStartedInDebuggerModeCompilesWithDebugInformationThoughTheModeGoesOff) {
    ASSERT_TRUE(SwitchDebugger(true)) << qPrintable(boxes->texts().join(u'\n'));
    FakeOracle::everySession().onPattern("CREATE OR REPLACE").delayExecute(1500);
    editor->setFocus();
    SetText(QStringLiteral("PROCEDURE HR.add_job_history IS BEGIN NULL; END;"));
    frame->GetCommandRouter()->Refresh();
    saveAction()->trigger();
    ASSERT_TRUE(WaitFor([] { return !Creates().empty(); }));
    ASSERT_TRUE(SwitchDebugger(false));
    ASSERT_TRUE(WaitFor([this] { return editor->GetBusy() == 0; }));
    const int session = Creates().front().first;
    const std::vector<std::string> sent = FakeOracle::executed(session);
    EXPECT_NE(std::find(sent.begin(), sent.end(), "ALTER PROCEDURE HR.ADD_JOB_HISTORY COMPILE DEBUG"),
              sent.end());
}

TEST_F(OracleSaveObjectTest, BreakEndsALongSaveAndTheEditorClosesAfterwards) {
    FakeOracle::everySession().onPattern("CREATE OR REPLACE").blockUntilBreak();
    SetText(QStringLiteral("PROCEDURE HR.p IS BEGIN NULL; END;"));
    frame->GetCommandRouter()->Refresh();
    saveAction()->trigger();
    ASSERT_TRUE(WaitFor([] { return !Creates().empty(); }));
    // Closing meanwhile is refused with the reason.
    activeWindow()->close();
    EXPECT_EQ(boxes->texts(), QStringList{Strings::load(StringId::SaveRequestCloseRefused)});
    ASSERT_EQ(windowCount(), 1);
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(saveAction()->isEnabled());
    // Ctrl+Break, the editor's cancel.
    QAction* cancel = frame->GetCommandRouter()->GetAction(SqlEditorCommand::BrowseBreak);
    ASSERT_TRUE(cancel->isEnabled());
    cancel->trigger();
    ASSERT_TRUE(WaitFor([this] { return editor->GetBusy() == 0; }));
    EXPECT_EQ(Output(), QStringList{Strings::load(758)});
    EXPECT_FALSE(FakeOracle::isLoggedOn(Creates().front().first));
    EXPECT_EQ(activeWindow()->GetCloseDocument(), 0);
}

// Two schemas' lists of procedures open on one connection: the save refreshes the list of the
// unit's own schema, where a new unit has to appear.
TEST_F(OracleSaveObjectTest, TheSavedUnitAppearsInTheListOfItsOwnSchema) {
    ATreeElement* other = Unit("SYSTEM", "manager", {"Schemas", "OE", "Procedures"});
    ASSERT_NE(other, nullptr);
    ATreeElement* schemas = other->GetParentElement()->GetParentElement();
    ATreeElement* unit = Below(schemas, {"HR", "Procedures", "ADD_JOB_HISTORY"});
    ASSERT_NE(unit, nullptr);
    ATreeElement* list = unit->GetParentElement();
    Open(unit);
    editor = activeEditor();
    std::string error;
    ASSERT_TRUE(
        FakeOracle::dictionaryStatement("INSERT INTO sys.dba_objects (owner, object_name, object_type, "
                                        "status, object_id) VALUES ('HR', 'SAVED_NEW', 'PROCEDURE', "
                                        "'VALID', 99002)",
                                        &error))
        << error;
    SetText(QStringLiteral("PROCEDURE HR.saved_new IS BEGIN NULL; END;"));
    Save();
    ASSERT_TRUE(WaitFor([list] { return Idle(list); }));
    QStringList titles;
    for (int i = 0; i < list->GetEntry()->childCount(); ++i) {
        titles << list->GetEntry()->child(i)->text(0);
    }
    EXPECT_TRUE(titles.contains(QStringLiteral("SAVED_NEW"))) << qPrintable(titles.join(u','));
}

} // namespace
