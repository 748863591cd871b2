/*
 * Logs on to a fake Oracle server as various users, sends it dictionary queries and DDL, and
 * compares the rows, error texts and numeric codes that come back. Most cases go through logOnAs
 * and run; those that need a single fetch, a described column or a second thread drive an
 * AOracleCursor themselves. The server's state is shared by the sessions of a test, so what one
 * session drops is gone for the others, and the order of cases in a table can matter. Scripted
 * answers, row delays and lost connections are set on FakeOracle, where sessions are numbered from
 * 0 in order of logon.
 */
#include "DictionaryTest.h"
#include "Kernel/Oracle/OracleShellHooks.h"

#include <thread>

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using OracleDictionaryTest = DictionaryTest;

// A cursor over the first column of a query, executed, for tests that fetch row by row.
struct FirstColumn {
    // The cursor is given the address of statement and, through describeSelect, that of value, so
    // both must live as long as the cursor and the object must not be copied or moved. Members are
    // built in declaration order: statement has to stay above cursor, and value is already
    // constructed when the body runs.
    FirstColumn(AOracleConnection* connection, const char* sql)
        : statement(QString::fromLatin1(sql)), cursor(connection, &statement, 0) {
        cursor.describeSelect(connection, &value);
        code = cursor.execute();
    }
    QString statement;
    AOracleCursor cursor;
    // The 4096 spaces are a starting size, not a limit: a fetch can leave a far longer text here,
    // as the test with a body of over a million characters shows.
    QString value = QString(4096, QLatin1Char(' '));
    // Holds the result of execute, 0 on success. A constructor cannot return it, so tests assert
    // on it before they fetch.
    int code = 0;
};

// The EXISTS with rownum < 2 stops at the first object it finds for a user, so a user counts as
// soon as one object is visible. The sort sits outside the UNION and so places PUBLIC among the
// names: HR gets HR, PUBLIC, SYS.
const std::string SchemaList = "SELECT username FROM (    SELECT DISTINCT u.username as username    FROM   "
                               "sys.all_users u    WHERE EXISTS    "
                               "(    SELECT 1 FROM sys.all_objects o WHERE o.owner = u.username AND rownum < "
                               "2    ) UNION    SELECT 'PUBLIC' "
                               "as username FROM DUAL ) ORDER BY username";

