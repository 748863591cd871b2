#include "DictionaryTest.h"

#include <regex>

namespace {

// Tables made and altered by DDL hold rows of the shape the DDL gives them, as on a server; what
// the rows cannot take refuses the statement and leaves table and dictionary as they were.
class OracleTableShapesTest : public DictionaryTest {
protected:
    OracleTableShapesTest() : hr(logOnAs("HR", "hr")), other(logOnAs("HR", "hr")) {}

    struct Step {
        std::string statement;
        std::string error;      // empty: it goes through
        std::string query = {}; // then read by the other session
        Rows rows = {};
    };

    void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            const Result sent = run(hr.get(), step.statement);
            // A name the server makes up (SYS_C...) is left out of the expected text.
            EXPECT_EQ(step.error.empty() ? sent.error : sent.error.substr(0, step.error.size()), step.error)
                << step.statement << ": " << sent.error;
            if (step.query.empty())
                continue;
            const Result read = run(other.get(), step.query);
            EXPECT_EQ(read.error, "") << step.statement << " / " << step.query;
            EXPECT_EQ(read.rows, step.rows) << step.statement << " / " << step.query;
        }
    }

    std::unique_ptr<AOracleConnection> hr, other;
};

TEST_F(OracleTableShapesTest, ATableMadeAtRunTimeHoldsRowsAndFollowsItsAlterations) {
    const std::string all = "SELECT * FROM hr.kt_items ORDER BY id";
    const std::string nullable =
        "SELECT column_name, nullable, data_type, data_length FROM all_tab_columns "
        "WHERE owner = 'HR' AND table_name = 'KT_ITEMS' AND column_name <> 'ID' ORDER BY column_id";
    play({
        {"CREATE TABLE kt_items (id NUMBER(6) PRIMARY KEY, name VARCHAR2(10) NOT NULL, kind CHAR(1) "
         "DEFAULT 'A', price NUMBER(8,2))",
         "",
         all,
         {}},
        // The DEFAULT fills a column the INSERT leaves out; DDL after it commits it.
        {"INSERT INTO kt_items (id, name, price) VALUES (1, 'bolt', 2.5)", "", all, {}},
        {"INSERT INTO kt_items (id, name, kind) VALUES (2, 'washer', 'B')", "", all, {}},
        {"COMMIT", "", all, {{"1", "bolt", "A", "2.5"}, {"2", "washer", "B", ""}}},
        {"INSERT INTO kt_items (id) VALUES (3)",
         "ORA-01400: cannot insert NULL into (\"HR\".\"KT_ITEMS\".\"NAME\")"},
        {"INSERT INTO kt_items (id, name, price) VALUES (3, 'nut', 'cheap')", "ORA-01722: invalid number"},
        {"UPDATE kt_items SET price = 3 WHERE id = 1", ""},
        // Added columns read their DEFAULT, or NULL.
        {"ALTER TABLE kt_items ADD (stock NUMBER(4) DEFAULT 0, note VARCHAR2(20))",
         "",
         "SELECT id, price, stock, note FROM hr.kt_items ORDER BY id",
         {{"1", "3", "0", ""}, {"2", "", "0", ""}}},
        // What the rows cannot take is refused, the dictionary left as it was.
        {"ALTER TABLE kt_items MODIFY note NOT NULL",
         "ORA-02296: cannot enable (HR.SYS_C0",
         nullable,
         {{"NAME", "N", "VARCHAR2", "10"},
          {"KIND", "Y", "CHAR", "1"},
          {"PRICE", "Y", "NUMBER", "22"},
          {"STOCK", "Y", "NUMBER", "22"},
          {"NOTE", "Y", "VARCHAR2", "20"}}},
        {"ALTER TABLE kt_items ADD code VARCHAR2(5) NOT NULL",
         "ORA-01758: table must be empty to add mandatory (NOT NULL) column"},
        {"ALTER TABLE kt_items MODIFY name VARCHAR2(5)",
         "ORA-01441: cannot decrease column length because some value is too big"},
        {"ALTER TABLE kt_items MODIFY price NUMBER(4,1)",
         "ORA-01440: column to be modified must be empty to decrease precision or scale"},
        {"ALTER TABLE kt_items MODIFY name NUMBER",
         "ORA-01439: column to be modified must be empty to change datatype"},
        {"ALTER TABLE kt_items MODIFY (name VARCHAR2(6), price NUMBER(9,2), stock NOT NULL)",
         "",
         nullable,
         {{"NAME", "N", "VARCHAR2", "6"},
          {"KIND", "Y", "CHAR", "1"},
          {"PRICE", "Y", "NUMBER", "22"},
          {"STOCK", "N", "NUMBER", "22"},
          {"NOTE", "Y", "VARCHAR2", "20"}}},
        {"INSERT INTO kt_items (id, name, stock) VALUES (3, 'nut', NULL)",
         "ORA-01400: cannot insert NULL into (\"HR\".\"KT_ITEMS\".\"STOCK\")"},
        {"ALTER TABLE kt_items RENAME COLUMN name TO title",
         "",
         "SELECT title FROM hr.kt_items ORDER BY id",
         {{"bolt"}, {"washer"}}},
        {"ALTER TABLE kt_items DROP (note, kind)",
         "",
         all,
         {{"1", "bolt", "3", "0"}, {"2", "washer", "", "0"}}},
        {"SELECT note FROM kt_items", "ORA-00904: \"NOTE\": invalid identifier"},
        {"RENAME kt_items TO kt_parts",
         "",
         "SELECT id, title FROM hr.kt_parts ORDER BY id",
         {{"1", "bolt"}, {"2", "washer"}}},
        {"SELECT * FROM kt_items", "ORA-00942: table or view does not exist"},
        {"ALTER TABLE kt_parts RENAME TO kt_stock",
         "",
         "SELECT id FROM hr.kt_stock ORDER BY id",
         {{"1"}, {"2"}}},
        {"SELECT * FROM kt_parts", "ORA-00942: table or view does not exist"},
        {"RENAME kt_stock TO kt_parts", ""},
        {"DELETE FROM kt_parts WHERE id = 1", ""},
        {"COMMIT", "", "SELECT id FROM hr.kt_parts", {{"2"}}},
        {"DROP TABLE kt_parts", ""},
        {"SELECT * FROM kt_parts", "ORA-00942: table or view does not exist"},
    });
}

