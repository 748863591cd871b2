#include "DictionaryTest.h"

namespace {

// DML on the rows the stand-in holds changes them in the session's transaction, as on a server:
// counted when it runs, seen by its own session at once and by others only after COMMIT.
class OracleRowChangesTest : public DictionaryTest {
protected:
    OracleRowChangesTest() : hr(logOnAs("HR", "hr")), other(logOnAs("HR", "hr")) {
        EXPECT_EQ(run(hr.get(),
                      "CREATE TABLE HR.PLAN_TABLE (statement_id VARCHAR2(30), operation VARCHAR2(30), "
                      "options VARCHAR2(30), object_name VARCHAR2(30), id NUMBER, parent_id NUMBER)")
                      .code,
                  0);
    }

    Rows rowsOf(AOracleConnection* connection) {
        return run(connection, "SELECT statement_id, id FROM HR.PLAN_TABLE ORDER BY statement_id, id").rows;
    }

    std::unique_ptr<AOracleConnection> hr, other;
};

TEST_F(OracleRowChangesTest, ASessionsChangesAreItsOwnUntilCommitAndGoWithRollback) {
    struct Step {
        AOracleConnection* session;
        std::string statement;
        unsigned rowsProcessed;
        Rows ownView;   // what the sending session reads after it
        Rows otherView; // what the other session reads
    };
    const Rows none;
    const Rows two = {{"A", "1"}, {"A", "2"}};
    const Rows three = {{"A", "1"}, {"A", "2"}, {"B", "1"}};
    const Rows renamed = {{"A", "1"}, {"C", "1"}, {"C", "2"}};
    const Step steps[] = {
        {hr.get(), "INSERT INTO HR.PLAN_TABLE (statement_id, id) VALUES ('A', 1)", 1, {{"A", "1"}}, none},
        {hr.get(), "INSERT INTO plan_table (statement_id, id) SELECT statement_id, id + 1 FROM plan_table", 1,
         two, none},
        {hr.get(), "COMMIT", 0, two, two},
        {hr.get(), "INSERT INTO HR.PLAN_TABLE (statement_id, id) VALUES ('B', 1)", 1, three, two},
        {hr.get(), "ROLLBACK", 0, two, two},
        // The other session's change stays apart from the first's until each commits.
        {other.get(),
         "UPDATE HR.PLAN_TABLE SET statement_id = 'C' WHERE id = 2",
         1,
         {{"A", "1"}, {"C", "2"}},
         two},
        {hr.get(), "DELETE FROM HR.PLAN_TABLE WHERE statement_id = 'Z'", 0, two, {{"A", "1"}, {"C", "2"}}},
        {other.get(), "SAVEPOINT before_insert", 0, {{"A", "1"}, {"C", "2"}}, two},
        {other.get(), "INSERT INTO HR.PLAN_TABLE (statement_id, id) VALUES ('C', 1)", 1, renamed, two},
        {other.get(), "ROLLBACK TO SAVEPOINT before_insert", 0, {{"A", "1"}, {"C", "2"}}, two},
        {other.get(), "INSERT INTO HR.PLAN_TABLE (statement_id, id) VALUES ('C', 1)", 1, renamed, two},
        {other.get(), "COMMIT WORK", 0, renamed, renamed},
        // DDL commits the session's open changes first.
        {hr.get(), "DELETE HR.PLAN_TABLE WHERE statement_id = 'C'", 2, {{"A", "1"}}, renamed},
        {hr.get(), "CREATE SEQUENCE HR.KT_CHANGES_SEQ", 0, {{"A", "1"}}, {{"A", "1"}}},
    };
    for (const Step& step : steps) {
        AOracleConnection* otherSession = step.session == hr.get() ? other.get() : hr.get();
        const Result sent = run(step.session, step.statement);
        EXPECT_EQ(sent.code, 0) << step.statement << ": " << sent.error;
        EXPECT_EQ(sent.rowsProcessed, step.rowsProcessed) << step.statement;
        EXPECT_EQ(rowsOf(step.session), step.ownView) << step.statement;
        EXPECT_EQ(rowsOf(otherSession), step.otherView) << step.statement;
    }
}

TEST_F(OracleRowChangesTest, ALogoffWithoutCommitLosesTheChanges) {
    ASSERT_EQ(run(other.get(), "INSERT INTO HR.PLAN_TABLE (statement_id, id) VALUES ('A', 1)").code, 0);
    other.reset();
    EXPECT_EQ(rowsOf(hr.get()), Rows());
    auto again = logOnAs("HR", "hr");
    EXPECT_EQ(rowsOf(again.get()), Rows());
}

TEST_F(OracleRowChangesTest, DmlTheStandInCannotAnswerIsRefusedWithTheServersCode) {
    auto oe = logOnAs("OE", "oe");
    const struct {
        AOracleConnection* session;
        std::string statement;
        int code;
    } cases[] = {
        {hr.get(), "UPDATE HR.NO_SUCH_TABLE SET a = 1", 942},
        {hr.get(), "INSERT INTO no_such_table VALUES (1)", 942},
        {hr.get(), "DELETE FROM OE.NO_SUCH_TABLE", 942},
        // Another user's table the session has no grant on is not there for it.
        {oe.get(), "DELETE FROM HR.PLAN_TABLE", 942},
        {hr.get(), "UPDATE HR.PLAN_TABLE SET no_such_column = 1", 904},
        {hr.get(), "ROLLBACK TO SAVEPOINT never_set", 1086},
        // Objects the stand-in knows but holds no rows for: no answer it could give from its state.
        {hr.get(), "UPDATE HR.EMP_DETAILS_VIEW SET salary = salary * 2", 3001},
        {hr.get(),
         "MERGE INTO HR.PLAN_TABLE p USING dual ON (1 = 0) WHEN NOT MATCHED THEN INSERT (id) VALUES (1)",
         3001},
    };
    for (const auto& c : cases) {
        const Result sent = run(c.session, c.statement);
        EXPECT_EQ(sent.code, c.code) << c.statement << ": " << sent.error;
    }
    EXPECT_EQ(rowsOf(hr.get()), Rows());
}

// The dictionary and SYS's other objects take no row changes of another user, a DBA's included:
// the statement is refused and the dictionary stays as it was.
TEST_F(OracleRowChangesTest, SysObjectsTakeNoRowChangesOfAnotherUser) {
    auto system = logOnAs("SYSTEM", "manager");
    const std::string users = "SELECT COUNT(*) FROM sys.dba_users WHERE account_status = 'OPEN'";
    const Rows open = run(system.get(), users).rows;
    const struct {
        AOracleConnection* session;
        const char* statement;
        int code;
    } cases[] = {
        {system.get(), "UPDATE sys.dba_users SET account_status = 'LOCKED'", 1031},
        {system.get(), "DELETE FROM sys.dba_objects WHERE owner = 'HR'", 1031},
        {system.get(), "INSERT INTO dual VALUES ('Y')", 1031},
        {hr.get(), "UPDATE sys.dba_users SET account_status = 'LOCKED'", 942},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.session, c.statement).code, c.code) << c.statement;
    EXPECT_EQ(run(system.get(), users).rows, open);
    EXPECT_EQ(run(system.get(), "SELECT COUNT(*) FROM dual").rows, Rows({{"1"}}));
    EXPECT_NE(run(system.get(), "SELECT COUNT(*) FROM sys.dba_objects WHERE owner = 'HR'").rows,
              Rows({{"0"}}));
}

