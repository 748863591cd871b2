#include "Editor/SqlEditorCommandIds.h"
#include "Editor/TransactionStringIds.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/BrowseWindowFixture.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridStringIds.h"
#include "Grid/OracleHrJobs.h"
#include "Kernel/CursorRun.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "Kernel/MSSQL/AMSSQLCursor.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"
#include "Kernel/Velocis/AVelocisCursor.h"
#include "Shell/AStatusBar.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/CuttableProxy.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <algorithm>

namespace {

namespace C = SqlEditorCommand;
using GridSystems::SystemCase;

// How a table of the test is made empty on each system, from a session of the test's own; what
// opens a transaction in the window where the session commits each statement by itself; a row
// added in the window, the rows another session counts; and the lines of a commit and a
// rollback. Oracle has no table here: the scripted client records the commit and the rollback of
// each session.
struct TransactionCase {
    int dbType;
    int committed;
    int rolledBack;
    std::vector<const char*> reset;
    const char* begin;
    const char* insert;
    const char* count;
};

const TransactionCase transactionCases[] = {
    {DbType::PostgreSQL,
     StringId::PostgreSQLCommitted,
     StringId::PostgreSQLRolledBack,
     {"CREATE TABLE IF NOT EXISTS browse_tx (n integer)", "DELETE FROM browse_tx"},
     "BEGIN",
     "INSERT INTO browse_tx VALUES (1)",
     "SELECT count(*) FROM browse_tx"},
    {DbType::MySql,
     TransactionStringId::MySqlCommitted,
     TransactionStringId::MySqlRolledBack,
     {"CREATE TABLE IF NOT EXISTS korvane_test.browse_tx (n integer) ENGINE = InnoDB",
      "DELETE FROM korvane_test.browse_tx"},
     "START TRANSACTION",
     "INSERT INTO korvane_test.browse_tx VALUES (1)",
     "SELECT count(*) FROM korvane_test.browse_tx"},
    {DbType::Interbase,
     StringId::InterbaseCommitted,
     StringId::InterbaseRolledBack,
     {"EXECUTE BLOCK AS BEGIN IF (NOT EXISTS (SELECT 1 FROM rdb$relations WHERE rdb$relation_name = "
      "'BROWSE_TX')) THEN EXECUTE STATEMENT 'CREATE TABLE browse_tx (n integer)'; END",
      "DELETE FROM browse_tx"},
     "",
     "INSERT INTO browse_tx VALUES (1)",
     "SELECT count(*) FROM browse_tx"},
    {DbType::Velocis,
     StringId::VelocisCommitted,
     StringId::VelocisRolledBack,
     {"CREATE TABLE IF NOT EXISTS browse_tx (n integer)", "DELETE FROM browse_tx"},
     "BEGIN",
     "INSERT INTO browse_tx VALUES (1)",
     "SELECT count(*) FROM browse_tx"},
    {DbType::MSSQL,
     StringId::MSSQLCommitted,
     StringId::MSSQLRolledBack,
     {"CREATE TABLE browse_tx (n int)"},
     "BEGIN TRAN",
     "INSERT INTO browse_tx VALUES (1)",
     "SELECT COUNT(*) FROM browse_tx"},
    {DbType::Oracle, StringId::OracleCommitted, StringId::OracleRolledBack, {}, "", "", ""},
};

const TransactionCase& caseOf(int dbType) {
    return *std::find_if(std::begin(transactionCases), std::end(transactionCases),
                         [dbType](const TransactionCase& row) { return row.dbType == dbType; });
}

// The browse window of each system with a table of the test's own, made empty first.
class BrowseTransactionTest : public BrowseWindowTest {
protected:
    void SetUp() override {
        BrowseWindowTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const char* statement : cases().reset)
            askAnotherSession(QString::fromLatin1(statement), 0);
        // A Firebird transaction does not find a table made after it began: the window's first
        // one began with the window.
        // The commit runs on the grid's worker; F9 waits until it has answered.
        if (GetParam().dbType == DbType::Interbase) {
            ASSERT_TRUE(execute(SqlEditorCommand::Commit));
            ASSERT_TRUE(eventually([this] { return !grid->IsWritingRows(); }));
        }
    }

    const TransactionCase& cases() const { return caseOf(GetParam().dbType); }

    // The first value the statement gives on a session made for the question and ended after it,
    // so that it sees exactly what the server has committed.
    QString askAnotherSession(const QString& statement, int columns = 1) {
        std::unique_ptr<AConnection> other = scope->login(GetParam());
        AConnection* session = other.get();
        QList<QStringList> rows;
        switch (GetParam().dbType) {
        case DbType::PostgreSQL:
            rows = runStatement<APostgreSQLCursor>(session, statement, columns).rows;
            break;
        case DbType::MySql:
            rows = runStatement<AMySqlCursor>(session, statement, columns).rows;
            break;
        case DbType::Interbase:
            rows = runStatement<AInterbaseCursor>(session, statement, columns).rows;
            break;
        case DbType::Velocis:
            rows = runStatement<AVelocisCursor>(session, statement, columns).rows;
            break;
        case DbType::Oracle:
            rows = runStatement<AOracleCursor>(session, statement, columns).rows;
            break;
        case DbType::MSSQL: {
            auto* server = static_cast<AMSSQLConnection*>(session);
            QString text = statement;
            AMSSQLCursor cursor(server, &text, 0, 0);
            QString value(64, u' ');
            if (columns > 0)
                cursor.describeSelect(server, &value);
            if (cursor.execute() == 0 && columns > 0 && cursor.fetch() == 0)
                rows.append({value});
            cursor.close();
            break;
        }
        default:
            break;
        }
        return rows.isEmpty() ? QString() : rows.first().value(0).trimmed();
    }
    QString rowsSeenElsewhere() { return askAnotherSession(QString::fromLatin1(cases().count)); }

    // Types the statement and runs it with F9; the output it wrote.
    QString run(const QString& statement) {
        const qsizetype before = output().size();
        type(statement);
        EXPECT_TRUE(pressF9AndWait()) << qPrintable(statement);
        return output().mid(before);
    }
    QString runCommand(int command) {
        const qsizetype before = output().size();
        EXPECT_TRUE(execute(command));
        // The statement runs on the grid's worker; its line comes with the answer.
        EXPECT_TRUE(eventually([this] { return !grid->IsWritingRows(); }));
        return output().mid(before);
    }
    // The window's own changes, uncommitted: its BEGIN where it needs one, and one row.
    void changeInWindow() {
        if (*cases().begin != 0)
            run(QString::fromLatin1(cases().begin));
        const QString written = run(QString::fromLatin1(cases().insert));
        EXPECT_TRUE(
            written.contains(Strings::fill(Strings::load(GridStringId::RowsChanged), {QStringLiteral("1")})))
            << "the processed line counts the row: " << qPrintable(written);
    }
};

