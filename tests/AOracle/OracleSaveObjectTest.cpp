#include "Editor/SqlEditorCommandIds.h"
#include "OracleProgramFixture.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QAction>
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
        ASSERT_TRUE(WaitFor([this] { return editor->GetBusy() == 0; }));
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
    QStringList Output() const {
        return frame->GetOutputBar()->GetOutputEdit()->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    }

    CSampleView* editor = nullptr;
};

struct SaveCase {
    const char* name;
    QString text;
    std::string sent;
};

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

TEST_F(OracleSaveObjectTest, ARefusedSaveShowsTheServersTextAndDoesNotReadAsSaved) {
    FakeOracle::everySession()
        .onPattern("CREATE OR REPLACE")
        .error(1031, "ORA-01031: insufficient privileges");
    SetText(QStringLiteral("PROCEDURE HR.p IS BEGIN NULL; END;"));
    Save();
    EXPECT_EQ(Output(), QStringList{QStringLiteral("ORA-01031: insufficient privileges")});
}

TEST_F(OracleSaveObjectTest, AUnitStoredWithErrorsSaysSoAndListsThemButNotSaved) {
    FakeOracle::everySession()
        .onPattern("CREATE OR REPLACE")
        .warning(24344, "ORA-24344: success with compilation error");
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.dba_errors (owner, name, type, sequence, line, position, text, attribute, "
        "message_number) VALUES ('HR', 'ADD_JOB_HISTORY', 'PROCEDURE', 1, 3, 7, "
        "'PLS-00103: Encountered the symbol \"X\"', 'ERROR', 103), ('HR', 'ADD_JOB_HISTORY', "
        "'PROCEDURE', 2, 5, 1, 'PL/SQL: Statement ignored', 'ERROR', 0)",
        &error))
        << error;
    SetText(QStringLiteral("PROCEDURE HR.add_job_history IS\nBEGIN\n  X;\nEND;"));
    Save();
    const OutputLines& lines = frame->GetOutputBar()->GetLines();
    EXPECT_EQ(Output(),
              (QStringList{"ORA-24344: success with compilation error",
                           "HR.ADD_JOB_HISTORY - Line 3 Pos 7 : PLS-00103: Encountered the symbol \"X\"",
                           "HR.ADD_JOB_HISTORY - Line 5 Pos 1 : PL/SQL: Statement ignored"}));
    // Each error line carries its place, for the double click that opens the unit there.
    const OutputLineFields first = lines.FieldsOf(OutputLines::FirstNumber + 1);
    EXPECT_TRUE(first.CanOpen());
    EXPECT_EQ(first.line, QStringLiteral("3"));
    EXPECT_EQ(first.position, QStringLiteral("7"));
    EXPECT_EQ(first.owner, QStringLiteral("HR"));
    EXPECT_EQ(first.name, QStringLiteral("ADD_JOB_HISTORY"));
}

TEST_F(OracleSaveObjectTest, ASaveInDebuggerModeCompilesTheUnitWithDebugInformationOnItsSession) {
    bar->SelectAndMakeCurrent(bar->GetSelectedElement()->GetEntry());
    frame->GetCommandRouter()->Refresh();
    QAction* debugger = frame->GetCommandRouter()->GetAction(CommandId::Debugger);
    ASSERT_TRUE(debugger->isEnabled());
    debugger->trigger();
    ASSERT_TRUE(frame->GetDebuggerMode()) << qPrintable(boxes->texts().join(u'\n'));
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