// A table of the sample schemas the dictionary gives no rows is there all the same, empty: a query
// names its columns as its dictionary entry lists them, and a committed insert is another
// session's to read; HR's view reads the tables. A table nobody made stays unknown.
TEST_F(OracleRowChangesTest, ATableWithoutSampleRowsIsAnEmptyTableOfItsListedColumns) {
    auto oe = logOnAs("OE", "oe");
    const auto describedNames = [](AOracleConnection* connection, const std::string& sql) {
        QString statement = QString::fromStdString(sql);
        AOracleCursor cursor(connection, &statement, 0);
        std::vector<std::string> names;
        if (cursor.parse(statement) != 0)
            return names;
        OracleColumn column;
        for (int i = 1; cursor.describe(i, column) == 0; ++i)
            names.push_back(column.name.toStdString());
        return names;
    };
    const struct {
        AOracleConnection* session;
        const char* owner;
        const char* table;
    } cases[] = {{hr.get(), "HR", "COUNTRIES"},   {hr.get(), "HR", "LOCATIONS"},
                 {hr.get(), "HR", "JOB_HISTORY"}, {hr.get(), "HR", "EMP_DETAILS_VIEW"},
                 {oe.get(), "OE", "WAREHOUSES"},  {oe.get(), "OE", "CUSTOMERS"}};
    for (const auto& c : cases) {
        const std::string table = std::string(c.owner) + "." + c.table;
        const Result all = run(c.session, "SELECT * FROM " + table);
        EXPECT_EQ(all.error, "") << table;
        EXPECT_EQ(all.rows, Rows()) << table;
        std::vector<std::string> listed;
        for (const auto& row :
             run(c.session, std::string("SELECT column_name FROM all_tab_columns WHERE owner = '") + c.owner +
                                "' AND table_name = '" + c.table + "' ORDER BY column_id")
                 .rows)
            listed.push_back(row[0]);
        EXPECT_FALSE(listed.empty()) << table;
        EXPECT_EQ(describedNames(c.session, "SELECT * FROM " + table), listed) << table;
    }
    ASSERT_EQ(run(hr.get(), "INSERT INTO HR.COUNTRIES (country_id, country_name, region_id) VALUES ('IT', "
                            "'Italy', 1)")
                  .rowsProcessed,
              1u);
    const std::string italy = "SELECT country_id, country_name, region_id FROM HR.COUNTRIES";
    EXPECT_EQ(run(other.get(), italy).rows, Rows());
    ASSERT_EQ(run(hr.get(), "COMMIT").code, 0);
    EXPECT_EQ(run(other.get(), italy).rows, (Rows{{"IT", "Italy", "1"}}));
    // The view joins the sample rows through the new country once a location of it is there.
    const std::string details =
        "SELECT employee_id, city, country_name, region_name FROM HR.EMP_DETAILS_VIEW "
        "ORDER BY employee_id";
    ASSERT_EQ(
        run(hr.get(), "INSERT INTO HR.LOCATIONS (location_id, city, country_id) VALUES (1400, 'Roma', 'IT')")
            .rowsProcessed,
        1u);
    EXPECT_EQ(run(hr.get(), details).rows,
              (Rows{{"103", "Roma", "Italy", "Europe"}, {"104", "Roma", "Italy", "Europe"}}));
    EXPECT_EQ(run(other.get(), details).rows, Rows());
    // Its key holds as on a server.
    EXPECT_EQ(run(other.get(), "INSERT INTO HR.COUNTRIES (country_id) VALUES ('IT')").error,
              "ORA-00001: unique constraint (HR.COUNTRY_C_ID_PK) violated");
    EXPECT_EQ(run(hr.get(), "SELECT * FROM HR.NO_SUCH_TABLE").error,
              "ORA-00942: table or view does not exist");
    // Dropped, the view and the table are gone for every session.
    for (const char* drop : {"DROP VIEW HR.EMP_DETAILS_VIEW", "DROP TABLE HR.JOB_HISTORY"})
        ASSERT_EQ(run(hr.get(), drop).error, "") << drop;
    for (const char* gone : {"SELECT * FROM HR.EMP_DETAILS_VIEW", "SELECT * FROM HR.JOB_HISTORY"})
        EXPECT_EQ(run(other.get(), gone).error, "ORA-00942: table or view does not exist") << gone;
}