TEST_P(BrowseTransactionTest, CommitAndRollbackChangeWhatAnotherSessionSees) {
    const TransactionCase& system = cases();
    if (system.dbType == DbType::Oracle) {
        // The scripted client: the window's own session, not the tree's, ends its transaction.
        const int gridSession = FakeOracle::sessionCount() - 1;
        ASSERT_GT(gridSession, 0);
        EXPECT_TRUE(runCommand(C::Rollback).contains(Strings::load(system.rolledBack)));
        EXPECT_TRUE(runCommand(C::Commit).contains(Strings::load(system.committed)));
        std::vector<FakeOracle::EventKind> ends;
        for (const FakeOracle::Event& event : FakeOracle::log(gridSession))
            if (event.kind == FakeOracle::EventKind::Commit || event.kind == FakeOracle::EventKind::Rollback)
                ends.push_back(event.kind);
        EXPECT_EQ(ends, (std::vector{FakeOracle::EventKind::Rollback, FakeOracle::EventKind::Commit}));
        for (const FakeOracle::Event& event : FakeOracle::log(0))
            EXPECT_NE(event.kind, FakeOracle::EventKind::Commit) << "the tree's session ends nothing";
        return;
    }
    struct Round {
        int command;
        int line;
        const char* seenAfter;
    } const rounds[] = {{C::Rollback, system.rolledBack, "0"}, {C::Commit, system.committed, "1"}};
    for (const Round& round : rounds) {
        changeInWindow();
        EXPECT_EQ(rowsSeenElsewhere(), QStringLiteral("0"))
            << "uncommitted rows stay in the window's session";
        const QString written = runCommand(round.command);
        EXPECT_EQ(rowsSeenElsewhere(), QString::fromLatin1(round.seenAfter)) << qPrintable(written);
        EXPECT_TRUE(written.contains(Strings::load(round.line))) << qPrintable(written);
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Systems, BrowseTransactionTest, ::testing::ValuesIn(GridSystems::systems),
                         GridSystems::nameOf);

// The systems whose session holds changes until they are ended (after the BEGIN where needed):
// closing the window or leaving the program asks what becomes of them.
class CloseQuestionTest : public BrowseTransactionTest {};

TEST_P(CloseQuestionTest, ClosingTheWindowAsksWhatBecomesOfItsUncommittedChanges) {
    const QString question = Strings::load(TransactionStringId::CommitOnCloseQuestion).section(u'%', 0, 0);
    struct Answer {
        int button;
        bool windowStays;
        const char* seenAfter;
    } const answers[] = {
        {MessageBox::IdCancel, true, "0"}, {MessageBox::IdNo, false, "0"}, {MessageBox::IdYes, false, "1"}};
    for (const Answer& answer : answers) {
        // A window that stayed keeps its changes; a new one makes its own.
        if (window == nullptr) {
            ASSERT_TRUE(execute(CommandId::SqlWindow));
            window = qobject_cast<CBrowseChildFrame*>(activeWindow());
            ASSERT_NE(window, nullptr);
            editor = activeEditor();
            grid = editor->GetGridView();
            changeInWindow();
        } else if (answer.button == MessageBox::IdCancel) {
            changeInWindow();
        }
        // The text typed is not saved; the question about the session follows.
        const int before = boxes->count();
        if (editor->GetDocument()->IsDocumentModified())
            boxes->answer(MessageBox::IdNo);
        boxes->answer(answer.button);
        QPointer<CBrowseChildFrame> closing = window;
        closing->close();
        // Where the server is asked whether a transaction is open, the question follows its
        // answer; the commit or rollback runs on the grid's worker, and the window goes after it.
        ASSERT_TRUE(eventually([&] {
            return boxes->count() > before && boxes->boxes().last().text.startsWith(question);
        })) << qPrintable(boxes->texts().join(u'\n'));
        const MessageBox::Request& asked = boxes->boxes().last();
        EXPECT_TRUE(asked.text.startsWith(question)) << qPrintable(asked.text);
        EXPECT_EQ(asked.buttons, MessageBox::Buttons::YesNoCancel);
        const auto gone = [&closing] { return closing.isNull() || !closing->isVisible(); };
        if (answer.windowStays)
            EXPECT_FALSE(gone());
        else
            EXPECT_TRUE(eventually(gone));
        EXPECT_EQ(rowsSeenElsewhere(), QString::fromLatin1(answer.seenAfter));
        if (answer.button == MessageBox::IdCancel) {
            QMessageBox shown(QMessageBox::Question, asked.caption, asked.text,
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, frame);
            shown.show();
            QTest::qWait(50);
            grabToPng(&shown, QStringLiteral("commit-on-close-question"));
            shown.hide();
        } else {
            window = nullptr;
        }
    }
    // Nothing uncommitted left: the window closes without a question.
    ASSERT_TRUE(execute(CommandId::SqlWindow));
    QPointer<CBrowseChildFrame> quiet = qobject_cast<CBrowseChildFrame*>(activeWindow());
    ASSERT_NE(quiet, nullptr);
    const int before = boxes->count();
    quiet->close();
    EXPECT_TRUE(eventually([&quiet] { return quiet.isNull() || !quiet->isVisible(); }));
    EXPECT_EQ(boxes->count(), before);
}

TEST_P(CloseQuestionTest, LeavingTheProgramAsksTooAndCancelKeepsItRunning) {
    // The project's own question is not the one looked at here.
    frame->GetWorkBar()->SetProjectSaved(1);
    changeInWindow();
    const QString question = Strings::load(TransactionStringId::CommitOnCloseQuestion).section(u'%', 0, 0);
    const auto asked = [&] {
        return !boxes->boxes().empty() && boxes->boxes().back().text.startsWith(question);
    };
    if (editor->GetDocument()->IsDocumentModified())
        boxes->answer(MessageBox::IdNo);
    boxes->answer(MessageBox::IdCancel);
    frame->close();
    ASSERT_TRUE(eventually(asked));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(rowsSeenElsewhere(), QStringLiteral("0"));
    // Yes: the program ends once the commit has been answered.
    const int before = boxes->count();
    if (editor->GetDocument()->IsDocumentModified())
        boxes->answer(MessageBox::IdNo);
    boxes->answer(MessageBox::IdYes);
    frame->close();
    ASSERT_TRUE(eventually([&] { return boxes->count() > before && asked(); }));
    EXPECT_TRUE(eventually([this] { return !frame->isVisible(); }));
    EXPECT_EQ(rowsSeenElsewhere(), QStringLiteral("1"));
}

// The exit goes on once the window's commit has been answered without asking again what was
// answered before it: the project, the window's file.
TEST_P(CloseQuestionTest, LeavingTheProgramAsksEachQuestionOnceThoughTheCommitIsAnsweredLater) {
    frame->GetWorkBar()->SetProjectSaved(0);
    changeInWindow();
    const QString project = Strings::load(StringId::ProjectNotSaved).section(u'%', 0, 0);
    const QString commit = Strings::load(TransactionStringId::CommitOnCloseQuestion).section(u'%', 0, 0);
    const auto askedTimes = [this](const QString& question) {
        const QStringList texts = boxes->texts();
        return std::count_if(texts.cbegin(), texts.cend(),
                             [&question](const QString& text) { return text.startsWith(question); });
    };
    const bool modified = editor->GetDocument()->IsDocumentModified();
    boxes->answer(MessageBox::IdNo);
    if (modified)
        boxes->answer(MessageBox::IdNo);
    boxes->answer(MessageBox::IdYes);
    frame->close();
    EXPECT_TRUE(eventually([this] { return !frame->isVisible(); })) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(rowsSeenElsewhere(), QStringLiteral("1"));
    EXPECT_EQ(askedTimes(project), 1) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(askedTimes(commit), 1) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(boxes->count(), modified ? 3 : 2) << qPrintable(boxes->texts().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Systems, CloseQuestionTest,
                         ::testing::Values(GridSystems::systems[0], GridSystems::systems[1],
                                           GridSystems::systems[2], GridSystems::systems[3],
                                           GridSystems::systems[4]),
                         GridSystems::nameOf);

// PostgreSQL and MS SQL Server say whether a transaction is open: without one nothing is sent
// that the server would refuse, and the window says so; a BEGIN typed in the window lasts across
// the window's later statements until Commit or Rollback ends it.
class ServerStateTransactionTest : public BrowseTransactionTest {};

TEST_P(ServerStateTransactionTest, WithoutBeginNothingIsOpenAndAUsersBeginLastsAcrossStatements) {
    const bool postgreSQL = GetParam().dbType == DbType::PostgreSQL;
    run(QString::fromLatin1(cases().insert));
    const QString idle = runCommand(C::Rollback);
    EXPECT_TRUE(postgreSQL ? idle.contains(QLatin1String("no transaction in progress"))
                           : idle.contains(Strings::load(TransactionStringId::NothingToRollBack)))
        << qPrintable(idle);
    EXPECT_FALSE(idle.contains(Strings::load(cases().rolledBack))) << "nothing was rolled back";
    EXPECT_EQ(rowsSeenElsewhere(), QStringLiteral("1")) << "the row was committed when it was sent";
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));

    run(QString::fromLatin1(cases().begin));
    run(QString::fromLatin1(cases().insert));
    // A query of the window's own runs inside the user's transaction and leaves it open.
    run(QString::fromLatin1(cases().count));
    EXPECT_EQ(grid->GetGrid()->GetItemText(1, 1).trimmed(), u"2");
    run(QString::fromLatin1(cases().insert));
    EXPECT_EQ(rowsSeenElsewhere(), QStringLiteral("1"));
    EXPECT_TRUE(runCommand(C::Rollback).contains(Strings::load(cases().rolledBack)));
    EXPECT_EQ(rowsSeenElsewhere(), QStringLiteral("1")) << "both rows of the transaction went";
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(Systems, ServerStateTransactionTest,
                         ::testing::Values(GridSystems::systems[0], GridSystems::systems[4]),
                         GridSystems::nameOf);

// A window whose session the server closed (a restart, a kill) logs in again. Where the client
// sees the closed socket (PostgreSQL, MySQL, MS SQL Server), that happens before the next
// statement goes, which then runs on the new session; Firebird finds out when the statement
// fails, logs in again at once and says that it did not send the statement again. A statement
// that was running when its session went is never sent again either.
struct LostSessionCase {
    int dbType;
    const char* ownId;
    const char* kill;
    // How many sessions of that id another session still sees; null where the kill has closed
    // the session by the time it answers.
    const char* alive;
    bool seenBeforeTheStatement;
    // A statement that adds a row slowly, so that its session can be killed while it runs.
    const char* slowInsert;
};

const LostSessionCase lostSessionCases[] = {
    {DbType::PostgreSQL, "SELECT pg_backend_pid() AS p", "SELECT pg_terminate_backend(%1)",
     "SELECT count(*) FROM pg_stat_activity WHERE pid = %1", true,
     "INSERT INTO browse_tx SELECT 1 FROM pg_sleep(30)"},
    {DbType::MySql, "SELECT CONNECTION_ID() AS p", "KILL %1",
     "SELECT count(*) FROM information_schema.processlist WHERE id = %1", true,
     "INSERT INTO korvane_test.browse_tx SELECT SLEEP(30)"},
    {DbType::Interbase, "SELECT CURRENT_CONNECTION AS p FROM rdb$database",
     "DELETE FROM mon$attachments WHERE mon$attachment_id = %1",
     "SELECT count(*) FROM mon$attachments WHERE mon$attachment_id = %1", false, nullptr},
    {DbType::MSSQL, "SELECT @@SPID", "KILL %1", nullptr, true, nullptr},
};

class LostSessionTest : public BrowseTransactionTest {
protected:
    const LostSessionCase& lost() const {
        return *std::find_if(std::begin(lostSessionCases), std::end(lostSessionCases),
                             [](const LostSessionCase& row) { return row.dbType == GetParam().dbType; });
    }
    // Kills the session of that id from another one and waits until the server has let it go.
    void kill(const QString& id) {
        askAnotherSession(QString::fromLatin1(lost().kill).arg(id),
                          lost().dbType == DbType::PostgreSQL ? 1 : 0);
        if (lost().alive == nullptr)
            return;
        const QString alive = QString::fromLatin1(lost().alive).arg(id);
        QElapsedTimer clock;
        clock.start();
        while (askAnotherSession(alive) != u"0" && clock.elapsed() < 20000)
            QTest::qWait(20);
        ASSERT_EQ(askAnotherSession(alive), u"0") << "the killed session is still there";
    }
    QString ownId() {
        run(QString::fromLatin1(lost().ownId));
        return grid->GetGrid()->GetItemText(1, 1).trimmed();
    }
};

TEST_P(LostSessionTest, AClosedSessionIsLoggedInAgainOnceAndSaysSo) {
    const QString reopened = Strings::load(GridStringId::SessionReopened);
    const QString lostDuringRun = Strings::load(GridStringId::SessionLostDuringRun);
    const QString first = ownId();
    ASSERT_FALSE(first.isEmpty()) << qPrintable(output());
    kill(first);
    const QString written = run(QString::fromLatin1(lost().ownId));
    if (lost().seenBeforeTheStatement) {
        EXPECT_TRUE(written.contains(reopened)) << qPrintable(written);
        EXPECT_FALSE(written.contains(lostDuringRun)) << qPrintable(written);
    } else {
        EXPECT_TRUE(written.contains(lostDuringRun)) << qPrintable(written);
        run(QString::fromLatin1(lost().ownId));
    }
    const QString second = grid->GetGrid()->GetItemText(1, 1).trimmed();
    EXPECT_FALSE(second.isEmpty()) << qPrintable(output());
    EXPECT_NE(second, first) << "a new session";
    const QString after = run(QString::fromLatin1(lost().ownId));
    EXPECT_FALSE(after.contains(reopened) || after.contains(lostDuringRun)) << "once: " << qPrintable(after);
}

TEST_P(LostSessionTest, AStatementWhoseSessionWentWhileItRanIsNotSentAgain) {
    if (lost().slowInsert == nullptr)
        GTEST_SKIP() << "no slow statement on this server";
    const QString first = ownId();
    ASSERT_FALSE(first.isEmpty()) << qPrintable(output());
    const qsizetype before = output().size();
    type(QString::fromLatin1(lost().slowInsert));
    QSignalSpy finished(grid, &CMyGridView::runFinished);
    QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    // Killed once the server runs it.
    const QString running =
        GetParam().dbType == DbType::PostgreSQL
            ? QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = %1 AND "
                             "state = 'active'")
            : QStringLiteral("SELECT count(*) FROM information_schema.processlist WHERE id = "
                             "%1 AND info LIKE 'INSERT%'");
    QElapsedTimer clock;
    clock.start();
    while (askAnotherSession(running.arg(first)) != u"1" && clock.elapsed() < 20000)
        QTest::qWait(20);
    kill(first);
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(20000));
    const QString written = output().mid(before);
    EXPECT_TRUE(written.contains(Strings::load(GridStringId::SessionLostDuringRun))) << qPrintable(written);
    EXPECT_EQ(rowsSeenElsewhere(), u"0") << "the insert was not sent again";
    const QString next = ownId();
    EXPECT_FALSE(next.isEmpty()) << qPrintable(output());
    EXPECT_NE(next, first);
    EXPECT_EQ(rowsSeenElsewhere(), u"0");
}

