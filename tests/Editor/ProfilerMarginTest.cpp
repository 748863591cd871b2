#include "Editor/TextViewArea.h"
#include "FakeDbmsDebug.h"
#include "FakeOracleClient.h"
#include "Grid/CMyGridView.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "SqlWindowFixture.h"
#include "platform/CommandIds.h"
#include "platform/Strings.h"
#include "support/Screens.h"
#include "support/SecureDmlAnyTime.h"

#include <QElapsedTimer>
#include <QRegularExpression>

namespace {

using namespace FakeOracle::Debug;

// Owner and name as long as Oracle allows: the figures still reach the right lines.
const std::string Owner(30, 'O');
const std::string Name(30, 'N');

// An anonymous block calls the procedure, whose loop runs its body twice:
//   1 PROCEDURE P IS  2 BEGIN FOR j IN 1..2 LOOP  3 x := x + j;  4 END LOOP;  5 END;
Program loopInUnit() {
    Program program;
    program.units = {{"", "", 1, 1, {1, 2, 3}, true, {}}, {Owner, Name, 1, 7, {2, 3, 5}, true, {}}};
    const std::vector<Variable> none;
    program.trace = {{EventKind::Line, 0, 1, 1, none},   {EventKind::Line, 0, 2, 1, none},
                     {EventKind::Enter, 1, 1, 2, none},  {EventKind::Line, 1, 2, 2, none},
                     {EventKind::Line, 1, 3, 2, none},   {EventKind::Line, 1, 2, 2, none},
                     {EventKind::Line, 1, 3, 2, none},   {EventKind::Line, 1, 5, 2, none},
                     {EventKind::Return, 0, 2, 1, none}, {EventKind::Line, 0, 3, 1, none}};
    return program;
}

class ProfilerMarginTest : public SqlWindowFixture {
protected:
    void SetUp() override {
        SqlWindowFixture::SetUp();
        useClientLibrary(QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    }
    void TearDown() override {
        holdContinue(false);
        SqlWindowFixture::TearDown();
        session.reset();
        useClientLibrary(QString());
    }
    bool execute(int command) { return frame->GetCommandRouter()->Execute(command); }
    QString output() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }
    static bool eventually(const std::function<bool()>& condition) {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < 20000) {
            QTest::qWait(5);
        }
        return condition();
    }
    static void type(CSampleView* view, const QString& text) {
        int endLine = 0;
        int endChar = 0;
        view->GetTextBuffer()->InsertText(view, 0, 0, text, endLine, endChar);
    }
    std::vector<std::string> margin(CSampleView* view) {
        std::vector<std::string> shown;
        for (int line = 0; line < view->GetLineCount(); ++line) {
            QString text = view->ProfilerMarginText(line);
            // The times are the clock's; the count is the program's.
            text.replace(QRegularExpression(QStringLiteral("\\d+(ms|t), avg: \\d+(ms|t), ")),
                         QStringLiteral("T "));
            shown.push_back(text.toStdString());
        }
        return shown;
    }

    // The Oracle connection node, logged on, with the profiler switched on.
    ScriptedNode* profilerOn() {
        session = std::make_unique<AOracleConnection>();
        EXPECT_EQ(session->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
                  0);
        ScriptedNode* connection = tree->add(QStringLiteral("orcl"));
        connection->SetType(120);
        connection->SetConnection(session.get(), &user, nullptr, nullptr, nullptr, nullptr);
        frame->SetProfiler(true);
        EXPECT_TRUE(execute(CommandId::Profiler));
        EXPECT_TRUE(frame->GetProfilerState());
        return connection;
    }

    // A SQL window on the connection with the block calling the unit; null when none opened.
    CSampleView* sqlWindowCalling(ScriptedNode* connection,
                                  const QString& owner = QString::fromStdString(Owner),
                                  const QString& name = QString::fromStdString(Name)) {
        tree->select({connection});
        CSampleView* sql = execute(CommandId::SqlWindow) ? activeEditor() : nullptr;
        if (sql == nullptr || sql->GetGridView() == nullptr) {
            return nullptr;
        }
        type(sql, QStringLiteral("BEGIN %1.%2; NULL; END;").arg(owner, name));
        return sql;
    }
    // The unit's editor, opened on the connection, with the text.
    CSampleView* unitEditor(ScriptedNode* connection, const QString& owner, const QString& name,
                            const QString& text) {
        node(118, owner, name, connection);
        app->State().SetModifyObject(true);
        EXPECT_TRUE(app->Templates().Open(TemplateKind::Procedure, nullptr, app->State()));
        CSampleView* unit = activeEditor();
        if (unit != nullptr) {
            type(unit, text);
        }
        return unit;
    }

    FakeOracle::Scope fake;
    std::unique_ptr<AOracleConnection> session;
    QString user = QStringLiteral("scott");
};