// Values are compared as text: a NULL shows as an empty string, and a number is written without
// padding, so 1536 free bytes divided by 1024 are expected as "1.5".
TEST_F(OracleDictionaryTest, ThePartsStatementsGiveTheDictionarysRows) {
    struct Case {
        const char* user;
        const char* password;
        std::string sql;
        // An empty list means that the rows are not compared at all, not that none are expected.
        // The SECURE_EMPLOYEES source query uses this and is checked for its error text alone.
        Rows rows;
    };
    // Several rows hang together. The COUNT(DISTINCT username) of 3 is the length of HR's schema
    // list in the first case. For GETCATALOGNAME the first half of the UNION leaves out SELF and
    // yields nothing, so the ReturnValue row from the method's results stands alone. For LOG_EVENT
    // the overload '2' is compared as text, which picks one of the package's overloads.
    const Case cases[] = {
        // Users without a visible object drop out, PUBLIC comes in; HR's grants let OE see HR.
        {"HR", "hr", SchemaList, {{"HR"}, {"PUBLIC"}, {"SYS"}}},
        {"OE", "oe", SchemaList, {{"HR"}, {"OE"}, {"PUBLIC"}, {"SYS"}}},
        // No ORDER BY: the attributes come as the dictionary keeps them, last first.
        {"OE",
         "oe",
         "SELECT attr_name,        attr_type_name,        length,        precision,        scale FROM   "
         "sys.all_type_attrs WHERE  owner = 'OE' AND    type_name = 'CUST_ADDRESS_TYP'",
         {{"COUNTRY_ID", "CHAR", "2", "", ""},
          {"STATE_PROVINCE", "VARCHAR2", "10", "", ""},
          {"CITY", "VARCHAR2", "30", "", ""},
          {"POSTAL_CODE", "VARCHAR2", "10", "", ""},
          {"STREET_ADDRESS", "VARCHAR2", "40", "", ""}}},
        {"OE",
         "oe",
         "SELECT index_name,        uniqueness,        table_owner,        table_name,         index_type "
         "FROM   sys.all_indexes WHERE  owner = 'OE' AND    table_name = 'CUSTOMERS' AND index_type != "
         "'NORMAL' "
         "ORDER BY index_name",
         {{"CUST_UPPER_NAME_IX", "NONUNIQUE", "OE", "CUSTOMERS", "FUNCTION-BASED NORMAL"},
          {"SYS_IL0000073260C00020$$", "UNIQUE", "OE", "CUSTOMERS", "LOB"},
          {"SYS_IL0000073260C00021$$", "UNIQUE", "OE", "CUSTOMERS", "LOB"}}},
        {"HR",
         "hr",
         "SELECT COUNT(DISTINCT username) FROM (    SELECT DISTINCT u.username as username    FROM   "
         "sys.all_users u  "
         "  WHERE EXISTS    (    SELECT 1 FROM sys.all_objects o WHERE o.owner = u.username AND rownum < 2   "
         " ) "
         "UNION    SELECT 'PUBLIC' as username FROM DUAL )",
         {{"3"}}},
        // '' is NULL, so DECODE picks '-1' for a unit without overloads.
        {"HR",
         "hr",
         "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments WHERE  owner       "
         "= 'HR' "
         "AND    object_name = 'ADD_JOB_HISTORY' AND    package_name IS NULL AND    DECODE(overload, NULL, "
         "'-1', "
         "overload) = DECODE('', NULL, '-1', '') ORDER BY position",
         {{"P_EMP_ID", "NUMBER", "IN"},
          {"P_START_DATE", "DATE", "IN"},
          {"P_END_DATE", "DATE", "IN"},
          {"P_JOB_ID", "VARCHAR2", "IN"},
          {"P_DEPARTMENT_ID", "NUMBER", "IN"}}},
        {"KORVANE_T",
         "korvane",
         "SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments WHERE  owner        "
         "= "
         "'KORVANE_T' AND    object_name  = 'LOG_EVENT' AND    package_name = 'KT_PKG' AND    (argument_name "
         "IS NOT "
         "NULL OR IN_OUT = 'OUT') AND    DECODE(overload, NULL, '-1', overload) = DECODE('2', NULL, '-1', "
         "'2') ORDER "
         "BY position",
         {{"P_CODE", "NUMBER", "IN"}, {"P_TEXT", "VARCHAR2", "IN"}}},
        // No ORDER BY: the lines come as the dictionary returns them, which shows it.
        {"HR",
         "hr",
         "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), text) "
         "FROM   "
         "sys.all_source WHERE  owner = 'HR' AND    name = 'SECURE_EMPLOYEES' AND    type = 'TRIGGER'",
         {}},
        {"HR",
         "hr",
         "SELECT COUNT(1) FROM   sys.all_source WHERE  owner = 'HR' AND    name = 'SECURE_DML' AND    type = "
         "'PROCEDURE'",
         {{"9"}}},
        {"HR",
         "hr",
         "SELECT grantor, grantee, privilege, grantable FROM   sys.all_tab_privs WHERE  table_schema = 'HR' "
         "AND    "
         "table_name = 'EMPLOYEES'",
         {{"HR", "OE", "REFERENCES", "NO"}, {"HR", "OE", "SELECT", "NO"}}},
        {"HR",
         "hr",
         "SELECT d.owner,        d.name,        d.type,        a.status FROM   sys.all_dependencies d,       "
         " "
         "sys.all_objects a WHERE  d.referenced_owner = a.owner AND    d.referenced_name = a.object_name AND "
         "   "
         "d.referenced_owner = 'HR' AND    d.referenced_name  = 'EMPLOYEES' AND    d.referenced_name != "
         "'NULLE' AND  "
         "  d.referenced_type != 'NON-EXISTENT' ORDER BY owner, name",
         {{"HR", "EMP_DETAILS_VIEW", "VIEW", "VALID"},
          {"HR", "SECURE_EMPLOYEES", "TRIGGER", "VALID"},
          {"HR", "UPDATE_JOB_HISTORY", "TRIGGER", "VALID"}}},
        {"KORVANE_T",
         "korvane",
         "SELECT status FROM   all_objects WHERE  owner = 'KORVANE_T' AND    object_name = 'KT_BROKEN' AND   "
         " "
         "object_type = 'PACKAGE BODY'",
         {{"INVALID"}}},
        {"SYSTEM",
         "manager",
         "SELECT SUM(bytes)/1024 FROM sys.dba_free_space WHERE tablespace_name = 'SYSTEM'",
         {{"1.5"}}},
        {"SYSTEM",
         "manager",
         "SELECT name, value FROM sys.v_$parameter WHERE name LIKE 'db_%' ORDER BY name",
         {{"db_block_size", "8192"},
          {"db_domain", ""},
          {"db_file_multiblock_read_count", "128"},
          {"db_files", "200"},
          {"db_name", "ORCL"}}},
        {"HR", "hr", "SELECT USER, dummy FROM dual", {{"HR", "X"}}},
        {"OE",
         "oe",
         "SELECT method_name,        method_type,        results  FROM   sys.all_type_methods "
         "WHERE  owner     = 'OE' AND    type_name = 'CATALOG_TYP' ORDER BY method_no",
         {{"GETCATALOGNAME", "PUBLIC", "1"}, {"CATEGORY_DESCRIBE", "PUBLIC", "1"}}},
        {"OE",
         "oe",
         "SELECT param_name,        param_mode,        param_type_name FROM   sys.all_method_params "
         "WHERE  owner       = 'OE' AND    type_name   = 'CATALOG_TYP' AND    method_name = 'GETCATALOGNAME' "
         "AND    param_name <> 'SELF' UNION SELECT 'ReturnValue',        NULL,        result_type_name "
         "FROM   sys.all_method_results WHERE  owner = 'OE' AND    type_name = 'CATALOG_TYP' "
         "AND    method_name = 'GETCATALOGNAME' ORDER BY param_mode DESC",
         {{"ReturnValue", "", "VARCHAR2"}}},
        {"SYSTEM",
         "manager",
         "SELECT tablespace_name, status FROM   sys.dba_tablespaces ORDER BY tablespace_name",
         {{"KORVANE_ARCHIVE", "OFFLINE"},
          {"Korvane Ts", "ONLINE"},
          {"SYSAUX", "ONLINE"},
          {"SYSTEM", "ONLINE"},
          {"TEMP", "ONLINE"},
          {"UNDOTBS1", "ONLINE"},
          {"USERS", "ONLINE"}}},
        {"HR", "hr", "SELECT tablespace_name, max_bytes FROM sys.user_ts_quotas", {{"USERS", "-1"}}},
        {"HR",
         "hr",
         "SELECT tablespace_name, SUM(bytes)/1024 FROM   user_free_space GROUP BY tablespace_name",
         {{"SYSAUX", "3072"}, {"SYSTEM", "1.5"}, {"USERS", "2048"}}},
        {"HR",
         "hr",
         "SELECT resource_name,        limit FROM   user_resource_limits ORDER BY resource_name",
         {{"COMPOSITE_LIMIT", "UNLIMITED"},
          {"CONNECT_TIME", "UNLIMITED"},
          {"CPU_PER_CALL", "UNLIMITED"},
          {"CPU_PER_SESSION", "UNLIMITED"},
          {"IDLE_TIME", "UNLIMITED"},
          {"LOGICAL_READS_PER_CALL", "UNLIMITED"},
          {"LOGICAL_READS_PER_SESSION", "UNLIMITED"},
          {"PRIVATE_SGA", "UNLIMITED"},
          {"SESSIONS_PER_USER", "UNLIMITED"}}},
        // Binary order: the one upper-case parameter name comes first.
        {"SYSTEM",
         "manager",
         "SELECT name FROM sys.v_$parameter WHERE name LIKE 'o%' OR name LIKE 'O%' ORDER BY name",
         {{"O7_DICTIONARY_ACCESSIBILITY"}, {"open_cursors"}, {"optimizer_mode"}}},
    };
    for (const Case& c : cases) {
        // A fresh logon for each case, because the ALL_ and USER_ views answer according to the
        // session's user: the same schema list has three rows for HR and four for OE.
        auto connection = logOnAs(c.user, c.password);
        const Result result = run(connection.get(), c.sql);
        EXPECT_EQ(result.error, "") << c.sql;
        if (c.rows.empty())
            continue;
        EXPECT_EQ(result.rows, c.rows) << c.sql;
    }
}