INSTANTIATE_TEST_SUITE_P(Systems, LostSessionTest,
                         ::testing::Values(GridSystems::systems[0], GridSystems::systems[1],
                                           GridSystems::systems[2], GridSystems::systems[4]),
                         GridSystems::nameOf);

// PostgreSQL: an error keeps the server's lines, so the caret points under the fault, and the
// processed line waits for the end of the statement.
class PostgreSQLLinesTest : public BrowseTransactionTest {};

TEST_P(PostgreSQLLinesTest, ErrorLinesStayAsTheServerWroteThemAndProcessedComesAtTheEnd) {
    const QString written = run(QStringLiteral("SELECT nope FROM browse_tx"));
    const QStringList lines = written.split(u'\n');
    const auto statementLine = std::find_if(lines.begin(), lines.end(),
                                            [](const QString& line) { return line.startsWith(u"LINE 1: "); });
    ASSERT_NE(statementLine, lines.end()) << qPrintable(written);
    ASSERT_NE(statementLine + 1, lines.end());
    EXPECT_EQ((statementLine + 1)->indexOf(u'^'), statementLine->indexOf(QLatin1String("nope")))
        << qPrintable(written);

    // The statement waits on the server for an advisory lock that a session of the test's own
    // holds, until that session ends: it runs for as long as the test wants, however slow the
    // machine is.
    const QString processed = Strings::load(GridStringId::PostgreSQLStatementProcessed);
    std::unique_ptr<AConnection> holder = scope->login(GetParam());
    const CursorRun held = runStatement<APostgreSQLCursor>(
        holder.get(), QStringLiteral("SELECT pg_try_advisory_lock(37403)"), 1);
    ASSERT_EQ(held.rows.value(0).value(0).trimmed(), u"t");
    const qsizetype before = output().size();
    type(QStringLiteral("SELECT pg_advisory_xact_lock(37403)::text AS s"));
    QSignalSpy finished(grid, &CMyGridView::runFinished);
    QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    const QString waiting = QStringLiteral(
        "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND objid = 37403 AND NOT granted");
    QElapsedTimer clock;
    clock.start();
    while (askAnotherSession(waiting) != u"1" && clock.elapsed() < 20000)
        QTest::qWait(20);
    ASSERT_EQ(askAnotherSession(waiting), u"1") << "the statement reached the server";
    EXPECT_FALSE(output().mid(before).contains(processed)) << "the statement still runs";
    holder.reset();
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(20000));
    EXPECT_TRUE(output().mid(before).contains(processed));
    QTest::qWait(50);
    grabToPng(frame, QStringLiteral("postgresql-error-lines"));
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, PostgreSQLLinesTest, ::testing::Values(GridSystems::systems[0]),
                         GridSystems::nameOf);

