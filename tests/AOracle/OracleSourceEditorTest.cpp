/*
 * Opens stored units in source editors, either from their tree node or from a compile error's line
 * in the output window, and checks the text shown. The source is read on the connection's worker,
 * so a test waits until the node is idle before it looks at windows, boxes or output. Failures are
 * forced by changing the fake dictionary or by giving a statement pattern an error or a delay. The
 * number of windows before and after tells whether an editor opened.
 */
#include "AOracle/ATreeOracleStoredCode.h"
#include "FakeOracleClient.h"
#include "OracleProgramFixture.h"
#include "Settings/ARegKey.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/ShellFixture.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "Tree/TreeListingLane.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"
#include "support/Heartbeat.h"
#include "support/StandInBreaks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTextEdit>
#include <QTreeWidgetItem>

namespace {

class OracleSourceEditorTest : public OracleProgramFixture {
protected:
    // A compile error's line of HR's unit in the emptied output window, double-clicked as the
    // user opens the unit at the error, and the wait for the unit's source from the worker.
    void DoubleClickErrorOf(ATreeElement* node, const char* name, int type) {
        // Kept apart from the wait, so that the test for Escape can act while the source is still
        // being read.
        GiveErrorLineOf(node, name, type);
        EXPECT_TRUE(WaitFor([node] { return Idle(node); }));
    }
    void GiveErrorLineOf(ATreeElement* node, const char* name, int type) {
        OutputLine line;
        line.text = QStringLiteral("HR.%1 - Line 2 Pos 3 : PLS-00201").arg(QLatin1StringView(name));
        line.line = QStringLiteral("2");
        line.position = QStringLiteral("3");
        line.owner = QStringLiteral("HR");
        line.name = QString::fromLatin1(name);
        line.type = type;
        // The node lends nothing but its connection; owner, name and type come from the line. That
        // is why a schema node serves for any unit of HR.
        line.connection = node->GetConnection();
        frame->ClearOutput();
        frame->ShowOutputLine(line);
        frame->GetOutputBar()->OnLButtonDblClk(0);
    }
};

TEST_F(OracleSourceEditorTest,
       ADoubleClickOpensTheProcedureEditorWithTheSchemaOnTheFirstLineAndTheLinesInOrder) {
    ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"});
    ASSERT_NE(unit, nullptr);
    // Only the difference counts, so windows that are already open do not disturb the check.
    const int before = windowCount();
    Open(unit);
    ASSERT_EQ(windowCount(), before + 1) << qPrintable(boxes->texts().join(u'\n'));
    const QStringList text = lines();
    // The catalog holds its lines out of order; the editor shows them as written, each once.
    ASSERT_EQ(text.size(), 13) << qPrintable(text.join(u'\n'));
    EXPECT_EQ(text.first(), QStringLiteral("PROCEDURE HR.add_job_history"));
    EXPECT_EQ(text.at(1), QStringLiteral("  (  p_emp_id          job_history.employee_id%type"));
    EXPECT_EQ(text.last(), QStringLiteral("END add_job_history;"));
    // The hand-over state must not go on holding the unit's node once the editor is open.
    EXPECT_EQ(HandOverState::Application()->GetElementOfView(), nullptr);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(OracleSourceEditorTest, AUnitWhoseSourceIsGoneOpensNoEditorButSaysSo) {
    ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "SECURE_DML"});
    ASSERT_NE(unit, nullptr);
    // Dropped meanwhile: the catalog has no line of it any more.
    std::string error;
    // Deleted after the tree has listed the unit, so the node is still there to be opened although
    // its source is gone.
    ASSERT_TRUE(
        FakeOracle::dictionaryStatement("DELETE FROM sys.dba_source WHERE name = 'SECURE_DML'", &error))
        << error;
    const int before = windowCount();
    Open(unit);
    EXPECT_EQ(windowCount(), before);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(),
              Strings::fill(Strings::load(485), {QStringLiteral("HR"), QStringLiteral("SECURE_DML")}));
    EXPECT_EQ(HandOverState::Application()->GetElementOfView(), nullptr);
}

