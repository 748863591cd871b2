/*
 * Checks the session, lock and plan views of a fake Oracle server by running SQL through
 * AOracleConnection and AOracleCursor. The fixture loads the dictionary first; tests then log on
 * real connections and, where locks matter, call startLockers() to add a holder and a waiter that
 * have no connection object here. Queries go through run(), which gives the code of the execute
 * call and the rows as trimmed texts. One test does without the fixture and has its dictionary and
 * sessions described by environment variables, and the last follows a plan table from creation to
 * drop.
 */
#include "OracleTest.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The code is the server's error number without the ORA- prefix, 0 for success. On failure the
// rows stay empty, so a test that compares only rows cannot tell a refused query from one that
// found nothing.
struct Result {
    int code = 0;
    Rows rows;
};

// The stand-in's sessions, locks and plans as the program's statements read them, through the
// real call layer: rows written from its own state, refusals with the server's codes.
class OracleInstanceModelTest : public OracleTest {
protected:
    // Runs before any logon, so the users, tables and views are in place when the tests connect.
    OracleInstanceModelTest() { EXPECT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY)); }

    static std::unique_ptr<AOracleConnection> logOnAs(const char* user, const char* password) {
        auto connection = std::make_unique<AOracleConnection>();
        // A failed logon is reported but the connection is still returned, so the test goes on and
        // its later checks fail too.
        EXPECT_EQ(connection->connect(QString::fromLatin1(user), QString::fromLatin1(password),
                                      QStringLiteral("ORCL")),
                  0)
            << user;
        return connection;
    }

    // The rows of a query (trimmed texts), or the statement's failure code.
    static Result run(AOracleConnection* connection, const std::string& sql) {
        QString statement = QString::fromStdString(sql);
        AOracleCursor cursor(connection, &statement, 0);
        Result result;
        // A negative count is raised to 0 before it sizes the vector below; converted to size_t as
        // it is, it would ask for a huge number of buffers.
        const int columns = std::max(cursor.countFields(connection), 0);
        // One blank buffer of 4096 characters for each column. The cursor is handed the address of
        // each, so the vector must not grow or move until the last fetch.
        std::vector<QString> buffers(std::size_t(columns), QString(4096, QLatin1Char(' ')));
        for (QString& buffer : buffers)
            cursor.describeSelect(connection, &buffer);
        result.code = cursor.execute();
        // 1403 is Oracle's "no data found", which here marks the end of the rows. Each fetch
        // refills the same buffers, so their texts are copied out before the next one.
        while (result.code == 0 && cursor.fetch() != 1403) {
            std::vector<std::string> row;
            for (const QString& buffer : buffers)
                row.push_back(buffer.trimmed().toStdString());
            result.rows.push_back(row);
        }
        cursor.close();
        return result;
    }

    // HR holds rows of EMPLOYEES and DEPARTMENTS; OE waits for one of HR's EMPLOYEES rows.
    void startLockers() {
        // The holder gets a program and a machine of its own, which the session test reads back;
        // the waiter takes the defaults. The locks must be held before the waiter can queue behind
        // them. A failed ASSERT here leaves only this helper, not the test that called it.
        holder = FakeOracle::startSession("HR", "sqlplus@desk", "desk-07");
        waiter = FakeOracle::startSession("OE");
        ASSERT_TRUE(FakeOracle::lockRows(holder, "HR.EMPLOYEES"));
        ASSERT_TRUE(FakeOracle::lockRows(holder, "HR.DEPARTMENTS"));
        ASSERT_TRUE(FakeOracle::waitForRows(waiter, holder, "HR.EMPLOYEES"));
    }
    std::string objectId(AOracleConnection* connection, const char* table) {
        const Result found =
            run(connection, std::string("SELECT object_id FROM all_objects WHERE owner = 'HR' AND "
                                        "object_name = '") +
                                table + "' AND object_type = 'TABLE'");
        // An unknown table gives an empty text instead of reading past the end, so the mistake
        // shows up as a failed comparison in the caller.
        return found.rows.empty() ? std::string() : found.rows[0][0];
    }

    // Session ids as v$session shows them in its sid column; both are 0 until startLockers() has
    // run.
    int holder = 0;
    int waiter = 0;
};

