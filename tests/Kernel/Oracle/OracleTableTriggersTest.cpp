/*
 * Creates triggers on a table, runs DML through an Oracle session and checks which triggers fired,
 * in what order, with which row values and what a failing one leaves behind. Two sessions of the
 * same user are open: one makes the changes, the other only reads, which tells committed work from
 * pending work. Triggers built by noting() write numbered rows into KT_AUDIT, and audit() reads
 * them back in that order. The tests that loop over cases roll back after each, so the next starts
 * from the same rows. The last test works on the EMPLOYEES triggers instead.
 */
#include "DictionaryTest.h"
#include "support/SecureDmlAnyTime.h"

namespace {

// DML on a held table fires the table's enabled triggers as the server does, and a trigger that
// fails takes the whole statement back.
class OracleTableTriggersTest : public DictionaryTest {
protected:
    // The COMMIT shows the rows to the second session and makes prices 5 and 50 the state a later
    // ROLLBACK returns to. EXPECT is used because gtest's ASSERT macros contain a return, which a
    // constructor does not accept.
    OracleTableTriggersTest() : hr(logOnAs("HR", "hr")), other(logOnAs("HR", "hr")) {
        for (const char* statement :
             {"CREATE TABLE kt_items (id NUMBER, name VARCHAR2(30), price NUMBER)",
              "CREATE TABLE kt_audit (n NUMBER, what VARCHAR2(80))",
              "INSERT INTO kt_items (id, name, price) VALUES (1, 'bolt', 5)",
              "INSERT INTO kt_items (id, name, price) VALUES (2, 'nut', 50)", "COMMIT"})
            EXPECT_EQ(run(hr.get(), statement).error, "") << statement;
    }

    // A trigger that notes what fired it in KT_AUDIT, numbered in order.
    static std::string noting(const std::string& header, const std::string& what) {
        // COUNT(*) gives one row even on an empty table, so the first note gets n = 1 and the
        // third gets 3. The text in what is pasted in as an SQL expression: a literal needs its
        // own quotes, and it may use :old, :new or INSERTING where the header allows them.
        return "CREATE OR REPLACE TRIGGER " + header +
               "\nBEGIN\n  INSERT INTO kt_audit (n, what) SELECT COUNT(*) + 1, " + what +
               " FROM kt_audit;\nEND;";
    }

    // Shows the connection's own pending notes as well as committed ones, so the session passed in
    // decides what is seen.
    Rows audit(AOracleConnection* connection) {
        return run(connection, "SELECT what FROM kt_audit ORDER BY n").rows;
    }