// A primary key makes its columns NOT NULL, made with the table or added later, and the rows must
// take it; dropped, it leaves them nullable unless a NOT NULL of their own holds them.
TEST_F(OracleTableShapesTest, APrimaryKeyMakesItsColumnsNotNull) {
    const std::string nullable = "SELECT column_name, nullable FROM all_tab_columns WHERE owner = 'HR' AND "
                                 "table_name = 'KT_KEYED' ORDER BY column_id";
    play({
        {"CREATE TABLE kt_keyed (id NUMBER(4) CONSTRAINT kt_keyed_pk PRIMARY KEY, code VARCHAR2(5), "
         "part NUMBER(4), CONSTRAINT kt_pair_uk UNIQUE (code, part))",
         "",
         nullable,
         {{"ID", "N"}, {"CODE", "Y"}, {"PART", "Y"}}},
        {"INSERT INTO kt_keyed (code) VALUES ('a')",
         "ORA-01400: cannot insert NULL into (\"HR\".\"KT_KEYED\".\"ID\")"},
        {"INSERT INTO kt_keyed (id, code) VALUES (1, 'a')", ""},
        {"INSERT INTO kt_keyed (id) VALUES (2)", ""},
        {"ALTER TABLE kt_keyed MODIFY id NOT NULL",
         "ORA-01442: column to be modified to NOT NULL is already NOT NULL"},
        {"ALTER TABLE kt_keyed MODIFY id NULL",
         "ORA-01451: column to be modified to NULL cannot be modified to NULL"},
        {"ALTER TABLE kt_keyed MODIFY code NULL",
         "ORA-01451: column to be modified to NULL cannot be modified to NULL"},
        {"ALTER TABLE kt_keyed DROP CONSTRAINT kt_keyed_pk",
         "",
         nullable,
         {{"ID", "Y"}, {"CODE", "Y"}, {"PART", "Y"}}},
        // Added on columns that hold rows: a NULL in them, or a value twice, refuses it.
        {"ALTER TABLE kt_keyed ADD CONSTRAINT kt_code_pk PRIMARY KEY (code, id)",
         "ORA-01449: column contains NULL values; cannot alter to NOT NULL",
         nullable,
         {{"ID", "Y"}, {"CODE", "Y"}, {"PART", "Y"}}},
        {"UPDATE kt_keyed SET code = 'a' WHERE id = 2", ""},
        {"ALTER TABLE kt_keyed ADD PRIMARY KEY (code)", "ORA-02437: cannot validate (HR.SYS_C0"},
        {"ALTER TABLE kt_keyed MODIFY id NOT NULL",
         "",
         nullable,
         {{"ID", "N"}, {"CODE", "Y"}, {"PART", "Y"}}},
        {"ALTER TABLE kt_keyed ADD CONSTRAINT kt_code_pk PRIMARY KEY (code, id)",
         "",
         nullable,
         {{"ID", "N"}, {"CODE", "N"}, {"PART", "Y"}}},
        {"UPDATE kt_keyed SET code = NULL WHERE id = 2",
         "ORA-01407: cannot update (\"HR\".\"KT_KEYED\".\"CODE\") to NULL"},
        {"ALTER TABLE kt_keyed DROP CONSTRAINT kt_code_pk",
         "",
         nullable,
         {{"ID", "N"}, {"CODE", "Y"}, {"PART", "Y"}}},
        // DEFAULT NULL clears the default and leaves the column NOT NULL.
        {"ALTER TABLE kt_keyed MODIFY (id DEFAULT NULL)",
         "",
         nullable,
         {{"ID", "N"}, {"CODE", "Y"}, {"PART", "Y"}}},
    });
}

