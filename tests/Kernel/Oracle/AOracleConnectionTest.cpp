#include "Kernel/Oracle/OracleShellHooks.h"
#include "Kernel/TraceCapture.h"
#include "OracleTest.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/Eventually.h"

#include <QDir>
#include <chrono>
#include <future>
#include <thread>

using FakeOracle::EventKind;
using testing::ElementsAre;

namespace {

// Adds nothing to OracleTest: it gives these tests their suite name and is the base of
// ServerOutputTest.
class AOracleConnectionTest : public OracleTest {};

// The server gets "orcl", while GetDatabase returns the text with its blanks as typed. Code that
// compares the two has to trim first.
TEST_F(AOracleConnectionTest, ConnectLogsOnWithTheTrimmedConnectStringAndKeepsTheGivenOne) {
    AOracleConnection connection;
    ASSERT_EQ(connection.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("  orcl ")),
              0);

    EXPECT_EQ(connection.IsOpen(), 1);
    EXPECT_EQ(FakeOracle::logonOf(0).user, "scott");
    EXPECT_EQ(FakeOracle::logonOf(0).password, "tiger");
    EXPECT_EQ(FakeOracle::logonOf(0).connectString, "orcl");
    EXPECT_EQ(*connection.GetDatabase(), QStringLiteral("  orcl "));
    EXPECT_EQ(*connection.GetMainUser(), QStringLiteral("scott"));
    EXPECT_EQ(connection.GetDBType(), 1);
}

// The server receives the empty string, but GetDatabase gives eight blanks, so isEmpty on it does
// not tell that no connect string was given. GetMainDatabase stays empty.
TEST_F(AOracleConnectionTest, AnEmptyConnectStringIsStoredAsEightBlanks) {
    AOracleConnection connection;
    ASSERT_EQ(connection.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QString()), 0);

    EXPECT_EQ(FakeOracle::logonOf(0).connectString, "");
    EXPECT_EQ(*connection.GetDatabase(), QString(8, QLatin1Char(' ')));
    EXPECT_TRUE(connection.GetMainDatabase()->isEmpty());
}

// The refused connect returns -1 and still leaves a mark: GetMainUser now gives the new name,
// while GetUser keeps the one the open session logged on with.
TEST_F(AOracleConnectionTest, ASecondConnectOpensNoSecondSession) {
    auto connection = logOn();

    EXPECT_EQ(connection->connect(QStringLiteral("other"), QStringLiteral("x"), QStringLiteral("db2")), -1);
    EXPECT_EQ(FakeOracle::sessionCount(), 1);
    EXPECT_EQ(*connection->GetUser(), QStringLiteral("scott"));
    EXPECT_EQ(*connection->GetMainUser(), QStringLiteral("other"));
}

// Two cases replace the server's message with a text of the program. Other codes pass it through
// as ORA-, the number, the message and a line feed, as 12154 shows.
TEST_F(AOracleConnectionTest, LogonErrorsGiveTheirTexts) {
    struct Case {
        int code;
        QString expected;
    };
    const Case cases[] = {
        {28000, Strings::load(StringId::OracleAccountLocked)},
        // An expired password is the user's to change: not the locked account's text.
        {28001, Strings::load(StringId::OraclePasswordWrong)},
        {1017, Strings::load(StringId::OraclePasswordWrong)},
        {12154, QStringLiteral("ORA-12154: TNS:could not resolve the connect identifier specified\n")},
    };
    for (const Case& c : cases) {
        // The refusal holds for one logon, so it is set again in each round. The message is the
        // same for all codes, and must not appear where the program has its own text.
        FakeOracle::refuseNextLogon(c.code, "TNS:could not resolve the connect identifier specified");
        AOracleConnection connection;
        // connect returns the Oracle error number itself, and 0 for success.
        EXPECT_EQ(
            connection.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
            c.code);
        EXPECT_EQ(connection.IsOpen(), 0);
        EXPECT_EQ(connection.GetError(), c.expected) << c.code;
        connection.display_error();
        // The one box comes from display_error: connect keeps its error without showing it.
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes().front().text, c.expected);
        EXPECT_EQ(boxes.boxes().front().icon, MessageBox::Icon::Error);
        // Emptied so that the count of 1 holds again for the next case.
        boxes.clear();
    }
}