// Reads the same source twice, once without a sort and once by line number. The first query also
// strips the line feed: DECODE compares the code of the last character with 10 and, on a match,
// takes the text one character shorter.
TEST_F(OracleDictionaryTest, AStatementWithoutOrderByShowsTheLinesAsStored) {
    auto connection = logOnAs("HR", "hr");
    const Result source =
        run(connection.get(),
            "SELECT DECODE(ASCII(SUBSTR(text, LENGTH(text), 1)), 10, SUBSTR(text, 1, LENGTH(text)-1), "
            "text) FROM   sys.all_source WHERE  owner = 'HR' AND    name = 'SECURE_DML' AND    type = "
            "'PROCEDURE'");
    // Must stop the test on a mismatch, since front and back of an empty row list are undefined.
    ASSERT_EQ(source.rows.size(), 9u);
    // Stored last line first, each without the line feed the server keeps at its end.
    EXPECT_EQ(source.rows.front().front(), "END secure_dml;");
    EXPECT_EQ(source.rows.back().front(), "PROCEDURE secure_dml");
    const Result ordered =
        run(connection.get(), "SELECT text FROM all_source WHERE name = 'SECURE_DML' ORDER BY line");
    // This query selects text as it is, without the DECODE, so the line feed at the end is part of
    // the expected value.
    EXPECT_EQ(ordered.rows.front().front(), "PROCEDURE secure_dml\n");
}

TEST_F(OracleDictionaryTest, WhatTheServerRefusesIsRefusedWithItsCode) {
    struct Case {
        std::string sql;
        std::string error;
    };
    // A view that HR may not see gives the same ORA-00942 as a name that does not exist, so the
    // text does not tell the two apart. ORA-00904 names the column in upper case and with its
    // alias if the query used one. The ORA-00997 cases put a LONG column in a place where Oracle
    // does not take one: LIKE, DISTINCT, UNION, a function argument and ORDER BY.
    const Case cases[] = {
        {"SELECT column_namex FROM all_tab_columns", "ORA-00904: \"COLUMN_NAMEX\": invalid identifier"},
        {"SELECT c.column_namex FROM all_tab_columns c",
         "ORA-00904: \"C\".\"COLUMN_NAMEX\": invalid identifier"},
        {"SELECT * FROM all_tablez", "ORA-00942: table or view does not exist"},
        {"SELECT username FROM sys.dba_users", "ORA-00942: table or view does not exist"},
        {"SELECT name FROM sys.profname$", "ORA-00942: table or view does not exist"},
        {"SELECT name, value FROM sys.v_$parameter ORDER BY name", "ORA-00942: table or view does not exist"},
        {"SELECT 1 FROM V$SGASTAT WHERE ROWNUM < 2", "ORA-00942: table or view does not exist"},
        {"SELECT trigger_name FROM all_triggers WHERE trigger_body LIKE '%secure%'",
         "ORA-00997: illegal use of LONG datatype"},
        {"SELECT DISTINCT trigger_body FROM all_triggers", "ORA-00997: illegal use of LONG datatype"},
        {"SELECT text FROM all_views UNION SELECT text FROM all_views",
         "ORA-00997: illegal use of LONG datatype"},
        {"SELECT UPPER(search_condition) FROM all_constraints", "ORA-00997: illegal use of LONG datatype"},
        {"SELECT view_name FROM all_views ORDER BY text", "ORA-00997: illegal use of LONG datatype"},
        {"SELEC 1 FROM dual", "ORA-00900: invalid SQL statement"},
    };
    auto connection = logOnAs("HR", "hr");
    for (const Case& c : cases)
        EXPECT_EQ(run(connection.get(), c.sql).error, c.error) << c.sql;
    // The same LONG column as a plain select-list item is read whole, and DBA views open to a DBA.
    EXPECT_EQ(run(connection.get(),
                  "SELECT trigger_body FROM sys.all_triggers WHERE owner = 'HR' AND trigger_name = "
                  "'SECURE_EMPLOYEES'")
                  .rows,
              Rows({{"BEGIN\n  secure_dml;\nEND secure_employees;"}}));
    auto dba = logOnAs("SYSTEM", "manager");
    // Word for word the V$SGASTAT statement refused to HR above, so the difference in outcome
    // comes from the account and not from the view's name or the syntax.
    EXPECT_EQ(run(dba.get(), "SELECT 1 FROM V$SGASTAT WHERE ROWNUM < 2").rows, Rows({{"1"}}));
    EXPECT_EQ(run(dba.get(), "SELECT COUNT(1) FROM sys.dba_users WHERE username = 'SCOTT'").rows,
              Rows({{"1"}}));
}

TEST_F(OracleDictionaryTest, OracleSemanticsOfNullsNumbersAndRownum) {
    auto connection = logOnAs("HR", "hr");
    // Three rows in the order b, NULL, a, so that neither an ascending nor a descending sort
    // matches the order in which they are produced.
    const std::string letters =
        "(SELECT 'b' AS v FROM dual UNION ALL SELECT NULL FROM dual UNION ALL SELECT 'a' FROM dual)";
    struct Case {
        std::string sql;
        Rows rows;
    };
    // NULL sorts last going up and first going down. With DECODE(v, 'a', 2, 1) as first key, b and
    // NULL both get 1 and a gets 2; the second key then puts b before NULL, giving b, NULL, a. A
    // data_length of 22 divided by 44 is written ".5", without a leading zero. ROWNUM < 3 is
    // applied before ORDER BY, so it takes the first two rows found and sorts just those.
    const Case cases[] = {
        {"SELECT DECODE('', NULL, '-1', '') FROM dual", {{"-1"}}},
        {"SELECT NVL('', 'empty'), NVL('x', 'empty') FROM dual", {{"empty", "x"}}},
        {"SELECT v FROM " + letters + " ORDER BY v", {{"a"}, {"b"}, {""}}},
        {"SELECT v FROM " + letters + " ORDER BY v DESC", {{""}, {"b"}, {"a"}}},
        {"SELECT v FROM " + letters + " ORDER BY DECODE(v, 'a', 2, 1), v", {{"b"}, {""}, {"a"}}},
        {"SELECT COUNT(1) FROM dual WHERE '' IS NULL", {{"1"}}},
        {"SELECT TO_CHAR(data_scale), TO_NUMBER('2.50') FROM all_tab_columns WHERE table_name = 'EMPLOYEES' "
         "AND "
         "column_name = 'COMMISSION_PCT'",
         {{"2", "2.5"}}},
        {"SELECT data_length / 44, data_precision FROM all_tab_columns WHERE table_name = 'EMPLOYEES' AND "
         "column_name = "
         "'COMMISSION_PCT'",
         {{".5", "2"}}},
        {"SELECT table_name FROM all_tables WHERE owner = 'HR' AND rownum < 3 ORDER BY table_name",
         {{"COUNTRIES"}, {"DEPARTMENTS"}}},
    };
    for (const Case& c : cases) {
        const Result result = run(connection.get(), c.sql);
        EXPECT_EQ(result.error, "") << c.sql;
        EXPECT_EQ(result.rows, c.rows) << c.sql;
    }
}