// The sample rows of HR's tables the stand-in holds: an update of them is counted, stays the
// session's own until COMMIT, and their constraints refuse under their names as on a server.
TEST_F(OracleRowChangesTest, TheSampleTablesRowsChangeAndKeepTheirConstraints) {
    const std::string salaries =
        "SELECT employee_id, salary FROM hr.employees WHERE department_id = 60 ORDER BY 1";
    const Rows before = {{"103", "9000"}, {"104", "6000"}};
    const Rows after = {{"103", "9900"}, {"104", "6600"}};
    const Result raised = run(hr.get(), "UPDATE employees SET salary = salary * 1.1 WHERE department_id = :1",
                              {QStringLiteral("60")});
    ASSERT_EQ(raised.code, 0) << raised.error;
    EXPECT_EQ(raised.rowsProcessed, 2u);
    EXPECT_EQ(run(hr.get(), salaries).rows, after);
    EXPECT_EQ(run(other.get(), salaries).rows, before);
    ASSERT_EQ(run(hr.get(), "COMMIT").code, 0);
    EXPECT_EQ(run(other.get(), salaries).rows, after);
    EXPECT_EQ(run(hr.get(), salaries).rows, after);

    const struct {
        std::string statement;
        int code;
        std::string text;
    } refusals[] = {
        {"UPDATE hr.employees SET email = 'SKING' WHERE employee_id = 101", 1,
         "ORA-00001: unique constraint (HR.EMP_EMAIL_UK) violated"},
        {"INSERT INTO hr.jobs (job_id, job_title) VALUES ('AD_VP', 'Again')", 1,
         "ORA-00001: unique constraint (HR.JOB_ID_PK) violated"},
        {"UPDATE hr.employees SET salary = 0 WHERE employee_id = 100", 2290,
         "ORA-02290: check constraint (HR.EMP_SALARY_MIN) violated"},
        {"UPDATE hr.employees SET last_name = '' WHERE employee_id = 100", 1407,
         "ORA-01407: cannot update (\"HR\".\"EMPLOYEES\".\"LAST_NAME\") to NULL"},
        {"INSERT INTO hr.departments (department_id) VALUES (70)", 1400,
         "ORA-01400: cannot insert NULL into (\"HR\".\"DEPARTMENTS\".\"DEPARTMENT_NAME\")"},
        {"UPDATE hr.employees SET no_such_column = 1", 904,
         "ORA-00904: \"NO_SUCH_COLUMN\": invalid identifier"},
    };
    for (const auto& c : refusals) {
        const Result sent = run(hr.get(), c.statement);
        EXPECT_EQ(sent.code, c.code) << c.statement;
        EXPECT_NE(sent.error.find(c.text), std::string::npos) << c.statement << ": " << sent.error;
    }
    ASSERT_EQ(run(hr.get(), "COMMIT").code, 0);
    EXPECT_EQ(run(other.get(), "SELECT COUNT(*) FROM hr.jobs").rows, (Rows{{"3"}}))
        << "nothing refused was kept";
    EXPECT_EQ(
        run(other.get(), "SELECT email, salary FROM hr.employees WHERE employee_id IN (100, 101) ORDER BY 1")
            .rows,
        (Rows{{"NKOCHHAR", "17000"}, {"SKING", "24000"}}));
}