// A logon can succeed and still leave a text in GetError. The return value and IsOpen tell whether
// it worked, not whether the error is empty.
TEST_F(AOracleConnectionTest, APasswordAboutToExpireLogsOnAndKeepsTheWarning) {
    FakeOracle::warnNextLogon(28002, "the password will expire within 7 days");
    AOracleConnection connection;

    EXPECT_EQ(connection.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
              0);
    EXPECT_EQ(connection.IsOpen(), 1);
    EXPECT_EQ(connection.GetError(), QStringLiteral("ORA-28002: the password will expire within 7 days\n"));
    EXPECT_EQ(boxes.count(), 0);
}

// The first connect is refused and the second succeeds, since the refusal holds for one logon.
// That takes the trace through the failure, the shown error, the success and the logoff.
TEST_F(AOracleConnectionTest, TheTraceNeverHoldsThePassword) {
    TraceCapture trace;
    FakeOracle::refuseNextLogon(1017, "invalid username/password; logon denied");
    AOracleConnection connection;
    connection.connect(QStringLiteral("scott"), QStringLiteral("Secret-4711"), QStringLiteral("orcl"));
    connection.display_error();
    connection.connect(QStringLiteral("scott"), QStringLiteral("Secret-4711"), QStringLiteral("orcl"));
    connection.disconnect();

    // Shows that the trace was recording; without it, an empty trace would pass the password check
    // too.
    EXPECT_TRUE(trace.text().contains(
        QStringLiteral("AOracleConnection::connect -> Connection successfully established")));
    EXPECT_FALSE(trace.text().contains(QStringLiteral("Secret-4711")));
}

// The error has to name the path that was tried, so that the user can see which library is
// missing.
TEST_F(AOracleConnectionTest, AMissingClientLibraryFailsTheLogonWithItsName) {
    const QString missing = QDir::temp().filePath(QStringLiteral("no-such-dir/libclntsh.so"));
    useClientLibrary(missing);
    AOracleConnection connection;

    EXPECT_NE(connection.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
              0);
    EXPECT_EQ(connection.IsOpen(), 0);
    EXPECT_TRUE(connection.GetError().contains(missing)) << qPrintable(connection.GetError());

    // The next logon with the library in place works.
    useClientLibrary(QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    // The same connection object is used again: a library that failed to load must not be
    // remembered as missing.
    EXPECT_EQ(connection.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
              0);
}

// The first disconnect gives 0 and a repeated one -2. The destructor then runs on a closed
// connection and must neither log off again nor show a box.
TEST_F(AOracleConnectionTest, DisconnectLogsOffOnceAndTheDestructorOfAClosedConnectionDoesNothing) {
    auto connection = logOn();
    EXPECT_EQ(connection->disconnect(), 0);
    EXPECT_EQ(connection->disconnect(), -2);
    connection.reset();

    EXPECT_FALSE(FakeOracle::isLoggedOn(0));
    EXPECT_EQ(boxes.count(), 0);
}

// Commit and Rollback return 1 for success and 0 for failure, the other way round from connect.
TEST_F(AOracleConnectionTest, CommitAndRollbackRunTheirStatements) {
    auto connection = logOn();
    EXPECT_EQ(connection->Commit(), 1);
    EXPECT_EQ(connection->Rollback(), 1);
    // Added after the first commit, so that one succeeds and the next one fails.
    FakeOracle::everySession().on("commit").error(1013, "user requested cancel of current operation");
    EXPECT_EQ(connection->Commit(), 0);

    // The session's log holds other events too, so just these two kinds are kept. The failed
    // commit is in the list as well: it did reach the server.
    std::vector<EventKind> kinds;
    for (const auto& event : FakeOracle::log(0))
        if (event.kind == EventKind::Commit || event.kind == EventKind::Rollback)
            kinds.push_back(event.kind);
    EXPECT_THAT(kinds, ElementsAre(EventKind::Commit, EventKind::Rollback, EventKind::Commit));
    EXPECT_EQ(boxes.count(), 0); // the cursor reports with show-errors 0
}

// The clone logs on by itself with the first connection's user, password and connect string. The
// query sent through it must show up in session 1 and leave session 0 untouched.
TEST_F(AOracleConnectionTest, ACloneIsASessionOfItsOwnWithTheSameLogin) {
    auto connection = logOn();
    auto clone = connection->clone(connection.get());
    ASSERT_EQ(clone->IsOpen(), 1);
    ASSERT_EQ(FakeOracle::sessionCount(), 2);
    EXPECT_EQ(FakeOracle::logonOf(1).user, "scott");
    EXPECT_EQ(FakeOracle::logonOf(1).password, "tiger");
    EXPECT_EQ(FakeOracle::logonOf(1).connectString, "orcl");

    // The answer is given to session 1 alone, so the row can come from nowhere else.
    FakeOracle::session(1)
        .on("select 1 from dual")
        .columns({{"1", FakeOracle::Type::Number, 22}})
        .rows({{"1"}});
    QString statement = QStringLiteral("select 1 from dual");
    AOracleCursor cursor(clone.get(), &statement, 0);
    // The buffer starts with 4096 blanks; after the fetch it is exactly "1", so the string takes
    // the length of the value.
    QString value(4096, QLatin1Char(' '));
    cursor.describeSelect(clone.get(), &value);
    EXPECT_EQ(cursor.execute(), 0);
    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value, QStringLiteral("1"));
    cursor.close();

    EXPECT_THAT(executed(1), ElementsAre("select 1 from dual"));
    EXPECT_TRUE(executed(0).empty());
}