TEST_F(OracleSourceEditorTest, AFailedSourceReadOpensNoEditorAndSaysWhyInOneOutputLine) {
    ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "SECURE_DML"});
    ASSERT_NE(unit, nullptr);
    // Set on every session, since the read need not run on the one that filled the tree, and only
    // after the node was found, so that the listing is not disturbed.
    FakeOracle::everySession()
        .onPattern("text\\) FROM +sys\\.all_source")
        .error(942, "ORA-00942: table or view does not exist");
    frame->ClearOutput();
    const int before = windowCount();
    Open(unit);
    EXPECT_EQ(windowCount(), before);
    EXPECT_EQ(frame->GetOutputBar()->GetOutputEdit()->toPlainText(),
              QStringLiteral("ORA-00942: table or view does not exist"));
    // A failed read speaks in the output window and opens no box, unlike a source that is merely
    // missing.
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(OracleSourceEditorTest, AnErrorLineWhoseUnitKindCannotBeReadShowsTheErrorBox) {
    ATreeElement* schema = Unit("SYSTEM", "manager", {"Schemas", "HR"});
    ASSERT_NE(schema, nullptr);
    // Here the lookup of the unit's kind fails, a step before its source is read, and the error
    // appears in a box.
    FakeOracle::everySession()
        .onPattern("object_type FROM +sys\\.all_objects")
        .error(1089, "ORA-01089: immediate shutdown in progress");
    DoubleClickErrorOf(schema, "SECURE_DML", 118);
    ASSERT_FALSE(boxes->texts().isEmpty());
    EXPECT_TRUE(boxes->texts().first().contains(QStringLiteral("ORA-01089")))
        << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(OracleSourceEditorTest, AnErrorLineOpensTheUnitWithItsOwnerOnTheFirstLineOnly) {
    std::string error;
    // The comment before the name makes the place for the owner harder to find: it must go in
    // after the comment. The ß takes two bytes in UTF-8, so a position counted in bytes would be
    // one off in characters.
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "UPDATE sys.dba_source SET text = 'PROCEDURE /* Maß */ secure_dml' WHERE owner = 'HR' AND name = "
        "'SECURE_DML' AND line = 1",
        &error))
        << error;
    ATreeElement* schema = Unit("SYSTEM", "manager", {"Schemas", "HR"});
    ASSERT_NE(schema, nullptr);
    const struct {
        const char* name;
        int type;
        const char* first;
        const char* last;
    } cases[] = {
        // A trigger's body is one text: the name at its end is the body's, not the first line's.
        {"SECURE_EMPLOYEES", 130, "BEGIN", "END secure_employees;"},
        {"SECURE_DML", 118, "PROCEDURE /* Maß */ HR.secure_dml", nullptr},
    };
    for (const auto& c : cases) {
        const int before = windowCount();
        DoubleClickErrorOf(schema, c.name, c.type);
        ASSERT_EQ(windowCount(), before + 1) << c.name << qPrintable(boxes->texts().join(u'\n'));
        const QStringList text = lines();
        ASSERT_FALSE(text.isEmpty()) << c.name;
        EXPECT_EQ(text.first(), QString::fromUtf8(c.first)) << qPrintable(text.join(u'\n'));
        // A null means that the last line is not checked for this case.
        if (c.last != nullptr) {
            EXPECT_EQ(text.last(), QString::fromUtf8(c.last)) << qPrintable(text.join(u'\n'));
        }
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The source of the unit an error line opens comes from the connection's worker: while the
// server holds the read the window answers and shows that it is busy, Escape breaks the read,
// the box says so and no editor opens; undelayed, the unit's editor opens.
TEST_F(OracleSourceEditorTest, TheSourceOfAnErrorLinesUnitIsReadOnTheWorkerAndEscapeBreaksIt) {
    ATreeElement* schema = Unit("SYSTEM", "manager", {"Schemas", "HR"});
    ASSERT_NE(schema, nullptr);
    const char* source = "text\\) FROM +sys\\.all_source";
    // Must be in place before the double-click, or the read could finish before there is anything
    // to break.
    FakeOracle::everySession().onPattern(source).blockUntilBreak();
    int waiting = 0;
    // Adds one for each switch on and takes one off for each switch off, so 0 at the end means
    // that the wait cursor was given back.
    WaitCursor::setHandler([&waiting](bool on) { waiting += on ? 1 : -1; });
    // The handler refers to a local variable, and a failed ASSERT leaves the function early; the
    // guard removes the handler on every way out.
    const auto guard = qScopeGuard([] { WaitCursor::setHandler(nullptr); });
    const int before = windowCount();
    GiveErrorLineOf(schema, "SECURE_DML", 118);
    // Escape is meant to break a read in progress, so the test first waits until the server has
    // received it.
    ASSERT_TRUE(WaitFor([source] { return StandInReceived(source, false); }));
    Heartbeat heartbeat;
    // Ten beats while the server holds the read show that the event loop keeps turning; the limit
    // of 50 ms below bounds the longest stretch of work between them.
    ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_TRUE(WaitFor([&waiting] { return waiting > 0; })) << "the wait cursor, once the grace is over";
    // The status bar shows the double-clicked line here, not the busy text.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(frame, &escape);
    ASSERT_TRUE(WaitFor([schema] { return Idle(schema); }));
    EXPECT_TRUE(StandInReceived(source, true)) << "the stand-in saw the break";
    EXPECT_EQ(boxes->texts(), QStringList{"ORA-01013: user requested cancel of current operation"});
    EXPECT_EQ(windowCount(), before);
    EXPECT_EQ(waiting, 0);

    // With the pattern forgotten the same read goes through, which also shows that the connection
    // is still usable after the break.
    FakeOracle::everySession().forgetPattern(source);
    boxes->clear();
    DoubleClickErrorOf(schema, "SECURE_DML", 118);
    ASSERT_EQ(windowCount(), before + 1) << qPrintable(boxes->texts().join(u'\n'));
    // value(0) gives an empty string when there are no lines, so an empty editor fails the check
    // instead of reading past the end.
    EXPECT_TRUE(lines().value(0).contains(QStringLiteral("HR.secure_dml")))
        << qPrintable(lines().join(u'\n'));
}

} // namespace