TEST_F(OracleInstanceModelTest, EveryConnectionIsASessionWithItsUserProgramAndMachine) {
    auto system = logOnAs("system", "manager");
    auto hr = logOnAs("hr", "hr");
    startLockers();
    const Result sessions =
        run(system.get(), "SELECT sid, username, status, program, machine FROM v$session WHERE type = 'USER' "
                          "ORDER BY sid");
    ASSERT_EQ(sessions.code, 0);
    // Two connections plus the holder and the waiter. The join with v$process further down has no
    // filter on the type and expects 7, so three more sessions exist that are not of type USER.
    ASSERT_EQ(sessions.rows.size(), 4u);
    // sidOfSession() counts the program's connections from 0 in the order of their logon: 0 is
    // SYSTEM and 1 is HR here. The sessions made by startSession() sort after them by sid.
    EXPECT_EQ(sessions.rows[0][0], std::to_string(FakeOracle::sidOfSession(0)));
    EXPECT_EQ(sessions.rows[0][1], "SYSTEM");
    EXPECT_EQ(sessions.rows[0][2], "ACTIVE") << "the session that reads runs the query";
    EXPECT_EQ(sessions.rows[0][3], "OracleKernelTest");
    EXPECT_FALSE(sessions.rows[0][4].empty());
    EXPECT_EQ(sessions.rows[1][1], "HR");
    EXPECT_EQ(sessions.rows[1][2], "INACTIVE");
    EXPECT_EQ((std::vector<std::string>{sessions.rows[2][1], sessions.rows[2][2], sessions.rows[2][3],
                                        sessions.rows[2][4]}),
              (std::vector<std::string>{"HR", "INACTIVE", "sqlplus@desk", "desk-07"}));
    EXPECT_EQ(sessions.rows[3][2], "ACTIVE") << "the waiter is in its call";
    // Each session's process, and its statements in the shared pool and its open cursors.
    EXPECT_EQ(run(system.get(), "SELECT COUNT(*) FROM v$session s, v$process p WHERE s.paddr = p.addr").rows,
              (Rows{{"7"}}));
    // The hash value links a session to its statement text in the shared pool. at() throws when
    // the session is missing, which fails the test at this point.
    const std::string hash =
        run(system.get(), "SELECT sql_hash_value FROM v$session WHERE sid = " + std::to_string(waiter))
            .rows.at(0)
            .at(0);
    EXPECT_EQ(run(system.get(), "SELECT sql_text FROM gv$sqlarea WHERE hash_value = " + hash).rows,
              (Rows{{"SELECT * FROM HR.EMPLOYEES FOR UPDATE"}}));
    // Two open cursors, matching the two lockRows() calls made for the holder.
    EXPECT_EQ(
        run(system.get(), "SELECT COUNT(*) FROM v$open_cursor WHERE sid = " + std::to_string(holder)).rows,
        (Rows{{"2"}}));
    // Statistics of every statistic name, counted where the stand-in counts them.
    const Result statistics =
        run(system.get(), "SELECT n.name, s.value FROM v$sesstat s, v$statname n WHERE "
                          "s.statistic# = n.statistic# AND s.sid = " +
                              std::to_string(FakeOracle::sidOfSession(1)) +
                              " AND n.name IN ('logons current', 'user commits') ORDER BY 1");
    // Session 1 is the HR connection, which has only logged on: one current logon and no commit.
    EXPECT_EQ(statistics.rows, (Rows{{"logons current", "1"}, {"user commits", "0"}}));
}