// The unit's editor is open while the run goes on: at the run's end its margin shows each
// profiled line's figures, the loop's lines with count 2, nothing beside the others; the SQL
// editor that ran the block shows none.
TEST_F(ProfilerMarginTest, AProfiledRunShowsEachLinesFiguresInTheUnitsEditor) {
    script(loopInUnit());
    ScriptedNode* connection = profilerOn();
    CSampleView* unit = unitEditor(
        connection, QString::fromStdString(Owner), QString::fromStdString(Name),
        QStringLiteral("PROCEDURE P IS\nBEGIN FOR j IN 1..2 LOOP\n    x := x + j;\n  END LOOP;\nEND;\n"));
    ASSERT_NE(unit, nullptr);

    CSampleView* sql = sqlWindowCalling(connection);
    ASSERT_NE(sql, nullptr);
    CMyGridView* grid = sql->GetGridView();
    QTest::keyClick(sql->GetArea(), Qt::Key_F9);
    ASSERT_TRUE(eventually([&] { return grid->GetBusy() == 0 && output().contains(Strings::load(304)); }))
        << qPrintable(output());

    EXPECT_EQ(margin(unit), (std::vector<std::string>{"T #1", "T #2", "T #2", "", "T #1", ""}));
    EXPECT_TRUE(unit->GetProfilerMargin());
    EXPECT_FALSE(sql->GetProfilerMargin());
    const QStringList lines = output().split(u'\n');
    EXPECT_TRUE(lines.contains(Strings::load(305))) << qPrintable(output());
    EXPECT_TRUE(lines.contains(Strings::load(32903))) << qPrintable(output());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'|'));

    AChildFrm* unitWindow = AChildFrm::FrameOf(unit);
    ASSERT_NE(unitWindow, nullptr);
    unitWindow->resize(700, 260);
    frame->GetMdiArea()->setActiveSubWindow(unitWindow);
    QTest::qWait(20);
    grabToPng(unitWindow, QStringLiteral("profiler_margin"));
}

// With the dictionary the profiled block runs HR's stored procedure: its editor's margin shows
// the figures of the lines the run passed, its heading, its IF and its END.
TEST_F(ProfilerMarginTest, AProfiledRunOfTheStoredCodeShowsItsLinesFigures) {
    ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
    // The tester's user, its account opened, may run HR's procedure.
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "UPDATE sys.dba_users SET account_status = 'OPEN' WHERE username = 'SCOTT';"
        "INSERT INTO sys.dba_tab_privs (grantee, owner, table_name, grantor, privilege, type) VALUES "
        "('SCOTT', 'HR', 'SECURE_DML', 'HR', 'EXECUTE', 'PROCEDURE')",
        &error))
        << error;
    // The procedure runs as the server runs it: let through at any hour.
    ASSERT_EQ(FakeOracle::statementOf("HR", SecureDmlAnyTime), "");
    ScriptedNode* connection = profilerOn();
    // The procedure as the dictionary keeps it, shown in its editor.
    const QString source =
        QString::fromLatin1(SecureDmlAnyTime).remove(QStringLiteral("CREATE OR REPLACE ")) + u'\n';
    CSampleView* unit = unitEditor(connection, QStringLiteral("HR"), QStringLiteral("SECURE_DML"), source);
    ASSERT_NE(unit, nullptr);
    CSampleView* sql = sqlWindowCalling(connection, QStringLiteral("HR"), QStringLiteral("SECURE_DML"));
    ASSERT_NE(sql, nullptr);
    QTest::keyClick(sql->GetArea(), Qt::Key_F9);
    ASSERT_TRUE(eventually([&] {
        return sql->GetGridView()->GetBusy() == 0 && output().contains(Strings::load(304));
    })) << qPrintable(output());
    EXPECT_EQ(margin(unit), (std::vector<std::string>{"T #1", "", "", "", "T #1", "", "", "", "T #1", ""}));
}

struct StopCase {
    const char* name;
    bool escape; // else Break
};

// Each profiled run starts with an empty output window. While the program works on a long line,
// Escape in the main window aborts it at its next event, and Break at once by cancelling the
// line's statement at the server; the profile ends with 304 either way.
TEST_F(ProfilerMarginTest, EscapeOrBreakStopsAProfiledRunThatStartedAnEmptyOutputWindow) {
    ScriptedNode* connection = profilerOn();
    CSampleView* sql = sqlWindowCalling(connection);
    ASSERT_NE(sql, nullptr);
    CMyGridView* grid = sql->GetGridView();
    frame->ShowOutputLineText(QStringLiteral("a line from before"));

    const StopCase cases[] = {{"escape", true}, {"break", false}};
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        script(loopInUnit());
        holdContinue(true);
        QTest::keyClick(sql->GetArea(), Qt::Key_F9);
        ASSERT_TRUE(eventually([] { return lineHeld(); })) << qPrintable(output());
        EXPECT_FALSE(output().contains(QStringLiteral("a line from before"))) << qPrintable(output());
        if (c.escape) {
            QTest::keyClick(frame->GetWorkBar(), Qt::Key_Escape);
            holdContinue(false);
        } else {
            ASSERT_TRUE(execute(CommandId::Break));
            // The user's statement has returned cancelled; debugging off then runs unheld.
            ASSERT_TRUE(eventually([this] { return output().contains(QStringLiteral("ORA-01013")); }))
                << qPrintable(output());
            holdContinue(false);
        }
        ASSERT_TRUE(eventually([&] { return grid->GetBusy() == 0 && output().contains(Strings::load(304)); }))
            << qPrintable(output());
        const QString shown = output();
        EXPECT_TRUE(shown.contains(Strings::load(305))) << qPrintable(shown);
        EXPECT_TRUE(shown.contains(c.escape ? QStringLiteral("ORA-06510") : QStringLiteral("ORA-01013")))
            << qPrintable(shown);
        frame->ShowOutputLineText(QStringLiteral("a line from before"));
    }
}

} // namespace