    // Both log on as the same user, so a difference between what they see comes from the
    // transaction and not from privileges.
    std::unique_ptr<AOracleConnection> hr, other;
};

// The BEFORE row notes of both rows are expected ahead of the AFTER row notes of either. A missing
// side of a row shows as '-', through the NVL in kt_after_row.
TEST_F(OracleTableTriggersTest, StatementAndRowTriggersFireInTheServersOrderWithTheRowsValues) {
    // kt_before_row listens to price alone and kt_after_statement to UPDATE alone, which is why
    // the INSERT and DELETE cases expect neither of them.
    for (const std::string& trigger :
         {noting("kt_before_statement BEFORE INSERT OR UPDATE OR DELETE ON kt_items",
                 "CASE WHEN INSERTING THEN 'before insert' WHEN UPDATING THEN 'before update' ELSE "
                 "'before delete' END"),
          noting("kt_before_row BEFORE UPDATE OF price ON kt_items FOR EACH ROW WHEN (new.price > old.price)",
                 "'raise ' || :old.name || ' ' || :old.price || '>' || :new.price"),
          noting(
              "kt_after_row AFTER INSERT OR DELETE OR UPDATE ON kt_items REFERENCING OLD AS was NEW AS now "
              "FOR EACH ROW",
              "'row ' || NVL(:was.name, '-') || '>' || NVL(:now.name, '-')"),
          noting("kt_after_statement AFTER UPDATE ON kt_items", "'after update'")})
        ASSERT_EQ(run(hr.get(), trigger).error, "") << trigger;
    struct Case {
        std::string statement;
        // Counts the rows the statement itself touched, not those its triggers insert: the first
        // UPDATE leaves six notes and still reports 2.
        unsigned rowsProcessed;
        Rows noted;
    };
    // Each case starts from bolt at 5 and nut at 50. Doubling gives 10 and 100, both higher, so
    // the WHEN condition lets both rows through; setting 1 lowers both and lets none through.
    const Case cases[] = {
        {"UPDATE kt_items SET price = price * 2",
         2,
         {{"before update"},
          {"raise bolt 5>10"},
          {"raise nut 50>100"},
          {"row bolt>bolt"},
          {"row nut>nut"},
          {"after update"}}},
        // UPDATE OF price: a change of the name alone leaves that row trigger out; WHEN leaves out
        // the row whose price falls.
        {"UPDATE kt_items SET name = 'washer' WHERE id = 1",
         1,
         {{"before update"}, {"row bolt>washer"}, {"after update"}}},
        {"UPDATE kt_items SET price = 1",
         2,
         {{"before update"}, {"row bolt>bolt"}, {"row nut>nut"}, {"after update"}}},
        {"INSERT INTO kt_items (id, name, price) VALUES (3, 'pin', 1)",
         1,
         {{"before insert"}, {"row ->pin"}}},
        {"DELETE FROM kt_items", 2, {{"before delete"}, {"row bolt>-"}, {"row nut>-"}}},
        // No row: the statement triggers fire all the same.
        {"UPDATE kt_items SET price = 2 WHERE id = 9", 0, {{"before update"}, {"after update"}}},
    };
    for (const Case& c : cases) {
        const Result sent = run(hr.get(), c.statement);
        EXPECT_EQ(sent.error, "") << c.statement;
        EXPECT_EQ(sent.rowsProcessed, c.rowsProcessed) << c.statement;
        // The notes are pending rows of this session, so they have to be read before the ROLLBACK
        // below removes them.
        EXPECT_EQ(audit(hr.get()), c.noted) << c.statement;
        // The triggers' rows are the statement's transaction's: another session sees them once it commits.
        EXPECT_EQ(audit(other.get()), Rows()) << c.statement;
        // Undoes both the change and its notes; a leftover note would show up in the next case's
        // list.
        ASSERT_EQ(run(hr.get(), "ROLLBACK").code, 0);
    }
    ASSERT_EQ(run(hr.get(), "UPDATE kt_items SET price = 7 WHERE id = 2").code, 0);
    ASSERT_EQ(run(hr.get(), "COMMIT").code, 0);
    // The price falls from 50 to 7, so no 'raise' note is expected. The other session sees the
    // notes now because the COMMIT covered them together with the change.
    EXPECT_EQ(audit(other.get()), (Rows{{"before update"}, {"row nut>nut"}, {"after update"}}));
}

// Doubling takes bolt from 5 to 10, under the limit of 80, and nut from 50 to 100, over it, so the
// failure comes at the second row.
TEST_F(OracleTableTriggersTest, ATriggersRaiseFailsTheStatementAndTakesBackAllItDidAndNothingBefore) {
    ASSERT_EQ(
        run(hr.get(), noting("kt_after_row AFTER UPDATE ON kt_items FOR EACH ROW", "'row ' || :new.name"))
            .error,
        "");
    ASSERT_EQ(run(hr.get(),
                  "CREATE OR REPLACE TRIGGER kt_dear BEFORE UPDATE ON kt_items FOR EACH ROW\n"
                  "BEGIN\n  IF :new.price > 80 THEN\n    raise_application_error(-20001, 'Too dear: ' || "
                  ":new.name);\n  END IF;\nEND;")
                  .error,
              "");
    // Left uncommitted on purpose: it belongs to the same transaction as the failing UPDATE and
    // shows that only the statement is undone.
    ASSERT_EQ(run(hr.get(), "INSERT INTO kt_audit (n, what) VALUES (0, 'kept')").code, 0);
    // The first row goes through its triggers, the second fails in one: neither stays.
    const Result failed = run(hr.get(), "UPDATE kt_items SET price = price * 2");
    EXPECT_EQ(failed.error,
              "ORA-20001: Too dear: nut\nORA-06512: at \"HR.KT_DEAR\", line 3\nORA-04088: error "
              "during execution of trigger 'HR.KT_DEAR'");
    EXPECT_EQ(audit(hr.get()), (Rows{{"kept"}}));
    EXPECT_EQ(run(hr.get(), "SELECT price FROM kt_items ORDER BY id").rows, (Rows{{"5"}, {"50"}}));
}

TEST_F(OracleTableTriggersTest, ADisabledTriggerStaysSilentAndAnInvalidOneFailsTheStatement) {
    // The trigger writes its note through this procedure, so dropping the procedure later makes
    // the trigger invalid without touching the trigger itself.
    ASSERT_EQ(run(hr.get(),
                  "CREATE OR REPLACE PROCEDURE kt_note IS BEGIN INSERT INTO kt_audit (n, what) VALUES "
                  "(1, 'noted'); END;")
                  .error,
              "");
    ASSERT_EQ(
        run(hr.get(), "CREATE OR REPLACE TRIGGER kt_noting AFTER UPDATE ON kt_items BEGIN kt_note; END;")
            .error,
        "");
    struct Case {
        std::string change;
        std::string error;
        Rows noted;
    };
    // The cases build on each other: every change stays in force for those after it, so their
    // order matters.
    const Case cases[] = {
        {"ALTER TRIGGER kt_noting DISABLE", "", {}},
        {"ALTER TRIGGER kt_noting ENABLE", "", {{"noted"}}},
        {"ALTER TABLE kt_items DISABLE ALL TRIGGERS", "", {}},
        {"ALTER TABLE kt_items ENABLE ALL TRIGGERS", "", {{"noted"}}},
        // The procedure it calls is gone: the trigger is INVALID and does not compile again.
        {"DROP PROCEDURE kt_note",
         "ORA-04098: trigger 'HR.KT_NOTING' is invalid and failed re-validation",
         {}},
        // It is back: the trigger compiles again as it fires.
        {"CREATE PROCEDURE kt_note IS BEGIN INSERT INTO kt_audit (n, what) VALUES (1, 'noted'); END;",
         "",
         {{"noted"}}},
    };
    for (const Case& c : cases) {
        // The change has to succeed in every case, even the DROP; the expected error belongs to
        // the UPDATE that follows.
        ASSERT_EQ(run(hr.get(), c.change).error, "") << c.change;
        EXPECT_EQ(run(hr.get(), "UPDATE kt_items SET price = 3 WHERE id = 1").error, c.error) << c.change;
        EXPECT_EQ(audit(hr.get()), c.noted) << c.change;
        // A failed UPDATE leaves the committed price of 5, a successful one shows 3 until the
        // ROLLBACK.
        EXPECT_EQ(run(hr.get(), "SELECT price FROM kt_items WHERE id = 1").rows,
                  (Rows{{c.error.empty() ? "3" : "5"}}))
            << c.change;
        ASSERT_EQ(run(hr.get(), "ROLLBACK").code, 0);
    }
    // The trigger was compiled again while it fired, and the ROLLBACK after that case did not turn
    // it back to invalid.
    EXPECT_EQ(run(hr.get(), "SELECT status FROM user_objects WHERE object_name = 'KT_NOTING'").rows,
              (Rows{{"VALID"}}));
}

TEST_F(OracleTableTriggersTest, ATriggerThatEndsTheTransactionIsRefused) {
    // Creating the trigger succeeds although it holds a COMMIT; the refusal comes when it fires.
    ASSERT_EQ(
        run(hr.get(), "CREATE OR REPLACE TRIGGER kt_committing AFTER UPDATE ON kt_items BEGIN COMMIT; END;")
            .error,
        "");
    EXPECT_EQ(run(hr.get(), "UPDATE kt_items SET price = 3").error,
              "ORA-04092: cannot COMMIT in a trigger\nORA-06512: at \"HR.KT_COMMITTING\", line 1\nORA-04088: "
              "error during execution of trigger 'HR.KT_COMMITTING'");
    // Read from the other session: a COMMIT that had gone through would show 3 in both rows here.
    EXPECT_EQ(run(other.get(), "SELECT price FROM kt_items ORDER BY id").rows, (Rows{{"5"}, {"50"}}));
}

// HR's own triggers: SECURE_EMPLOYEES guards every change of EMPLOYEES once enabled, and
// UPDATE_JOB_HISTORY writes the job an employee leaves.
TEST_F(OracleTableTriggersTest, HrsTriggersGuardTheStaffAndKeepTheirJobHistory) {
    // Pins the starting values, because the history row expected below is made of exactly this
    // date, job and department.
    ASSERT_EQ(
        run(hr.get(), "SELECT hire_date, job_id, department_id FROM employees WHERE employee_id = 104").rows,
        (Rows{{"21-MAY-07", "IT_PROG", "60"}}));
    ASSERT_EQ(run(hr.get(), "UPDATE employees SET job_id = 'AD_VP', department_id = 90 WHERE employee_id = "
                            "104")
                  .error,
              "");
    // Changes the salary alone, so it must add no second history row; the check below expects a
    // single one.
    ASSERT_EQ(run(hr.get(), "UPDATE employees SET salary = salary + 1 WHERE employee_id = 104").error, "");
    ASSERT_EQ(run(hr.get(), "COMMIT").code, 0);
    // Both dates are cut to the day before subtracting, so an end_date at any time today gives 0.
    EXPECT_EQ(run(other.get(),
                  "SELECT start_date, TRUNC(end_date) - TRUNC(SYSDATE), job_id, department_id FROM "
                  "job_history WHERE employee_id = 104")
                  .rows,
              (Rows{{"21-MAY-07", "0", "IT_PROG", "60"}}));

    ASSERT_EQ(run(hr.get(), "ALTER TRIGGER secure_employees ENABLE").error, "");
    ASSERT_EQ(run(hr.get(), SecureDmlAnyTime).error, "");
    EXPECT_EQ(run(hr.get(), "UPDATE employees SET salary = salary + 1 WHERE employee_id = 104").error, "");
    // Out of office hours: the change is refused, with the lines it passed.
    std::string shut = SecureDmlAnyTime;
    // Both texts are 8 characters long, so the line numbers in the expected error stay right. If
    // the support text lost "IF 1 = 0", find() would return npos and replace() would throw.
    shut.replace(shut.find("IF 1 = 0"), 8, "IF 1 = 1");
    ASSERT_EQ(run(hr.get(), shut).error, "");
    EXPECT_EQ(
        run(hr.get(), "DELETE FROM employees WHERE employee_id = 104").error,
        "ORA-20205: Staff records change during office hours only\nORA-06512: at \"HR.SECURE_DML\", line 7\n"
        "ORA-06512: at \"HR.SECURE_EMPLOYEES\", line 2\nORA-04088: error during execution of trigger "
        "'HR.SECURE_EMPLOYEES'");
    ASSERT_EQ(run(hr.get(), "COMMIT").code, 0);
    // The two raises of 1 bring 6000 to 6002, and the refused DELETE leaves the row in place.
    EXPECT_EQ(run(other.get(), "SELECT salary FROM employees WHERE employee_id = 104").rows,
              (Rows{{"6002"}}));
}

} // namespace