// The cursor is parsed but not executed: names, types and sizes of the select list have to be
// known before any row is asked for.
TEST_F(OracleDictionaryTest, ColumnsAreDescribedWithTheirDeclaredTypes) {
    auto connection = logOnAs("HR", "hr");
    QString statement = QStringLiteral("SELECT owner, object_id, created, COUNT(1), owner || 'x' FROM "
                                       "all_objects GROUP BY owner, object_id, created");
    AOracleCursor cursor(connection.get(), &statement, 0);
    ASSERT_EQ(cursor.parse(statement), 0);
    struct Expected {
        const char* name;
        int type;
        int size;
    };
    // An expression without an alias is named after its own text, in upper case and without
    // spaces, while quoted literals keep their case: owner || 'x' becomes OWNER||'x'. Its size is
    // 4000, the limit for a VARCHAR2 in SQL, rather than the length of owner plus one.
    const Expected expected[] = {{"OWNER", FakeOracle::Type::Varchar2, 128},
                                 {"OBJECT_ID", FakeOracle::Type::Number, 22},
                                 {"CREATED", FakeOracle::Type::Date, 7},
                                 {"COUNT(1)", FakeOracle::Type::Number, 22},
                                 {"OWNER||'x'", FakeOracle::Type::Varchar2, 4000}};
    // The bound must match the number of entries in expected. Columns are described by position
    // starting at 1, hence i + 1 for entry i.
    for (int i = 0; i < 5; ++i) {
        OracleColumn column;
        ASSERT_EQ(cursor.describe(i + 1, column), 0);
        EXPECT_EQ(column.name.toStdString(), expected[i].name);
        EXPECT_EQ(column.type, expected[i].type) << expected[i].name;
        EXPECT_EQ(column.size, expected[i].size) << expected[i].name;
    }
}

TEST_F(OracleDictionaryTest, LogonIsCheckedAgainstTheDictionarysUsers) {
    struct Case {
        const char* user;
        const char* password;
        const char* connectString;
        int code;
    };
    // The user name may come in either case, but the password must match exactly: hr/hr passes and
    // HR/HR gets 1017. An unknown user gets that same 1017, so the code does not reveal which half
    // was wrong. 28000 is a locked account, 28001 an expired password, and 12154 a connect name
    // that cannot be resolved. An empty connect string is accepted.
    const Case cases[] = {
        {"HR", "hr", "ORCL", 0},           {"hr", "hr", "", 0},
        {"HR", "HR", "ORCL", 1017},        {"NOBODY", "x", "ORCL", 1017},
        {"SCOTT", "tiger", "ORCL", 28000}, {"KORVANE_OLD", "old", "ORCL", 28001},
        {"HR", "hr", "NOWHERE", 12154},
    };
    for (const Case& c : cases) {
        AOracleConnection connection;
        const int result = connection.connect(QString::fromLatin1(c.user), QString::fromLatin1(c.password),
                                              QString::fromLatin1(c.connectString));
        EXPECT_EQ(result, c.code) << c.user << "@" << c.connectString;
        // IsOpen has to agree with the returned code: a refused logon must leave the connection
        // closed, not half open.
        EXPECT_EQ(connection.IsOpen(), c.code == 0 ? 1 : 0) << c.user;
    }
    // The refusals come back with the server's codes; the stand-in keeps no password in its log.
    for (const FakeOracle::Event& event : FakeOracle::log(0))
        EXPECT_EQ(event.statement.find("hr"), std::string::npos);
}

// The same schema is counted from three sides. OE sees six of HR's tables through grants, SYSTEM
// sees seven, the extra one being REGIONS, and HR sees none of KORVANE_T's. JOBS sorts before
// JOB_HISTORY because S comes before the underscore in binary order.
TEST_F(OracleDictionaryTest, VisibilityFollowsGrantsAndTheDbaRole) {
    auto oe = logOnAs("OE", "oe");
    EXPECT_EQ(
        run(oe.get(), "SELECT table_name FROM all_tables WHERE owner = 'HR' ORDER BY table_name").rows,
        Rows({{"COUNTRIES"}, {"DEPARTMENTS"}, {"EMPLOYEES"}, {"JOBS"}, {"JOB_HISTORY"}, {"LOCATIONS"}}));
    auto system = logOnAs("SYSTEM", "manager");
    EXPECT_EQ(run(system.get(), "SELECT COUNT(1) FROM all_tables WHERE owner = 'HR'").rows, Rows({{"7"}}));
    auto hr = logOnAs("HR", "hr");
    EXPECT_EQ(run(hr.get(), "SELECT COUNT(1) FROM all_tables WHERE owner = 'KORVANE_T'").rows, Rows({{"0"}}));
}

TEST_F(OracleDictionaryTest, BoundValuesSelectTheBoundObject) {
    auto connection = logOnAs("HR", "hr");
    // The id is read from the dictionary instead of being written into the test, so reloading the
    // dictionary with other ids does no harm. The at calls throw if no row came back, which fails
    // the test at this point rather than binding garbage below.
    const std::string id =
        run(connection.get(), "SELECT object_id FROM all_objects WHERE owner = 'HR' AND object_name = 'JOBS'")
            .rows.at(0)
            .at(0);
    EXPECT_EQ(run(connection.get(), "SELECT object_name, object_type FROM all_objects WHERE object_id = :1",
                  {QString::fromStdString(id)})
                  .rows,
              Rows({{"JOBS", "TABLE"}}));
    // Values are bound in list order, HR to :1 and REGIONS to :2. Swapped, they would match no
    // table and the count would be 0.
    EXPECT_EQ(run(connection.get(),
                  "SELECT COUNT(1) FROM all_tab_columns WHERE owner = :1 AND table_name = :2",
                  {QStringLiteral("HR"), QStringLiteral("REGIONS")})
                  .rows,
              Rows({{"2"}}));
}