// An unqualified name is the session's own table, though another schema holds one of the name.
TEST_F(OracleRowChangesTest, AnUnqualifiedTargetIsTheSessionsOwnTable) {
    auto system = logOnAs("SYSTEM", "manager");
    ASSERT_EQ(run(system.get(),
                  "CREATE TABLE plan_table (statement_id VARCHAR2(30), operation VARCHAR2(30), "
                  "options VARCHAR2(30), object_name VARCHAR2(30), id NUMBER, parent_id NUMBER)")
                  .code,
              0);
    for (const char* statement : {"INSERT INTO plan_table (statement_id, id) VALUES ('S', 1)",
                                  "UPDATE plan_table SET id = 2", "DELETE plan_table WHERE id = 3", "COMMIT"})
        EXPECT_EQ(run(system.get(), statement).code, 0) << statement;
    EXPECT_EQ(run(system.get(), "SELECT statement_id, id FROM SYSTEM.PLAN_TABLE").rows, (Rows{{"S", "2"}}));
    EXPECT_EQ(rowsOf(hr.get()), Rows()) << "HR's table of the name is untouched";
}

// The stand-in takes no row locks: two sessions may each add the same key. The first COMMIT
// writes its row; the second finds the key taken and its transaction is rolled back whole, so the
// table never holds a broken key.
TEST_F(OracleRowChangesTest, ACommitThatAnotherSessionsCommitBrokeIsRolledBackWhole) {
    const std::string count = "SELECT COUNT(*) FROM hr.jobs WHERE job_id = 'KT_JOB'";
    ASSERT_EQ(run(hr.get(), "INSERT INTO hr.jobs (job_id, job_title) VALUES ('KT_JOB', 'First')").code, 0);
    ASSERT_EQ(run(other.get(), "UPDATE hr.jobs SET max_salary = 1 WHERE job_id = 'AD_VP'").code, 0);
    ASSERT_EQ(run(other.get(), "INSERT INTO hr.jobs (job_id, job_title) VALUES ('KT_JOB', 'Second')").code,
              0);
    ASSERT_EQ(run(hr.get(), "COMMIT").code, 0);
    EXPECT_EQ(run(other.get(), "COMMIT").code, 2091);
    EXPECT_EQ(run(hr.get(), "SELECT job_title FROM hr.jobs WHERE job_id = 'KT_JOB'").rows, (Rows{{"First"}}));
    EXPECT_EQ(run(hr.get(), "SELECT max_salary FROM hr.jobs WHERE job_id = 'AD_VP'").rows, (Rows{{"30000"}}))
        << "the rolled back transaction's other change went too";
    EXPECT_EQ(run(other.get(), count).rows, (Rows{{"1"}}));
}