// clone returns an object even when its logon fails, so callers have to ask IsOpen. Unlike
// connect, it shows the error by itself. The number is padded to five digits: 1017 becomes
// ORA-01017.
TEST_F(AOracleConnectionTest, AFailedCloneIsShownAndReturnedNotOpen) {
    auto connection = logOn();
    FakeOracle::refuseNextLogon(1017, "invalid username/password; logon denied");
    auto clone = connection->clone(connection.get());

    EXPECT_EQ(clone->IsOpen(), 0);
    EXPECT_THAT(texts(boxes.texts()), ElementsAre("ORA-01017: invalid username/password; logon denied\n"));
}

// CheckRunning does more than answer: for each busy state it also shows a box. Three calls give
// two boxes here, as the idle one stays silent.
TEST_F(AOracleConnectionTest, ABusyConnectionSaysSo) {
    auto connection = logOn();
    EXPECT_EQ(connection->CheckRunning(), 0);
    for (int state : {1, 2}) {
        connection->SetBusy(state);
        EXPECT_EQ(connection->CheckRunning(), 1);
    }
    EXPECT_THAT(texts(boxes.texts()), ElementsAre(Strings::load(StringId::OracleBusy).toStdString(),
                                                  Strings::load(StringId::OracleBusy).toStdString()));
    EXPECT_EQ(boxes.boxes().front().icon, MessageBox::Icon::Information);
}

// Collects the lines that ShowOutput writes. The handler is set for the whole program and not for
// one connection, so each test has to put the previous one back.
class ServerOutputTest : public AOracleConnectionTest {
protected:
    ServerOutputTest() {
        // The handler holds a pointer to this fixture, so it must not stay set after the fixture
        // is gone.
        m_previous = OracleShellHooks::setOutputLineHandler([this](const QString& line) { lines << line; });
    }
    ~ServerOutputTest() override { OracleShellHooks::setOutputLineHandler(m_previous); }

    // Calls add to the same script: each outBinds is the answer to the next run of the block, and
    // the last one is repeated. The dot is escaped because the argument is a pattern.
    static FakeOracle::Answer& getLine() {
        return FakeOracle::everySession().onPattern("dbms_output\\.get_line");
    }

    QStringList lines;

private:
    OracleShellHooks::LineHandler m_previous;
};

