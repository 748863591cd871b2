/*
 * Sets sessions against each other on the fake Oracle server to check who waits for a row lock and
 * what ends the wait. The holder changes a row, or reads it for update, and leaves its transaction
 * open; a statement that has to wait goes to a thread of its own, because it blocks. Another
 * session polls V$LOCK until the wait shows, and then the test ends the blocking and collects the
 * result from the future. That order matters: asking a future for its result while the row is
 * still held would block the test.
 */
#include "DictionaryTest.h"
#include "support/Eventually.h"

#include <future>

namespace {

// The rows a session's open UPDATE or DELETE changed stay locked until it ends its transaction:
// another session's change of one of them waits, as on a server, and the session views show the
// locks and who waits for whom.
class OracleRowLocksTest : public DictionaryTest {
protected:
    // The log-on order fixes the session numbers: below, sidOfSession(0) stands for the holder and
    // sidOfSession(1) for the waiter. Members are initialised in the order of their declaration,
    // not of this list, so the declaration has to keep the holder before the waiter.
    OracleRowLocksTest()
        : holder(logOnAs("HR", "hr")), waiter(logOnAs("HR", "hr")), dba(logOnAs("SYSTEM", "manager")) {}

    // A statement of the session on a thread of its own: it may wait.
    static std::future<Result> sent(AOracleConnection* connection, const std::string& statement) {
        // A deferred task would not start before get(), so its wait would not show in V$LOCK;
        // std::launch::async rules that out. The statement is copied because the caller's string
        // may be a temporary, while the connection is a bare pointer that has to outlive the
        // thread. The future's destructor waits for the thread too, so the row must be released
        // before the future goes out of scope.
        return std::async(std::launch::async, [connection, statement] { return run(connection, statement); });
    }