TEST_F(OracleDictionaryTest, ADropOfAQuotedNameIsSeenByTheNextQueryOfAnotherSession) {
    auto owner = logOnAs("KORVANE_T", "korvane");
    auto other = logOnAs("KORVANE_T", "korvane");
    const std::string listing =
        "SELECT table_name FROM all_tables WHERE owner = 'KORVANE_T' ORDER BY table_name";
    // Taken before any drop, so that the shorter listing further down is a change this session has
    // seen although it did not issue the drops itself.
    EXPECT_EQ(run(other.get(), listing).rows, Rows({{"EMPLOYEES"}, {"Mixed Case"}, {"o'brien"}}));

    // Without quotes the name is folded to MIXED, which matches no table. The drops that succeed
    // quote the name, which keeps its case, its space and its apostrophe.
    EXPECT_EQ(run(owner.get(), "DROP TABLE KORVANE_T.Mixed").error,
              "ORA-00942: table or view does not exist");
    EXPECT_EQ(run(owner.get(), "DROP TABLE \"KORVANE_T\".\"o'brien\"").error, "");
    EXPECT_EQ(run(owner.get(), "DROP TABLE \"KORVANE_T\".\"Mixed Case\"").error, "");

    EXPECT_EQ(run(other.get(), listing).rows, Rows({{"EMPLOYEES"}}));
    // What hung on the tables went with them: their columns and their trigger.
    EXPECT_EQ(run(other.get(),
                  "SELECT COUNT(1) FROM all_tab_cols WHERE owner = 'KORVANE_T' AND table_name <> "
                  "'EMPLOYEES'")
                  .rows,
              Rows({{"0"}}));
    EXPECT_EQ(run(other.get(), "SELECT COUNT(1) FROM all_triggers WHERE table_owner = 'KORVANE_T'").rows,
              Rows({{"0"}}));
    // The trigger bore the same name as its table and went with it, so dropping it by name now
    // must fail. The message repeats the name with its quotes, as the statement gave it.
    EXPECT_EQ(run(other.get(), "DROP TRIGGER \"KORVANE_T\".\"Mixed Case\"").error,
              "ORA-04080: trigger '\"KORVANE_T\".\"Mixed Case\"' does not exist");
}

TEST_F(OracleDictionaryTest, EachDropTakesWhatHangsOnTheObjectOrGivesTheServersCode) {
    auto connection = logOnAs("SYSTEM", "manager");
    struct Case {
        std::string drop;
        std::string error; // empty: dropped
        std::string check; // a count that the drop leaves at 0
    };
    // The cases run in turn on one session and one dictionary, so each finds what the earlier ones
    // left. The public synonym KT_PKG, for instance, is still there to be dropped two cases after
    // the package of that name has gone. The type body is counted by its own object type, since
    // the type itself stays. A missing object gives a code that depends on its kind: 2289 for a
    // sequence, 1418 for an index, 4043 for a function.
    const Case cases[] = {
        {"DROP TABLE \"HR\".\"EMPLOYEES\" CASCADE CONSTRAINTS", "",
         "SELECT COUNT(1) FROM all_objects WHERE owner = 'HR' AND object_name IN ('EMPLOYEES', "
         "'EMP_NAME_IX', "
         "'EMP_EMAIL_UK', 'UPDATE_JOB_HISTORY') UNION ALL SELECT COUNT(1) FROM all_tab_cols WHERE owner = "
         "'HR' AND table_name = 'EMPLOYEES' UNION ALL SELECT COUNT(1) FROM all_constraints WHERE owner = "
         "'HR' "
         "AND table_name = 'EMPLOYEES'"},
        {"DROP PACKAGE \"KORVANE_T\".\"KT_PKG\"", "",
         "SELECT COUNT(1) FROM all_objects WHERE owner = 'KORVANE_T' AND object_name = 'KT_PKG' UNION ALL "
         "SELECT "
         "COUNT(1) FROM all_source WHERE name = 'KT_PKG' UNION ALL SELECT COUNT(1) FROM all_arguments WHERE "
         "package_name = 'KT_PKG'"},
        {"DROP TYPE BODY \"OE\".\"CATALOG_TYP\"", "",
         "SELECT COUNT(1) FROM all_objects WHERE object_name = 'CATALOG_TYP' AND object_type = 'TYPE BODY'"},
        {"DROP PUBLIC SYNONYM \"KT_PKG\"", "",
         "SELECT COUNT(1) FROM all_synonyms WHERE owner = 'PUBLIC' AND "
         "synonym_name = 'KT_PKG'"},
        {"DROP SYNONYM \"OE\".\"COUNTRIES\"", "",
         "SELECT COUNT(1) FROM all_synonyms WHERE owner = 'OE' AND "
         "synonym_name = 'COUNTRIES'"},
        {"DROP VIEW hr.emp_details_view", "", "SELECT COUNT(1) FROM all_views WHERE owner = 'HR'"},
        {"DROP SEQUENCE \"HR\".\"NONE\"", "ORA-02289: sequence does not exist", ""},
        {"DROP INDEX \"HR\".\"NONE\"", "ORA-01418: specified index does not exist", ""},
        {"DROP FUNCTION \"HR\".\"NONE\"", "ORA-04043: object \"HR\".\"NONE\" does not exist", ""},
        {"DROP TABLE korvane_t.o", "ORA-00942: table or view does not exist", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(connection.get(), c.drop).error, c.error) << c.drop;
        if (c.check.empty())
            continue;
        // The checks join their counts with UNION ALL, which keeps a row for each count; a plain
        // UNION would fold equal zeros into one. So each row has to be 0: for EMPLOYEES that is
        // one row for objects, one for columns and one for constraints.
        for (const auto& row : run(connection.get(), c.check).rows)
            EXPECT_EQ(row.front(), "0") << c.drop;
    }
}