TEST_F(OracleInstanceModelTest, TheLockViewsShowEachLockOnceAndWhoWaitsForWhom) {
    auto system = logOnAs("system", "manager");
    startLockers();
    // Object ids come from the loaded dictionary, so they are looked up instead of being written
    // into the expected rows.
    const std::string employees = objectId(system.get(), "EMPLOYEES");
    const std::string departments = objectId(system.get(), "DEPARTMENTS");
    const std::string h = std::to_string(holder);
    const std::string w = std::to_string(waiter);
    const Result locks =
        run(system.get(), "SELECT sid, type, id1, lmode, request, block FROM v$lock ORDER BY "
                          "sid, type, lmode DESC, id1");
    ASSERT_EQ(locks.code, 0);
    // The sort puts the holder's two TM rows first, so row 2 is its TX lock. Its id1 names the
    // transaction, and the waiter's TX row must carry the same value: that is how the two are
    // matched.
    const std::string transaction = locks.rows.at(2).at(2);
    // Mode 3 is row exclusive and 6 is exclusive. The holder has its TX lock in mode 6 with block
    // 1; the waiter holds nothing of it (lmode 0) and requests 6. min and max put the two table
    // locks in id1 order without fixing which table has the smaller id.
    EXPECT_EQ(locks.rows, (Rows{{h, "TM", std::min(employees, departments), "3", "0", "0"},
                                {h, "TM", std::max(employees, departments), "3", "0", "0"},
                                {h, "TX", transaction, "6", "0", "1"},
                                {w, "TM", employees, "3", "0", "0"},
                                {w, "TX", transaction, "0", "6", "0"}}));
    // The waiter is listed too: it already has its lock on the table EMPLOYEES while it waits for
    // the row.
    EXPECT_EQ(
        run(system.get(), "SELECT session_id, object_id, locked_mode FROM gv$locked_object ORDER BY 1, 2")
            .rows,
        (Rows{{h, std::min(employees, departments), "3"},
              {h, std::max(employees, departments), "3"},
              {w, employees, "3"}}));
    EXPECT_EQ(run(system.get(), "SELECT holding_session FROM dba_blockers").rows, (Rows{{h}}));
    EXPECT_EQ(run(system.get(),
                  "SELECT waiting_session, holding_session, lock_type, mode_held, mode_requested "
                  "FROM dba_waiters")
                  .rows,
              (Rows{{w, h, "Transaction", "Exclusive", "Exclusive"}}));
    // The condition in the select list reads as 1 when it is true, and row_wait_obj# names the
    // table whose row is awaited.
    EXPECT_EQ(
        run(system.get(), "SELECT lockwait IS NOT NULL, row_wait_obj# FROM v$session WHERE sid = " + w).rows,
        (Rows{{"1", employees}}));
}

// SYS's V_$ views: as SYS.V_$... to a DBA, through the public V$ and GV$ synonyms otherwise;
// SYS.V$... are SYS's own fixed views.
TEST_F(OracleInstanceModelTest, ThePerformanceViewsAreSysViewsReachedThroughThePublicSynonyms) {
    auto system = logOnAs("system", "manager");
    auto hr = logOnAs("hr", "hr");
    // The numbers are the codes expected for SYSTEM and for HR. 942 is "table or view does not
    // exist", so a view the user may not read is answered exactly like one that is not there.
    const struct {
        const char* from;
        int system;
        int hr;
    } cases[] = {
        {"v$session", 0, 942},    {"gv$session", 0, 942},      {"sys.v_$session", 0, 942},
        {"v_$session", 942, 942}, {"sys.v$session", 942, 942}, {"gv_$sqlarea", 942, 942},
        {"gv$statname", 0, 942},  {"v$lock", 0, 942},          {"sys.gv_$locked_object", 0, 942},
        {"dba_blockers", 0, 942}, {"v$sesstat", 0, 942},       {"v$open_cursor", 0, 942},
    };
    for (const auto& c : cases) {
        const std::string query = std::string("SELECT COUNT(*) FROM ") + c.from;
        EXPECT_EQ(run(system.get(), query).code, c.system) << c.from;
        EXPECT_EQ(run(hr.get(), query).code, c.hr) << c.from;
    }
    // The privilege alone, without the DBA role, reads them as SYSTEM does.
    std::string error;
    // Written straight into the dictionary, and before OE logs on, so that the new session starts
    // out with the privilege.
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.korvane_session_privs (username, privilege) VALUES ('OE', 'SELECT ANY DICTIONARY')",
        &error))
        << error;
    auto oe = logOnAs("oe", "oe");
    // The expected codes are those of SYSTEM, including the 942 of names that do not resolve.
    // Names that begin with dba_ are skipped, so nothing is claimed about them for this privilege.
    for (const auto& c : cases)
        if (std::string(c.from).rfind("dba_", 0) != 0)
            EXPECT_EQ(run(oe.get(), std::string("SELECT COUNT(*) FROM ") + c.from).code, c.system) << c.from;
}

