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

    FakeOracle::Scope fake;
    std::unique_ptr<AOracleConnection> session;
};

// The unit's editor is open while the run goes on: at the run's end its margin shows each
// profiled line's figures, the loop's lines with count 2, nothing beside the others; the SQL
// editor that ran the block shows none.
TEST_F(ProfilerMarginTest, AProfiledRunShowsEachLinesFiguresInTheUnitsEditor) {
    script(loopInUnit());
    session = std::make_unique<AOracleConnection>();
    ASSERT_EQ(session->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")), 0);
    ScriptedNode* connection = tree->add(QStringLiteral("orcl"));
    connection->SetType(120);
    QString user = QStringLiteral("scott");
    connection->SetConnection(session.get(), &user, nullptr, nullptr, nullptr, nullptr);
    frame->SetProfiler(true);
    ASSERT_TRUE(execute(CommandId::Profiler));
    ASSERT_TRUE(frame->GetProfilerState());

    node(118, QString::fromStdString(Owner), QString::fromStdString(Name), connection);
    app->State().SetModifyObject(true);
    ASSERT_TRUE(app->Templates().Open(TemplateKind::Procedure, nullptr, app->State()));
    CSampleView* unit = activeEditor();
    ASSERT_NE(unit, nullptr);
    type(unit,
         QStringLiteral("PROCEDURE P IS\nBEGIN FOR j IN 1..2 LOOP\n    x := x + j;\n  END LOOP;\nEND;\n"));

    tree->select({connection});
    ASSERT_TRUE(execute(CommandId::SqlWindow));
    CSampleView* sql = activeEditor();
    ASSERT_NE(sql, nullptr);
    CMyGridView* grid = sql->GetGridView();
    ASSERT_NE(grid, nullptr);
    type(sql, QStringLiteral("BEGIN %1.%2; NULL; END;")
                  .arg(QString::fromStdString(Owner), QString::fromStdString(Name)));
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

} // namespace