// Accounts and profiles go only with the system privilege: refused before anything is looked at,
// and the account or profile stays.
TEST_F(OracleDictionaryTest, AccountsAndProfilesAreDroppedOnlyWithTheSystemPrivilege) {
    auto hr = logOnAs("HR", "hr");
    // NOBODY does not exist, yet HR gets the same ORA-01031 as for SCOTT. With the privilege the
    // lookup is reached, and such a name gives ORA-01918 instead.
    for (const char* drop : {"DROP USER SCOTT", "DROP USER NOBODY", "DROP PROFILE KORVANE_APP CASCADE"})
        EXPECT_EQ(run(hr.get(), drop).error, "ORA-01031: insufficient privileges") << drop;
    auto system = logOnAs("SYSTEM", "manager");
    EXPECT_EQ(run(system.get(), "SELECT COUNT(1) FROM dba_users WHERE username = 'SCOTT'").rows,
              Rows({{"1"}}));
    EXPECT_EQ(
        run(system.get(), "SELECT COUNT(DISTINCT profile) FROM dba_profiles WHERE profile = 'KORVANE_APP'")
            .rows,
        Rows({{"1"}}));
    // Comes last because the count above needs SCOTT in place. It passes without CASCADE, whereas
    // the same statement for HR is refused with ORA-01922.
    EXPECT_EQ(run(system.get(), "DROP USER SCOTT").error, "");
}

TEST_F(OracleDictionaryTest, AnotherSchemasObjectIsDroppedOrAlteredOnlyWithTheRightToDoIt) {
    auto hr = logOnAs("HR", "hr");
    EXPECT_EQ(run(hr.get(), "DROP SYNONYM OE.COUNTRIES").error, "ORA-01031: insufficient privileges");
    EXPECT_EQ(run(hr.get(), "DROP PUBLIC SYNONYM KT_PKG").error, "ORA-01031: insufficient privileges");
    // The counterpart to the refusals around it: in its own schema HR needs no further right, so
    // the drop goes through in the same session.
    EXPECT_EQ(run(hr.get(), "DROP SEQUENCE HR.LOCATIONS_SEQ").error, "");
    for (const char* other :
         {"ALTER TRIGGER KORVANE_T.KT_AUDIT_EMP DISABLE", "ALTER PACKAGE KORVANE_T.KT_PKG COMPILE",
          "ALTER TABLE OE.CUSTOMERS DROP UNUSED COLUMNS"})
        EXPECT_EQ(run(hr.get(), other).error, "ORA-01031: insufficient privileges") << other;
    auto system = logOnAs("SYSTEM", "manager");
    // Counts one synonym in OE and one in PUBLIC, so 2 shows that both refused drops left their
    // objects alone.
    EXPECT_EQ(run(system.get(),
                  "SELECT COUNT(1) FROM all_synonyms WHERE synonym_name IN ('COUNTRIES', 'KT_PKG') "
                  "AND owner IN ('OE', 'PUBLIC')")
                  .rows,
              Rows({{"2"}}));
}

TEST_F(OracleDictionaryTest, AClustersIndexGoesWithTheCluster) {
    auto connection = logOnAs("SYSTEM", "manager");
    EXPECT_EQ(
        run(connection.get(), "CREATE INDEX KORVANE_T.KT_CLUSTER_IX ON CLUSTER KORVANE_T.KT_CLUSTER").error,
        "");
    // An index is listed both in all_indexes and in all_objects, so both are counted. The query
    // runs before and after the drop: without the first result of 1 and 1, the later zeros could
    // just as well mean that the index was never created.
    const std::string left = "SELECT COUNT(1) FROM all_indexes WHERE index_name = 'KT_CLUSTER_IX' UNION ALL "
                             "SELECT COUNT(1) FROM all_objects WHERE object_name = 'KT_CLUSTER_IX'";
    EXPECT_EQ(run(connection.get(), left).rows, Rows({{"1"}, {"1"}}));
    EXPECT_EQ(run(connection.get(), "DROP CLUSTER KORVANE_T.KT_CLUSTER").error, "");
    EXPECT_EQ(run(connection.get(), left).rows, Rows({{"0"}, {"0"}}));
}

TEST_F(OracleDictionaryTest, CompileLeavesABrokenUnitInvalidWithItsErrors) {
    auto connection = logOnAs("KORVANE_T", "korvane");
    // The percent sign marks the place for the object's name. statusOf replaces the first one it
    // finds, so the text must hold exactly one.
    const std::string status = "SELECT object_type, status FROM all_objects WHERE owner = 'KORVANE_T' AND "
                               "object_name = '%' ORDER BY "
                               "object_type";
    auto statusOf = [&](const std::string& name) {
        std::string sql = status;
        sql.replace(sql.find('%'), 1, name);
        return run(connection.get(), sql).rows;
    };
    QString broken = QStringLiteral("ALTER PACKAGE \"KORVANE_T\".\"KT_BROKEN\" COMPILE  BODY");
    // The cursor is used directly because a compile with errors still returns 0, and the warning
    // is found just in the cursor's error text. That text is read before the cursor is closed.
    AOracleCursor cursor(connection.get(), &broken, 0);
    EXPECT_EQ(cursor.execute(), 0); // success with information
    EXPECT_NE(cursor.GetErrorText()->indexOf(QStringLiteral("ORA-24344")), -1);
    cursor.close();
    EXPECT_EQ(statusOf("KT_BROKEN"), Rows({{"PACKAGE", "VALID"}, {"PACKAGE BODY", "INVALID"}}));
    EXPECT_EQ(run(connection.get(),
                  "SELECT COUNT(1) FROM SYS.ALL_ERRORS WHERE owner = 'KORVANE_T' AND name = 'KT_BROKEN'")
                  .rows,
              Rows({{"3"}}));

    EXPECT_EQ(run(connection.get(), "ALTER PACKAGE \"KORVANE_T\".\"KT_PKG\" COMPILE  SPECIFICATION").error,
              "");
    // Compiling the specification alone must not leave the body invalid. Sorting by object_type
    // puts PACKAGE ahead of PACKAGE BODY, which fixes the order of the two rows.
    EXPECT_EQ(statusOf("KT_PKG"), Rows({{"PACKAGE", "VALID"}, {"PACKAGE BODY", "VALID"}}));
    EXPECT_EQ(run(connection.get(), "ALTER PROCEDURE \"KORVANE_T\".\"NONE\" COMPILE ").error,
              "ORA-04043: object \"KORVANE_T\".\"NONE\" does not exist");
}