// Oracle, on the scripted client, which counts what an UPDATE changed and records how each
// session ends its transaction: the window's UPDATE says how many rows it changed, and closing
// the window asks; Yes commits on the window's own session.
class OracleCloseQuestionTest : public BrowseTransactionTest {};

TEST_P(OracleCloseQuestionTest, AnUpdateCountsItsRowsAndClosingCommitsThemOnYes) {
    FakeOracle::everySession().on("UPDATE emp SET sal = sal + 1").rowsProcessed(3);
    const int gridSession = FakeOracle::sessionCount() - 1;
    const QString written = run(QStringLiteral("UPDATE emp SET sal = sal + 1"));
    EXPECT_TRUE(written.contains(Strings::load(GridStringId::OracleStatementProcessed)))
        << qPrintable(written);
    EXPECT_TRUE(
        written.contains(Strings::fill(Strings::load(GridStringId::RowsChanged), {QStringLiteral("3")})))
        << qPrintable(written);
    if (editor->GetDocument()->IsDocumentModified())
        boxes->answer(MessageBox::IdNo);
    boxes->answer(MessageBox::IdYes);
    QPointer<CBrowseChildFrame> closing = window;
    closing->close();
    // The window goes once the commit has been answered on the grid's worker.
    EXPECT_TRUE(eventually([&closing] { return closing.isNull() || !closing->isVisible(); }));
    ASSERT_FALSE(boxes->boxes().isEmpty());
    EXPECT_EQ(boxes->boxes().last().buttons, MessageBox::Buttons::YesNoCancel);
    window = nullptr;
    std::vector<FakeOracle::EventKind> ends;
    for (const FakeOracle::Event& event : FakeOracle::log(gridSession))
        if (event.kind == FakeOracle::EventKind::Commit || event.kind == FakeOracle::EventKind::Rollback)
            ends.push_back(event.kind);
    EXPECT_EQ(ends, std::vector{FakeOracle::EventKind::Commit});
}

