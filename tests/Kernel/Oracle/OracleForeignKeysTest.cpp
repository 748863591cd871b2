/*
 * Runs inserts, updates, deletes and DDL against small linked tables and compares the server's
 * refusal text and the rows left behind. The fixture's constructor builds and commits the same six
 * rows for each test. Changes go through the session hr, while the session other reads the tables
 * back, so it shows what was really committed. The tests cover refused changes, delete rules, a
 * key added over rows that break it, and which uncommitted parents a session may refer to.
 */
#include "DictionaryTest.h"

namespace {

// Foreign keys between the tables the stand-in holds rows of are kept on the rows as on a server:
// a refused change leaves the rows (and, for DDL, the dictionary) as they were.
class OracleForeignKeysTest : public DictionaryTest {
protected:
    // Parents come before children in both the tables and the rows: employee 2 names employee 1 as
    // boss, so 1 goes in first. The closing COMMIT is what lets the second session see the rows.
    // Failures are reported with EXPECT because the ASSERT macros return from the function and
    // cannot be used in a constructor.
    OracleForeignKeysTest() : hr(logOnAs("HR", "hr")), other(logOnAs("HR", "hr")) {
        for (const char* ddl : {
                 "CREATE TABLE kt_dept (id NUMBER PRIMARY KEY, name VARCHAR2(20))",
                 "CREATE TABLE kt_emp (id NUMBER PRIMARY KEY, dept_id NUMBER CONSTRAINT kt_emp_dept "
                 "REFERENCES kt_dept (id), boss_id NUMBER)",
                 "ALTER TABLE kt_emp ADD CONSTRAINT kt_emp_boss FOREIGN KEY (boss_id) REFERENCES kt_emp (id)",
                 "CREATE TABLE kt_badge (id NUMBER PRIMARY KEY, emp_id NUMBER CONSTRAINT kt_badge_emp "
                 "REFERENCES kt_emp (id) ON DELETE CASCADE)",
                 "CREATE TABLE kt_desk (id NUMBER PRIMARY KEY, dept_id NUMBER CONSTRAINT kt_desk_dept "
                 "REFERENCES kt_dept (id) ON DELETE SET NULL)",
                 "INSERT INTO kt_dept VALUES (10, 'Sales')",
                 "INSERT INTO kt_dept VALUES (20, 'Stock')",
                 "INSERT INTO kt_emp VALUES (1, 10, NULL)",
                 "INSERT INTO kt_emp VALUES (2, 10, 1)",
                 "INSERT INTO kt_badge VALUES (100, 2)",
                 "INSERT INTO kt_desk VALUES (7, 10)",
                 "COMMIT",
             })
            EXPECT_EQ(run(hr.get(), ddl).error, "") << ddl;
    }

    // Every table's rows, as the other session reads them after a commit.
    Rows everything() {
        Rows rows;
        // The literal in the first column tells the tables apart once their rows share one list.
        // The fixed order of the queries, with ORDER BY id inside each, makes the list comparable
        // to Start as a whole. Rows have three or four texts, as kt_emp has one column more.
        for (const char* query : {"SELECT 'dept', id, name FROM hr.kt_dept ORDER BY id",
                                  "SELECT 'emp', id, dept_id, boss_id FROM hr.kt_emp ORDER BY id",
                                  "SELECT 'badge', id, emp_id FROM hr.kt_badge ORDER BY id",
                                  "SELECT 'desk', id, dept_id FROM hr.kt_desk ORDER BY id"}) {
            // Read through the other session, so changes hr has not committed do not appear;
            // callers commit first.
            const Result read = run(other.get(), query);
            EXPECT_EQ(read.error, "") << query;
            rows.insert(rows.end(), read.rows.begin(), read.rows.end());
        }
        return rows;
    }