    static bool done(const std::future<Result>& result) {
        // A timeout of zero only asks for the state, so this returns at once even while the
        // statement is blocked.
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // The waiter's statement waits for the holder's transaction, as V$LOCK shows it.
    bool waitsForHolder() {
        // The query looks at session 1's own request and not at which session blocks it; the test
        // of the session views compares id1 and id2 for that. A wait of any other session needs a
        // query of its own.
        return !run(dba.get(),
                    "SELECT 1 FROM v$lock WHERE sid = " + std::to_string(FakeOracle::sidOfSession(1)) +
                        " AND type = 'TX' AND request = 6")
                    .rows.empty();
    }

    // The SYSTEM session reads the salary, so another session's change counts only once it is
    // committed. The calls of at(0) throw when the employee is gone, so ask only for a row that
    // exists.
    std::string salaryOf(int employee) {
        return run(dba.get(),
                   "SELECT salary FROM hr.employees WHERE employee_id = " + std::to_string(employee))
            .rows.at(0)
            .at(0);
    }

    std::unique_ptr<AOracleConnection> holder, waiter, dba;
};

TEST_F(OracleRowLocksTest, AChangeOfARowAnotherSessionChangedWaitsUntilThatOneEnds) {
    struct Case {
        std::string waiting;    // the waiter's statement on the held row
        std::string ending;     // how the holder's transaction ends
        unsigned rowsProcessed; // what the waiter's statement changed once it went on
        std::string salary;     // employee 104's salary once the waiter committed
    };
    // Each round starts from 6000 and the holder writes 6100. After COMMIT the waiter adds 1 to
    // 6100 and leaves 6101; after ROLLBACK it adds 1 to the restored 6000 and leaves 6001. An
    // empty ending makes the holder delete the row and commit, so the waiter's DELETE, whose
    // condition the committed row still met when it was sent, changes 0 rows.
    const Case cases[] = {
        {"UPDATE employees SET salary = salary + 1 WHERE employee_id = 104", "COMMIT", 1, "6101"},
        {"UPDATE employees SET salary = salary + 1 WHERE employee_id = 104", "ROLLBACK", 1, "6001"},
        // Another column of the same row waits all the same.
        {"UPDATE employees SET phone_number = '1' WHERE employee_id = 104", "ROLLBACK", 1, "6000"},
        // The row the holder took is gone for the waiter once it committed.
        {"DELETE FROM employees WHERE salary = 6000", "", 0, ""},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run(dba.get(), "UPDATE hr.employees SET salary = 6000 WHERE employee_id = 104").code, 0);
        // Without this commit the SYSTEM session would hold the row itself and the holder's
        // statement would have to wait for it.
        ASSERT_EQ(run(dba.get(), "COMMIT").code, 0);
        const std::string holding = c.ending.empty()
                                        ? "DELETE FROM employees WHERE employee_id = 104"
                                        : "UPDATE employees SET salary = 6100 WHERE employee_id = 104";
        ASSERT_EQ(run(holder.get(), holding).rowsProcessed, 1u);
        auto waiting = sent(waiter.get(), c.waiting);
        ASSERT_TRUE(Eventually([&] { return waitsForHolder(); })) << c.waiting;
        // Checked after the wait shows in V$LOCK: before that, an unfinished statement might
        // merely not have started yet.
        EXPECT_FALSE(done(waiting)) << c.waiting;
        // Another row of the table is free.
        EXPECT_EQ(
            run(dba.get(), "UPDATE hr.employees SET salary = salary WHERE employee_id = 103").rowsProcessed,
            1u);
        // Releases employee 103, so the SYSTEM session holds no lock when the next round begins.
        ASSERT_EQ(run(dba.get(), "ROLLBACK").code, 0);
        ASSERT_EQ(run(holder.get(), c.ending.empty() ? "COMMIT" : c.ending).code, 0);
        // Blocks until the statement ends, so it has to follow the holder's COMMIT or ROLLBACK.
        const Result went = waiting.get();
        EXPECT_EQ(went.error, "") << c.waiting;
        EXPECT_EQ(went.rowsProcessed, c.rowsProcessed) << c.waiting;
        ASSERT_EQ(run(waiter.get(), "COMMIT").code, 0);
        // After the deleting case there is no row left to read, and salaryOf would throw.
        if (!c.salary.empty())
            EXPECT_EQ(salaryOf(104), c.salary) << c.waiting;
        // Employee 104 is gone for good here, so no further round could start from its row; the
        // deleting case has to stay last.
        if (c.ending.empty())
            break;
    }
}

TEST_F(OracleRowLocksTest, TheSessionViewsShowTheLocksTheWaiterAndWhoBlocksIt) {
    ASSERT_EQ(run(holder.get(), "UPDATE employees SET salary = salary + 1 WHERE employee_id = 104").code, 0);
    auto waiting = sent(waiter.get(), "DELETE FROM employees WHERE employee_id = 104");
    ASSERT_TRUE(Eventually([&] { return waitsForHolder(); }));
    // The rows expected below list the holder first under ORDER BY sid, which relies on session 0
    // having the lower sid.
    const std::string holderSid = std::to_string(FakeOracle::sidOfSession(0));
    const std::string waiterSid = std::to_string(FakeOracle::sidOfSession(1));
    const std::string employees =
        run(dba.get(),
            "SELECT object_id FROM dba_objects WHERE owner = 'HR' AND object_name = 'EMPLOYEES' AND "
            "object_type = 'TABLE'")
            .rows.at(0)
            .at(0);
    // Both sessions have the table lock (TM) in mode 3, row exclusive, which does not conflict
    // with itself. The holder has its transaction lock (TX) in mode 6, exclusive, and blocks
    // another. The waiter has changed no row yet, so its TX line shows mode 0 and a request for 6.
    // The id1 of a TX line is masked as '-' because the test cannot know it beforehand.
    EXPECT_EQ(
        run(dba.get(), "SELECT sid, type, DECODE(type, 'TM', TO_CHAR(id1), '-'), lmode, request, block FROM "
                       "v$lock WHERE sid IN (" +
                           holderSid + ", " + waiterSid + ") ORDER BY sid, type, lmode")
            .rows,
        (Rows{{holderSid, "TM", employees, "3", "0", "0"},
              {holderSid, "TX", "-", "6", "0", "1"},
              {waiterSid, "TM", employees, "3", "0", "0"},
              {waiterSid, "TX", "-", "0", "6", "0"}}));
    // The waiter asks for the holder's transaction.
    EXPECT_EQ(run(dba.get(), "SELECT COUNT(*) FROM v$lock h, v$lock w WHERE h.sid = " + holderSid +
                                 " AND w.sid = " + waiterSid +
                                 " AND h.type = 'TX' AND w.type = 'TX' AND h.id1 = w.id1 AND h.id2 = w.id2")
                  .rows,
              (Rows{{"1"}}));
    // A session nobody blocks has a null blocking_session, shown as '-', and -1 as its
    // row_wait_obj#. The waiter is ACTIVE because its call is still running, and the holder
    // INACTIVE because it is idle between two calls.
    EXPECT_EQ(run(dba.get(),
                  "SELECT sid, status, NVL(TO_CHAR(blocking_session), '-'), row_wait_obj# FROM v$session "
                  "WHERE sid IN (" +
                      holderSid + ", " + waiterSid + ") ORDER BY sid")
                  .rows,
              (Rows{{holderSid, "INACTIVE", "-", "-1"}, {waiterSid, "ACTIVE", holderSid, employees}}));
    EXPECT_EQ(
        run(dba.get(), "SELECT object_id, session_id, locked_mode FROM v$locked_object ORDER BY session_id")
            .rows,
        (Rows{{employees, holderSid, "3"}, {employees, waiterSid, "3"}}));
    // The rollback keeps the row in place, so the waiter's DELETE still finds it and reports 1
    // row.
    ASSERT_EQ(run(holder.get(), "ROLLBACK").code, 0);
    EXPECT_EQ(waiting.get().rowsProcessed, 1u);
    // The waiter's change holds the row now; the holder's session holds nothing.
    EXPECT_EQ(run(dba.get(), "SELECT sid, type, lmode, request FROM v$lock WHERE sid IN (" + holderSid +
                                 ", " + waiterSid + ") ORDER BY sid, type")
                  .rows,
              (Rows{{waiterSid, "TM", "3", "0"}, {waiterSid, "TX", "6", "0"}}));
}

TEST_F(OracleRowLocksTest, ABreakEndsTheWaitAndADeadlockFailsTheStatementThatClosesIt) {
    ASSERT_EQ(run(holder.get(), "UPDATE employees SET salary = salary + 1 WHERE employee_id = 104").code, 0);
    auto broken = sent(waiter.get(), "UPDATE employees SET salary = salary + 2 WHERE employee_id = 104");
    ASSERT_TRUE(Eventually([&] { return waitsForHolder(); }));
    // The break comes from the test's thread, since the waiter's own thread is blocked inside the
    // statement.
    waiter->BreakStatement();
    EXPECT_EQ(broken.get().error, "ORA-01013: user requested cancel of current operation");
    // Nobody waits any more, but the holder's change of employee 104 is still open, and the
    // deadlock below builds on that lock.
    EXPECT_TRUE(run(dba.get(), "SELECT 1 FROM v$lock WHERE request <> 0").rows.empty());

    // Each holds a row the other wants: the second to wait is the one the server fails.
    ASSERT_EQ(run(waiter.get(), "UPDATE employees SET salary = salary + 2 WHERE employee_id = 103").code, 0);
    auto first = sent(holder.get(), "UPDATE employees SET salary = salary + 1 WHERE employee_id = 103");
    // This time the holder is the one that waits, which waitsForHolder would not notice, as it
    // looks at session 1. The wait has to show before the waiter's next statement; otherwise it
    // would be open which of the two closes the circle.
    ASSERT_TRUE(Eventually([&] {
        return !run(dba.get(), "SELECT 1 FROM v$lock WHERE request = 6 AND sid = " +
                                   std::to_string(FakeOracle::sidOfSession(0)))
                    .rows.empty();
    }));
    // Runs directly on the test's thread, because the server is expected to answer with an error
    // instead of letting it wait.
    EXPECT_EQ(run(waiter.get(), "UPDATE employees SET salary = salary + 2 WHERE employee_id = 104").error,
              "ORA-00060: deadlock detected while waiting for resource");
    // The error undoes only the failed statement. The waiter keeps its lock on employee 103, so
    // the holder goes on waiting until the waiter rolls back.
    EXPECT_FALSE(done(first));
    ASSERT_EQ(run(waiter.get(), "ROLLBACK").code, 0);
    EXPECT_EQ(first.get().rowsProcessed, 1u);
    ASSERT_EQ(run(holder.get(), "COMMIT").code, 0);
    // Only the holder's additions of 1 remain: 6000 + 1 and 9000 + 1. Of the waiter's additions of
    // 2, one was cancelled, one rolled back and one refused.
    EXPECT_EQ(salaryOf(104), "6001");
    EXPECT_EQ(salaryOf(103), "9001");
}

TEST_F(OracleRowLocksTest, ALogoffOrAKillReleasesTheRowsAndAStatementOfNoSessionIsRefused) {
    // The dba session has to wait itself later in this test, so a fourth session watches V$LOCK
    // and sends the kill.
    auto watcher = logOnAs("SYSTEM", "manager");
    ASSERT_EQ(run(holder.get(), "DELETE FROM employees WHERE employee_id = 104").code, 0);
    // Another user's session outside the program cannot wait here: it is refused.
    EXPECT_EQ(FakeOracle::statementOf("HR", "UPDATE employees SET salary = 1 WHERE employee_id = 104"),
              "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired");
    auto waiting = sent(waiter.get(), "UPDATE employees SET salary = 1 WHERE employee_id = 104");
    ASSERT_TRUE(Eventually([&] { return waitsForHolder(); }));
    // Logging off without a commit undoes the holder's DELETE, so the waiter finds employee 104
    // again and changes 1 row.
    holder->disconnect();
    EXPECT_EQ(waiting.get().rowsProcessed, 1u);
    // The roles move on: the waiter now holds the row and the dba session waits for it.
    auto again = sent(dba.get(), "UPDATE hr.employees SET salary = 2 WHERE employee_id = 104");
    ASSERT_TRUE(Eventually(
        [&] { return !run(watcher.get(), "SELECT 1 FROM v$lock WHERE request = 6").rows.empty(); }));
    // KILL SESSION takes 'sid,serial#'. The serial number is worked out as 1000 plus the distance
    // from session 0's sid, so a waiter whose sid is one higher gets 1001.
    const int waiterSid = FakeOracle::sidOfSession(1);
    ASSERT_EQ(run(watcher.get(), "ALTER SYSTEM KILL SESSION '" + std::to_string(waiterSid) + "," +
                                     std::to_string(waiterSid - FakeOracle::sidOfSession(0) + 1000) + "'")
                  .error,
              "");
    // The kill rolls back the waiter's salary of 1 and lets the dba session's UPDATE through,
    // which leaves 2 once committed.
    EXPECT_EQ(again.get().rowsProcessed, 1u);
    ASSERT_EQ(run(dba.get(), "COMMIT").code, 0);
    EXPECT_EQ(salaryOf(104), "2");
}

// SELECT ... FOR UPDATE locks the rows it selected as an UPDATE of them does, until the session
// ends its transaction.
TEST_F(OracleRowLocksTest, ARowReadForUpdateHoldsOffAnotherSessionsChangeUntilTheReaderEnds) {
    // A read changes nothing, so the waiter adds 1 to 6000 and leaves 6001 whether the reader
    // commits or rolls back. What varies is the form of the clause: plain, OF an alias's column
    // with NOWAIT, WAIT, and a join.
    const struct {
        const char* reading;
        const char* ending;
        const char* salary; // employee 104's once the waiter committed
    } cases[] = {
        {"SELECT employee_id, salary FROM employees WHERE employee_id = 104 FOR UPDATE", "COMMIT", "6001"},
        {"SELECT employee_id, salary FROM employees e WHERE employee_id = 104 FOR UPDATE OF e.salary NOWAIT",
         "ROLLBACK", "6001"},
        {"SELECT * FROM employees WHERE employee_id = 104 FOR UPDATE WAIT 3", "COMMIT", "6001"},
        {"SELECT employee_id FROM hr.employees, hr.jobs WHERE employee_id = 104 AND jobs.job_id = "
         "employees.job_id FOR UPDATE OF employees.salary",
         "COMMIT", "6001"},
    };
    const std::string holderSid = std::to_string(FakeOracle::sidOfSession(0));
    for (const auto& c : cases) {
        ASSERT_EQ(run(dba.get(), "UPDATE hr.employees SET salary = 6000 WHERE employee_id = 104").code, 0);
        ASSERT_EQ(run(dba.get(), "COMMIT").code, 0);
        const Result read = run(holder.get(), c.reading);
        ASSERT_EQ(read.error, "") << c.reading;
        ASSERT_EQ(read.rows.size(), 1u) << c.reading;
        EXPECT_EQ(read.rows[0].at(0), "104") << c.reading;
        // One TM line is expected for the join as well: its OF names a column of employees alone,
        // so jobs gets no table lock.
        EXPECT_EQ(run(dba.get(),
                      "SELECT type, lmode, request FROM v$lock WHERE sid = " + holderSid + " ORDER BY type")
                      .rows,
                  (Rows{{"TM", "3", "0"}, {"TX", "6", "0"}}))
            << c.reading;
        auto waiting = sent(waiter.get(), "UPDATE employees SET salary = salary + 1 WHERE employee_id = 104");
        ASSERT_TRUE(Eventually([&] { return waitsForHolder(); })) << c.reading;
        EXPECT_FALSE(done(waiting)) << c.reading;
        ASSERT_EQ(run(holder.get(), c.ending).code, 0);
        EXPECT_EQ(waiting.get().rowsProcessed, 1u) << c.reading;
        ASSERT_EQ(run(waiter.get(), "COMMIT").code, 0);
        EXPECT_EQ(salaryOf(104), c.salary) << c.reading;
    }
}

TEST_F(OracleRowLocksTest, AReadForUpdateOfAHeldRowWaitsOrIsRefusedOrLeavesItOut) {
    ASSERT_EQ(run(holder.get(), "SELECT salary FROM employees WHERE employee_id = 104 FOR UPDATE").code, 0);
    const std::string waiterSid = std::to_string(FakeOracle::sidOfSession(1));
    // Employee 103 is free and 104 is held, so each read meets one row of either kind. The
    // trailing space lets a clause be appended.
    const std::string query = "SELECT employee_id FROM employees WHERE employee_id IN (103, 104) ORDER BY 1 ";
    const struct {
        const char* clause;
        Rows answer;      // the rows, or the server's refusal as the one row
        Rows waiterLocks; // the waiter's transaction lock after it
    } cases[] = {
        {"FOR UPDATE NOWAIT",
         {{"ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"}},
         {}},
        {"FOR UPDATE OF salary WAIT 1",
         {{"ORA-30006: resource busy; acquire with WAIT timeout expired"}},
         {}},
        {"FOR UPDATE SKIP LOCKED", {{"103"}}, {{"TX", "6"}}},
    };
    for (const auto& c : cases) {
        const Result read = run(waiter.get(), query + c.clause);
        // A failed read is turned into one row with its error text, so that refusals and answers
        // compare against the same field.
        EXPECT_EQ(read.code != 0 ? Rows{{read.error}} : read.rows, c.answer) << c.clause;
        // A refused read keeps no transaction lock, not even for the free employee 103, while SKIP
        // LOCKED keeps one for the row it did return.
        EXPECT_EQ(
            run(dba.get(), "SELECT type, lmode FROM v$lock WHERE type = 'TX' AND sid = " + waiterSid).rows,
            c.waiterLocks)
            << c.clause;
        ASSERT_EQ(run(waiter.get(), "ROLLBACK").code, 0);
    }
    // Otherwise the read waits for the row and then takes it.
    for (const char* clause : {"FOR UPDATE", "FOR UPDATE WAIT 600"}) {
        // WAIT 600 allows ten minutes, so with a holder that commits right away it behaves like
        // the plain clause.
        auto waiting = sent(waiter.get(), query + clause);
        ASSERT_TRUE(Eventually([&] { return waitsForHolder(); })) << clause;
        EXPECT_FALSE(done(waiting)) << clause;
        ASSERT_EQ(run(holder.get(), "COMMIT").code, 0);
        const Result went = waiting.get();
        EXPECT_EQ(went.error, "") << clause;
        EXPECT_EQ(went.rows, (Rows{{"103"}, {"104"}})) << clause;
        // The waiter holds the row now. NOWAIT makes the holder's probe fail at once instead of
        // blocking the test.
        EXPECT_EQ(
            run(holder.get(), "SELECT 1 FROM employees WHERE employee_id = 104 FOR UPDATE NOWAIT").error,
            "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired")
            << clause;
        ASSERT_EQ(run(waiter.get(), "ROLLBACK").code, 0);
        // Takes the row back for the holder, so that the next round finds it held again.
        ASSERT_EQ(run(holder.get(), "SELECT 1 FROM employees WHERE employee_id = 104 FOR UPDATE").error, "");
    }
}

// OF names the tables of a join whose rows are locked; a query whose rows the stand-in cannot
// tell apart is refused rather than answered unlocked.
TEST_F(OracleRowLocksTest, OfLocksOnlyTheTablesOfItsColumns) {
    // The text ends in FOR UPDATE so that each case can append its OF clause, or nothing.
    const std::string join =
        "SELECT e.employee_id, d.department_name FROM employees e JOIN departments d ON d.department_id = "
        "e.department_id WHERE e.employee_id = 104 FOR UPDATE";
    const struct {
        const char* of;
        bool employeeHeld;
        bool departmentHeld;
    } cases[] = {
        {"", true, true},
        {" OF e.salary", true, false},
        {" OF department_name", false, true},
    };
    // Finds out whether a row is locked by trying to lock it from the waiter's session. Errors
    // other than ORA-00054 fail the expectation, so they cannot pass for a lock. A probe that
    // succeeds takes the lock itself, which is why the loop rolls the waiter back after its
    // probes.
    const auto held = [&](const std::string& query) {
        const Result probe = run(waiter.get(), query + " FOR UPDATE NOWAIT");
        EXPECT_TRUE(probe.code == 0 || probe.error.rfind("ORA-00054", 0) == 0) << probe.error;
        return probe.code != 0;
    };
    for (const auto& c : cases) {
        const Result read = run(holder.get(), join + c.of);
        ASSERT_EQ(read.error, "") << c.of;
        EXPECT_EQ(read.rows, (Rows{{"104", "IT"}})) << c.of;
        EXPECT_EQ(held("SELECT 1 FROM employees WHERE employee_id = 104"), c.employeeHeld) << c.of;
        EXPECT_EQ(held("SELECT 1 FROM departments WHERE department_id = 60"), c.departmentHeld) << c.of;
        ASSERT_EQ(run(waiter.get(), "ROLLBACK").code, 0);
        ASSERT_EQ(run(holder.get(), "ROLLBACK").code, 0);
    }
    for (const char* unread : {"SELECT employee_id FROM (SELECT employee_id FROM employees) FOR UPDATE",
                               "SELECT employee_id FROM emp_details_view WHERE employee_id = 104 FOR UPDATE"})
        EXPECT_EQ(run(holder.get(), unread).error, "ORA-03001: unimplemented feature") << unread;
    // A statement of no session commits at once: it holds nothing.
    EXPECT_EQ(
        FakeOracle::statementOf("HR", "SELECT salary FROM employees WHERE employee_id = 104 FOR UPDATE"), "");
    EXPECT_FALSE(held("SELECT 1 FROM employees WHERE employee_id = 104"));
}

// Rows each session put in are its own, whichever row ids they take: a change of them waits for
// no other session.
TEST_F(OracleRowLocksTest, RowsEachSessionPutInAreItsOwnToChange) {
    ASSERT_EQ(run(holder.get(), "CREATE TABLE kt_notes (n NUMBER)").error, "");
    ASSERT_EQ(run(holder.get(), "INSERT INTO kt_notes (n) VALUES (1)").code, 0);
    ASSERT_EQ(run(waiter.get(), "INSERT INTO kt_notes (n) VALUES (2)").code, 0);
    ASSERT_EQ(run(holder.get(), "UPDATE kt_notes SET n = 10 WHERE n = 1").rowsProcessed, 1u);
    // Sent to a thread although no wait is expected: if it did wait, a direct call would keep the
    // test from reaching the holder's commit.
    auto own = sent(waiter.get(), "UPDATE kt_notes SET n = 20 WHERE n = 2");
    // The outcome is only stored here. Asserting it at once would leave the test while the
    // holder's transaction is still open and the future may still be waiting.
    const bool answered = Eventually([&] { return done(own); });
    // A wrong wait ends with the holder's transaction, so that the test ends.
    ASSERT_EQ(run(holder.get(), "COMMIT").code, 0);
    EXPECT_TRUE(answered);
    EXPECT_EQ(own.get().rowsProcessed, 1u);
    ASSERT_EQ(run(waiter.get(), "COMMIT").code, 0);
    EXPECT_EQ(run(dba.get(), "SELECT n FROM hr.kt_notes ORDER BY n").rows, (Rows{{"10"}, {"20"}}));
}

} // namespace