// TRUNCATE TABLE empties the table for every session at once and, as DDL, commits what the session
// held open first: a ROLLBACK after it brings nothing back.
TEST_F(OracleTableShapesTest, TruncateEmptiesTheTableForGood) {
    const std::string all = "SELECT id, note FROM hr.kt_trunc ORDER BY id";
    const std::string keysKept = "ORA-02266: unique/primary keys in table referenced by enabled foreign keys";
    play({
        {"CREATE TABLE kt_trunc (id NUMBER(4) PRIMARY KEY, note VARCHAR2(10), up NUMBER(4) REFERENCES "
         "kt_trunc)",
         ""},
        {"CREATE TABLE kt_child (id NUMBER(4), parent NUMBER(4) CONSTRAINT kt_child_fk REFERENCES kt_trunc)",
         ""},
        {"INSERT INTO kt_trunc (id, note) VALUES (1, 'a')", ""},
        // Another table's key on it keeps its rows even when that table is empty; the statement's
        // commit went through before it.
        {"TRUNCATE TABLE kt_trunc", keysKept, all, {{"1", "a"}}},
        {"ALTER TABLE kt_child DROP CONSTRAINT kt_child_fk", ""},
        {"INSERT INTO kt_trunc (id, note, up) VALUES (2, 'b', 1)", ""},
        {"TRUNCATE TABLE kt_trunc", "", all, {}},
        {"ROLLBACK", "", all, {}},
        {"SELECT id FROM kt_trunc", "", all, {}},
        {"INSERT INTO kt_trunc (id, note) VALUES (3, 'c')", ""},
        {"COMMIT", "", all, {{"3", "c"}}},
        {"TRUNCATE TABLE hr.kt_trunc REUSE STORAGE", "", all, {}},
        {"TRUNCATE TABLE kt_trunc NOW", "ORA-03291: Invalid truncate option - missing STORAGE keyword"},
        {"TRUNCATE TABLE kt_none", "ORA-00942: table or view does not exist"},
        {"TRUNCATE TABLE oe.customers", "ORA-01031: insufficient privileges"},
        {"TRUNCATE TABLE employees",
         keysKept,
         "SELECT COUNT(*) FROM hr.employees WHERE employee_id = 100",
         {{"1"}}},
        {"TRUNCATE TABLE job_history", "", "SELECT COUNT(*) FROM hr.job_history", {{"0"}}},
    });
    auto system = logOnAs("SYSTEM", "manager");
    EXPECT_EQ(run(system.get(), "TRUNCATE TABLE oe.customers").error, keysKept);
    EXPECT_EQ(run(system.get(), "TRUNCATE TABLE hr.kt_child").error, "");
}