// Two calls, one statement: the connection remembers that output is already enabled.
TEST_F(ServerOutputTest, EnablingHappensOncePerConnection) {
    auto connection = logOn();
    connection->SetOutputEnable();
    connection->SetOutputEnable();

    EXPECT_THAT(executed(), ElementsAre("BEGIN    sys.dbms_output.enable; END;"));
}

TEST_F(ServerOutputTest, EachLineIsWrittenOnceUntilNoneIsLeft) {
    // Each answer holds the line and then a status. Status 0 means that a line came and the loop
    // goes on; the third answer has no line and status 1, which ends it. Three runs therefore give
    // two lines.
    getLine().outBinds({"first", "0"});
    getLine().outBinds({"second line", "0"});
    getLine().outBinds({std::nullopt, "1"});
    auto connection = logOn();
    connection->ShowOutput();

    EXPECT_THAT(texts(lines), ElementsAre("first", "second line"));
    EXPECT_EQ(executed().size(), 3u);
    // Both placeholders are outputs and start as NULL.
    EXPECT_THAT(FakeOracle::log(0).at(1).indicators, ElementsAre(-1, -1));
}

TEST_F(ServerOutputTest, TheExceptionBranchEndsTheLoopAfterItsLine) {
    getLine().outBinds({"Ende", "99"}); // repeated for ever by the stand-in
    auto connection = logOn();
    connection->ShowOutput();

    EXPECT_THAT(texts(lines), ElementsAre("Ende"));
}

// A user without access to the package gets no output and also no message box.
TEST_F(ServerOutputTest, AFailingBlockEndsTheLoopWithoutALine) {
    getLine().error(6550, "PLS-00201: identifier 'SYS.DBMS_OUTPUT' must be declared");
    auto connection = logOn();
    connection->ShowOutput();

    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

// The second call with the same value sends nothing. disconnect sends the switch-off while the
// session is still open, and the connection's own flag goes back to 0.
TEST_F(AOracleConnectionTest, PlsqlDebugSwitchesOnceAndOffAtDisconnect) {
    auto connection = logOn();
    connection->SetPlsqlDebug(1);
    connection->SetPlsqlDebug(1);
    EXPECT_EQ(connection->GetPlsqlDebug(), 1);
    connection->disconnect();

    EXPECT_THAT(executed(),
                ElementsAre("ALTER SESSION SET PLSQL_DEBUG = true", "ALTER SESSION SET PLSQL_DEBUG = false"));
    EXPECT_EQ(connection->GetPlsqlDebug(), 0);
}

// Set-up asks the server for a target id and then switches debugging on. A repeated set-up answers
// 1 without a statement, so three statements are expected in all.
TEST_F(AOracleConnectionTest, TheDebuggerTargetSessionIsSetUpOnceAndTornDown) {
    std::vector<int> modes;
    // The handler writes to a local vector, so the previous one has to be back in place before the
    // test returns.
    auto previous = OracleShellHooks::setDebugModeHandler([&modes](int on) { modes.push_back(on); });
    // The id comes with two trailing blanks, which GetDebuggerString must not give back.
    FakeOracle::everySession().onPattern("DBMS_DEBUG\\.INITIALIZE").outBinds({"0A010203  "});
    auto connection = logOn();

    EXPECT_EQ(connection->InitializeDebugger(), 1);
    EXPECT_EQ(connection->GetDebuggerString(), QStringLiteral("0A010203"));
    EXPECT_EQ(connection->InitializeDebugger(), 1);
    EXPECT_EQ(connection->DeinitializeDebugger(), 1);
    EXPECT_TRUE(connection->GetDebuggerString().isEmpty());
    OracleShellHooks::setDebugModeHandler(previous);

    EXPECT_THAT(executed(),
                ElementsAre("BEGIN    :1 := DBMS_DEBUG.INITIALIZE(NULL); END;",
                            "BEGIN   DBMS_DEBUG.DEBUG_ON; END;", "BEGIN   DBMS_DEBUG.DEBUG_OFF; END;"));
    EXPECT_THAT(modes, ElementsAre(1, 0));
    // An indicator of -1 means that the placeholder went in as NULL: it is there for output only.
    EXPECT_THAT(executedEvent("BEGIN    :1 := DBMS_DEBUG.INITIALIZE(NULL); END;").indicators,
                ElementsAre(-1));
}

// When INITIALIZE fails, DEBUG_ON is not sent and no id is kept. Tearing down afterwards still
// answers 1 but sends nothing, which is why one statement is all the server saw.
TEST_F(AOracleConnectionTest, AFailedDebuggerSetUpLeavesNoTarget) {
    FakeOracle::everySession()
        .onPattern("DBMS_DEBUG\\.INITIALIZE")
        .error(6550, "DBMS_DEBUG must be declared");
    auto connection = logOn();

    EXPECT_EQ(connection->InitializeDebugger(), 0);
    EXPECT_TRUE(connection->GetDebuggerString().isEmpty());
    EXPECT_EQ(connection->DeinitializeDebugger(), 1);
    EXPECT_EQ(executed().size(), 1u);
}

// The list is static and needs no logon. The check also fixes its order, which is alphabetical.
TEST_F(AOracleConnectionTest, TheDataTypesAreTheTableEditorsList) {
    EXPECT_THAT(
        texts(*AOracleConnection::GetDataTypes()),
        ElementsAre("CHAR", "DATE", "INTEGER", "LONG", "LONG RAW", "NUMBER", "RAW", "ROWID", "VARCHAR2"));
}

} // namespace