// The result grid's insert: a block whose INSERT returns the new row's id, by which the row is
// read and changed again in the session, and which another session reads after COMMIT.
TEST_F(OracleRowChangesTest, AnInsertBlockReturnsTheRowIdOfItsRowInTheSessionsTransaction) {
    const auto insert = [](AOracleConnection* connection, const QString& id) {
        QString sql = QStringLiteral("BEGIN INSERT INTO \"HR\".\"JOBS\" (\"JOB_ID\", \"JOB_TITLE\", "
                                     "\"MIN_SALARY\") VALUES (:1, :2, 100) RETURNING rowid INTO :3;END;");
        QString job = id;
        QString title = QStringLiteral("Tester");
        QString rowid(64, QLatin1Char(' '));
        AOracleCursor cursor;
        cursor.Instantiate(connection, &sql, 0);
        cursor.bindPlaceHolder(connection, &job);
        cursor.bindPlaceHolder(connection, &title);
        cursor.bindOutput(&rowid);
        const int code = cursor.execute();
        if (code != 0)
            ADD_FAILURE() << qPrintable(*cursor.GetErrorText());
        cursor.close();
        return code == 0 ? rowid.trimmed() : QString();
    };
    // A row the session put in before, not yet committed, keeps its row id too.
    ASSERT_EQ(run(hr.get(), "INSERT INTO hr.jobs (job_id, job_title) VALUES ('KT_ZERO', 'Plain')").error, "");
    const QString rowid = insert(hr.get(), QStringLiteral("KT_ONE"));
    ASSERT_FALSE(rowid.isEmpty());
    const QString otherRowid = insert(other.get(), QStringLiteral("KT_TWO"));
    EXPECT_NE(otherRowid, rowid) << "two sessions' new rows never share a row id";
    const std::string byRowid = "SELECT job_id, job_title FROM hr.jobs WHERE ROWID = :1";
    EXPECT_EQ(run(hr.get(), byRowid, {rowid}).rows, (Rows{{"KT_ONE", "Tester"}}));
    EXPECT_EQ(run(other.get(), byRowid, {rowid}).rows, Rows());
    const Result renamed = run(hr.get(), "UPDATE hr.jobs SET job_title = 'Lead' WHERE ROWID = :1", {rowid});
    EXPECT_EQ(renamed.rowsProcessed, 1u) << renamed.error;
    ASSERT_EQ(run(hr.get(), "COMMIT").code, 0);
    ASSERT_EQ(run(other.get(), "COMMIT").code, 0);
    EXPECT_EQ(run(other.get(), byRowid, {rowid}).rows, (Rows{{"KT_ONE", "Lead"}}));
    EXPECT_EQ(run(hr.get(), byRowid, {otherRowid}).rows, (Rows{{"KT_TWO", "Tester"}}));
    EXPECT_EQ(run(other.get(), "SELECT job_title FROM hr.jobs WHERE job_id = 'KT_ZERO'").rows,
              (Rows{{"Plain"}}));
}

} // namespace
