#include "DictionaryTest.h"

namespace {

// DDL sent to the stand-in changes its dictionary for every session, as on a server.
class OracleDictionaryDdlTest : public DictionaryTest {
protected:
    // Logs on three sessions before each test body, since GoogleTest builds a new fixture object
    // for every test. The reader is a second SYSTEM session, apart from the one that sends,
    // because SYSTEM can query the DBA_ views that many of the checks use.
    OracleDictionaryDdlTest()
        : hr(logOnAs("HR", "hr")), system(logOnAs("SYSTEM", "manager")),
          reader(logOnAs("SYSTEM", "manager")) {}

    // Sends the statement as the user; empty, or the server's text of the refusal.
    std::string send(AOracleConnection* connection, const std::string& statement) {
        // Drops the rows of the result and keeps only its error text, so a query that succeeds
        // also comes back as "". The test of long names relies on that when it sends SELECT
        // statements through here.
        return run(connection, statement).error;
    }

    // Owned by the fixture, so the sessions last for the whole test and end with it. Helpers take
    // the raw pointer and must not keep it beyond that.
    std::unique_ptr<AOracleConnection> hr, system, reader;
};

// Walks one schema through its life: a table, then the view, index, synonym and trigger on it,
// then a user, a profile and grants. The steps form a chain and can't be reordered freely; the
// view selects from KT_NOTES, for instance, and the REVOKE needs the GRANT before it.
TEST_F(OracleDictionaryDdlTest, EachStatementLeavesItsRowsForAnotherSession) {
    // One link of the chain: who sends what, and the query that must then find its trace.
    struct Step {
        // True sends the statement over the SYSTEM session, as the steps on users, profiles,
        // grants and public objects need; false sends it over HR's.
        bool asSystem;
        // Left empty where one statement is worth several checks: nothing is sent, and the check
        // reads the state the steps above left.
        std::string statement;
        std::string check; // read by another session
        // The complete result expected of the check, each value as text; "" stands where a column
        // holds no value, such as the precision of a VARCHAR2 column.
        Rows rows;
    };
    // Sizes come back in bytes, whatever unit the DDL used. NOTE is VARCHAR2(20 CHAR), so its
    // data_length is 80, four bytes for each character, while char_length stays 20 and char_used
    // is C. INITIAL 64K reads back as 65536, NEXT 128K as 131072 and QUOTA 10M as 10485760. The
    // view's columns take type, length and nullability from the columns they select: TEXT is
    // nullable because the step that makes NOTE NOT NULL comes later.
    const Step steps[] = {
        {false,
         "CREATE TABLE HR.KT_NOTES (ID NUMBER(10) NOT NULL, NOTE VARCHAR2(20 CHAR) DEFAULT 'n/a', AMOUNT "
         "NUMBER(8,2), CONSTRAINT KT_NOTES_PK PRIMARY KEY (ID), CONSTRAINT KT_NOTES_AMOUNT CHECK (amount > "
         "0)) "
         "PCTFREE 20 TABLESPACE USERS STORAGE (INITIAL 64K NEXT 128K)",
         "SELECT column_name, data_type, data_length, data_precision, data_scale, nullable, data_default, "
         "char_length, char_used FROM all_tab_columns WHERE owner = 'HR' AND table_name = 'KT_NOTES' ORDER "
         "BY "
         "column_id",
         {{"ID", "NUMBER", "22", "10", "0", "N", "", "0", ""},
          {"NOTE", "VARCHAR2", "80", "", "", "Y", "'n/a'", "20", "C"},
          {"AMOUNT", "NUMBER", "22", "8", "2", "Y", "", "0", ""}}},
        {false,
         "",
         "SELECT constraint_type, search_condition_vc, generated, index_name, validated FROM all_constraints "
         "WHERE owner = 'HR' AND table_name = 'KT_NOTES' ORDER BY constraint_type, search_condition_vc",
         {{"C", "\"ID\" IS NOT NULL", "GENERATED NAME", "", "VALIDATED"},
          {"C", "amount > 0", "USER NAME", "", "VALIDATED"},
          {"P", "", "USER NAME", "KT_NOTES_PK", "VALIDATED"}}},
        {false,
         "",
         "SELECT t.pct_free, t.initial_extent, t.next_extent, t.tablespace_name, i.index_name, i.uniqueness, "
         "o.status FROM all_tables t, all_indexes i, all_objects o WHERE t.owner = 'HR' AND t.table_name = "
         "'KT_NOTES' AND i.table_owner = t.owner AND i.table_name = t.table_name AND o.owner = t.owner AND "
         "o.object_name = t.table_name AND o.object_type = 'TABLE' AND o.created IS NOT NULL AND "
         "o.last_ddl_time = o.created",
         {{"20", "65536", "131072", "USERS", "KT_NOTES_PK", "UNIQUE", "VALID"}}},
        {false,
         "COMMENT ON COLUMN HR.KT_NOTES.NOTE IS 'free text'",
         "SELECT column_name, comments FROM all_col_comments WHERE owner = 'HR' AND table_name = 'KT_NOTES' "
         "AND comments IS NOT NULL",
         {{"NOTE", "free text"}}},
        {false,
         "CREATE VIEW HR.KT_NOTES_V AS SELECT n.id, n.note AS text, e.last_name FROM kt_notes n, employees e "
         "WHERE e.employee_id = n.id",
         "SELECT column_name, data_type, data_length, nullable FROM all_tab_columns WHERE owner = 'HR' AND "
         "table_name = 'KT_NOTES_V' ORDER BY column_id",
         {{"ID", "NUMBER", "22", "N"},
          {"TEXT", "VARCHAR2", "80", "Y"},
          {"LAST_NAME", "VARCHAR2", "25", "N"}}},
        {false,
         "",
         "SELECT referenced_name, referenced_type FROM all_dependencies WHERE owner = 'HR' AND name = "
         "'KT_NOTES_V' ORDER BY referenced_name",
         {{"EMPLOYEES", "TABLE"}, {"KT_NOTES", "TABLE"}}},
        // A change of the table's columns leaves the view over it to be compiled again.
        {false,
         "ALTER TABLE HR.KT_NOTES ADD (DUE DATE) MODIFY (NOTE NOT NULL)",
         "SELECT column_name, nullable FROM all_tab_columns WHERE owner = 'HR' AND table_name = 'KT_NOTES' "
         "AND "
         "column_name IN ('NOTE', 'DUE') ORDER BY column_id",
         {{"NOTE", "N"}, {"DUE", "Y"}}},
        {false,
         "",
         "SELECT status FROM all_objects WHERE owner = 'HR' AND object_name = 'KT_NOTES_V'",
         {{"INVALID"}}},
        {false,
         "CREATE SEQUENCE HR.KT_SEQ INCREMENT BY 5 START WITH 10 NOCACHE",
         "SELECT min_value, max_value, increment_by, cycle_flag, cache_size, last_number FROM all_sequences "
         "WHERE sequence_owner = 'HR' AND sequence_name = 'KT_SEQ'",
         {{"1", "9999999999999999999999999999", "5", "N", "0", "10"}}},
        {false,
         "ALTER SEQUENCE HR.KT_SEQ MAXVALUE 1000 CYCLE",
         "SELECT max_value, cycle_flag FROM all_sequences WHERE sequence_owner = 'HR' AND sequence_name = "
         "'KT_SEQ'",
         {{"1000", "Y"}}},
        {false,
         "CREATE SYNONYM HR.KT_SYN FOR HR.KT_NOTES",
         "SELECT s.table_owner, s.table_name, o.object_type FROM all_synonyms s, all_objects o WHERE s.owner "
         "= "
         "'HR' AND s.synonym_name = 'KT_SYN' AND o.owner = s.owner AND o.object_name = s.synonym_name",
         {{"HR", "KT_NOTES", "SYNONYM"}}},
        {false,
         "CREATE INDEX HR.KT_NOTES_IX ON HR.KT_NOTES (NOTE DESC, ID) COMPRESS 1",
         "SELECT c.column_name, c.descend, c.column_position, i.compression, i.prefix_length FROM "
         "all_ind_columns c, all_indexes i WHERE c.index_owner = 'HR' AND c.index_name = 'KT_NOTES_IX' AND "
         "i.owner = c.index_owner AND i.index_name = c.index_name ORDER BY c.column_position",
         {{"NOTE", "DESC", "1", "ENABLED", "1"}, {"ID", "ASC", "2", "ENABLED", "1"}}},
        {false,
         "CREATE CLUSTER HR.KT_CLU (K NUMBER(10)) SIZE 512 HASHKEYS 100",
         "SELECT cluster_type, key_size, hashkeys FROM all_clusters WHERE owner = 'HR' AND cluster_name = "
         "'KT_CLU'",
         {{"HASH", "512", "100"}}},
        // A hash cluster of one table, hashed by its own function of the key.
        {false,
         "CREATE CLUSTER HR.KT_ONE (K NUMBER(10)) SINGLE TABLE HASHKEYS 10 HASH IS MOD(k, 10) NOCACHE",
         "SELECT c.single_table, h.hash_expression FROM all_clusters c, all_cluster_hash_expressions h WHERE "
         "c.owner = 'HR' AND c.cluster_name = 'KT_ONE' AND h.owner = c.owner AND h.cluster_name = "
         "c.cluster_name",
         {{"    Y", "MOD(k, 10)"}}},
        {false,
         "CREATE OR REPLACE TYPE HR.KT_NAMES AS VARRAY(10) OF VARCHAR2(30)",
         "SELECT coll_type, upper_bound, elem_type_name, length FROM all_coll_types WHERE owner = 'HR' AND "
         "type_name = 'KT_NAMES'",
         {{"VARYING ARRAY", "10", "VARCHAR2", "30"}}},
        {false,
         "CREATE OR REPLACE TYPE HR.KT_POINT AS OBJECT (X NUMBER, Y NUMBER(5,2))",
         "SELECT a.attr_name, a.attr_type_name, a.precision, t.typecode FROM all_type_attrs a, all_types t "
         "WHERE a.owner = 'HR' AND a.type_name = 'KT_POINT' AND t.owner = a.owner AND t.type_name = "
         "a.type_name ORDER BY a.attr_no",
         {{"X", "NUMBER", "", "OBJECT"}, {"Y", "NUMBER", "5", "OBJECT"}}},
        {false,
         "",
         "SELECT line, text FROM all_source WHERE owner = 'HR' AND name = 'KT_POINT' ORDER BY line",
         {{"1", "TYPE HR.KT_POINT AS OBJECT (X NUMBER, Y NUMBER(5,2))\n"}}},
        {false,
         "CREATE OR REPLACE TRIGGER HR.KT_NOTES_BU BEFORE UPDATE OF NOTE ON HR.KT_NOTES FOR EACH ROW WHEN "
         "(new.note IS NOT NULL) BEGIN NULL; END;",
         "SELECT t.trigger_type, t.triggering_event, t.when_clause, t.status, c.column_name, t.trigger_body "
         "FROM all_triggers t, all_trigger_cols c WHERE t.owner = 'HR' AND t.trigger_name = 'KT_NOTES_BU' "
         "AND "
         "c.trigger_owner = t.owner AND c.trigger_name = t.trigger_name",
         {{"BEFORE EACH ROW", "UPDATE", "new.note IS NOT NULL", "ENABLED", "NOTE", "BEGIN NULL; END;"}}},
        {false,
         "ALTER TRIGGER HR.KT_NOTES_BU DISABLE",
         "SELECT status FROM all_triggers WHERE owner = 'HR' AND trigger_name = 'KT_NOTES_BU'",
         {{"DISABLED"}}},
        {false,
         "CREATE LIBRARY HR.KT_LIB AS '/opt/kt/libkt.so'",
         "SELECT file_spec FROM all_libraries WHERE owner = 'HR' AND library_name = 'KT_LIB'",
         {{"/opt/kt/libkt.so"}}},
        {false,
         "RENAME KT_SYN TO KT_SYNONYM",
         "SELECT synonym_name FROM all_synonyms WHERE owner = 'HR' AND table_name = 'KT_NOTES'",
         {{"KT_SYNONYM"}}},
        {true,
         "CREATE USER KT_CLERK IDENTIFIED BY \"s3cret\" DEFAULT TABLESPACE USERS TEMPORARY TABLESPACE TEMP "
         "QUOTA 10M ON USERS PROFILE KORVANE_APP ACCOUNT LOCK",
         "SELECT u.account_status, u.default_tablespace, u.profile, q.max_bytes FROM dba_users u, "
         "dba_ts_quotas "
         "q WHERE u.username = 'KT_CLERK' AND q.username = u.username AND u.lock_date IS NOT NULL",
         {{"LOCKED", "USERS", "KORVANE_APP", "10485760"}}},
        {true,
         "ALTER USER KT_CLERK ACCOUNT UNLOCK PASSWORD EXPIRE",
         "SELECT account_status, lock_date FROM dba_users WHERE username = 'KT_CLERK'",
         {{"EXPIRED", ""}}},
        {true,
         "GRANT CREATE SESSION, CONNECT TO KT_CLERK",
         "SELECT privilege FROM dba_sys_privs WHERE grantee = 'KT_CLERK' UNION ALL SELECT granted_role FROM "
         "dba_role_privs WHERE grantee = 'KT_CLERK'",
         {{"CREATE SESSION"}, {"CONNECT"}}},
        {true,
         "REVOKE CONNECT FROM KT_CLERK",
         "SELECT COUNT(1) FROM dba_role_privs WHERE grantee = 'KT_CLERK'",
         {{"0"}}},
        {true,
         "CREATE PROFILE KT_LIMITED LIMIT SESSIONS_PER_USER 2 IDLE_TIME 30",
         "SELECT resource_name, \"LIMIT\" FROM dba_profiles WHERE profile = 'KT_LIMITED' AND resource_name "
         "IN "
         "('SESSIONS_PER_USER', 'IDLE_TIME', 'CPU_PER_CALL') ORDER BY resource_name",
         {{"CPU_PER_CALL", "DEFAULT"}, {"IDLE_TIME", "30"}, {"SESSIONS_PER_USER", "2"}}},
        {true,
         "ALTER PROFILE KT_LIMITED LIMIT IDLE_TIME UNLIMITED",
         "SELECT \"LIMIT\" FROM dba_profiles WHERE profile = 'KT_LIMITED' AND resource_name = 'IDLE_TIME'",
         {{"UNLIMITED"}}},
        {true,
         "GRANT INSERT, UPDATE ON HR.KT_NOTES TO OE",
         "SELECT privilege FROM dba_tab_privs WHERE owner = 'HR' AND table_name = 'KT_NOTES' ORDER BY "
         "privilege",
         {{"INSERT"}, {"UPDATE"}}},
        // REVOKE ALL takes what is held.
        {true,
         "REVOKE ALL ON HR.KT_NOTES FROM OE",
         "SELECT COUNT(1) FROM dba_tab_privs WHERE owner = 'HR' AND table_name = 'KT_NOTES'",
         {{"0"}}},
        {true,
         "GRANT SELECT ON HR.KT_NOTES TO OE WITH GRANT OPTION",
         "SELECT grantee, privilege, grantable FROM dba_tab_privs WHERE owner = 'HR' AND table_name = "
         "'KT_NOTES'",
         {{"OE", "SELECT", "YES"}}},
        {true,
         "CREATE PUBLIC SYNONYM KT_NOTES FOR HR.KT_NOTES",
         "SELECT table_owner, table_name FROM all_synonyms WHERE owner = 'PUBLIC' AND synonym_name = "
         "'KT_NOTES'",
         {{"HR", "KT_NOTES"}}},
        {true,
         "CREATE OR REPLACE DIRECTORY KT_DIR AS '/srv/kt'",
         "SELECT owner, directory_path FROM all_directories WHERE directory_name = 'KT_DIR'",
         {{"SYS", "/srv/kt"}}},
        {true,
         "CREATE PUBLIC DATABASE LINK KT.EXAMPLE.COM CONNECT TO CURRENT_USER USING 'kt'",
         "SELECT owner, username, host FROM dba_db_links WHERE db_link = 'KT.EXAMPLE.COM'",
         {{"PUBLIC", "", "kt"}}},
        // A change of storage alone gives the table a new LAST_DDL_TIME and leaves the view over it valid.
        {false,
         "ALTER TABLE HR.JOBS PCTFREE 30",
         "SELECT o.object_name, o.status FROM all_objects o WHERE o.owner = 'HR' AND ((o.object_name = "
         "'JOBS' AND "
         "o.object_type = 'TABLE' AND o.last_ddl_time > o.created) OR o.object_name = 'EMP_DETAILS_VIEW') "
         "ORDER "
         "BY o.object_name",
         {{"EMP_DETAILS_VIEW", "VALID"}, {"JOBS", "VALID"}}},
        {true,
         "ALTER TABLESPACE KORVANE_ARCHIVE ONLINE",
         "SELECT status FROM dba_tablespaces WHERE tablespace_name = 'KORVANE_ARCHIVE'",
         {{"ONLINE"}}},
    };
    // Goes strictly from first to last, as later steps use the objects of earlier ones.
    for (const Step& step : steps) {
        // ASSERT rather than EXPECT: if a statement fails, the steps after it would fail only
        // because its object is absent, so the test stops here and prints the statement that broke
        // the chain.
        if (!step.statement.empty())
            ASSERT_EQ(send((step.asSystem ? system : hr).get(), step.statement), "") << step.statement;
        // A wrong row doesn't stop the chain, so one run can report several bad checks. The
        // message carries the query as well as the statement because the statement may be empty.
        EXPECT_EQ(run(reader.get(), step.check).rows, step.rows) << step.statement << "\n" << step.check;
    }
    // HR's other sessions list the table among their own objects.
    auto otherHr = logOnAs("HR", "hr");
    // Only one row is expected although a public synonym KT_NOTES exists as well: that one belongs
    // to PUBLIC, so it isn't among HR's own objects. The table is VALID even though its ALTER left
    // the view over it INVALID.
    EXPECT_EQ(
        run(otherHr.get(), "SELECT object_type, status FROM user_objects WHERE object_name = 'KT_NOTES'")
            .rows,
        Rows({{"TABLE", "VALID"}}));
    // The new user logs on once the password is changed from the expired one; OE reads the table
    // it was granted.
    EXPECT_EQ(send(system.get(), "ALTER USER KT_CLERK IDENTIFIED BY \"n3w\""), "");
    // A server lets a user log on only with CREATE SESSION. KT_CLERK still holds it by direct
    // grant after CONNECT was revoked, and the ACCOUNT UNLOCK step has lifted the lock it was
    // created with.
    EXPECT_NE(logOnAs("KT_CLERK", "n3w"), nullptr);
    auto oe = logOnAs("OE", "oe");
    // ALL_TABLES shows a session just the tables it has access to, so the count proves the grant
    // reaches OE. What OE holds at this point is the SELECT granted WITH GRANT OPTION, as its
    // INSERT and UPDATE were revoked earlier in the chain.
    EXPECT_EQ(
        run(oe.get(), "SELECT COUNT(1) FROM all_tables WHERE owner = 'HR' AND table_name = 'KT_NOTES'").rows,
        Rows({{"1"}}));
}

// The cases go out as SYSTEM so that missing privileges can't hide the refusal: CREATE USER sent
// by HR, for one, would be answered with ORA-01031 and say nothing about the name.
TEST_F(OracleDictionaryDdlTest, ANameInUseIsRefusedUnlessOrReplaceMayReplaceIt) {
    // Tables, views, sequences, synonyms and types of one owner share a single set of names, so a
    // table can't take the name of a sequence: EMPLOYEES_SEQ is refused like EMPLOYEES. An index
    // name held by another index gets the same text, while users, profiles and triggers have codes
    // of their own.
    const std::string inUse = "ORA-00955: name is already used by an existing object";
    // Each pair holds the statement and the full error text it must return.
    const std::pair<std::string, std::string> cases[] = {
        {"CREATE TABLE HR.EMPLOYEES (ID NUMBER)", inUse},
        {"CREATE TABLE HR.EMPLOYEES_SEQ (ID NUMBER)", inUse},
        {"CREATE VIEW HR.EMP_DETAILS_VIEW AS SELECT * FROM regions", inUse},
        // OR REPLACE replaces a view, never a table of the name.
        {"CREATE OR REPLACE VIEW HR.EMPLOYEES AS SELECT * FROM regions", inUse},
        {"CREATE SEQUENCE HR.JOBS", inUse},
        {"CREATE SYNONYM HR.REGIONS FOR HR.COUNTRIES", inUse},
        {"CREATE INDEX HR.EMP_NAME_IX ON HR.JOBS (JOB_TITLE)", inUse},
        {"CREATE OR REPLACE TYPE HR.REGIONS AS TABLE OF NUMBER", inUse},
        {"CREATE USER HR IDENTIFIED BY x",
         "ORA-01920: user name 'HR' conflicts with another user or role name"},
        {"CREATE PROFILE KORVANE_APP LIMIT IDLE_TIME 5", "ORA-02379: profile KORVANE_APP already exists"},
        {"CREATE TRIGGER HR.SECURE_EMPLOYEES BEFORE INSERT ON HR.JOBS BEGIN NULL; END;",
         "ORA-04081: trigger 'SECURE_EMPLOYEES' already exists"},
    };
    // Every case is expected to be refused, so none changes what the next one meets, and EXPECT
    // lets the rest run after a mismatch.
    for (const auto& [statement, error] : cases)
        EXPECT_EQ(send(system.get(), statement), error) << statement;

    // OR REPLACE keeps the view's id and creation and gives it the new text and columns.
    const std::string view = "SELECT object_id, created, status FROM all_objects WHERE owner = 'HR' AND "
                             "object_name = 'EMP_DETAILS_VIEW'";
    // Taken before the replacement so the same query can be compared afterwards. The creation time
    // alone would be weak evidence, since an Oracle DATE counts whole seconds and a quick drop and
    // create could show the same one; the object_id is compared with it.
    const Rows before = run(reader.get(), view).rows;
    // Has to succeed before anything is compared: had the view not been replaced at all, its id
    // and creation time would match trivially.
    ASSERT_EQ(send(hr.get(), "CREATE OR REPLACE VIEW HR.EMP_DETAILS_VIEW AS SELECT region_name FROM regions"),
              "");
    EXPECT_EQ(run(reader.get(), view).rows, before);
    // The stored text is the query alone, without the CREATE OR REPLACE VIEW words in front of it.
    EXPECT_EQ(
        run(reader.get(), "SELECT text FROM all_views WHERE owner = 'HR' AND view_name = 'EMP_DETAILS_VIEW'")
            .rows,
        Rows({{"SELECT region_name FROM regions"}}));
    // Exactly one row, so the columns of the old definition must be gone and not merely joined by
    // the new one.
    EXPECT_EQ(run(reader.get(), "SELECT column_name FROM all_tab_columns WHERE owner = 'HR' AND table_name = "
                                "'EMP_DETAILS_VIEW'")
                  .rows,
              Rows({{"REGION_NAME"}}));
}

// HR sends all of these, which is why the statements on OE's schema, public synonyms, users and
// tablespaces end in ORA-01031. The queries at the end then look for anything a refused statement
// might have left half done.
TEST_F(OracleDictionaryDdlTest, WhatTheServerWouldRefuseIsRefusedWithItsCodeAndChangesNothing) {
    // Several cases sit one step past a limit: VARCHAR2(4001), NVARCHAR2(2001), CHAR(2001 BYTE), a
    // precision of 39 and a scale of 128. Unquoted names appear in the errors in capitals, so
    // e.nothing is reported as "E"."NOTHING". The descending sequence is refused because, with
    // INCREMENT BY -1, the default maximum is -1 and START WITH 1 lies above it.
    const std::pair<std::string, std::string> cases[] = {
        {"CREATE VIEW HR.KT_V AS SELECT * FROM nowhere", "ORA-00942: table or view does not exist"},
        {"CREATE VIEW HR.KT_V AS SELECT e.nothing FROM employees e",
         "ORA-00904: \"E\".\"NOTHING\": invalid identifier"},
        {"CREATE VIEW HR.KT_V AS SELECT salary * 12 FROM employees",
         "ORA-00998: must name this expression with a column alias"},
        {"CREATE INDEX HR.KT_IX ON HR.EMPLOYEES (NOTHING)", "ORA-00904: \"NOTHING\": invalid identifier"},
        {"CREATE INDEX HR.KT_IX ON HR.NOWHERE (ID)", "ORA-00942: table or view does not exist"},
        {"CREATE INDEX HR.KT_IX ON HR.JOBS (JOB_TITLE, job_title)", "ORA-00957: duplicate column name"},
        {"CREATE INDEX HR.KT_IX ON HR.JOBS (JOB_ID)", "ORA-01408: such column list already indexed"},
        {"CREATE TABLE HR.KT_T (ID NUMBER, ID DATE)", "ORA-00957: duplicate column name"},
        {"CREATE TABLE HR.KT_T (ID VARCHAR2)", "ORA-00906: missing left parenthesis"},
        {"CREATE TABLE HR.KT_T (ID VARCHAR2(4001))", "ORA-00910: specified length too long for its datatype"},
        {"CREATE TABLE HR.KT_T (ID NVARCHAR2(2001))",
         "ORA-00910: specified length too long for its datatype"},
        {"CREATE TABLE HR.KT_T (ID CHAR(2001 BYTE))",
         "ORA-00910: specified length too long for its datatype"},
        {"CREATE TABLE HR.KT_T (ID VARCHAR2(0))", "ORA-01723: zero-length columns are not allowed"},
        {"CREATE TABLE HR.KT_T (ID NUMBER(39))",
         "ORA-01727: numeric precision specifier is out of range (1 to 38)"},
        {"CREATE TABLE HR.KT_T (ID NUMBER(10, 128))",
         "ORA-01728: numeric scale specifier is out of range (-84 to 127)"},
        {"ALTER TABLE HR.JOBS MODIFY (JOB_TITLE VARCHAR2(4001))",
         "ORA-00910: specified length too long for its datatype"},
        {"CREATE TABLE HR.KT_T (ID NUMBER) TABLESPACE NOWHERE",
         "ORA-00959: tablespace 'NOWHERE' does not exist"},
        // A foreign key's table is created whole or not at all.
        {"CREATE TABLE HR.KT_T (ID NUMBER REFERENCES HR.REGIONS (REGION_NAME))",
         "ORA-02270: no matching unique or primary key for this column-list"},
        {"CREATE TABLE OE.KT_T (ID NUMBER)", "ORA-01031: insufficient privileges"},
        {"CREATE PUBLIC SYNONYM KT_S FOR HR.JOBS", "ORA-01031: insufficient privileges"},
        {"CREATE USER KT_U IDENTIFIED BY x", "ORA-01031: insufficient privileges"},
        {"CREATE SEQUENCE NOBODY.KT_S", "ORA-01918: user 'NOBODY' does not exist"},
        {"ALTER TABLESPACE USERS OFFLINE", "ORA-01031: insufficient privileges"},
        {"ALTER SEQUENCE HR.EMPLOYEES_SEQ START WITH 5", "ORA-02283: cannot alter starting sequence number"},
        {"CREATE SEQUENCE HR.KT_S MINVALUE 10 MAXVALUE 5", "ORA-04004: MINVALUE must be less than MAXVALUE"},
        {"CREATE SEQUENCE HR.KT_S START WITH 1 MINVALUE 5",
         "ORA-04006: START WITH cannot be less than MINVALUE"},
        {"CREATE SEQUENCE HR.KT_S INCREMENT BY -1 START WITH 1",
         "ORA-04008: START WITH cannot be more than MAXVALUE"},
        {"CREATE SEQUENCE HR.KT_S CACHE 1",
         "ORA-04010: the number of values to CACHE must be greater than 1"},
        {"GRANT CREATE SESSION TO OE WITH GRANT OPTION", "ORA-01939: only the ADMIN OPTION can be specified"},
        {"GRANT SELECT ON HR.JOBS TO OE WITH ADMIN OPTION", "ORA-00993: missing GRANT keyword"},
        {"ALTER TABLE HR.JOBS ADD (JOB_TITLE DATE)", "ORA-01430: column being added already exists in table"},
        {"COMMENT ON COLUMN HR.JOBS.NOTHING IS 'x'", "ORA-00904: \"NOTHING\": invalid identifier"},
        {"GRANT SELECT ON HR.JOBS TO NOBODY", "ORA-01917: user or role 'NOBODY' does not exist"},
        {"CREATE TRIGGER HR.KT_TR INSTEAD OF INSERT ON HR.JOBS BEGIN NULL; END;",
         "ORA-25002: cannot create INSTEAD OF triggers on tables"},
        // Other tables' foreign keys keep a table unless CASCADE CONSTRAINTS takes them along.
        {"DROP TABLE HR.DEPARTMENTS", "ORA-02449: unique/primary keys in table referenced by foreign keys"},
    };
    // One session sends all the cases, and many reuse the names KT_T, KT_V or KT_S. That works
    // only as long as each refusal leaves nothing behind; otherwise a later case would meet a name
    // in use and return a different code.
    for (const auto& [statement, error] : cases)
        EXPECT_EQ(send(hr.get(), statement), error) << statement;
    // The longest of each kind is taken.
    EXPECT_EQ(send(hr.get(), "CREATE TABLE HR.WIDEST_T (A VARCHAR2(4000), B NVARCHAR2(2000), C CHAR(2000), "
                             "D NCHAR(1000), E NUMBER(38, 127), F VARCHAR2(4000 CHAR))"),
              "");
    // Dropped again so the test leaves HR as it was; that the drop succeeds also shows the table
    // had really been made.
    EXPECT_EQ(send(hr.get(), "DROP TABLE HR.WIDEST_T"), "");
    // DROP TABLE was the last refused case, so DEPARTMENTS must still be listed.
    EXPECT_EQ(
        run(reader.get(), "SELECT COUNT(1) FROM dba_tables WHERE owner = 'HR' AND table_name = 'DEPARTMENTS'")
            .rows,
        Rows({{"1"}}));
    // The underscore is a wildcard in LIKE, so it is escaped to match only names that begin with
    // KT_ itself. The backslashes are doubled for C++; the server receives 'KT\_%' ESCAPE '\'. OE
    // is searched too because one case tried to create a table in its schema.
    EXPECT_EQ(run(reader.get(), "SELECT COUNT(1) FROM dba_objects WHERE owner IN ('HR', 'OE') AND "
                                "object_name LIKE 'KT\\_%' ESCAPE '\\'")
                  .rows,
              Rows({{"0"}}));
}

// No name a server holds has a double quote inside: its reader ends a quoted name at the first
// quote, so "" names nothing and a doubled quote leaves no name it can take. Such a name is
// refused wherever a statement gives it and changes nothing; a quoted name with a blank is taken.
TEST_F(OracleDictionaryDdlTest, AQuotedNameWithADoubleQuoteInsideIsRefusedAsByAServer) {
    // In SQL the name reads "a""b", and the error repeats it just so, with the doubled quote kept
    // and not folded into one.
    const std::string doubled = "ORA-00904: \"a\"\"b\": invalid identifier";
    // A name of no characters has a code of its own, as there is nothing to print as an invalid
    // identifier.
    const std::string empty = "ORA-01741: illegal zero-length identifier";
    // Covers the places a name can stand: the object itself, a column being added, changed,
    // dropped, commented on or indexed. The last case qualifies the table with a quoted owner, yet
    // the error names only the faulty part, "JO""BS", and not the owner.
    const std::pair<std::string, std::string> cases[] = {
        {"CREATE TABLE HR.\"a\"\"b\" (ID NUMBER)", doubled},
        {"CREATE TABLE HR.KT_T (ID NUMBER, \"a\"\"b\" VARCHAR2(20))", doubled},
        {"CREATE TABLE HR.KT_T (\"\" NUMBER)", empty},
        {"ALTER TABLE HR.JOBS ADD (\"a\"\"b\" VARCHAR2(20))", doubled},
        {"ALTER TABLE HR.JOBS MODIFY (\"a\"\"b\" VARCHAR2(40))", doubled},
        {"ALTER TABLE HR.JOBS DROP COLUMN \"a\"\"b\"", doubled},
        {"ALTER TABLE HR.JOBS ADD (\"\" VARCHAR2(20))", empty},
        {"COMMENT ON COLUMN HR.JOBS.\"a\"\"b\" IS 'x'", doubled},
        {"CREATE VIEW HR.\"a\"\"b\" AS SELECT * FROM jobs", doubled},
        {"CREATE INDEX HR.KT_IX ON HR.JOBS (\"a\"\"b\")", doubled},
        {"CREATE SEQUENCE HR.\"\"", empty},
        {"CREATE OR REPLACE PROCEDURE HR.\"a\"\"b\" IS BEGIN NULL; END;", doubled},
        {"CREATE TRIGGER HR.\"a\"\"b\" BEFORE INSERT ON HR.JOBS BEGIN NULL; END;", doubled},
        {"DROP TABLE \"HR\".\"JO\"\"BS\"", "ORA-00904: \"JO\"\"BS\": invalid identifier"},
    };
    // The ALTER cases name columns JOBS doesn't have. The expected text is still the one for a bad
    // name, ahead of any complaint about the column or table it might refer to.
    for (const auto& [statement, error] : cases)
        EXPECT_EQ(send(hr.get(), statement), error) << statement;
    // Two patterns for two kinds of leftover: objects whose own name holds a quote, and KT_
    // objects whose statement had the bad name further in, such as the table with a column "a""b".
    EXPECT_EQ(run(reader.get(), "SELECT COUNT(1) FROM dba_objects WHERE owner = 'HR' AND (object_name LIKE "
                                "'%\"%' OR object_name LIKE 'KT\\_%' ESCAPE '\\')")
                  .rows,
              Rows({{"0"}}));
    // JOBS has four columns in the sample schema, so this count catches an ADD that got through as
    // well as a lost column.
    EXPECT_EQ(run(reader.get(), "SELECT COUNT(1) FROM dba_tab_columns WHERE owner = 'HR' AND table_name = "
                                "'JOBS'")
                  .rows,
              Rows({{"4"}}));

    // The counterpart to the refusals: quoting is what allows the blank, both in the table's name
    // and in the column's.
    EXPECT_EQ(send(hr.get(), "CREATE TABLE HR.\"kt t\" (ID NUMBER, \"a b\" VARCHAR2(20))"), "");
    // MODIFY must find the column by its exact quoted name, which tests looking the name up and
    // not just storing it.
    EXPECT_EQ(send(hr.get(), "ALTER TABLE HR.\"kt t\" MODIFY (\"a b\" VARCHAR2(40))"), "");
    // Quoted names keep their case, so the table is looked up as 'kt t' in small letters. The
    // length of 40 instead of 20 shows that MODIFY took effect. It equals the declared number
    // because this column has no CHAR in its length, unlike NOTE in the first test, where 20 CHAR
    // came out as 80.
    EXPECT_EQ(run(reader.get(), "SELECT column_name || ' ' || data_length FROM dba_tab_columns WHERE owner = "
                                "'HR' AND table_name = 'kt t' ORDER BY column_id")
                  .rows,
              Rows({{"ID 22"}, {"a b 40"}}));
}

// The instance's release (COMPATIBLE 19.0.0) takes names of up to 128 bytes. Its SQL reader
// refuses a longer one, quoted or not, wherever a statement gives it, and changes nothing; a
// name of 128 bytes is taken. The bytes count, not the characters.
TEST_F(OracleDictionaryDdlTest, ANameLongerThanTheReleaseTakesIsRefusedWhereverItStands) {
    // The limit on name length depends on this parameter, so the test pins it first. With another
    // value here, the lengths below would have to change too.
    EXPECT_EQ(run(reader.get(), "SELECT value FROM v$parameter WHERE name = 'compatible'").rows,
              Rows({{"19.0.0"}}));
    // This length and the next lie on either side of the limit: 128 bytes must pass and 129 must
    // fail.
    const std::string longest(128, 'K');
    const std::string tooLong(129, 'K');
    std::string wide; // 65 characters of two bytes each
    // Each pass appends one character of two bytes in UTF-8, which gives 130 bytes but only 65
    // characters. A check that counted characters would let the name through, so this is the case
    // that proves bytes are counted.
    for (int i = 0; i < 65; ++i)
        wide += "\xC3\xA4";
    const std::string refused = "ORA-00972: identifier is too long";
    // Besides DDL, the list has column aliases, a selected column and the target of an UPDATE,
    // since the limit belongs to the SQL reader and not to the dictionary. DROP TABLE with the
    // long name expects ORA-00972 and not "table or view does not exist", so the length is judged
    // before the name is looked up. The last two cases use the longest name allowed and must
    // succeed.
    const std::pair<std::string, std::string> cases[] = {
        {"CREATE TABLE HR." + tooLong + " (ID NUMBER)", refused},
        {"CREATE TABLE HR.KT_T (ID NUMBER, " + tooLong + " VARCHAR2(20))", refused},
        {"CREATE TABLE HR.\"" + wide + "\" (ID NUMBER)", refused},
        {"ALTER TABLE HR.JOBS ADD (" + tooLong + " VARCHAR2(20))", refused},
        {"ALTER TABLE HR.JOBS RENAME COLUMN job_title TO " + tooLong, refused},
        {"CREATE SEQUENCE HR." + tooLong, refused},
        {"CREATE VIEW HR.KT_V AS SELECT job_id " + tooLong + " FROM jobs", refused},
        {"CREATE OR REPLACE PROCEDURE HR." + tooLong + " IS BEGIN NULL; END;", refused},
        {"DROP TABLE HR." + tooLong, refused},
        {"SELECT job_id AS " + tooLong + " FROM jobs", refused},
        {"SELECT job_id AS \"" + wide + "\" FROM jobs", refused},
        {"SELECT " + tooLong + " FROM jobs", refused},
        {"UPDATE jobs SET " + tooLong + " = 1", refused},
        {"SELECT job_id AS " + longest + " FROM jobs WHERE ROWNUM = 1", ""},
        {"CREATE SEQUENCE HR." + longest, ""},
    };
    // Only the final case creates anything that lasts: the sequence with the name of 128 bytes.
    for (const auto& [statement, error] : cases)
        EXPECT_EQ(send(hr.get(), statement), error) << statement;
    // The generated names consist of K alone, so 'KKK%' finds any object made under one of them.
    // The accepted sequence must be the sole row; an object created by a refused case would add
    // another.
    EXPECT_EQ(run(reader.get(), "SELECT object_name FROM dba_objects WHERE owner = 'HR' AND (object_name "
                                "LIKE 'KKK%' OR object_name LIKE 'KT\\_%' ESCAPE '\\')")
                  .rows,
              Rows({{longest}}));
    // Guards against the refused RENAME COLUMN having removed the old name before the new one was
    // checked.
    EXPECT_EQ(run(reader.get(), "SELECT COUNT(1) FROM dba_tab_columns WHERE owner = 'HR' AND table_name = "
                                "'JOBS' AND column_name = 'JOB_TITLE'")
                  .rows,
              Rows({{"1"}}));
}

// DEFAULT ROLE sets which of the user's roles its sessions have on at logon. A role that is not
// there or not the user's is refused and the roles stay as they were; CREATE USER takes no such
// clause.
TEST_F(OracleDictionaryDdlTest, DefaultRoleSetsWhichOfTheUsersRolesAreOnAtLogon) {
    // The cases need this user and its two roles, so a failure here or in the grant ends the test.
    ASSERT_EQ(send(system.get(), "CREATE USER KT_U IDENTIFIED BY secret"), "");
    // Two roles are the least that can tell NONE, a single role, ALL EXCEPT and ALL apart.
    ASSERT_EQ(send(system.get(), "GRANT CONNECT, RESOURCE TO KT_U"), "");
    // Role and flag are joined into one string, so a row reads "CONNECT NO", and sorting by role
    // keeps CONNECT ahead of RESOURCE.
    const std::string roles =
        "SELECT granted_role || ' ' || default_role FROM dba_role_privs WHERE grantee = "
        "'KT_U' ORDER BY granted_role";
    // The cases build on each other, as each starts from the roles the one before it left.
    const struct {
        const char* statement;
        // What SYSTEM is told; HR's attempt at the same statement has one fixed answer, checked in
        // the loop. The two role errors differ: ORA-01919 is for a role that doesn't exist,
        // ORA-01955 for one that exists but isn't granted to the user.
        std::string error;
        // The state after the statement. A refused case repeats the rows of the case above it,
        // which is how "unchanged" is expressed: both refusals keep CONNECT YES and RESOURCE NO
        // from the ALL EXCEPT case.
        Rows roles;
    } cases[] = {
        {"ALTER USER KT_U DEFAULT ROLE NONE", "", {{"CONNECT NO"}, {"RESOURCE NO"}}},
        {"ALTER USER KT_U DEFAULT ROLE resource", "", {{"CONNECT NO"}, {"RESOURCE YES"}}},
        {"ALTER USER KT_U DEFAULT ROLE ALL EXCEPT RESOURCE", "", {{"CONNECT YES"}, {"RESOURCE NO"}}},
        {"ALTER USER KT_U DEFAULT ROLE KT_NO_ROLE",
         "ORA-01919: role 'KT_NO_ROLE' does not exist",
         {{"CONNECT YES"}, {"RESOURCE NO"}}},
        {"ALTER USER KT_U DEFAULT ROLE CONNECT, DBA",
         "ORA-01955: DEFAULT ROLE 'DBA' not granted to user",
         {{"CONNECT YES"}, {"RESOURCE NO"}}},
        {"ALTER USER KT_U DEFAULT ROLE ALL", "", {{"CONNECT YES"}, {"RESOURCE YES"}}},
    };
    for (const auto& c : cases) {
        // HR goes first and gets the same answer even for the statements with a bad role, so the
        // privilege is checked before the roles are looked at.
        EXPECT_EQ(send(hr.get(), c.statement), "ORA-01031: insufficient privileges") << c.statement;
        EXPECT_EQ(send(system.get(), c.statement), c.error) << c.statement;
        // Read after refused statements as well, since those must leave the flags alone.
        EXPECT_EQ(run(reader.get(), roles).rows, c.roles) << c.statement;
    }
    // The same clause is valid in ALTER USER, so the refusal is one of syntax, an option CREATE
    // USER doesn't know, and not of privilege or of a role.
    EXPECT_EQ(send(system.get(), "CREATE USER KT_V IDENTIFIED BY secret DEFAULT ROLE ALL"),
              "ORA-00922: missing or invalid option");
}

// The DDL the stand-in does not keep is refused, never answered with success: with ORA-03001 and
// the statement's first words.
TEST_F(OracleDictionaryDdlTest, DdlTheStandInDoesNotModelIsRefusedAsUnimplemented) {
    // The second value is just a part of the expected message. Often it is the opening words of
    // the statement, which end at the dot of a qualified name: CREATE TABLE HR.KT_T gives "CREATE
    // TABLE HR". Where the first words alone would name a supported statement, as with CREATE
    // INDEX or CREATE TRIGGER, the message names the feature instead, such as "function-based
    // index".
    const std::pair<std::string, std::string> cases[] = {
        {"CREATE MATERIALIZED VIEW HR.KT_MV AS SELECT * FROM jobs", "CREATE MATERIALIZED VIEW"},
        {"CREATE ROLE KT_ROLE", "CREATE ROLE KT_ROLE"},
        {"CREATE TABLESPACE KT_TS DATAFILE 'kt.dbf' SIZE 10M", "CREATE TABLESPACE KT_TS"},
        {"CREATE GLOBAL TEMPORARY TABLE HR.KT_T (ID NUMBER)", "CREATE GLOBAL TEMPORARY"},
        {"CREATE TABLE HR.KT_T AS SELECT * FROM jobs", "CREATE TABLE HR"},
        {"CREATE INDEX HR.KT_IX ON HR.JOBS (UPPER(JOB_TITLE))", "function-based index"},
        {"CREATE OR REPLACE TYPE HR.KT_SUB UNDER HR.KT_BASE (X NUMBER)", "CREATE TYPE UNDER"},
        {"CREATE TRIGGER HR.KT_DDL AFTER DDL ON SCHEMA BEGIN NULL; END;", "CREATE TRIGGER on DDL"},
        {"ALTER TABLESPACE USERS READ ONLY", "ALTER TABLESPACE USERS READ"},
        {"ALTER SYSTEM SET open_cursors = 500", "ALTER SYSTEM SET"},
        {"ALTER DATABASE BEGIN BACKUP", "ALTER DATABASE BEGIN"},
        {"DROP MATERIALIZED VIEW HR.KT_MV", "DROP MATERIALIZED VIEW"},
        {"TRUNCATE CLUSTER HR.KT_C", "TRUNCATE CLUSTER"},
        {"ANALYZE TABLE HR.JOBS COMPUTE STATISTICS", "ANALYZE TABLE HR"},
        {"AUDIT SELECT ON HR.JOBS", "AUDIT SELECT ON"},
        {"PURGE RECYCLEBIN", "PURGE RECYCLEBIN"},
    };
    // Sent as SYSTEM, so that a refusal for lack of privileges doesn't take the place of the one
    // being tested.
    for (const auto& [statement, words] : cases) {
        const std::string error = send(system.get(), statement);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the message begins with the code, without scanning the rest of it.
        EXPECT_EQ(error.rfind("ORA-03001: unimplemented feature", 0), 0u) << statement << ": " << error;
        // Looks for the words anywhere in the message, leaving the punctuation around them open.
        EXPECT_NE(error.find(words), std::string::npos) << statement << ": " << error;
    }
}

// The sample schemas' facts as the public scripts make them.
TEST_F(OracleDictionaryDdlTest, TheSampleSchemasAreAsTheirScriptsMakeThem) {
    // Only queries, so their order doesn't matter, but the counts hold only for untouched schemas:
    // one more grant from HR to OE would turn the nine into ten. The national column shows two
    // bytes for each character, 50 characters in 100 bytes.
    const std::pair<std::string, Rows> facts[] = {
        // A primary key's column is NOT NULL.
        {"SELECT nullable FROM all_tab_columns WHERE owner = 'HR' AND table_name = 'EMPLOYEES' AND "
         "column_name = "
         "'EMPLOYEE_ID'",
         {{"N"}}},
        // Nine grants of HR to OE, SELECT on DEPARTMENTS among them.
        {"SELECT COUNT(1) FROM dba_tab_privs WHERE owner = 'HR' AND grantee = 'OE'", {{"9"}}},
        {"SELECT privilege FROM dba_tab_privs WHERE owner = 'HR' AND grantee = 'OE' AND table_name = "
         "'DEPARTMENTS'",
         {{"SELECT"}}},
        // A sequence's default maximum, every digit kept.
        {"SELECT max_value FROM all_sequences WHERE sequence_owner = 'OE' AND sequence_name = 'ORDERS_SEQ'",
         {{"9999999999999999999999999999"}}},
        // ORDER_ITEMS_UK is a unique index, no constraint.
        {"SELECT uniqueness FROM all_indexes WHERE owner = 'OE' AND index_name = 'ORDER_ITEMS_UK'",
         {{"UNIQUE"}}},
        {"SELECT COUNT(1) FROM all_constraints WHERE owner = 'OE' AND constraint_name = 'ORDER_ITEMS_UK'",
         {{"0"}}},
        // The two foreign keys the scripts create ENABLE NOVALIDATE.
        {"SELECT constraint_name, status, validated FROM all_constraints WHERE owner = 'OE' AND validated <> "
         "'VALIDATED' ORDER BY constraint_name",
         {{"INVENTORIES_WAREHOUSES_FK", "ENABLED", "NOT VALIDATED"},
          {"ORDER_ITEMS_ORDER_ID_FK", "ENABLED", "NOT VALIDATED"}}},
        // A national column's length in characters beside its bytes; an interval's type names its precision.
        {"SELECT column_name, data_type, data_length, char_length FROM all_tab_columns WHERE owner = 'OE' "
         "AND "
         "table_name IN ('PRODUCT_DESCRIPTIONS', 'PRODUCT_INFORMATION') AND column_name IN "
         "('TRANSLATED_NAME', "
         "'WARRANTY_PERIOD') ORDER BY column_name",
         {{"TRANSLATED_NAME", "NVARCHAR2", "100", "50"},
          {"WARRANTY_PERIOD", "INTERVAL YEAR(2) TO MONTH", "5", "0"}}},
    };
    // The SYSTEM session reads these because the facts span the schemas of both HR and OE.
    for (const auto& [query, rows] : facts)
        EXPECT_EQ(run(reader.get(), query).rows, rows) << query;
}

// A profile's verify function is a function of SYS's, named as names are: unquoted in capitals,
// quoted exactly; one SYS does not have refuses the statement.
TEST_F(OracleDictionaryDdlTest, AProfilesVerifyFunctionIsOneOfSysFunctions) {
    // The same query serves every step, and it returns no row at all as long as the profile
    // doesn't exist.
    const std::string limit =
        "SELECT limit FROM dba_profiles WHERE profile = 'KT_CHECKED' AND resource_name = "
        "'PASSWORD_VERIFY_FUNCTION'";
    // The first two steps are refused and must not create the profile, or the third, which creates
    // it under the same name, would fail. The quoted name in small letters is refused because
    // SYS's function is stored in capitals. Setting the limit to NULL in between makes the last
    // step a real change, and its result shows that the sys. prefix is accepted but not stored.
    const struct {
        const char* statement;
        const char* refusal;
        // Empty after a refused CREATE PROFILE. The value "NULL" is the text of the limit as the
        // view shows it, not a column without a value.
        Rows rows;
    } steps[] = {
        {"CREATE PROFILE kt_checked LIMIT PASSWORD_VERIFY_FUNCTION no_such_fn",
         "ORA-07443: function NO_SUCH_FN not found",
         {}},
        {"CREATE PROFILE kt_checked LIMIT PASSWORD_VERIFY_FUNCTION \"ora12c_verify_function\"",
         "ORA-07443: function ora12c_verify_function not found",
         {}},
        {"CREATE PROFILE kt_checked LIMIT PASSWORD_VERIFY_FUNCTION ora12c_verify_function",
         "",
         {{"ORA12C_VERIFY_FUNCTION"}}},
        {"ALTER PROFILE kt_checked LIMIT PASSWORD_VERIFY_FUNCTION NULL", "", {{"NULL"}}},
        {"ALTER PROFILE kt_checked LIMIT PASSWORD_VERIFY_FUNCTION sys.ora12c_verify_function",
         "",
         {{"ORA12C_VERIFY_FUNCTION"}}},
    };
    for (const auto& step : steps) {
        // The refusal is a C string, but the other side is a std::string, so the texts are
        // compared and not the pointers.
        EXPECT_EQ(send(system.get(), step.statement), step.refusal) << step.statement;
        EXPECT_EQ(run(reader.get(), limit).rows, step.rows) << step.statement;
    }
}

} // namespace