INSTANTIATE_TEST_SUITE_P(Oracle, OracleCloseQuestionTest, ::testing::Values(GridSystems::systems[5]),
                         GridSystems::nameOf);

// Oracle on the stand-in's dictionary, whose HR tables hold rows: the window's UPDATE changes a
// row in the window's own session, and another session sees it only once the window's Commit
// wrote it; after Rollback it sees the row as it was.
class OracleHeldRowsTransactionTest : public BrowseTransactionTest {
protected:
    void SetUp() override {
        BrowseTransactionTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        ASSERT_NO_FATAL_FAILURE(OpenHrJobsToTheWindowsUser());
    }
};

TEST_P(OracleHeldRowsTransactionTest, CommitWritesTheWindowsUpdateForAnotherSessionAndRollbackTakesItBack) {
    const QString maximum = QStringLiteral("SELECT max_salary FROM hr.jobs WHERE job_id = 'IT_PROG'");
    struct Round {
        int command;
        int line;
        const char* seenAfter;
    } const rounds[] = {{C::Rollback, StringId::OracleRolledBack, "10000"},
                        {C::Commit, StringId::OracleCommitted, "12000"}};
    for (const Round& round : rounds) {
        const QString written =
            run(QStringLiteral("UPDATE hr.jobs SET max_salary = 12000 WHERE job_id = 'IT_PROG'"));
        EXPECT_TRUE(
            written.contains(Strings::fill(Strings::load(GridStringId::RowsChanged), {QStringLiteral("1")})))
            << qPrintable(written);
        EXPECT_EQ(askAnotherSession(maximum), QStringLiteral("10000")) << "the change is the window's own";
        const QString ended = runCommand(round.command);
        EXPECT_TRUE(ended.contains(Strings::load(round.line))) << qPrintable(ended);
        EXPECT_EQ(askAnotherSession(maximum), QString::fromLatin1(round.seenAfter)) << qPrintable(ended);
    }
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// A cell edited in the result grid is written by its row id in the window's session; Commit
// makes the row another session reads.
TEST_P(OracleHeldRowsTransactionTest, AnEditedCellIsReadByAnotherSessionAfterCommit) {
    const int gridSession = FakeOracle::sessionCount() - 1;
    run(QStringLiteral("SELECT job_id, job_title FROM hr.jobs ORDER BY job_id"));
    ABrowseGridCtrl* cells = grid->GetGrid();
    ASSERT_TRUE(eventually([cells] { return cells->GetRowCount() > 3; })) << qPrintable(output());
    ASSERT_TRUE(cells->IsEditable()) << qPrintable(output());
    ASSERT_EQ(cells->GetItemText(3, 2), QStringLiteral("Programmer"));
    ASSERT_NO_FATAL_FAILURE(editCell(cells, 2, QStringLiteral("Developer"), 2));
    const QString title = QStringLiteral("SELECT job_title FROM hr.jobs WHERE job_id = 'IT_PROG'");
    ASSERT_TRUE(eventually([&] { return output().contains(QStringLiteral("Developer")); }))
        << qPrintable(output());
    const std::vector<std::string> sent = FakeOracle::executed(gridSession);
    EXPECT_NE(
        std::find(sent.begin(), sent.end(), R"(UPDATE "HR"."JOBS" SET "JOB_TITLE" = :1 WHERE ROWID = :2)"),
        sent.end());
    EXPECT_EQ(askAnotherSession(title), QStringLiteral("Programmer")) << qPrintable(output());
    const QString ended = runCommand(C::Commit);
    EXPECT_TRUE(ended.contains(Strings::load(StringId::OracleCommitted))) << qPrintable(ended);
    EXPECT_EQ(askAnotherSession(title), QStringLiteral("Developer")) << qPrintable(output());
}

// A DATE cell edited in the result grid goes in as the date its text reads in the session's date
// format: after Commit another session finds the row where its date sorts it. A text that reads as
// no date is refused with the server's text, and the cell keeps its date.
TEST_P(OracleHeldRowsTransactionTest, AnEditedDateCellIsStoredAsTheDateItReads) {
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.dba_tab_privs (grantee, owner, table_name, grantor, privilege, type) VALUES "
        "('SCOTT', 'HR', 'EMPLOYEES', 'HR', 'SELECT', 'TABLE'), ('SCOTT', 'HR', 'EMPLOYEES', 'HR', 'UPDATE', "
        "'TABLE')",
        &error))
        << error;
    run(QStringLiteral("SELECT employee_id, hire_date FROM hr.employees ORDER BY employee_id"));
    ABrowseGridCtrl* cells = grid->GetGrid();
    ASSERT_TRUE(eventually([cells] { return cells->GetRowCount() > 5; })) << qPrintable(output());
    ASSERT_TRUE(cells->IsEditable()) << qPrintable(output());
    ASSERT_EQ(cells->GetItemText(3, 2), QStringLiteral("13-JAN-01"));
    ASSERT_NO_FATAL_FAILURE(editCell(cells, 2, QStringLiteral("31-FEB-08"), 2));
    ASSERT_TRUE(eventually([this] { return output().contains(QStringLiteral("ORA-01839")); }))
        << qPrintable(output());
    ASSERT_TRUE(eventually([this] { return !grid->IsWritingRows(); }));
    EXPECT_EQ(cells->GetItemText(3, 2), QStringLiteral("13-JAN-01"));
    ASSERT_NO_FATAL_FAILURE(editCell(cells, 2, QStringLiteral("01-JAN-08"), 2));
    ASSERT_TRUE(eventually([this] { return output().contains(QStringLiteral("'01-JAN-08'")); }))
        << qPrintable(output());
    const QString latest = QStringLiteral("SELECT employee_id FROM hr.employees ORDER BY hire_date DESC");
    EXPECT_EQ(askAnotherSession(latest), QStringLiteral("104")) << "hired 21-MAY-07, the latest";
    const QString ended = runCommand(C::Commit);
    EXPECT_TRUE(ended.contains(Strings::load(StringId::OracleCommitted))) << qPrintable(ended);
    EXPECT_EQ(askAnotherSession(latest), QStringLiteral("102")) << qPrintable(output());
    EXPECT_EQ(askAnotherSession(QStringLiteral(
                  "SELECT employee_id FROM hr.employees WHERE hire_date > '01-JUN-07' ORDER BY employee_id")),
              QStringLiteral("102"));
    EXPECT_EQ(
        askAnotherSession(QStringLiteral(
            "SELECT TO_CHAR(hire_date, 'YYYY-MM-DD HH24:MI:SS') FROM hr.employees WHERE employee_id = 102")),
        QStringLiteral("2008-01-01 00:00:00"));
}