    std::unique_ptr<AOracleConnection> hr, other;
};

// What everything() returns right after the constructor, with NULL read as an empty text. The
// order matters: later cases pick rows by index, for example Start[1] for department 20 and
// Start[5] for the desk.
const Rows Start = {{"dept", "10", "Sales"}, {"dept", "20", "Stock"}, {"emp", "1", "10", ""},
                    {"emp", "2", "10", "1"}, {"badge", "100", "2"},   {"desk", "7", "10"}};

// Each refusal must undo the whole statement. Deleting department 10 would empty the desk's key by
// its SET NULL rule, but employees 1 and 2 still point at 10 through a key without a delete rule,
// so the desk must still show 10 afterwards.
TEST_F(OracleForeignKeysTest, AChangeThatBreaksAKeyIsRefusedAndLeavesTheRows) {
    const struct {
        const char* statement;
        const char* error;
    } cases[] = {
        {"INSERT INTO kt_emp VALUES (3, 30, NULL)",
         "ORA-02291: integrity constraint (HR.KT_EMP_DEPT) violated - parent key not found"},
        {"INSERT INTO kt_emp VALUES (3, 10, 9)",
         "ORA-02291: integrity constraint (HR.KT_EMP_BOSS) violated - parent key not found"},
        {"UPDATE kt_emp SET dept_id = 99 WHERE id = 2",
         "ORA-02291: integrity constraint (HR.KT_EMP_DEPT) violated - parent key not found"},
        {"INSERT INTO kt_badge SELECT 101, 5 FROM dual",
         "ORA-02291: integrity constraint (HR.KT_BADGE_EMP) violated - parent key not found"},
        {"DELETE FROM kt_dept WHERE id = 10",
         "ORA-02292: integrity constraint (HR.KT_EMP_DEPT) violated - child record found"},
        // ON DELETE SET NULL does not follow a parent's key that changes.
        {"UPDATE kt_dept SET id = 11 WHERE id = 10",
         "ORA-02292: integrity constraint (HR.KT_DESK_DEPT) violated - child record found"},
        {"DELETE FROM kt_emp WHERE id = 1",
         "ORA-02292: integrity constraint (HR.KT_EMP_BOSS) violated - child record found"},
        // A key that refers to its own table: the row's key moved from under its child, or the
        // row's reference moved to no row.
        {"UPDATE kt_emp SET id = 5 WHERE id = 1",
         "ORA-02292: integrity constraint (HR.KT_EMP_BOSS) violated - child record found"},
        {"UPDATE kt_emp SET boss_id = 7 WHERE id = 2",
         "ORA-02291: integrity constraint (HR.KT_EMP_BOSS) violated - parent key not found"},
        {"UPDATE kt_emp SET (dept_id, boss_id) = (SELECT 10, 8 FROM dual) WHERE id = 2",
         "ORA-02291: integrity constraint (HR.KT_EMP_BOSS) violated - parent key not found"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(hr.get(), c.statement).error, c.error) << c.statement;
        // Committing after the refusal makes any change the failed statement left behind visible
        // to the other session, where the comparison with Start would catch it.
        ASSERT_EQ(run(hr.get(), "COMMIT").error, "");
        EXPECT_EQ(everything(), Start) << c.statement;
    }
}

// A statement is judged by the rows it leaves at its end. Employee 2 refers to employee 1, so
// deleting 1 alone is refused, yet deleting 1 and 2 together passes, as no child remains.
TEST_F(OracleForeignKeysTest, ChangesThatKeepTheKeysGoThroughAndDeleteRulesFollow) {
    const struct {
        const char* statement;
        // Counts the rows the statement itself named, not those a delete rule touched: deleting
        // employee 2 also removes badge 100, but the count stays 1.
        unsigned rowsProcessed;
        Rows after;
    } cases[] = {
        // A key with a NULL in it points at no parent.
        {"INSERT INTO kt_emp VALUES (3, NULL, NULL)",
         1,
         {{"dept", "10", "Sales"},
          {"dept", "20", "Stock"},
          {"emp", "1", "10", ""},
          {"emp", "2", "10", "1"},
          {"emp", "3", "", ""},
          {"badge", "100", "2"},
          {"desk", "7", "10"}}},
        {"DELETE FROM kt_dept WHERE id = 20", 1, {Start[0], Start[2], Start[3], Start[4], Start[5]}},
        // ON DELETE CASCADE takes the children along, ON DELETE SET NULL empties their key.
        {"DELETE FROM kt_emp WHERE id = 2", 1, {Start[0], Start[1], Start[2], {"desk", "7", "10"}}},
        {"DELETE FROM kt_emp WHERE id IN (1, 2)", 2, {Start[0], Start[1], {"desk", "7", "10"}}},
        {"DELETE FROM kt_emp", 2, {Start[0], Start[1], {"desk", "7", "10"}}},
    };
    // The reset at the end of each pass empties children before parents and clears boss_id before
    // the employees go, so that no key stands in its way. Every case therefore starts from the
    // rows of Start.
    for (const auto& c : cases) {
        const Result sent = run(hr.get(), c.statement);
        EXPECT_EQ(sent.error, "") << c.statement;
        EXPECT_EQ(sent.rowsProcessed, c.rowsProcessed) << c.statement;
        ASSERT_EQ(run(hr.get(), "COMMIT").error, "");
        EXPECT_EQ(everything(), c.after) << c.statement;
        // Back to the start for the next case.
        for (const char* reset :
             {"DELETE FROM kt_badge", "DELETE FROM kt_desk", "UPDATE kt_emp SET boss_id = NULL",
              "DELETE FROM kt_emp", "DELETE FROM kt_dept", "INSERT INTO kt_dept VALUES (10, 'Sales')",
              "INSERT INTO kt_dept VALUES (20, 'Stock')", "INSERT INTO kt_emp VALUES (1, 10, NULL)",
              "INSERT INTO kt_emp VALUES (2, 10, 1)", "INSERT INTO kt_badge VALUES (100, 2)",
              "INSERT INTO kt_desk VALUES (7, 10)", "COMMIT"})
            ASSERT_EQ(run(hr.get(), reset).error, "") << reset;
    }
    // The parent's department goes: the desk keeps its row with an empty key.
    ASSERT_EQ(run(hr.get(), "DELETE FROM kt_badge").error, "");
    ASSERT_EQ(run(hr.get(), "DELETE FROM kt_emp WHERE id = 2").error, "");
    ASSERT_EQ(run(hr.get(), "DELETE FROM kt_emp").error, "");
    // With the employees gone, the desk's key is the only one still pointing at department 10, and
    // its SET NULL rule lets the delete through.
    ASSERT_EQ(run(hr.get(), "DELETE FROM kt_dept WHERE id = 10").error, "");
    ASSERT_EQ(run(hr.get(), "COMMIT").error, "");
    EXPECT_EQ(everything(), (Rows{{"dept", "20", "Stock"}, {"desk", "7", ""}}));
}

TEST_F(OracleForeignKeysTest, AKeyAddedOverRowsThatBreakItIsRefusedAndTheDictionaryStaysAsItWas) {
    ASSERT_EQ(run(hr.get(), "CREATE TABLE kt_note (id NUMBER PRIMARY KEY, emp_id NUMBER)").error, "");
    ASSERT_EQ(run(hr.get(), "INSERT INTO kt_note VALUES (1, 2)").error, "");
    // Employee 8 does not exist, while the row before refers to employee 2, who does. This single
    // orphan is enough for the validating ALTER to be refused.
    ASSERT_EQ(run(hr.get(), "INSERT INTO kt_note VALUES (2, 8)").error, "");
    // Constraint type R is a foreign key, so the primary key of kt_note does not show up in the
    // result.
    const std::string keys = "SELECT constraint_name FROM all_constraints WHERE owner = 'HR' AND "
                             "table_name = 'KT_NOTE' AND constraint_type = 'R'";
    const struct {
        const char* statement;
        const char* error;
        Rows keys;
    } cases[] = {
        {"ALTER TABLE kt_note ADD CONSTRAINT kt_note_emp FOREIGN KEY (emp_id) REFERENCES kt_emp (id)",
         "ORA-02298: cannot validate (HR.KT_NOTE_EMP) - parent keys not found",
         {}},
        // NOVALIDATE leaves the rows there unchecked; the rows put in after are checked.
        {"ALTER TABLE kt_note ADD CONSTRAINT kt_note_emp FOREIGN KEY (emp_id) REFERENCES kt_emp (id) "
         "ENABLE NOVALIDATE",
         "",
         {{"KT_NOTE_EMP"}}},
        {"INSERT INTO kt_note VALUES (3, 9)",
         "ORA-02291: integrity constraint (HR.KT_NOTE_EMP) violated - parent key not found",
         {{"KT_NOTE_EMP"}}},
        {"INSERT INTO kt_note VALUES (3, 1)", "", {{"KT_NOTE_EMP"}}},
    };
    // The cases build on each other and must keep their order: the two inserts are checked by the
    // key that the NOVALIDATE case created.
    for (const auto& c : cases) {
        EXPECT_EQ(run(hr.get(), c.statement).error, c.error) << c.statement;
        // No COMMIT comes before this read, so the DDL has to be visible to another session as
        // soon as it has run.
        EXPECT_EQ(run(other.get(), keys).rows, c.keys) << c.statement;
    }
    ASSERT_EQ(run(hr.get(), "COMMIT").error, "");
    // The orphan (2, 8) survives under the key, the refused (3, 9) left nothing, and (3, 1) went
    // in.
    EXPECT_EQ(run(other.get(), "SELECT id, emp_id FROM hr.kt_note ORDER BY id").rows,
              (Rows{{"1", "2"}, {"2", "8"}, {"3", "1"}}));
}

// A session's open change is checked against what it sees: the parent it put in itself, not one
// another session has not committed.
TEST_F(OracleForeignKeysTest, TheParentMustBeSeenByTheSessionThatPutsInTheChild) {
    // Left uncommitted to the end of the test, so department 30 exists only for the session other.
    ASSERT_EQ(run(other.get(), "INSERT INTO kt_dept VALUES (30, 'Yard')").error, "");
    EXPECT_EQ(run(hr.get(), "INSERT INTO kt_emp VALUES (5, 30, NULL)").error,
              "ORA-02291: integrity constraint (HR.KT_EMP_DEPT) violated - parent key not found");
    ASSERT_EQ(run(hr.get(), "INSERT INTO kt_dept VALUES (40, 'Dock')").error, "");
    // Department 40 is not committed either, but it was put in by the same session, so the child
    // finds its parent.
    EXPECT_EQ(run(hr.get(), "INSERT INTO kt_emp VALUES (5, 40, NULL)").error, "");
    ASSERT_EQ(run(hr.get(), "COMMIT").error, "");
    EXPECT_EQ(run(other.get(), "SELECT id, dept_id FROM hr.kt_emp WHERE id = 5").rows, (Rows{{"5", "40"}}));
}

} // namespace