namespace {

// A logon the server holds, given up from another thread as the user gives up a login: the break
// reaches the server during the logon, which answers ORA-01013 at once, and no session begins;
// the server takes the next logon as before.
TEST_F(AOracleConnectionTest, AHeldLogonGivenUpIsBrokenAtTheServerAndBeginsNoSession) {
    // Long enough to outlast the 30 seconds waited below, so a result within that time has to come
    // from the break.
    FakeOracle::delayNextLogon(120000);
    AOracleConnection connection;
    // The async policy forces a thread of its own. A deferred call would not start before get, and
    // the server would never hold a logon.
    std::future<int> code = std::async(std::launch::async, [&connection] {
        return connection.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl"));
    });
    // The break has to wait for this. Before the logon is under way, BreakConnect returns false
    // and takes another path, which the next test covers.
    EXPECT_TRUE(Eventually([] { return FakeOracle::heldLogons() == 1; })) << "the server holds the logon";
    EXPECT_TRUE(connection.BreakConnect()) << "a logon was under way";
    // The future's destructor waits for the thread too, so after a lost break the test still ends
    // only when the held logon does.
    ASSERT_EQ(code.wait_for(std::chrono::seconds(30)), std::future_status::ready)
        << "the break was lost: the logon waited for the server";
    EXPECT_EQ(code.get(), 1013);
    EXPECT_EQ(connection.GetError(),
              QStringLiteral("ORA-01013: user requested cancel of current operation\n"));
    EXPECT_EQ(connection.IsOpen(), 0);
    EXPECT_EQ(FakeOracle::heldLogons(), 0);
    EXPECT_EQ(FakeOracle::sessionCount(), 0) << "no session began";

    // Session numbers start with the first session that really begins, so this logon is number 0.
    AOracleConnection next;
    EXPECT_EQ(next.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")), 0);
    EXPECT_TRUE(FakeOracle::isLoggedOn(0));
}

// Given up before its logon started, the connection never reaches the server.
TEST_F(AOracleConnectionTest, AConnectionGivenUpBeforeItsLogonNeverReachesTheServer) {
    // BreakConnect returns false here, but the request is kept: the connect that follows answers
    // 1013 at once. A connection given up this way does not go on to log on.
    AOracleConnection connection;
    EXPECT_FALSE(connection.BreakConnect()) << "no logon was under way";
    EXPECT_EQ(connection.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
              1013);
    EXPECT_EQ(FakeOracle::sessionCount(), 0);
}

// A session the server closed, logged on again on the same connection: a break from another
// thread (Escape) while the server holds that logon ends it with ORA-01013 and begins no session;
// it ends that logon only, and the next logon again on the connection logs on.
TEST_F(AOracleConnectionTest, ABreakDuringALogonAgainEndsThatLogonOnlyAndTheNextOneLogsOn) {
    const std::unique_ptr<AOracleConnection> connection = logOn();
    EXPECT_FALSE(connection->IsSessionLost());
    // The connection does not notice the loss by itself. It learns of it from the next statement
    // that fails, which is why a cursor is run before IsSessionLost is asked.
    FakeOracle::loseConnection(0);
    QString text = QStringLiteral("SELECT 1 FROM dual");
    AOracleCursor cursor(connection.get(), &text, 0);
    EXPECT_NE(cursor.execute(), 0);
    cursor.close();
    ASSERT_TRUE(connection->IsSessionLost()) << "the closed session is known";

    // A lost session still counts as connected. It has to be disconnected first, because connect
    // on an open connection answers -1 and logs nothing on.
    ASSERT_EQ(connection->disconnect(), 0);
    FakeOracle::delayNextLogon(120000);
    std::future<int> code = std::async(std::launch::async, [&connection] {
        return connection->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl"));
    });
    EXPECT_TRUE(Eventually([] { return FakeOracle::heldLogons() == 1; })) << "the server holds the logon";
    // BreakStatement, not BreakConnect: it also ends a logon that is under way, but leaves nothing
    // behind that would stop a later one.
    connection->BreakStatement();
    ASSERT_EQ(code.wait_for(std::chrono::seconds(30)), std::future_status::ready)
        << "the break was lost: the logon waited for the server";
    EXPECT_EQ(code.get(), 1013);
    EXPECT_EQ(connection->IsOpen(), 0);
    // The one session counted is the lost one from the start of the test.
    EXPECT_EQ(FakeOracle::sessionCount(), 1) << "no session began";

    // Logs on straight away, as session 1: the earlier break was used up by the logon it ended.
    EXPECT_EQ(connection->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")),
              0);
    EXPECT_TRUE(FakeOracle::isLoggedOn(1));
    EXPECT_FALSE(connection->IsSessionLost()) << "the new session";
    AOracleCursor again(connection.get(), &text, 0);
    EXPECT_EQ(again.execute(), 0);
    again.close();
}

// Escape given again and again from another thread while the connection's logons start and end
// in a loop: each break reaches the logon under way or the session it made, never handles that
// are going, and every logon either logs on or answers that it was cancelled.
TEST_F(AOracleConnectionTest, BreaksFromAnotherThreadWhileLogonsStartAndEndReachOnlyLiveHandles) {
    AOracleConnection connection;
    // The vector needs no lock: the logon thread alone fills it, and it is read after the join.
    // The flag is read while that thread runs, so it has to be atomic.
    std::atomic<bool> done = false;
    std::vector<int> codes;
    std::thread logons([&] {
        for (int round = 0; round < 400; ++round) {
            const int code =
                connection.connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl"));
            codes.push_back(code);
            // A cancelled logon leaves nothing to close. After a successful one the disconnect is
            // needed, since the next connect would otherwise answer -1 and fail the check on the
            // codes.
            if (code == 0)
                connection.disconnect();
        }
        done = true;
    });
    int breaks = 0;
    // There is no pause between the breaks, so over 400 rounds they fall before, during and after
    // logons, and while sessions are being closed.
    while (!done.load()) {
        connection.BreakStatement();
        ++breaks;
    }
    logons.join();
    EXPECT_GT(breaks, 0);
    ASSERT_EQ(codes.size(), 400U);
    // Which rounds are cancelled differs from run to run, so either answer passes; any other code
    // means that a break disturbed something else.
    for (int code : codes)
        EXPECT_TRUE(code == 0 || code == 1013) << code;
    EXPECT_EQ(connection.IsOpen(), 0);
    // The number of sessions varies as well, so each one that began is checked: a break must not
    // leave a session open that the connection no longer knows.
    for (int session = 0; session < FakeOracle::sessionCount(); ++session)
        EXPECT_FALSE(FakeOracle::isLoggedOn(session)) << "session " << session << " left logged on";
}

} // namespace