TEST_F(OracleInstanceModelTest, KillSessionEndsASessionOrMarksOneInACallAndRefusesAsTheServerDoes) {
    auto system = logOnAs("system", "manager");
    auto hr = logOnAs("hr", "hr");
    // The third logon, which is why sidOfSession(2) finds this session further down.
    auto oe = logOnAs("oe", "oe");
    startLockers();
    const auto kill = [](AOracleConnection* connection, int sid, int serial) {
        return run(connection,
                   "ALTER SYSTEM KILL SESSION '" + std::to_string(sid) + "," + std::to_string(serial) + "'")
            .code;
    };
    // Asks for the serial number as SYSTEM. The session must still be listed, since at() throws on
    // an empty result.
    const auto serialOf = [&](int sid) {
        return std::stoi(run(system.get(), "SELECT serial# FROM v$session WHERE sid = " + std::to_string(sid))
                             .rows.at(0)
                             .at(0));
    };
    // Kept for the whole test, as the holder is addressed several times before it is really ended.
    const int holderSerial = serialOf(holder);
    EXPECT_EQ(kill(hr.get(), holder, holderSerial), 1031) << "no ALTER SYSTEM without the right";
    // A sid alone is not enough: with the wrong serial number the answer is 30, the same as for
    // sid 999, which no session has.
    EXPECT_EQ(kill(system.get(), holder, holderSerial + 1), 30) << "another serial number";
    EXPECT_EQ(kill(system.get(), 999, 1), 30);
    EXPECT_EQ(kill(system.get(), 1, 11), 29) << "a background process";
    // SYSTEM names its own session here, and 27 is the refusal to kill the current one.
    EXPECT_EQ(kill(system.get(), FakeOracle::sidOfSession(0), serialOf(FakeOracle::sidOfSession(0))), 27);
    // The waiter is in its call: marked. The holder is not: it goes, and its locks with it.
    EXPECT_EQ(kill(system.get(), waiter, serialOf(waiter)), 31);
    // Code 31 means marked for kill: the session stays listed, with its status changed, because it
    // is still in a call.
    EXPECT_EQ(run(system.get(), "SELECT status FROM v$session WHERE sid = " + std::to_string(waiter)).rows,
              (Rows{{"KILLED"}}));
    // Returns 0, which also shows that the refused attempts above did not end the holder.
    EXPECT_EQ(kill(system.get(), holder, holderSerial), 0);
    EXPECT_EQ(run(system.get(), "SELECT COUNT(*) FROM v$session WHERE sid = " + std::to_string(holder)).rows,
              (Rows{{"0"}}));
    EXPECT_EQ(run(system.get(), "SELECT COUNT(*) FROM v$lock WHERE sid = " + std::to_string(holder)).rows,
              (Rows{{"0"}}));
    // The marked waiter still exists, but with its holder gone there is no pair left to show.
    EXPECT_EQ(run(system.get(), "SELECT COUNT(*) FROM dba_waiters").rows, (Rows{{"0"}}));
    // A connection of the program: its next call hears of it.
    const int oeSid = FakeOracle::sidOfSession(2);
    EXPECT_EQ(kill(system.get(), oeSid, serialOf(oeSid)), 0);
    // 28 is "your session has been killed". The kill itself answered 0 because OE was not in a
    // call, so the program learns of it only through this statement.
    EXPECT_EQ(run(oe.get(), "SELECT 1 FROM dual").code, 28);
    EXPECT_EQ(run(system.get(), "SELECT COUNT(*) FROM v$session WHERE sid = " + std::to_string(oeSid)).rows,
              (Rows{{"0"}}));
    // A session started after the kill takes neither the killed one's number nor the marked
    // waiter's, so a kill given for either never ends it.
    const int later = FakeOracle::startSession("HR");
    EXPECT_NE(later, holder);
    EXPECT_NE(later, waiter);
    EXPECT_EQ(run(system.get(), "SELECT COUNT(*) FROM v$session WHERE sid = " + std::to_string(later)).rows,
              (Rows{{"1"}}));
}