TEST_F(OracleDictionaryTest, AlterStatementsChangeTheDictionary) {
    auto connection = logOnAs("SYSTEM", "manager");
    struct Case {
        std::string ddl;
        std::string check;
        Rows rows;
    };
    // The order counts. SET UNUSED on JOBS hides one of four columns, leaving 3 in all_tab_columns
    // and a count of 1 unused; DROP UNUSED COLUMNS then removes it for good. That second check
    // counts all_unused_col_tabs without naming a table, so the cases that set columns of
    // EMPLOYEES and REGIONS unused must come after it.
    const Case cases[] = {
        {"ALTER TRIGGER \"HR\".\"SECURE_EMPLOYEES\" ENABLE",
         "SELECT status FROM all_triggers WHERE trigger_name = 'SECURE_EMPLOYEES'",
         {{"ENABLED"}}},
        {"ALTER TABLE \"HR\".\"JOBS\" SET UNUSED COLUMN \"MAX_SALARY\" INVALIDATE",
         "SELECT t.count, c.cols FROM all_unused_col_tabs t, (SELECT COUNT(1) cols FROM all_tab_columns "
         "WHERE "
         "table_name = 'JOBS') c WHERE t.table_name = 'JOBS'",
         {{"1", "3"}}},
        {"ALTER TABLE \"HR\".\"JOBS\" DROP UNUSED COLUMNS",
         "SELECT COUNT(1) FROM all_tab_cols WHERE table_name = 'JOBS' UNION ALL SELECT COUNT(1) FROM "
         "all_unused_col_tabs",
         {{"3"}, {"0"}}},
        // A column's own constraints and indexes go with it; another table's key on its key only
        // with CASCADE CONSTRAINTS.
        {"ALTER TABLE \"HR\".\"EMPLOYEES\" SET UNUSED COLUMN \"EMAIL\" INVALIDATE",
         "SELECT COUNT(1) FROM all_constraints WHERE constraint_name IN ('EMP_EMAIL_UK', 'EMP_EMAIL_NN') "
         "UNION ALL SELECT COUNT(1) FROM all_indexes WHERE index_name = 'EMP_EMAIL_UK'",
         {{"0"}, {"0"}}},
        {"ALTER TABLE \"HR\".\"REGIONS\" SET UNUSED COLUMN \"REGION_ID\" CASCADE CONSTRAINTS",
         "SELECT COUNT(1) FROM all_constraints WHERE constraint_name IN ('REG_ID_PK', 'COUNTR_REG_FK') "
         "UNION ALL SELECT COUNT(1) FROM all_cons_columns WHERE constraint_name = 'COUNTR_REG_FK'",
         {{"0"}, {"0"}}},
        // A view whose tables and columns are there compiles, an object view too.
        {"ALTER VIEW \"HR\".\"EMP_DETAILS_VIEW\" COMPILE",
         "SELECT status FROM all_objects WHERE object_name = 'EMP_DETAILS_VIEW'",
         {{"VALID"}}},
        {"ALTER VIEW \"OE\".\"OC_CORPORATE_CUSTOMERS\" COMPILE",
         "SELECT status FROM all_objects WHERE object_name = 'OC_CORPORATE_CUSTOMERS'",
         {{"VALID"}}},
        {"ALTER TABLESPACE \"KORVANE_ARCHIVE\" ONLINE",
         "SELECT status FROM sys.dba_tablespaces WHERE tablespace_name = 'KORVANE_ARCHIVE'",
         {{"ONLINE"}}},
        {"DROP USER \"KORVANE_OLD\"",
         "SELECT COUNT(1) FROM all_users WHERE username = 'KORVANE_OLD'",
         {{"0"}}},
        {"DROP PROFILE \"KORVANE_APP\" CASCADE",
         "SELECT COUNT(1) FROM sys.dba_profiles WHERE profile = 'KORVANE_APP' UNION ALL SELECT COUNT(1) FROM "
         "sys.dba_users WHERE profile = 'KORVANE_APP'",
         {{"0"}, {"0"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(connection.get(), c.ddl).error, "") << c.ddl;
        EXPECT_EQ(run(connection.get(), c.check).rows, c.rows) << c.ddl;
    }
    EXPECT_EQ(run(connection.get(), "ALTER TABLE \"HR\".\"DEPARTMENTS\" DROP COLUMN \"DEPARTMENT_ID\"").error,
              "ORA-12992: cannot drop parent key column");
    // The table has two columns, NOTE and ID. Setting the first unused works and leaves ID as the
    // last one, which is why the next statement is refused with ORA-12983.
    EXPECT_EQ(run(connection.get(), "ALTER TABLE KORVANE_T.\"o'brien\" SET UNUSED COLUMN NOTE").error, "");
    EXPECT_EQ(run(connection.get(), "ALTER TABLE KORVANE_T.\"o'brien\" SET UNUSED COLUMN ID").error,
              "ORA-12983: cannot drop all columns in a table");
    // DUMMY is also the sole column of DUAL, but the owner decides first: the answer is ORA-12988
    // and not the ORA-12983 of the case above.
    EXPECT_EQ(run(connection.get(), "ALTER TABLE SYS.DUAL SET UNUSED COLUMN DUMMY").error,
              "ORA-12988: cannot drop column from table owned by SYS");
    EXPECT_EQ(run(connection.get(), "DROP INDEX \"HR\".\"DEPT_ID_PK\"").error,
              "ORA-02429: cannot drop index used for enforcement of unique/primary key");
    EXPECT_EQ(run(connection.get(), "DROP USER \"NOBODY\"").error, "ORA-01918: user 'NOBODY' does not exist");
    EXPECT_EQ(run(connection.get(), "DROP USER \"HR\"").error,
              "ORA-01922: CASCADE must be specified to drop 'HR'");
}

TEST_F(OracleDictionaryTest, ALongValueBeyondTheBufferIsCut) {
    // Writes to the server's dictionary directly, not through a session, and before the logon. The
    // printf call builds a trigger body of 1100000 characters, longer than the fetch buffer takes.
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "INSERT INTO sys.dba_triggers (owner, trigger_name, table_owner, trigger_body) "
        "VALUES ('HR', 'HUGE', 'HR', printf('%.*c', 1100000, 'x'))"));
    auto connection = logOnAs("HR", "hr");
    FirstColumn body(connection.get(), "SELECT trigger_body FROM all_triggers WHERE trigger_name = 'HUGE'");
    ASSERT_EQ(body.code, 0);
    // 24345 reports a value that was cut, not a failed fetch: the row has arrived and the part
    // that fitted is in value. The bounds below ask for at least a million characters but fewer
    // than were stored.
    EXPECT_EQ(body.cursor.fetch(), 24345);
    EXPECT_GE(body.value.size(), 1000000);
    EXPECT_LT(body.value.size(), 1100000);
}