// DDL on a table whose rows another session changed and has not committed waits for no lock: it
// is refused, and the other session's changes commit as they were.
TEST_F(OracleTableShapesTest, DdlOnATableAnotherSessionChangesIsRefusedAsBusy) {
    const std::string busy = "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired";
    play({{"CREATE TABLE kt_held (id NUMBER(4), note VARCHAR2(10))", ""}});
    ASSERT_EQ(run(other.get(), "INSERT INTO hr.kt_held (id, note) VALUES (1, 'open')").error, "");
    play({
        {"ALTER TABLE kt_held DROP COLUMN note", busy},
        {"ALTER TABLE kt_held RENAME TO kt_gone", busy},
        {"RENAME kt_held TO kt_gone", busy},
        {"DROP TABLE kt_held", busy},
        {"TRUNCATE TABLE kt_held", busy},
        {"ALTER TABLE jobs ADD (kt_flag CHAR(1))", ""},
    });
    ASSERT_EQ(run(other.get(), "COMMIT").error, "");
    play({{"ALTER TABLE kt_held DROP COLUMN id", "", "SELECT * FROM hr.kt_held", {{"open"}}}});
}

// A DEFAULT SYSDATE gives the row the moment it was put in, read as a date.
TEST_F(OracleTableShapesTest, ADefaultSysdateDatesTheRowPutIn) {
    play({{"CREATE TABLE kt_dated (id NUMBER(4), made DATE DEFAULT SYSDATE)", ""},
          {"INSERT INTO kt_dated (id) VALUES (1)", ""},
          {"INSERT INTO kt_dated (id, made) VALUES (2, NULL)", ""},
          {"COMMIT", "", "SELECT id FROM hr.kt_dated WHERE made IS NOT NULL", {{"1"}}}});
    const Rows made = run(other.get(), "SELECT made FROM hr.kt_dated WHERE id = 1").rows;
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(std::regex_match(made[0][0], std::regex("[0-9]{2}-[A-Z]{3}-[0-9]{2}"))) << made[0][0];
}

// A DATE column's DEFAULT is kept as written and gives a row put in a date: a text is read in the
// session's date format then, and one that is no date refuses that INSERT, not the table.
TEST_F(OracleTableShapesTest, ADateDefaultIsKeptAsWrittenAndReadAsADateByTheInsert) {
    play({{"CREATE TABLE kt_due (id NUMBER(4), due DATE DEFAULT '01-JAN-21', late DATE DEFAULT "
           "TO_DATE('2021-02-03', 'YYYY-MM-DD'), bad DATE DEFAULT 'soon')",
           "",
           "SELECT column_name, data_default FROM all_tab_columns WHERE owner = 'HR' AND table_name = "
           "'KT_DUE' ORDER BY column_id",
           {{"ID", ""},
            {"DUE", "'01-JAN-21'"},
            {"LATE", "TO_DATE('2021-02-03', 'YYYY-MM-DD')"},
            {"BAD", "'soon'"}}},
          {"INSERT INTO kt_due (id, bad) VALUES (1, NULL)", ""},
          {"INSERT INTO kt_due (id) VALUES (2)",
           "ORA-01858: a non-numeric character was found where a numeric was expected"},
          {"COMMIT",
           "",
           "SELECT id, TO_CHAR(due, 'YYYY-MM-DD'), TO_CHAR(late, 'YYYY-MM-DD'), bad FROM hr.kt_due",
           {{"1", "2021-01-01", "2021-02-03", ""}}}});
}