// A program started by hand names the dictionary and the sessions beside its own in the
// environment; they are there at its first logon.
TEST(OracleInstanceOfEnvironment, TheSessionsTheEnvironmentDescribesHoldAndWaitForTheirLocks) {
    // A plain TEST without the fixture: loadDictionary() and startSession() are not called here,
    // so what the query finds must come from the environment.
    FakeOracle::Scope fake;
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    setenv("KORVANE_FAKE_ORACLE_DICTIONARY", KORVANE_ORACLE_DICTIONARY, 1);
    // Entries are separated by semicolons. "HR locks" is followed by the tables whose rows it
    // holds; "OE waits HR" is followed by the table whose rows it wants from HR. Both variables
    // must be set before the connect below, the first logon.
    setenv("KORVANE_FAKE_ORACLE_SESSIONS", "HR locks HR.EMPLOYEES HR.DEPARTMENTS; OE waits HR HR.EMPLOYEES",
           1);
    {
        // The inner block ends the connection before the environment and the registry value are
        // reset.
        AOracleConnection system;
        ASSERT_EQ(system.connect(QStringLiteral("system"), QStringLiteral("manager"), QStringLiteral("ORCL")),
                  0);
        // Joins v$session twice, once for the holder and once for the waiter, so the count is 1
        // only if HR is the one that blocks and OE the one that waits.
        QString query = QStringLiteral("SELECT COUNT(*) FROM dba_waiters w, v$session h, v$session o WHERE "
                                       "h.sid = w.holding_session AND h.username = 'HR' AND o.sid = "
                                       "w.waiting_session AND o.username = 'OE'");
        AOracleCursor cursor(&system, &query, 0);
        QString count(40, QLatin1Char(' '));
        cursor.describeSelect(&system, &count);
        ASSERT_EQ(cursor.execute(), 0);
        ASSERT_EQ(cursor.fetch(), 0);
        EXPECT_EQ(count.trimmed(), QStringLiteral("1"));
        cursor.close();
    }
    // The variables belong to the whole process, so they are removed to keep these sessions out of
    // tests that run later.
    unsetenv("KORVANE_FAKE_ORACLE_SESSIONS");
    unsetenv("KORVANE_FAKE_ORACLE_DICTIONARY");
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QString());
}