// A sequence's NEXTVAL run in the window shows the number the sequence gives, and moves its
// LAST_NUMBER for another session; a row read FOR UPDATE is shown, changed and committed.
TEST_P(OracleHeldRowsTransactionTest, TheWindowTakesASequencesNumbersAndChangesTheRowsItReadForUpdate) {
    std::string error;
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.dba_tab_privs (grantee, owner, table_name, grantor, privilege, type) VALUES "
        "('SCOTT', 'HR', 'EMPLOYEES_SEQ', 'HR', 'SELECT', 'SEQUENCE')",
        &error))
        << error;
    const QString lastNumber =
        QStringLiteral("SELECT last_number FROM all_sequences WHERE sequence_name = 'EMPLOYEES_SEQ'");
    ABrowseGridCtrl* cells = grid->GetGrid();
    for (const char* number : {"207", "208"}) {
        run(QStringLiteral("SELECT hr.employees_seq.NEXTVAL FROM dual"));
        ASSERT_TRUE(eventually([cells] { return cells->GetRowCount() > 1; })) << qPrintable(output());
        EXPECT_EQ(cells->GetItemText(1, 1), QString::fromLatin1(number)) << qPrintable(output());
        EXPECT_EQ(askAnotherSession(lastNumber), QString::number(QString::fromLatin1(number).toInt() + 1));
    }
    grabToPng(frame, QStringLiteral("oracle-sequence-nextval"));
    run(QStringLiteral("SELECT job_title FROM hr.jobs WHERE job_id = 'IT_PROG' FOR UPDATE NOWAIT"));
    ASSERT_TRUE(eventually([cells] { return cells->GetRowCount() > 1; })) << qPrintable(output());
    EXPECT_EQ(cells->GetItemText(1, 1), QStringLiteral("Programmer")) << qPrintable(output());
    run(QStringLiteral("UPDATE hr.jobs SET max_salary = 12000 WHERE job_id = 'IT_PROG'"));
    EXPECT_TRUE(runCommand(C::Commit).contains(Strings::load(StringId::OracleCommitted)));
    EXPECT_EQ(askAnotherSession(QStringLiteral("SELECT max_salary FROM hr.jobs WHERE job_id = 'IT_PROG'")),
              QStringLiteral("12000"));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// Another session's open change holds the row: the window's UPDATE of it waits at the server
// while the window goes on answering, and Escape breaks it there with the server's text. Once the
// other session has ended, the same UPDATE goes through.
TEST_P(OracleHeldRowsTransactionTest, AnUpdateOfARowAnotherSessionHoldsWaitsAndEscapeBreaksIt) {
    AOracleConnection holder;
    ASSERT_EQ(holder.connect(QStringLiteral("HR"), QStringLiteral("hr"), QStringLiteral("ORCL")), 0);
    const int holderSession = FakeOracle::sessionCount() - 1;
    QString held = QStringLiteral("UPDATE jobs SET max_salary = 11000 WHERE job_id = 'IT_PROG'");
    AOracleCursor holding(&holder, &held, 0);
    ASSERT_EQ(holding.execute(), 0);
    holding.close();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    const QString update = QStringLiteral("UPDATE hr.jobs SET max_salary = 12000 WHERE job_id = 'IT_PROG'");
    type(update);
    QSignalSpy finished(grid, &CMyGridView::runFinished);
    editor->setFocus();
    const qsizetype before = output().size();
    QTest::keyClick(editor->GetArea(), Qt::Key_F9);
    // The statement waits for the holder's transaction, as the server's lock list shows it.
    const QString waits = QStringLiteral("SELECT COUNT(*) FROM v$session WHERE blocking_session = %1")
                              .arg(FakeOracle::sidOfSession(holderSession));
    AOracleConnection dba;
    ASSERT_EQ(dba.connect(QStringLiteral("SYSTEM"), QStringLiteral("manager"), QStringLiteral("ORCL")), 0);
    ASSERT_TRUE(eventually([&] {
        return runStatement<AOracleCursor>(&dba, waits, 1).rows.value(0).value(0) == QStringLiteral("1");
    }));
    // The window answers meanwhile: its Cancel is there to press.
    EXPECT_TRUE(eventually([this] { return button(C::BrowseBreak)->isEnabled(); }));
    EXPECT_TRUE(finished.isEmpty());
    grabToPng(frame, QStringLiteral("sql-window-waits-for-row"));
    QTest::keyClick(editor->GetArea(), Qt::Key_Escape);
    ASSERT_TRUE(!finished.isEmpty() || finished.wait(10000)) << qPrintable(output());
    EXPECT_TRUE(output().mid(before).contains(
        QStringLiteral("ORA-01013: user requested cancel of current operation")))
        << qPrintable(output().mid(before));
    EXPECT_EQ(runStatement<AOracleCursor>(&dba, waits, 1).rows.value(0).value(0), QStringLiteral("0"));
    holder.disconnect();
    const QString written = run(update);
    EXPECT_TRUE(
        written.contains(Strings::fill(Strings::load(GridStringId::RowsChanged), {QStringLiteral("1")})))
        << qPrintable(written);
    runCommand(C::Commit);
    EXPECT_EQ(askAnotherSession(QStringLiteral("SELECT max_salary FROM hr.jobs WHERE job_id = 'IT_PROG'")),
              QStringLiteral("12000"));
}