// A DEFAULT that is an expression fills the row put in with its value, beside the defaults of the
// other columns, also once the table has been altered.
TEST_F(OracleTableShapesTest, ADefaultExpressionFillsTheRowPutInBesideTheOthers) {
    const std::string filled = "SELECT id, n, t, d - TRUNC(SYSDATE) FROM hr.kt_exprs ORDER BY id";
    play(
        {{"CREATE TABLE kt_exprs (id NUMBER(4), d DATE DEFAULT TRUNC(SYSDATE) + 1, n NUMBER DEFAULT 6 + 1, t "
          "VARCHAR2(9) DEFAULT 'a' || 'b')",
          ""},
         {"INSERT INTO kt_exprs (id) VALUES (1)", ""},
         {"COMMIT", "", filled, {{"1", "7", "ab", "1"}}},
         {"ALTER TABLE kt_exprs ADD (m NUMBER(4) DEFAULT 2 * 4)", ""},
         {"INSERT INTO kt_exprs (id) VALUES (2)", ""},
         {"COMMIT", "", filled, {{"1", "7", "ab", "1"}, {"2", "7", "ab", "1"}}},
         {"SELECT 1 FROM dual", "", "SELECT id, m FROM hr.kt_exprs ORDER BY id", {{"1", "8"}, {"2", "8"}}}});
}

// A unique index is built only over rows whose keys differ, empty columns alike; rows whose key is
// empty throughout do not count.
TEST_F(OracleTableShapesTest, AUniqueIndexIsRefusedOverDuplicateKeys) {
    const std::string indexes =
        "SELECT index_name FROM all_indexes WHERE owner = 'HR' AND index_name LIKE 'KT%'";
    const std::string refused = "ORA-01452: cannot CREATE UNIQUE INDEX; duplicate keys found";
    play(
        {{"CREATE UNIQUE INDEX kt_salary_ux ON employees (salary)", refused, indexes, {}},
         {"CREATE TABLE kt_codes (code VARCHAR2(3), part NUMBER(2))", ""},
         {"INSERT INTO kt_codes (code, part) VALUES ('a', 1)", ""},
         {"INSERT INTO kt_codes (code, part) VALUES ('a', 2)", ""},
         {"INSERT INTO kt_codes (code) VALUES ('b')", ""},
         {"INSERT INTO kt_codes (code) VALUES (NULL)", ""},
         {"INSERT INTO kt_codes (code) VALUES (NULL)", ""},
         {"CREATE UNIQUE INDEX kt_code_ux ON kt_codes (code)", refused, indexes, {}},
         {"CREATE UNIQUE INDEX kt_pair_ux ON kt_codes (code, part)", "", indexes, {{"KT_PAIR_UX"}}},
         {"CREATE TABLE kt_halves (code VARCHAR2(3), part NUMBER(2))", ""},
         {"INSERT INTO kt_halves (code) VALUES ('b')", ""},
         {"INSERT INTO kt_halves (code) VALUES ('b')", ""},
         {"CREATE UNIQUE INDEX kt_halves_ux ON kt_halves (code, part)", refused, indexes, {{"KT_PAIR_UX"}}}});
}

// A unique index made without a constraint holds on the rows: an INSERT or UPDATE repeating its
// key is refused with the index's name and changes nothing, also after the table was altered; rows
// whose key is empty throughout do not collide, keys empty in one column and equal in the other do;
// once the index is dropped the key may repeat.
TEST_F(OracleTableShapesTest, AUniqueIndexRefusesARepeatedKeyUntilItIsDropped) {
    const std::string all = "SELECT id, code, part FROM hr.kt_tags ORDER BY id";
    const std::string repeated = "ORA-00001: unique constraint (HR.KT_TAG_UX) violated";
    const Rows held = {{"1", "a", "1"}, {"2", "b", "1"}, {"3", "", ""}};
    play(
        {{"CREATE TABLE kt_tags (id NUMBER(4), code VARCHAR2(3), part NUMBER(2))", ""},
         {"INSERT INTO kt_tags VALUES (1, 'a', 1)", ""},
         {"INSERT INTO kt_tags VALUES (2, 'b', 1)", ""},
         {"INSERT INTO kt_tags VALUES (3, NULL, NULL)", ""},
         {"CREATE UNIQUE INDEX kt_tag_ux ON kt_tags (code, part)", "", all, held},
         {"INSERT INTO kt_tags VALUES (4, 'a', 1)", repeated},
         {"UPDATE kt_tags SET code = 'a' WHERE id = 2", repeated},
         {"COMMIT", "", all, held},
         {"ALTER TABLE kt_tags ADD (note VARCHAR2(5))", ""},
         {"UPDATE kt_tags SET code = 'a' WHERE id = 2", repeated},
         {"INSERT INTO kt_tags (id) VALUES (5)", ""},
         {"INSERT INTO kt_tags (id, code) VALUES (6, 'b')", ""},
         {"INSERT INTO kt_tags (id, code) VALUES (7, 'b')", repeated},
         {"INSERT INTO kt_tags (id, part) VALUES (7, 0)", ""},
         {"COMMIT",
          "",
          all,
          {{"1", "a", "1"}, {"2", "b", "1"}, {"3", "", ""}, {"5", "", ""}, {"6", "b", ""}, {"7", "", "0"}}},
         {"DROP INDEX kt_tag_ux", ""},
         {"UPDATE kt_tags SET code = 'a' WHERE id = 2", ""},
         {"COMMIT",
          "",
          all,
          {{"1", "a", "1"}, {"2", "a", "1"}, {"3", "", ""}, {"5", "", ""}, {"6", "b", ""}, {"7", "", "0"}}}});
}