// Kept as a constant because the test sends it twice, the second time to get 955, "name is already
// used by an existing object".
const std::string CreatePlanTable =
    "CREATE TABLE HR.PLAN_TABLE ( statement_id VARCHAR2(30), timestamp DATE, remarks VARCHAR2(80), operation "
    "VARCHAR2(30), options VARCHAR2(30), object_node VARCHAR2(128), object_owner VARCHAR2(30), object_name "
    "VARCHAR2(30), object_instance NUMBER(*,0), object_type VARCHAR2(30), optimizer VARCHAR2(255), "
    "search_columns NUMBER(*,0), id NUMBER(*,0), parent_id NUMBER(*,0), position NUMBER(*,0), other LONG, "
    "cost "
    "NUMERIC, cardinality NUMERIC, bytes NUMERIC, other_tag VARCHAR2(255), partition_start VARCHAR2(255), "
    "partition_stop VARCHAR2(255), partition_id NUMERIC, distribution VARCHAR2(30), sqlstatement "
    "VARCHAR2(4000))";

// Ordered by id, so the steps come in the order in which the cases list them. The first step has
// no parent, and its NULL parent_id reads as an empty text.
const std::string PlanRows = "SELECT id, parent_id, operation, options, object_owner, object_name FROM "
                             "HR.PLAN_TABLE WHERE statement_id = 'P' ORDER BY id";