INSTANTIATE_TEST_SUITE_P(Oracle, OracleHeldRowsTransactionTest, ::testing::Values(GridSystems::systems[5]),
                         GridSystems::nameOf);

} // namespace

// The close of a window whose session holds changes, while the server takes its time: the
// window keeps answering and stays until the server has answered, and the server's refusal
// keeps it open.
class CloseWaitsForServerTest : public BrowseTransactionTest {
protected:
    // Closes the window as the user does; the save question gets No, the close's question the
    // answer given.
    QPointer<CBrowseChildFrame> closeAnswering(int answer) {
        if (editor->GetDocument()->IsDocumentModified())
            boxes->answer(MessageBox::IdNo);
        boxes->answer(answer);
        QPointer<CBrowseChildFrame> closing = window;
        closing->close();
        return closing;
    }
    // A new SQL window (Ctrl+M) on a connection node of the session's login.
    void openWindowOn(AConnection* connection) {
        ScriptedNode* root = tree->add(QStringLiteral("relayed"));
        root->SetType(ConnectionKinds::ofDbType(GetParam().dbType)->rootElement);
        QString user = QStringLiteral("tester");
        root->SetConnection(connection, &user, nullptr, nullptr, nullptr, nullptr);
        tree->select({root});
        ASSERT_TRUE(execute(CommandId::SqlWindow));
        window = qobject_cast<CBrowseChildFrame*>(activeWindow());
        ASSERT_NE(window, nullptr);
        editor = activeEditor();
        grid = loggedOnGrid(editor);
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(grid->GetConnection(), nullptr) << qPrintable(output());
    }
    // The main frame's status bar text.
    QString statusText() const { return frame->GetStatusBar()->GetPaneText(); }
    static bool waitNamed(const QString& text) {
        return text.startsWith(QStringLiteral("Waiting for the server: "));
    }
    static bool gone(const QPointer<CBrowseChildFrame>& closing) {
        return closing.isNull() || !closing->isVisible();
    }
    QString closeQuestion() const {
        return Strings::load(TransactionStringId::CommitOnCloseQuestion).section(u'%', 0, 0);
    }
    qsizetype questionsAsked() const {
        return std::count_if(
            boxes->boxes().begin(), boxes->boxes().end(),
            [this](const MessageBox::Request& box) { return box.text.startsWith(closeQuestion()); });
    }
};

// PostgreSQL with a check the server makes only at COMMIT (a deferred constraint trigger): it
// waits for a lock a session of the test holds, and refuses the row 2, so that the window's
// commit is held at the server, or fails there.
class PostgreSQLCloseWaitsTest : public CloseWaitsForServerTest {
protected:
    void SetUp() override {
        CloseWaitsForServerTest::SetUp();
        if (HasFatalFailure() || IsSkipped())
            return;
        for (const char* statement :
             {"CREATE TABLE IF NOT EXISTS close_held (n integer)",
              "CREATE OR REPLACE FUNCTION close_held_check() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.n = 2 THEN RAISE EXCEPTION 'row % refused at commit', NEW.n; END IF; "
              "PERFORM pg_advisory_xact_lock(37404); RETURN NULL; END $$",
              "DROP TRIGGER IF EXISTS close_held_check ON close_held",
              "CREATE CONSTRAINT TRIGGER close_held_check AFTER INSERT ON close_held DEFERRABLE INITIALLY "
              "DEFERRED FOR EACH ROW EXECUTE FUNCTION close_held_check()",
              "DELETE FROM close_held"})
            askAnotherSession(QString::fromLatin1(statement), 0);
    }
    QString committedRows() { return askAnotherSession(QStringLiteral("SELECT count(*) FROM close_held")); }
    bool commitWaitsAtServer() {
        return askAnotherSession(
                   QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE query = 'COMMIT' "
                                  "AND wait_event_type = 'Lock'")) == u"1";
    }
};