// The buffer pool is DEFAULT, KEEP or RECYCLE; any other word refuses the statement and changes
// nothing.
TEST_F(OracleTableShapesTest, ABufferPoolIsOneOfTheServersThree) {
    const std::string pools = "SELECT table_name, buffer_pool FROM all_tables WHERE owner = 'HR' AND "
                              "table_name LIKE 'KT_POOLED%' ORDER BY 1";
    play({{"CREATE TABLE kt_pooled (id NUMBER) STORAGE (BUFFER_POOL KEEP)",
           "",
           pools,
           {{"KT_POOLED", "KEEP"}}},
          {"ALTER TABLE kt_pooled STORAGE (BUFFER_POOL recycle)", "", pools, {{"KT_POOLED", "RECYCLE"}}},
          {"ALTER TABLE kt_pooled STORAGE (BUFFER_POOL LARGE)",
           "ORA-02143: invalid STORAGE option",
           pools,
           {{"KT_POOLED", "RECYCLE"}}},
          {"CREATE TABLE kt_pooled_2 (id NUMBER) STORAGE (BUFFER_POOL FAST)",
           "ORA-02143: invalid STORAGE option",
           pools,
           {{"KT_POOLED", "RECYCLE"}}},
          {"CREATE INDEX kt_pooled_ix ON kt_pooled (id) STORAGE (BUFFER_POOL SMALL)",
           "ORA-02143: invalid STORAGE option",
           "SELECT index_name FROM all_indexes WHERE index_name = 'KT_POOLED_IX'",
           {}}});
}

