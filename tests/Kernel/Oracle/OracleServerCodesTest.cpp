/*
 * Sends statements to the fake Oracle server and compares the error text of each with the one a
 * real server gives. They run in the order of the table on one database, as HR or as SYSTEM, so
 * some of them prepare the state that later ones need. Accepted statements stand among the refused
 * ones to show where each rule stops. Afterwards a few queries confirm that refused statements
 * left the data and the dictionary unchanged.
 */
#include "DictionaryTest.h"

namespace {

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class OracleServerCodesTest : public DictionaryTest {};

// Statements a server refuses are refused with the server's code and text, and change nothing.
TEST_F(OracleServerCodesTest, RefusalsCarryTheServersCode) {
    auto hr = logOnAs("HR", "hr");
    // Profiles and tablespaces are administered from this session, the rest of the statements run
    // as HR.
    auto system = logOnAs("SYSTEM", "manager");
    // The order counts: KT_P and KT_L are created, filled and dropped by successive cases, and the
    // archive tablespace goes online and offline again, which ends in the state it began with.
    const struct {
        AOracleConnection* session;
        // A trailing "/" is read as part of the statement. After a complete "FROM employees" it is
        // surplus text, ORA-00933; after "salary > 1" it is a division that lacks its right side,
        // ORA-00936.
        const char* statement;
        // Empty where the statement has to succeed. For NUMBER(3,1) the value is rounded before it
        // is measured: 99.96 becomes 100.0, which has three digits before the point where two are
        // allowed, while -99.94 becomes -99.9 and fits. For text the limit itself still fits:
        // 'abc' goes into VARCHAR2(3) and 'abcd' does not.
        const char* error;
    } cases[] = {
        // A statement that stops where the parser wants more.
        {hr.get(), "SELECT * FROM employees WHERE", "ORA-00936: missing expression"},
        {hr.get(), "SELECT * FROM employees WHERE salary > 1 AND", "ORA-00936: missing expression"},
        {hr.get(), "SELECT first_name, FROM employees", "ORA-00936: missing expression"},
        {hr.get(), "SELECT first_name,", "ORA-00936: missing expression"},
        {hr.get(), "SELECT * FROM", "ORA-00903: invalid table name"},
        {hr.get(), "UPDATE employees SET salary = WHERE employee_id = 1", "ORA-00936: missing expression"},
        {hr.get(), "DELETE FROM employees WHERE", "ORA-00936: missing expression"},
        {hr.get(), "SELECT * FROM employees WHERE salary IN (1, )", "ORA-00936: missing expression"},
        // A script's "/" sent along with its statement.
        {hr.get(), "SELECT * FROM employees\n/", "ORA-00933: SQL command not properly ended"},
        {hr.get(), "SELECT * FROM employees WHERE salary > 1\n/", "ORA-00936: missing expression"},
        {hr.get(), "DELETE FROM employees\n/", "ORA-00933: SQL command not properly ended"},
        {hr.get(), "INSERT INTO regions (region_id) VALUES (9)\n/",
         "ORA-00933: SQL command not properly ended"},
        {hr.get(), "CREATE TABLE kt_t (id NUMBER)\n/", "ORA-00922: missing or invalid option"},
        {hr.get(), "DROP TABLE countries\n/", "ORA-00933: SQL command not properly ended"},
        {hr.get(), "CREATE OR REPLACE SELECT * FROM dual", "ORA-00901: invalid CREATE command"},
        {hr.get(), "CREATE EMPLOYEES (ID NUMBER)", "ORA-00901: invalid CREATE command"},
        {system.get(), "DROP PROFILE DEFAULT CASCADE", "ORA-02381: cannot drop DEFAULT profile"},
        {system.get(), "DROP PROFILE DEFAULT", "ORA-02381: cannot drop DEFAULT profile"},
        // A query that groups takes no other columns than the grouped ones.
        {hr.get(), "SELECT employees.ROWID, COUNT(*) FROM employees",
         "ORA-00937: not a single-group group function"},
        {hr.get(), "SELECT last_name, MAX(salary) FROM employees",
         "ORA-00937: not a single-group group function"},
        {hr.get(), "SELECT e.*, COUNT(*) FROM employees e", "ORA-00937: not a single-group group function"},
        {hr.get(), "SELECT department_id, last_name, COUNT(*) FROM employees GROUP BY department_id",
         "ORA-00979: not a GROUP BY expression"},
        {hr.get(), "SELECT ROWID, department_id FROM employees GROUP BY department_id",
         "ORA-00979: not a GROUP BY expression"},
        {hr.get(), "SELECT e.department_id d, COUNT(*) n FROM employees e GROUP BY e.department_id", ""},
        {hr.get(), "SELECT 'all', NVL(SUM(salary), 0) FROM employees", ""},
        {hr.get(), "SELECT last_name, MAX(salary) OVER (PARTITION BY department_id) FROM employees", ""},
        {hr.get(), "SELECT (SELECT COUNT(*) FROM regions), last_name FROM employees", ""},
        // A NUMBER(p,s) column takes no more than p - s digits before the point.
        {hr.get(), "UPDATE jobs SET min_salary = 1234567 WHERE job_id = 'AD_PRES'",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {hr.get(), "CREATE TABLE kt_p (n NUMBER(3,1))", ""},
        {hr.get(), "INSERT INTO kt_p VALUES (99.96)",
         "ORA-01438: value larger than specified precision allowed for this column"},
        {hr.get(), "INSERT INTO kt_p VALUES (-99.94)", ""},
        {hr.get(), "DROP TABLE kt_p", ""},
        // A text column takes no more characters than its length.
        {hr.get(), "UPDATE regions SET region_name = 'abcdefghijklmnopqrstuvwxyz' WHERE region_id = 1",
         R"(ORA-12899: value too large for column "HR"."REGIONS"."REGION_NAME" (actual: 26, maximum: 25))"},
        {hr.get(), "CREATE TABLE kt_l (t VARCHAR2(3))", ""},
        {hr.get(), "INSERT INTO kt_l VALUES ('abcd')",
         R"(ORA-12899: value too large for column "HR"."KT_L"."T" (actual: 4, maximum: 3))"},
        {hr.get(), "INSERT INTO kt_l VALUES ('abc')", ""},
        {hr.get(), "DROP TABLE kt_l", ""},
        // The archive tablespace is offline to begin with.
        {system.get(), "ALTER TABLESPACE KORVANE_ARCHIVE OFFLINE",
         "ORA-01539: tablespace 'KORVANE_ARCHIVE' is not online"},
        {system.get(), "ALTER TABLESPACE KORVANE_ARCHIVE ONLINE", ""},
        {system.get(), "ALTER TABLESPACE KORVANE_ARCHIVE OFFLINE", ""},
        {system.get(), "ALTER TABLESPACE KORVANE_ARCHIVE OFFLINE",
         "ORA-01539: tablespace 'KORVANE_ARCHIVE' is not online"},
    };
    // EXPECT lets the loop run on after a mismatch, and the statement is added to the message to
    // tell the cases apart.
    for (const auto& c : cases)
        EXPECT_EQ(run(c.session, c.statement).error, c.error) << c.statement;
    // The view has a row for each limit of a profile, so DISTINCT brings the count to 1 if the
    // refused DROP PROFILE left the profile in place.
    EXPECT_EQ(
        run(system.get(), "SELECT COUNT(DISTINCT profile) FROM dba_profiles WHERE profile = 'DEFAULT'").rows,
        (Rows{{"1"}}));
    // Employee 100 is still there, so the refused DELETE statements without a usable WHERE removed
    // nothing.
    EXPECT_EQ(run(hr.get(), "SELECT COUNT(*) FROM employees WHERE employee_id = 100").rows, (Rows{{"1"}}));
    // The INSERT followed by "/" must not have put region 9 in.
    EXPECT_EQ(run(hr.get(), "SELECT COUNT(*) FROM regions WHERE region_id = 9").rows, (Rows{{"0"}}));
    // The one table counted is COUNTRIES, whose DROP was refused; KT_T was not created because its
    // CREATE was refused as well.
    EXPECT_EQ(run(hr.get(), "SELECT COUNT(*) FROM all_tables WHERE table_name IN ('KT_T', 'COUNTRIES')").rows,
              (Rows{{"1"}}));
}

} // namespace