TEST_P(PostgreSQLCloseWaitsTest, TheWindowAnswersWhileItsCommitWaitsAndStaysWhenTheServerRefusesIt) {
    struct Round {
        const char* name;
        int answer;
        int row;
        bool held;
        bool escape;
        bool windowGoes;
        const char* committedAfter;
        QString line;
    } const rounds[] = {
        {"a commit the server refuses", MessageBox::IdYes, 2, false, false, false, "0",
         QStringLiteral("row 2 refused at commit")},
        {"a held commit broken by Escape", MessageBox::IdYes, 1, true, true, false, "0",
         QStringLiteral("canceling statement due to user request")},
        {"a rollback", MessageBox::IdNo, 1, false, false, true, "0",
         Strings::load(StringId::PostgreSQLRolledBack)},
        {"a held commit", MessageBox::IdYes, 1, true, false, true, "1",
         Strings::load(StringId::PostgreSQLCommitted)},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        if (window == nullptr)
            openWindowOn(login.get());
        run(QStringLiteral("BEGIN"));
        run(QStringLiteral("INSERT INTO close_held VALUES (%1)").arg(round.row));
        std::unique_ptr<AConnection> holder;
        if (round.held) {
            holder = scope->login(GetParam());
            ASSERT_EQ(runStatement<APostgreSQLCursor>(holder.get(),
                                                      QStringLiteral("SELECT pg_advisory_lock(37404)"), 1)
                          .rows.size(),
                      1);
        }
        const qsizetype before = output().size();
        Heartbeat heartbeat;
        QPointer<CBrowseChildFrame> closing = closeAnswering(round.answer);
        if (round.held) {
            ASSERT_TRUE(eventually([this] { return commitWaitsAtServer(); })) << qPrintable(output());
            ASSERT_TRUE(eventually([&heartbeat] { return heartbeat.Beats() >= 5; }));
            EXPECT_FALSE(gone(closing)) << "the window stays while its commit waits";
            EXPECT_TRUE(grid->IsWritingRows());
            EXPECT_EQ(grid->GetGrid()->cursor().shape(), Qt::BusyCursor) << "the window shows that it waits";
            EXPECT_TRUE(waitNamed(statusText())) << qPrintable(statusText());
            if (!round.escape) {
                grabToPng(frame, QStringLiteral("close-waits-for-commit"));
                heartbeat.Skip();
            }
            EXPECT_EQ(committedRows(), u"0");
            // A close given again meanwhile is no second close: the question is not asked again.
            const qsizetype questions = questionsAsked();
            closing->close();
            EXPECT_EQ(questionsAsked(), questions);
            EXPECT_FALSE(gone(closing));
            if (round.escape)
                QTest::keyClick(editor->GetArea(), Qt::Key_Escape);
            else
                holder.reset();
        }
        if (round.windowGoes)
            ASSERT_TRUE(eventually([&closing] { return gone(closing); })) << qPrintable(output());
        else
            ASSERT_TRUE(eventually([this] { return !grid->IsWritingRows(); })) << qPrintable(output());
        EXPECT_TRUE(output().mid(before).contains(round.line)) << qPrintable(output().mid(before));
        EXPECT_EQ(gone(closing), round.windowGoes);
        EXPECT_EQ(statusText(), Strings::load(StringId::Ready)) << "the wait has ended, refused or not";
        if (round.held)
            EXPECT_GT(heartbeat.Beats(), 0);
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        EXPECT_EQ(committedRows(), QString::fromLatin1(round.committedAfter));
        if (round.windowGoes)
            window = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(PostgreSQL, PostgreSQLCloseWaitsTest, ::testing::Values(GridSystems::systems[0]),
                         GridSystems::nameOf);

// The window's session reaches its server through a relay the test holds, so that the close's
// first statement waits: MS SQL Server's @@TRANCOUNT, asked before the question, or MariaDB's
// COMMIT, whose session knows itself whether a transaction is open.
class RelayedCloseWaitsTest : public CloseWaitsForServerTest {};

TEST_P(RelayedCloseWaitsTest, TheClosesFirstStatementIsAwaitedWithTheWindowOpenAndAnswering) {
    const bool countedByServer = GetParam().dbType == DbType::MSSQL;
    ASSERT_TRUE(scope->settings.has_value());
    ServerSettings relayed = *scope->settings;
    CuttableProxy relay(relayed.host, relayed.port.toInt());
    ASSERT_NE(relay.Port(), 0);
    relayed.port = QString::number(relay.Port());
    std::unique_ptr<AConnection> relayedLogin = GetParam().login(relayed);
    openWindowOn(relayedLogin.get());
    changeInWindow();
    relay.Hold(true);
    const qsizetype questions = questionsAsked();
    Heartbeat heartbeat;
    QPointer<CBrowseChildFrame> closing = closeAnswering(MessageBox::IdYes);
    ASSERT_TRUE(eventually([this] { return grid->IsWritingRows(); }));
    // The statement is held, and the window answers for a couple of hundred milliseconds of beats.
    ASSERT_TRUE(eventually([&heartbeat] { return heartbeat.Beats() >= 20; }));
    EXPECT_FALSE(gone(closing));
    EXPECT_TRUE(grid->IsWritingRows());
    EXPECT_EQ(questionsAsked(), countedByServer ? questions : questions + 1)
        << "a question that needs the server's count waits for it";
    EXPECT_EQ(rowsSeenElsewhere(), u"0");
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_TRUE(waitNamed(statusText())) << qPrintable(statusText());
    relay.Hold(false);
    ASSERT_TRUE(eventually([&closing] { return gone(closing); })) << qPrintable(output());
    EXPECT_EQ(statusText(), Strings::load(StringId::Ready));
    EXPECT_EQ(questionsAsked(), questions + 1) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_TRUE(output().contains(Strings::load(cases().committed))) << qPrintable(output());
    EXPECT_EQ(rowsSeenElsewhere(), u"1");
    window = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Systems, RelayedCloseWaitsTest,
                         ::testing::Values(GridSystems::systems[1], GridSystems::systems[4]),
                         GridSystems::nameOf);

// Oracle on the stand-in, which holds the window's commit: a Commit given before anything has
// run in the window goes to a worker of its own, the window answering meanwhile, and Escape
// breaks it at the server.
class OracleHeldCommitTest : public BrowseTransactionTest {
protected:
    int commitsSent(int session) const {
        const std::vector<FakeOracle::Event> events = FakeOracle::log(session);
        return int(std::count_if(events.begin(), events.end(), [](const FakeOracle::Event& event) {
            return event.kind == FakeOracle::EventKind::Commit;
        }));
    }
};

TEST_P(OracleHeldCommitTest, ACommitBeforeAnyResultRunsOnTheWorkerAndEscapeBreaksIt) {
    const int gridSession = FakeOracle::sessionCount() - 1;
    ASSERT_GT(gridSession, 0);
    ASSERT_EQ(grid->GetResult(), nullptr) << "nothing has run in the window";
    FakeOracle::session(gridSession).onPattern("^commit$").holdUntilReleased();
    struct Round {
        const char* name;
        bool escape;
        QString said;
    } const rounds[] = {{"broken by Escape", true, QStringLiteral("ORA-01013")},
                        {"answered", false, Strings::load(StringId::OracleCommitted)}};
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        const int sent = commitsSent(gridSession);
        const qsizetype before = output().size();
        const int boxesBefore = boxes->count();
        Heartbeat heartbeat;
        ASSERT_TRUE(execute(C::Commit));
        ASSERT_TRUE(eventually([&] { return commitsSent(gridSession) == sent + 1; }));
        // The window beats on while the commit waits.
        ASSERT_TRUE(eventually([&heartbeat] { return heartbeat.Beats() >= 5; }));
        EXPECT_TRUE(grid->IsWritingRows()) << "the commit waits for the server";
        EXPECT_FALSE(output().mid(before).contains(Strings::load(StringId::OracleCommitted)));
        if (round.escape)
            QTest::keyClick(editor->GetArea(), Qt::Key_Escape);
        else
            FakeOracle::releaseHeld();
        ASSERT_TRUE(eventually([this] { return !grid->IsWritingRows(); }));
        const QString said = output().mid(before) + boxes->texts().mid(boxesBefore).join(u'\n');
        EXPECT_TRUE(said.contains(round.said)) << qPrintable(said);
        EXPECT_GT(heartbeat.Beats(), 0);
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Oracle, OracleHeldCommitTest, ::testing::Values(GridSystems::systems[5]),
                         GridSystems::nameOf);