// Keys and checks are dropped, disabled and enabled by name or as the primary key, as on a server:
// a key under foreign keys only with CASCADE; a disabled constraint holds no row back, its key's
// index goes and comes back with it, and enabling it again checks the rows.
TEST_F(OracleTableShapesTest, ConstraintsAreDroppedDisabledAndEnabledAsTheServerDoes) {
    const std::string states =
        "SELECT constraint_name, status, validated FROM all_constraints WHERE owner = "
        "'HR' AND table_name IN ('KT_PARENT', 'KT_CHILD') AND constraint_name LIKE 'KT%' "
        "ORDER BY 1";
    const std::string shape =
        "SELECT (SELECT nullable FROM all_tab_columns WHERE owner = 'HR' AND table_name = "
        "'KT_PARENT' AND column_name = 'ID'), index_name FROM all_indexes WHERE owner = 'HR' "
        "AND table_name = 'KT_PARENT' ORDER BY 2";
    play({
        {"CREATE TABLE kt_parent (id NUMBER(4) CONSTRAINT kt_parent_pk PRIMARY KEY, code VARCHAR2(5) "
         "CONSTRAINT kt_code_uk UNIQUE, qty NUMBER(4) CONSTRAINT kt_qty_ck CHECK (qty > 0))",
         ""},
        {"CREATE TABLE kt_child (id NUMBER(4), parent_id NUMBER(4) CONSTRAINT kt_child_fk REFERENCES "
         "kt_parent)",
         ""},
        {"INSERT INTO kt_parent (id, code, qty) VALUES (1, 'a', 5)", ""},
        {"ALTER TABLE kt_parent DROP PRIMARY KEY",
         "ORA-02273: this unique/primary key is referenced by some foreign keys"},
        {"ALTER TABLE kt_parent DROP CONSTRAINT kt_parent_pk",
         "ORA-02273: this unique/primary key is referenced by some foreign keys"},
        {"ALTER TABLE kt_parent DISABLE PRIMARY KEY",
         "ORA-02297: cannot disable constraint (HR.KT_PARENT_PK) - dependencies exist"},
        {"ALTER TABLE kt_parent DISABLE CONSTRAINT kt_none",
         "ORA-02431: cannot disable constraint (KT_NONE) - no such constraint"},
        {"ALTER TABLE kt_parent ENABLE CONSTRAINT kt_none",
         "ORA-02430: cannot enable constraint (KT_NONE) - no such constraint"},
        {"ALTER TABLE kt_child DISABLE PRIMARY KEY",
         "ORA-02433: cannot disable primary key - primary key not defined for table"},
        {"ALTER TABLE kt_child DROP PRIMARY KEY", "ORA-02441: Cannot drop nonexistent primary key"},
        {"ALTER TABLE kt_parent DISABLE CONSTRAINT kt_qty_ck",
         "",
         states,
         {{"KT_CHILD_FK", "ENABLED", "VALIDATED"},
          {"KT_CODE_UK", "ENABLED", "VALIDATED"},
          {"KT_PARENT_PK", "ENABLED", "VALIDATED"},
          {"KT_QTY_CK", "DISABLED", "NOT VALIDATED"}}},
        {"INSERT INTO kt_parent (id, code, qty) VALUES (2, 'b', -1)", ""},
        {"ALTER TABLE kt_parent ENABLE CONSTRAINT kt_qty_ck",
         "ORA-02293: cannot validate (HR.KT_QTY_CK) - check constraint violated"},
        {"DELETE FROM kt_parent WHERE id = 2", ""},
        {"ALTER TABLE kt_parent ENABLE VALIDATE CONSTRAINT kt_qty_ck", ""},
        {"ALTER TABLE kt_parent MODIFY CONSTRAINT kt_qty_ck DISABLE",
         "",
         "SELECT status, validated FROM all_constraints WHERE owner = 'HR' AND constraint_name = 'KT_QTY_CK'",
         {{"DISABLED", "NOT VALIDATED"}}},
        {"ALTER TABLE kt_parent MODIFY CONSTRAINT kt_qty_ck ENABLE", ""},
        {"ALTER TABLE kt_parent DISABLE PRIMARY KEY CASCADE",
         "",
         states,
         {{"KT_CHILD_FK", "DISABLED", "NOT VALIDATED"},
          {"KT_CODE_UK", "ENABLED", "VALIDATED"},
          {"KT_PARENT_PK", "DISABLED", "NOT VALIDATED"},
          {"KT_QTY_CK", "ENABLED", "VALIDATED"}}},
        {"SELECT 1 FROM dual", "", shape, {{"Y", "KT_CODE_UK"}}},
        {"INSERT INTO kt_parent (id, code, qty) VALUES (1, 'c', 1)", ""},
        {"INSERT INTO kt_child (id, parent_id) VALUES (1, 9)", ""},
        {"ALTER TABLE kt_parent ENABLE PRIMARY KEY",
         "ORA-02437: cannot validate (HR.KT_PARENT_PK) - primary key violated"},
        {"DELETE FROM kt_parent WHERE code = 'c'", ""},
        {"ALTER TABLE kt_child ENABLE CONSTRAINT kt_child_fk",
         "ORA-02270: no matching unique or primary key for this column-list"},
        {"ALTER TABLE kt_parent MODIFY PRIMARY KEY ENABLE",
         "",
         shape,
         {{"N", "KT_CODE_UK"}, {"N", "KT_PARENT_PK"}}},
        {"ALTER TABLE kt_child ENABLE CONSTRAINT kt_child_fk",
         "ORA-02298: cannot validate (HR.KT_CHILD_FK) - parent keys not found"},
        {"ALTER TABLE kt_child ENABLE NOVALIDATE CONSTRAINT kt_child_fk", ""},
        {"INSERT INTO kt_child (id, parent_id) VALUES (2, 8)",
         "ORA-02291: integrity constraint (HR.KT_CHILD_FK) violated - parent key not found"},
        {"ALTER TABLE kt_parent DROP PRIMARY KEY CASCADE",
         "",
         states,
         {{"KT_CODE_UK", "ENABLED", "VALIDATED"}, {"KT_QTY_CK", "ENABLED", "VALIDATED"}}},
        {"ALTER TABLE kt_parent DROP UNIQUE (code)", "", shape, {}},
        {"ALTER TABLE kt_parent DROP UNIQUE (code)", "ORA-02442: Cannot drop nonexistent unique key"},
    });
}