TEST_F(OracleInstanceModelTest, APlanTableIsARealTableAndExplainPlanWritesTheQuerysSteps) {
    auto hr = logOnAs("hr", "hr");
    // 2402 is the code for a missing default plan table, so this has to run before the table is
    // created.
    EXPECT_EQ(run(hr.get(), "EXPLAIN PLAN SET STATEMENT_ID = 'P' FOR SELECT * FROM dual").code, 2402);
    ASSERT_EQ(run(hr.get(), CreatePlanTable).code, 0);
    EXPECT_EQ(run(hr.get(), CreatePlanTable).code, 955);
    auto second = logOnAs("hr", "hr");
    EXPECT_EQ(
        run(second.get(), "SELECT COUNT(*) FROM all_tables WHERE owner = 'HR' AND table_name = 'PLAN_TABLE'")
            .rows,
        (Rows{{"1"}}))
        << "in the dictionary for another session too";

    // The cases go from a full read to indexed access. Equality on the primary key gives a unique
    // scan, LIKE 'K%' a range scan on the name index, and a join on department_id nested loops
    // with a key lookup. A join whose condition compares no columns of the two tables gives a hash
    // join over two full reads.
    const struct {
        const char* query;
        Rows steps;
    } cases[] = {
        {"SELECT * FROM employees",
         {{"0", "", "SELECT STATEMENT", "", "", ""}, {"1", "0", "TABLE ACCESS", "FULL", "HR", "EMPLOYEES"}}},
        {"SELECT last_name FROM hr.employees WHERE employee_id = :1",
         {{"0", "", "SELECT STATEMENT", "", "", ""},
          {"1", "0", "TABLE ACCESS", "BY INDEX ROWID", "HR", "EMPLOYEES"},
          {"2", "1", "INDEX", "UNIQUE SCAN", "HR", "EMP_EMP_ID_PK"}}},
        {"SELECT e.last_name, d.department_name FROM employees e, departments d WHERE e.department_id = "
         "d.department_id AND e.last_name LIKE 'K%' ORDER BY 1",
         {{"0", "", "SELECT STATEMENT", "", "", ""},
          {"1", "0", "SORT", "ORDER BY", "", ""},
          {"2", "1", "NESTED LOOPS", "", "", ""},
          {"3", "2", "TABLE ACCESS", "BY INDEX ROWID", "HR", "EMPLOYEES"},
          {"4", "3", "INDEX", "RANGE SCAN", "HR", "EMP_NAME_IX"},
          {"5", "2", "TABLE ACCESS", "BY INDEX ROWID", "HR", "DEPARTMENTS"},
          {"6", "5", "INDEX", "UNIQUE SCAN", "HR", "DEPT_ID_PK"}}},
        {"SELECT j.job_title, COUNT(*) FROM jobs j JOIN job_history h ON h.start_date > SYSDATE GROUP BY "
         "j.job_title",
         {{"0", "", "SELECT STATEMENT", "", "", ""},
          {"1", "0", "SORT", "GROUP BY", "", ""},
          {"2", "1", "HASH JOIN", "", "", ""},
          {"3", "2", "TABLE ACCESS", "FULL", "HR", "JOBS"},
          {"4", "2", "TABLE ACCESS", "FULL", "HR", "JOB_HISTORY"}}},
    };
    for (const auto& c : cases) {
        // EXPLAIN PLAN adds rows and does not replace earlier ones, so the steps of the previous
        // case are removed first.
        ASSERT_EQ(run(hr.get(), "DELETE FROM HR.PLAN_TABLE WHERE statement_id = 'P'").code, 0);
        ASSERT_EQ(run(hr.get(),
                      std::string("EXPLAIN PLAN SET STATEMENT_ID = 'P' INTO HR.PLAN_TABLE FOR ") + c.query)
                      .code,
                  0)
            << c.query;
        EXPECT_EQ(run(hr.get(), PlanRows).rows, c.steps) << c.query;
    }
    // Counts what the last case left in the table: its steps 0 to 4 make 5, so each of them must
    // have all these figures filled. Another last case would change the number.
    const Result figures =
        run(hr.get(),
            "SELECT COUNT(*) FROM HR.PLAN_TABLE WHERE statement_id = 'P' AND cost > 0 AND cardinality > 0 "
            "AND bytes > 0 AND timestamp IS NOT NULL AND position > 0");
    EXPECT_EQ(figures.rows, (Rows{{"5"}}));
    EXPECT_EQ(run(hr.get(), "EXPLAIN PLAN SET STATEMENT_ID = 'Q' FOR SELECT * FROM no_such_table").code, 942);
    EXPECT_EQ(run(hr.get(),
                  "EXPLAIN PLAN SET STATEMENT_ID = 'Q' FOR SELECT 1 FROM dual WHERE EXISTS (SELECT 1 "
                  "FROM oe.no_such_table)")
                  .code,
              942);
    // A missing table named by INTO gives 942, unlike the missing default table, which gave 2402
    // at the start.
    EXPECT_EQ(
        run(hr.get(), "EXPLAIN PLAN SET STATEMENT_ID = 'Q' INTO HR.NO_PLANS FOR SELECT * FROM dual").code,
        942);
    // The refused statements must not leave part of a plan behind.
    EXPECT_EQ(run(hr.get(), "SELECT COUNT(*) FROM HR.PLAN_TABLE WHERE statement_id = 'Q'").rows,
              (Rows{{"0"}}));
    // The statement's rows change as DML changes them, and DROP TABLE takes the table.
    ASSERT_EQ(run(hr.get(), "UPDATE HR.PLAN_TABLE SET remarks = 'kept' WHERE statement_id = 'P'").code, 0);
    EXPECT_EQ(run(second.get(), "SELECT DISTINCT remarks FROM HR.PLAN_TABLE").rows, Rows())
        << "neither the plan nor the change committed";
    ASSERT_EQ(run(hr.get(), "COMMIT").code, 0);
    // All the rows of the plan carry the same remark, so DISTINCT reduces them to one.
    EXPECT_EQ(run(second.get(), "SELECT DISTINCT remarks FROM HR.PLAN_TABLE").rows, (Rows{{"kept"}}));
    ASSERT_EQ(run(hr.get(), "DROP TABLE HR.PLAN_TABLE").code, 0);
    EXPECT_EQ(run(hr.get(), PlanRows).code, 942);
    // DROP TABLE has to remove the dictionary entry as well as the rows.
    EXPECT_EQ(
        run(hr.get(), "SELECT COUNT(*) FROM all_objects WHERE owner = 'HR' AND object_name = 'PLAN_TABLE'")
            .rows,
        (Rows{{"0"}}));
}

} // namespace
