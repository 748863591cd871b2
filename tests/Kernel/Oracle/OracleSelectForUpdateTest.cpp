/*
 * Checks what a FOR UPDATE query answers, apart from the waiting: its rows, the refusal of a
 * malformed clause, and the refusal of queries whose result rows are not rows of one table. One
 * test appends clauses to a common query and compares rows or error text. The other reads rows for
 * update, changes them in the same session, commits, and reads the result in a second session.
 */
#include "DictionaryTest.h"

namespace {

// A query ending in FOR UPDATE answers the rows it selects, as on a server; a clause the server
// does not read, or a query whose rows stand for no table's rows, is refused with its code.
class OracleSelectForUpdateTest : public DictionaryTest {
protected:
    OracleSelectForUpdateTest() : hr(logOnAs("HR", "hr")), other(logOnAs("HR", "hr")) {}

    std::unique_ptr<AOracleConnection> hr;
    std::unique_ptr<AOracleConnection> other;
};

TEST_F(OracleSelectForUpdateTest, TheQueryAnswersTheRowsItSelectsOrTheServersRefusalOfItsClause) {
    // The query takes the employees below the bound value 102, which leaves 100 and 101.
    const Rows first = {{"100", "King"}, {"101", "Kochhar"}};
    const std::string query =
        "SELECT employee_id, last_name FROM employees e WHERE employee_id < :1 ORDER BY 1 ";
    const struct {
        const char* clause;
        Rows rows; // or the server's refusal as the one row
    } cases[] = {
        {"FOR UPDATE", first},
        {"for update of salary", first},
        {"FOR UPDATE OF e.salary, e.commission_pct NOWAIT", first},
        {"FOR UPDATE WAIT 5", first},
        {"FOR UPDATE OF last_name SKIP LOCKED", first},
        {"FOR UPDATE OF bonus", {{"ORA-00904: \"BONUS\": invalid identifier"}}},
        {"FOR UPDATE OF", {{"ORA-00936: missing expression"}}},
        {"FOR UPDATE WAIT", {{"ORA-30005: missing or invalid WAIT interval"}}},
        {"FOR UPDATE NOWAIT now", {{"ORA-00933: SQL command not properly ended"}}},
    };
    for (const auto& c : cases) {
        const Result read = run(hr.get(), query + c.clause, {QStringLiteral("102")});
        // A refusal is compared as one row with its error text, so a case needs just one field for
        // either outcome.
        if (read.code != 0)
            EXPECT_EQ((Rows{{read.error}}), c.rows) << c.clause;
        else
            EXPECT_EQ(read.rows, c.rows) << c.clause;
    }
    for (const char* refused :
         {"SELECT DISTINCT department_id FROM employees FOR UPDATE",
          "SELECT department_id, COUNT(*) FROM employees GROUP BY department_id FOR UPDATE",
          "SELECT employee_id FROM employees UNION SELECT 1 FROM dual FOR UPDATE"})
        EXPECT_EQ(run(hr.get(), refused).error,
                  "ORA-01786: FOR UPDATE of this query expression is not allowed")
            << refused;
}

TEST_F(OracleSelectForUpdateTest, TheRowsReadForUpdateAreChangedAndCommittedForAnotherSession) {
    // The steps share one transaction and build on each other, so their order counts. An empty
    // error means that the statement is accepted. The PL/SQL block locks employee 101 while
    // reading the salary into s and then writes s + 2.
    const struct {
        const char* statement;
        const char* error;
    } steps[] = {
        {"SELECT salary FROM employees WHERE employee_id = 100 FOR UPDATE NOWAIT", ""},
        {"UPDATE employees SET salary = salary + 1 WHERE employee_id = 100", ""},
        {"DECLARE s NUMBER; BEGIN SELECT salary INTO s FROM employees WHERE employee_id = 101 FOR UPDATE; "
         "UPDATE employees SET salary = s + 2 WHERE employee_id = 101; END;",
         ""},
        {"COMMIT", ""},
    };
    for (const auto& step : steps)
        EXPECT_EQ(run(hr.get(), step.statement).error, step.error) << step.statement;
    // The second session sees the changes only because the last step commits them: 24000 + 1 for
    // employee 100 and 17000 + 2 for employee 101.
    const Result read =
        run(other.get(),
            "SELECT employee_id, salary FROM hr.employees WHERE employee_id IN (100, 101) ORDER BY 1");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.rows, (Rows{{"100", "24001"}, {"101", "17002"}}));
}

} // namespace