// A user dropped takes the rows of its tables along: a table of the same name made later is empty.
TEST_F(OracleTableShapesTest, ADroppedUsersRowsGoWithIt) {
    auto system = logOnAs("SYSTEM", "manager");
    const std::string rows = "SELECT id FROM kt_owner.kt_t";
    for (const char* statement :
         {"CREATE USER kt_owner IDENTIFIED BY x", "CREATE TABLE kt_owner.kt_t (id NUMBER)",
          "INSERT INTO kt_owner.kt_t (id) VALUES (1)", "COMMIT"})
        ASSERT_EQ(run(system.get(), statement).error, "") << statement;
    EXPECT_EQ(run(system.get(), rows).rows, (Rows{{"1"}}));
    ASSERT_EQ(run(system.get(), "DROP USER kt_owner CASCADE").error, "");
    EXPECT_EQ(run(system.get(), rows).error, "ORA-00942: table or view does not exist");
    for (const char* statement :
         {"CREATE USER kt_owner IDENTIFIED BY x", "CREATE TABLE kt_owner.kt_t (id NUMBER)"})
        ASSERT_EQ(run(system.get(), statement).error, "") << statement;
    const Result again = run(system.get(), rows);
    EXPECT_EQ(again.error, "");
    EXPECT_EQ(again.rows, Rows());
}

// A modelled table altered keeps its rows, keys and checks, and the view over it reads it still.
TEST_F(OracleTableShapesTest, AnAlteredSampleTableKeepsItsRowsKeysAndView) {
    play({
        {"ALTER TABLE employees ADD (bonus NUMBER(4) DEFAULT 10)",
         "",
         "SELECT employee_id, bonus FROM hr.employees WHERE employee_id IN (100, 101) ORDER BY 1",
         {{"100", "10"}, {"101", "10"}}},
        {"ALTER TABLE employees MODIFY (commission_pct NOT NULL)", "ORA-02296: cannot enable (HR.SYS_C0"},
        {"UPDATE employees SET email = 'SKING' WHERE employee_id = 101",
         "ORA-00001: unique constraint (HR.EMP_EMAIL_UK) violated"},
        {"UPDATE employees SET salary = 0 WHERE employee_id = 100",
         "ORA-02290: check constraint (HR.EMP_SALARY_MIN) violated"},
        {"ALTER TABLE employees ADD CONSTRAINT kt_dept_uk UNIQUE (department_id)",
         "ORA-02299: cannot validate (HR.KT_DEPT_UK) - duplicate keys found"},
        {"ALTER TABLE employees ADD CONSTRAINT kt_pay CHECK (salary > 10000)",
         "ORA-02293: cannot validate (HR.KT_PAY) - check constraint violated"},
        {"SELECT constraint_name FROM user_constraints WHERE constraint_name LIKE 'KT%'",
         "",
         "SELECT constraint_name FROM user_constraints WHERE constraint_name LIKE 'KT%'",
         {}},
        // The view reads the altered tables by their names.
        {"ALTER TABLE locations MODIFY (city VARCHAR2(40))", ""},
        {"INSERT INTO countries (country_id, country_name, region_id) VALUES ('IT', 'Italy', 1)", ""},
        {"INSERT INTO locations (location_id, city, country_id) VALUES (1400, 'Roma', 'IT')", ""},
        {"COMMIT",
         "",
         "SELECT employee_id, city, country_name FROM hr.emp_details_view ORDER BY 1",
         {{"103", "Roma", "Italy"}, {"104", "Roma", "Italy"}}},
    });
}

} // namespace