// Collects the server output that a connection passes to the shell, by putting its own line
// handler in place for the length of a test.
class DictionaryOutputTest : public OracleDictionaryTest {
protected:
    DictionaryOutputTest() {
        // Setting a handler returns the one it replaces, which is kept so that it can be put back.
        // The lambda appends to this object's lines and so is valid just as long as the fixture.
        m_previous = OracleShellHooks::setOutputLineHandler([this](const QString& line) { lines << line; });
    }
    // Runs before the members are destroyed, so no handler is left pointing at a list that is
    // gone.
    ~DictionaryOutputTest() override { OracleShellHooks::setOutputLineHandler(m_previous); }

    QStringList lines;

private:
    OracleShellHooks::LineHandler m_previous;
};

TEST_F(DictionaryOutputTest, QueuedLinesComeBackInOrderThenTheBufferIsEmpty) {
    // The script ties three lines of output to this exact block text, and the same text has to be
    // executed below for them to be queued. The empty middle line checks that a blank line is
    // passed on and not taken for the end of the output.
    FakeOracle::everySession().on("BEGIN kt_pkg.reset_log; END;").serverOutput({"first", "", "third"});
    auto connection = logOnAs("KORVANE_T", "korvane");
    QString block = QStringLiteral("BEGIN kt_pkg.reset_log; END;");
    AOracleCursor cursor(connection.get(), &block, 0);
    ASSERT_EQ(cursor.execute(), 0);
    cursor.close();

    connection->ShowOutput();
    EXPECT_THAT(texts(lines), ElementsAre("first", "", "third"));
    // Needed so that the second ShowOutput is judged alone: the first one has emptied the server's
    // buffer, and asking again must add no line.
    lines.clear();
    connection->ShowOutput();
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(OracleDictionaryTest, ABreakDuringASlowFetchCancelsBetweenRows) {
    // Slows down the delivery of rows so that the break has a fetch to interrupt. Without it the
    // worker could be done before cancelQuery is called.
    FakeOracle::rowDelay(20000);
    auto connection = logOnAs("HR", "hr");
    FirstColumn names(connection.get(), "SELECT object_name FROM all_objects");
    ASSERT_EQ(names.code, 0);
    ASSERT_EQ(names.cursor.fetch(), 0);
    int code = 0;
    std::thread worker([&] { code = names.cursor.fetch(); });
    // Called from this thread while the worker may be inside fetch on the same cursor. Nothing
    // waits for the worker to get there, so 1013 is expected whichever comes first. The join then
    // makes it safe to read code.
    names.cursor.cancelQuery();
    worker.join();
    EXPECT_EQ(code, 1013);
}

// Builds on OracleTest and not on DictionaryTest, because here the dictionary is to be loaded
// through the environment variable. The variable belongs to the whole process, so the destructor
// removes it, or later tests would find it set.
class EnvironmentDictionaryTest : public OracleTest {
protected:
    ~EnvironmentDictionaryTest() override { qunsetenv("KORVANE_FAKE_ORACLE_DICTIONARY"); }
};

TEST_F(EnvironmentDictionaryTest, AProgramStartedByHandLoadsTheNamedDictionaryAtItsFirstLogon) {
    // Has to be set before the first connect, since the logon is what reads it.
    qputenv("KORVANE_FAKE_ORACLE_DICTIONARY", KORVANE_ORACLE_DICTIONARY);
    AOracleConnection refused;
    // The first logon is a refused one on purpose: 1017 for a wrong password shows that the users
    // are being checked already, and the failure must not spoil the logon that follows.
    EXPECT_EQ(refused.connect(QStringLiteral("HR"), QStringLiteral("wrong"), QStringLiteral("ORCL")), 1017);
    AOracleConnection connection;
    ASSERT_EQ(connection.connect(QStringLiteral("HR"), QStringLiteral("hr"), QStringLiteral("ORCL")), 0);
    FirstColumn count(&connection, "SELECT COUNT(1) FROM all_tables WHERE owner = 'HR'");
    ASSERT_EQ(count.code, 0);
    ASSERT_EQ(count.cursor.fetch(), 0);
    EXPECT_EQ(count.value, QStringLiteral("7"));
}

TEST_F(OracleDictionaryTest, ALostConnectionFailsEveryLaterCallAndWakesAWaitingOne) {
    FakeOracle::everySession().on("BEGIN kt_wait; END;").blockUntilBreak();
    // The order of these two logons fixes the numbers used below: connection is session 0 and
    // waiting is session 1.
    auto connection = logOnAs("HR", "hr");
    auto waiting = logOnAs("HR", "hr");
    FirstColumn names(connection.get(), "SELECT object_name FROM all_objects");
    ASSERT_EQ(names.code, 0);
    // One row is fetched first, so that the cursor is in the middle of its result when its session
    // is lost.
    ASSERT_EQ(names.cursor.fetch(), 0);

    QString block = QStringLiteral("BEGIN kt_wait; END;");
    AOracleCursor blocked(waiting.get(), &block, 0);
    int blockedCode = 0;
    std::thread worker([&] { blockedCode = blocked.execute(); });
    // Waits until session 1 has a statement on record. Losing the connection earlier could hit the
    // session before the block is running, and the call would not be one that was woken.
    while (FakeOracle::executed(1).empty())
        std::this_thread::yield();
    FakeOracle::loseConnection(1);
    worker.join();
    // The call under way when the connection breaks gets 3113. Calls made afterwards get 3114,
    // both the next fetch on the open cursor and a new statement on the same connection.
    EXPECT_EQ(blockedCode, 3113);

    FakeOracle::loseConnection(0);
    EXPECT_EQ(names.cursor.fetch(), 3114);
    EXPECT_EQ(run(connection.get(), "SELECT 1 FROM dual").code, 3114);
}

} // namespace
