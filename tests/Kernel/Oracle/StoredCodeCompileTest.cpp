/*
 * Takes stored PL/SQL through its life by SQL alone: units are created, replaced, altered or
 * dropped, and the data dictionary is then asked for their status, errors, source, arguments and
 * dependencies. The fixture's helpers carry that path: execute sends a statement and returns its
 * code and text, statusOf and errorsOf read back what was kept. Expected errors are exact texts
 * with line and column, so a change to a unit's layout moves the numbers expected for it. The last
 * tests reuse the fixture for DBMS_PROFILER, where a run spans several blocks of one session and
 * their order matters.
 */
#include "DictionaryTest.h"
#include "support/SecureDmlAnyTime.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A unit that compiles with errors is still a successful statement: the code stays 0 and the
// message holds ORA-24344. A test that must see a compile without errors therefore compares the
// message with an empty string, not the code with 0.
struct Executed {
    int code = 0;
    std::string message;
};

class StoredCodeCompileTest : public DictionaryTest {
protected:
    // A statement that may answer with information: the code and the text beside it.
    static Executed execute(AOracleConnection* connection, const std::string& sql) {
        // The cursor is given the address of this string, so it is declared first and outlives the
        // cursor.
        QString statement = QString::fromStdString(sql);
        AOracleCursor cursor(connection, &statement, 0);
        Executed result;
        result.code = cursor.execute();
        // The text of the server's answer, none after a plain success.
        if (cursor.get_error_code() != 0)
            result.message = cursor.GetErrorText()->trimmed().toStdString();
        cursor.close();
        return result;
    }
    // Owner and name are compared as bound values, so callers pass the upper case that the
    // dictionary holds, such as KT_END for a unit written as kt_end. The type is needed as well:
    // PACKAGE and PACKAGE BODY share a name but have a status each.
    static std::string statusOf(AOracleConnection* connection, const std::string& owner,
                                const std::string& name, const std::string& type) {
        const Rows rows =
            run(connection,
                "SELECT status FROM all_objects WHERE owner = :1 AND object_name = :2 "
                "AND object_type = :3",
                {QString::fromStdString(owner), QString::fromStdString(name), QString::fromStdString(type)})
                .rows;
        // No row means no such object; "none" differs from VALID and INVALID, so a missing unit
        // fails the comparison instead of reading past an empty result.
        return rows.empty() ? std::string("none") : rows[0][0];
    }
    // LINE/POSITION TEXT of each error, in the server's order.
    static std::vector<std::string> errorsOf(AOracleConnection* connection, const std::string& owner,
                                             const std::string& name, const std::string& type) {
        std::vector<std::string> out;
        for (const auto& row :
             run(connection,
                 "SELECT line, position, text, attribute FROM all_errors WHERE owner = :1 AND "
                 "name = :2 AND type = :3 ORDER BY sequence",
                 {QString::fromStdString(owner), QString::fromStdString(name), QString::fromStdString(type)})
                 .rows) {
            // A compiler warning would be listed in the same view with another attribute. It fails
            // the test here, though its row is still added to the list.
            EXPECT_EQ(row[3], "ERROR");
            out.push_back(row[0] + "/" + row[1] + " " + row[2]);
        }
        return out;
    }
};

// Each unit is checked from three sides that must agree: the ORA-24344 text, the status and the
// error list. An empty list of errors stands for a valid unit. The steps after the loop go on with
// KT_END and KT_OK as the loop left them.
TEST_F(StoredCodeCompileTest, AUnitIsStoredValidOrInvalidWithTheServersErrors) {
    auto connection = logOnAs("HR", "hr");
    struct Case {
        const char* name;
        // Starts at the unit's keyword, from which positions are counted; CREATE OR REPLACE is put
        // in front later and does not shift them. In KT_ANCHOR "PROCEDURE " fills columns 1 to 10
        // and the name 11 to 19, so p_id is at 1/22 and jobs at 1/27.
        std::string text;
        // Ordered by line and column in these cases, so "SQL Statement ignored" at 3/3 comes
        // before its cause at 3/15. At an equal position the cause comes first: KT_CALL has
        // PLS-00201 and then "Statement ignored", both at 3/3.
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"KT_OK",
         "PROCEDURE kt_ok (p_id IN employees.employee_id%TYPE) IS\n  v_name VARCHAR2(30) := 'x';\nBEGIN\n"
         "  UPDATE employees SET salary = salary WHERE employee_id = p_id;\n  IF v_name = 'x' THEN\n"
         "    secure_dml;\n  ELSE\n    v_name := 'y';\n  END IF;\n  FOR i IN 1..3 LOOP\n    NULL;\n  END "
         "LOOP;\n"
         "END kt_ok;",
         {}},
        {"KT_SEMICOLON",
         "PROCEDURE kt_semicolon IS\nBEGIN\n  NULL\n  secure_dml;\nEND;",
         {"4/3 PLS-00103: Encountered the symbol \"SECURE_DML\" when expecting one of the following:\n\n   "
          ";\n"
          "The symbol \";\" was inserted before \"SECURE_DML\" to continue."}},
        {"KT_IS",
         "PROCEDURE kt_is\nBEGIN\n  NULL;\nEND;",
         {"2/1 PLS-00103: Encountered the symbol \"BEGIN\" when expecting one of the following:\n\n   ( ; is "
          "with "
          "default authid as cluster compress order using\n   compiled wrapped external deterministic "
          "parallel_enable\n   pipelined result_cache accessible rewrite\nThe symbol \"is\" was substituted "
          "for "
          "\"BEGIN\" to continue."}},
        {"KT_DECLARATION",
         "PROCEDURE kt_declaration IS\n  v NUMBER\nBEGIN\n  v := 1;\nEND;",
         {"3/1 PLS-00103: Encountered the symbol \"BEGIN\" when expecting one of the following:\n\n   := . ( "
          "@ % ; "
          "not null range default character\nThe symbol \";\" was inserted before \"BEGIN\" to continue."}},
        {"KT_IF",
         "PROCEDURE kt_if IS\nBEGIN\n  IF 1 = 1 THEN\n    NULL;\n  END;\nEND kt_if;",
         {"5/6 PLS-00103: Encountered the symbol \";\" when expecting one of the following:\n\n   if"}},
        {"KT_TABLE",
         "PROCEDURE kt_table IS\nBEGIN\n  DELETE FROM no_such_table;\nEND;",
         {"3/3 PL/SQL: SQL Statement ignored", "3/15 PL/SQL: ORA-00942: table or view does not exist"}},
        {"KT_COLUMN",
         "PROCEDURE kt_column IS\nBEGIN\n  INSERT INTO jobs (job_id, no_column) VALUES ('X', 1);\nEND;",
         {"3/3 PL/SQL: SQL Statement ignored", "3/29 PL/SQL: ORA-00904: \"NO_COLUMN\": invalid identifier"}},
        {"KT_END",
         "PROCEDURE kt_end IS\nBEGIN\n  NULL;\nEND kt_other;",
         {"4/5 PLS-00113: END identifier 'KT_OTHER' must match 'KT_END' at line 1, column 11"}},
        {"KT_CALL",
         "PROCEDURE kt_call IS\nBEGIN\n  no_such_unit(1);\nEND;",
         {"3/3 PLS-00201: identifier 'NO_SUCH_UNIT' must be declared", "3/3 PL/SQL: Statement ignored"}},
        {"KT_ANCHOR",
         "PROCEDURE kt_anchor (p_id jobs.no_column%TYPE) IS\nBEGIN\n  NULL;\nEND;",
         {"1/22 PL/SQL: Item ignored", "1/27 PLS-00302: component 'NO_COLUMN' must be declared"}},
        // PL/SQL's reader ends a quoted name at its next double quote: "a""b" is two names.
        {"KT_QUOTE",
         "PROCEDURE kt_quote IS\n  \"a\"\"b\" NUMBER;\nBEGIN\n  NULL;\nEND;",
         {"2/10 PLS-00103: Encountered the symbol \"NUMBER\" when expecting one of the following:\n\n   "
          ":= . ( @ % ; not null range default character\nThe symbol \";\" was inserted before "
          "\"NUMBER\" to continue.",
          "2/16 PLS-00103: Encountered the symbol \";\" when expecting one of the following:\n\n   "
          "constant exception <an identifier>\n   <a double-quoted delimited-identifier> table long double "
          "ref char\n   time timestamp interval date binary national character nchar"}},
        {"KT_QUOTED_TABLE",
         "PROCEDURE kt_quoted_table IS\nBEGIN\n  DELETE FROM \"jobs\";\nEND;",
         {"3/3 PL/SQL: SQL Statement ignored", "3/15 PL/SQL: ORA-00942: table or view does not exist"}},
        {"KT_TARGETS",
         "PROCEDURE kt_targets (p_in IN NUMBER, p_out OUT NUMBER) IS\n  c CONSTANT NUMBER := 1;\nBEGIN\n"
         "  c := 2;\n  p_in := 3;\n  p_out := c;\n  FOR i IN 1..2 LOOP\n    i := 0;\n  END LOOP;\nEND;",
         {"4/3 PLS-00363: expression 'C' cannot be used as an assignment target",
          "4/3 PL/SQL: Statement ignored",
          "5/3 PLS-00363: expression 'P_IN' cannot be used as an assignment target",
          "5/3 PL/SQL: Statement ignored",
          "8/5 PLS-00363: expression 'I' cannot be used as an assignment target",
          "8/5 PL/SQL: Statement ignored"}},
        {"KT_NOT_NULL",
         "PROCEDURE kt_not_null IS\n  v NUMBER NOT NULL;\n  w NATURALN;\n  x NUMBER NOT NULL := 1;\nBEGIN\n"
         "  NULL;\nEND;",
         {"2/3 PLS-00218: a variable declared NOT NULL must have an initialization assignment",
          "3/3 PLS-00218: a variable declared NOT NULL must have an initialization assignment"}},
        {"KT_LONG_NAME",
         "PROCEDURE kt_long_name IS\n  " + std::string(129, 'V') + " NUMBER;\nBEGIN\n  NULL;\nEND;",
         {"2/3 PLS-00114: identifier '" + std::string(129, 'V') + "' too long"}},
    };
    for (const Case& c : cases) {
        const Executed created = execute(connection.get(), "CREATE OR REPLACE " + c.text);
        EXPECT_EQ(created.code, 0) << c.name;
        // Compares two booleans, so a warning on a valid unit fails just as a missing one on a
        // broken unit does.
        EXPECT_EQ(created.message.find("ORA-24344: success with compilation error") != std::string::npos,
                  !c.errors.empty())
            << c.name << ": " << created.message;
        EXPECT_EQ(statusOf(connection.get(), "HR", c.name, "PROCEDURE"),
                  c.errors.empty() ? "VALID" : "INVALID")
            << c.name;
        EXPECT_EQ(errorsOf(connection.get(), "HR", c.name, "PROCEDURE"), c.errors) << c.name;
    }
    // The text is kept line by line from the unit's keyword on.
    EXPECT_EQ(run(connection.get(),
                  "SELECT line, text FROM all_source WHERE owner = 'HR' AND name = 'KT_END' ORDER BY line")
                  .rows,
              Rows({{"1", "PROCEDURE kt_end IS\n"},
                    {"2", "BEGIN\n"},
                    {"3", "  NULL;\n"},
                    {"4", "END kt_other;\n"}}));
    // Mended, the unit is valid and its errors are gone.
    EXPECT_EQ(execute(connection.get(), "CREATE OR REPLACE PROCEDURE kt_end IS\nBEGIN\n  NULL;\nEND kt_end;")
                  .message,
              "");
    EXPECT_EQ(statusOf(connection.get(), "HR", "KT_END", "PROCEDURE"), "VALID");
    EXPECT_THAT(errorsOf(connection.get(), "HR", "KT_END", "PROCEDURE"), IsEmpty());
    // Without OR REPLACE the name is taken.
    EXPECT_EQ(execute(connection.get(), "CREATE PROCEDURE kt_end IS BEGIN NULL; END;").message,
              "ORA-00955: name is already used by an existing object");
    // JOBS is a table of the same schema. OR REPLACE replaces a function of that name, not an
    // object of another type, and tables and functions share one namespace, so the create is
    // refused.
    EXPECT_EQ(
        execute(connection.get(), "CREATE OR REPLACE FUNCTION jobs RETURN NUMBER IS BEGIN RETURN 1; END;")
            .message,
        "ORA-00955: name is already used by an existing object");
    // What the valid unit uses is its dependencies.
    EXPECT_EQ(run(connection.get(),
                  "SELECT referenced_owner, referenced_name, referenced_type FROM "
                  "all_dependencies WHERE owner = 'HR' AND name = 'KT_OK' ORDER BY referenced_name")
                  .rows,
              Rows({{"HR", "EMPLOYEES", "TABLE"}, {"HR", "SECURE_DML", "PROCEDURE"}}));
}

// A BOOLEAN is PL/SQL's own type and a row of a table or view a PL/SQL record of that row, as
// ALL_ARGUMENTS lists them: only the arguments themselves, at level 0, as the sample units'.
TEST_F(StoredCodeCompileTest, ABooleanAndARowRecordAreListedAsPlsqlTypes) {
    auto connection = logOnAs("HR", "hr");
    // A %ROWTYPE argument names its table or view in the type columns and leaves the PL/SQL type
    // empty; a BOOLEAN does the reverse. A function's result is a row too, without a name and at
    // position 0, and comes ahead of the arguments. The anchored jobs.job_id%TYPE is listed as the
    // column's own VARCHAR2.
    const struct {
        const char* name;
        const char* text;
        Rows arguments; // name, position, level, type, type owner, name and kind, PL/SQL type
    } cases[] = {
        {"KT_KEEP_JOB",
         "PROCEDURE kt_keep_job (p_job IN jobs%ROWTYPE, p_seen IN OUT hr.emp_details_view%ROWTYPE, p_keep "
         "BOOLEAN, p_done OUT BOOLEAN) IS\nBEGIN\n  p_done := p_keep;\nEND;",
         {{"P_JOB", "1", "0", "PL/SQL RECORD", "HR", "JOBS", "TABLE", ""},
          {"P_SEEN", "2", "0", "PL/SQL RECORD", "HR", "EMP_DETAILS_VIEW", "VIEW", ""},
          {"P_KEEP", "3", "0", "PL/SQL BOOLEAN", "", "", "", "BOOLEAN"},
          {"P_DONE", "4", "0", "PL/SQL BOOLEAN", "", "", "", "BOOLEAN"}}},
        {"KT_IS_PRESIDENT",
         "FUNCTION kt_is_president (p_job IN jobs.job_id%TYPE) RETURN BOOLEAN IS\nBEGIN\n  RETURN p_job = "
         "'AD_PRES';\nEND;",
         {{"", "0", "0", "PL/SQL BOOLEAN", "", "", "", "BOOLEAN"},
          {"P_JOB", "1", "0", "VARCHAR2", "", "", "", "VARCHAR2"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(execute(connection.get(), std::string("CREATE OR REPLACE ") + c.text).message, "")
            << c.name;
        EXPECT_EQ(run(connection.get(),
                      "SELECT argument_name, position, data_level, data_type, type_owner, type_name, "
                      "type_object_type, pls_type FROM all_arguments WHERE owner = 'HR' AND object_name = :1 "
                      "ORDER BY sequence",
                      {QString::fromLatin1(c.name)})
                      .rows,
                  c.arguments)
            << c.name;
    }
}

// Follows packages through their states: a body without a specification, a specification without a
// body, a body with members missing, a complete body, and that body under a narrower
// specification. The steps on KT_TWO must stay in this order, as later ones rely on what earlier
// ones stored.
TEST_F(StoredCodeCompileTest, APackageBodyCompilesAgainstItsSpecification) {
    auto connection = logOnAs("HR", "hr");
    // The answer is not looked at here: the body is stored although it cannot compile, and its
    // errors are read from the dictionary. Position 1/14 is the name after the 13 characters of
    // "PACKAGE BODY "; for the type body below, 10 characters put it at 1/11.
    execute(connection.get(), "CREATE OR REPLACE PACKAGE BODY kt_lone AS\nEND;");
    EXPECT_EQ(statusOf(connection.get(), "HR", "KT_LONE", "PACKAGE BODY"), "INVALID");
    EXPECT_THAT(errorsOf(connection.get(), "HR", "KT_LONE", "PACKAGE BODY"),
                ElementsAre("0/0 PL/SQL: Compilation unit analysis terminated",
                            "1/14 PLS-00201: identifier 'KT_LONE' must be declared",
                            "1/14 PLS-00304: cannot compile body of 'KT_LONE' without its specification"));

    execute(connection.get(), "CREATE OR REPLACE TYPE BODY kt_no_type AS\nEND;");
    EXPECT_THAT(errorsOf(connection.get(), "HR", "KT_NO_TYPE", "TYPE BODY"),
                ElementsAre("0/0 PL/SQL: Compilation unit analysis terminated",
                            "1/11 PLS-00201: identifier 'KT_NO_TYPE' must be declared",
                            "1/11 PLS-00304: cannot compile body of 'KT_NO_TYPE' without its specification"));

    execute(connection.get(),
            "CREATE OR REPLACE PACKAGE kt_two AS\n  g_count NUMBER;\n  PROCEDURE first;\n"
            "  PROCEDURE second (p_id IN NUMBER);\n  FUNCTION third (p_text IN OUT VARCHAR2 := 'x') "
            "RETURN INTEGER;\nEND kt_two;");
    EXPECT_EQ(statusOf(connection.get(), "HR", "KT_TWO", "PACKAGE"), "VALID");
    // Holds the package body without its closing END, so that two bodies can be sent: one closed
    // straight after FIRST, and one with SECOND and THIRD added.
    const std::string body = "CREATE OR REPLACE PACKAGE BODY kt_two AS\n  PROCEDURE first IS\n  BEGIN\n"
                             "    g_count := 1;\n  END first;\n";
    execute(connection.get(), body + "END kt_two;");
    EXPECT_THAT(
        errorsOf(connection.get(), "HR", "KT_TWO", "PACKAGE BODY"),
        ElementsAre("4/13 PLS-00323: subprogram or cursor 'SECOND' is declared in a package specification "
                    "and must be defined in the package body",
                    "5/12 PLS-00323: subprogram or cursor 'THIRD' is declared in a package specification "
                    "and must be defined in the package body"));
    execute(connection.get(),
            body + "  PROCEDURE second (p_id IN NUMBER) IS\n  BEGIN\n    first;\n  END second;\n"
                   "  FUNCTION third (p_text IN OUT VARCHAR2 := 'x') RETURN INTEGER IS\n  BEGIN\n"
                   "    RETURN 3;\n  END third;\nEND kt_two;");
    // The two PLS-00323 rows of the attempt before must be replaced by the new compile, not kept
    // beside it.
    EXPECT_THAT(errorsOf(connection.get(), "HR", "KT_TWO", "PACKAGE BODY"), IsEmpty());
    EXPECT_EQ(statusOf(connection.get(), "HR", "KT_TWO", "PACKAGE BODY"), "VALID");
    // The package specification's members are listed with their arguments.
    EXPECT_EQ(run(connection.get(),
                  "SELECT procedure_name, subprogram_id FROM all_procedures WHERE owner = 'HR' AND "
                  "object_name = 'KT_TWO' ORDER BY subprogram_id")
                  .rows,
              Rows({{"", "0"}, {"FIRST", "1"}, {"SECOND", "2"}, {"THIRD", "3"}}));
    // FIRST has no row, as it takes no arguments. THIRD has two: its result, nameless, OUT and at
    // position 0, and p_text. INTEGER is listed as NUMBER, its base type, and the default 'x' of
    // p_text turns the last column to Y.
    EXPECT_EQ(run(connection.get(),
                  "SELECT object_name, argument_name, position, in_out, data_type, defaulted FROM "
                  "all_arguments WHERE owner = 'HR' AND package_name = 'KT_TWO' ORDER BY "
                  "object_name, sequence")
                  .rows,
              Rows({{"SECOND", "P_ID", "1", "IN", "NUMBER", "N"},
                    {"THIRD", "", "0", "OUT", "NUMBER", "N"},
                    {"THIRD", "P_TEXT", "1", "IN/OUT", "VARCHAR2", "Y"}}));
    // A new specification leaves the body to be compiled again; what it no longer declares the
    // body keeps as its own.
    execute(connection.get(),
            "CREATE OR REPLACE PACKAGE kt_two AS\n  g_count NUMBER;\n  PROCEDURE first;\nEND kt_two;");
    EXPECT_EQ(statusOf(connection.get(), "HR", "KT_TWO", "PACKAGE BODY"), "INVALID");
    // Works from the stored body, since no source is sent. SECOND and THIRD have no declaration
    // left to match and compile as private subprograms.
    EXPECT_EQ(execute(connection.get(), "ALTER PACKAGE kt_two COMPILE BODY").message, "");
    EXPECT_THAT(errorsOf(connection.get(), "HR", "KT_TWO", "PACKAGE BODY"), IsEmpty());
    EXPECT_EQ(statusOf(connection.get(), "HR", "KT_TWO", "PACKAGE BODY"), "VALID");
}

// Every unit the model keeps valid compiles valid, and the broken one keeps its errors.
TEST_F(StoredCodeCompileTest, TheModelsUnitsCompileAsTheModelKeepsThem) {
    auto connection = logOnAs("SYSTEM", "manager");
    // A snapshot from before the compiling: its status column is what the later results are held
    // against. The sort puts PACKAGE before PACKAGE BODY for the same name, so a specification is
    // compiled ahead of its body.
    const Rows units =
        run(connection.get(), "SELECT owner, object_name, object_type, status FROM dba_objects WHERE "
                              "object_type IN ('PROCEDURE', 'FUNCTION', 'PACKAGE', 'PACKAGE BODY', "
                              "'TYPE BODY', 'TRIGGER') ORDER BY owner, object_name, object_type")
            .rows;
    // Keeps the loop from passing with little or nothing to compile.
    ASSERT_GE(units.size(), 12U);
    // Read before the loop, which compiles this body too and so produces its errors anew; the
    // closing comparison needs the earlier list.
    const auto broken = errorsOf(connection.get(), "KORVANE_T", "KT_BROKEN", "PACKAGE BODY");
    ASSERT_EQ(broken.size(), 3U);
    for (const auto& unit : units) {
        const std::string& type = unit[2];
        const bool body = type == "PACKAGE BODY" || type == "TYPE BODY";
        // ALTER names the kind without BODY: "PACKAGE BODY" is cut at the space to "PACKAGE", and
        // the word BODY comes back after COMPILE.
        const std::string kind = body ? type.substr(0, type.find(' ')) : type;
        // Owner and name are quoted to keep their exact case. SPECIFICATION is spelled out because
        // Oracle's plain ALTER PACKAGE with COMPILE takes the body along, which would mix the
        // outcomes of two rows of the list. Procedures, functions and triggers get no suffix.
        const std::string sql = "ALTER " + kind + " \"" + unit[0] + "\".\"" + unit[1] + "\" COMPILE" +
                                (body                ? " BODY"
                                 : kind == "PACKAGE" ? " SPECIFICATION"
                                                     : "");
        const Executed compiled = execute(connection.get(), sql);
        // Both directions count: a unit kept VALID must compile without a message, and one of
        // another status must bring a message.
        EXPECT_EQ(compiled.message.empty(), unit[3] == "VALID") << sql << ": " << compiled.message;
        EXPECT_EQ(statusOf(connection.get(), unit[0], unit[1], type), unit[3]) << sql;
        if (unit[3] == "VALID")
            EXPECT_THAT(errorsOf(connection.get(), unit[0], unit[1], type), IsEmpty()) << sql;
    }
    // Equal lists show that compiling again neither doubled nor dropped an error, nor moved its
    // position.
    EXPECT_EQ(errorsOf(connection.get(), "KORVANE_T", "KT_BROKEN", "PACKAGE BODY"), broken);
}

// The steps build on one another. SECURE_DML is replaced first and dropped last, so the trigger
// that calls it has to be brought back to VALID in between, or the second invalidation would not
// show.
TEST_F(StoredCodeCompileTest, AChangedObjectLeavesItsDependentsInvalid) {
    auto connection = logOnAs("SYSTEM", "manager");
    // The trigger calls the procedure: a new version of it leaves the trigger to be compiled.
    EXPECT_EQ(execute(connection.get(), "CREATE OR REPLACE PROCEDURE hr.secure_dml IS\nBEGIN\n  NULL;\nEND;")
                  .message,
              "");
    // CREATE has compiled the procedure itself, while its caller is merely marked and waits for a
    // compile of its own.
    EXPECT_EQ(statusOf(connection.get(), "HR", "SECURE_DML", "PROCEDURE"), "VALID");
    EXPECT_EQ(statusOf(connection.get(), "HR", "SECURE_EMPLOYEES", "TRIGGER"), "INVALID");
    EXPECT_EQ(execute(connection.get(), "ALTER TRIGGER hr.secure_employees COMPILE").message, "");
    EXPECT_EQ(statusOf(connection.get(), "HR", "SECURE_EMPLOYEES", "TRIGGER"), "VALID");

    // A column the procedure's parameter is anchored to goes: the procedure and the trigger that
    // calls it are invalid, and the procedure's compile says why.
    EXPECT_EQ(execute(connection.get(), "ALTER TABLE hr.job_history SET UNUSED COLUMN department_id").message,
              "");
    // The change travels two steps, from the table to the procedure and from there to the trigger.
    // Both are read before the compile below.
    EXPECT_EQ(statusOf(connection.get(), "HR", "ADD_JOB_HISTORY", "PROCEDURE"), "INVALID");
    EXPECT_EQ(statusOf(connection.get(), "HR", "UPDATE_JOB_HISTORY", "TRIGGER"), "INVALID");
    EXPECT_EQ(execute(connection.get(), "ALTER PROCEDURE hr.add_job_history COMPILE").message,
              "ORA-24344: success with compilation error");
    EXPECT_THAT(errorsOf(connection.get(), "HR", "ADD_JOB_HISTORY", "PROCEDURE"),
                ElementsAre("6/6 PL/SQL: Item ignored",
                            "6/24 PLS-00302: component 'DEPARTMENT_ID' must be declared",
                            "11/3 PL/SQL: SQL Statement ignored",
                            "11/71 PL/SQL: ORA-00904: \"DEPARTMENT_ID\": invalid identifier"));

    // A view on a changed table is invalid until it is compiled.
    EXPECT_EQ(execute(connection.get(), "ALTER TABLE hr.jobs SET UNUSED COLUMN max_salary").message, "");
    // The view compiles again below although max_salary is gone, so it does not depend on that
    // column: a change to its table is enough to mark it.
    EXPECT_EQ(statusOf(connection.get(), "HR", "EMP_DETAILS_VIEW", "VIEW"), "INVALID");
    EXPECT_EQ(execute(connection.get(), "ALTER VIEW hr.emp_details_view COMPILE").message, "");
    EXPECT_EQ(statusOf(connection.get(), "HR", "EMP_DETAILS_VIEW", "VIEW"), "VALID");

    // A dropped procedure leaves its caller invalid.
    EXPECT_EQ(execute(connection.get(), "DROP PROCEDURE hr.secure_dml").message, "");
    EXPECT_EQ(statusOf(connection.get(), "HR", "SECURE_EMPLOYEES", "TRIGGER"), "INVALID");
    // The drop itself succeeded without a message; the lost name is reported when the caller is
    // compiled.
    EXPECT_EQ(execute(connection.get(), "ALTER TRIGGER hr.secure_employees COMPILE").message,
              "ORA-24344: success with compilation error");
    EXPECT_THAT(errorsOf(connection.get(), "HR", "SECURE_EMPLOYEES", "TRIGGER"),
                ElementsAre("2/3 PLS-00201: identifier 'SECURE_DML' must be declared",
                            "2/3 PL/SQL: Statement ignored"));
}

TEST_F(StoredCodeCompileTest, ATriggerIsKeptWithItsTimingEventsAndBody) {
    auto connection = logOnAs("HR", "hr");
    EXPECT_EQ(execute(connection.get(),
                      "CREATE OR REPLACE TRIGGER kt_jobs_check\n  BEFORE INSERT OR UPDATE OF "
                      "min_salary ON jobs\n  FOR EACH ROW\n  WHEN (new.min_salary < 0)\nBEGIN\n"
                      "  :new.min_salary := 0;\nEND;")
                  .message,
              "");
    // One text is cut into several columns. The events leave out OF min_salary, which the
    // description keeps; the condition loses its parentheses; the description ends with the line
    // break after FOR EACH ROW, without the two spaces before WHEN; the body runs from BEGIN to
    // the last semicolon.
    EXPECT_EQ(run(connection.get(), "SELECT trigger_type, triggering_event, table_name, status, when_clause, "
                                    "description, trigger_body FROM all_triggers WHERE trigger_name = "
                                    "'KT_JOBS_CHECK'")
                  .rows,
              Rows({{"BEFORE EACH ROW", "INSERT OR UPDATE", "JOBS", "ENABLED", "new.min_salary < 0",
                     "kt_jobs_check\n  BEFORE INSERT OR UPDATE OF min_salary ON jobs\n  FOR EACH ROW\n",
                     "BEGIN\n  :new.min_salary := 0;\nEND;"}}));
    EXPECT_EQ(statusOf(connection.get(), "HR", "KT_JOBS_CHECK", "TRIGGER"), "VALID");
    EXPECT_EQ(execute(connection.get(),
                      "CREATE OR REPLACE TRIGGER kt_jobs_check BEFORE INSERT ON jobs\nBEGIN\n"
                      "  no_such_unit;\nEND;")
                  .message,
              "ORA-24344: success with compilation error");
    // Trigger positions count from the body, not from the keyword TRIGGER: the call is on the
    // third line of the text but on the second from BEGIN, hence 2/3.
    EXPECT_THAT(errorsOf(connection.get(), "HR", "KT_JOBS_CHECK", "TRIGGER"),
                ElementsAre("2/3 PLS-00201: identifier 'NO_SUCH_UNIT' must be declared",
                            "2/3 PL/SQL: Statement ignored"));
    // A missing table is answered with ORA-00942 itself, unlike the missing procedure above, which
    // gives a compile warning.
    EXPECT_EQ(execute(connection.get(), "CREATE OR REPLACE TRIGGER kt_none BEFORE INSERT ON no_table\nBEGIN\n"
                                        "  NULL;\nEND;")
                  .message,
              "ORA-00942: table or view does not exist");
}

// A view forced over a table that is not there is made as the server makes it: with the warning
// of a compile error, invalid, the error listed.
TEST_F(StoredCodeCompileTest, AForcedViewOverAMissingTableIsMadeInvalidWithItsError) {
    auto connection = logOnAs("HR", "hr");
    // Neither the column nor the table can be found, but the list below holds the table's error
    // alone, at 0/0 instead of a position in the query.
    const Executed created =
        execute(connection.get(), "CREATE OR REPLACE FORCE VIEW kt_forced AS SELECT no_col FROM kt_no_table");
    EXPECT_EQ(created.code, 0);
    EXPECT_EQ(created.message, "ORA-24344: success with compilation error");
    EXPECT_EQ(statusOf(connection.get(), "HR", "KT_FORCED", "VIEW"), "INVALID");
    EXPECT_THAT(errorsOf(connection.get(), "HR", "KT_FORCED", "VIEW"),
                ElementsAre("0/0 ORA-00942: table or view does not exist"));
    // The same name with a query that resolves: replacing the view makes it VALID, with no
    // separate compile.
    EXPECT_EQ(execute(connection.get(), "CREATE OR REPLACE FORCE VIEW kt_forced AS SELECT job_id FROM jobs")
                  .message,
              "");
    EXPECT_EQ(statusOf(connection.get(), "HR", "KT_FORCED", "VIEW"), "VALID");
}

} // namespace

using StoredCodeProfilerTest = StoredCodeCompileTest;

// A profiler run over three blocks: the lines the stored code passed between START and STOP,
// counted per unit, each anonymous block a unit of its own.
TEST_F(StoredCodeProfilerTest, ARunWritesTheUnitsAndLinesItPassed) {
    auto connection = logOnAs("HR", "hr");
    // ASSERT, since the counts below include lines passed inside secure_dml and mean little if
    // this statement fails.
    ASSERT_EQ(execute(connection.get(), SecureDmlAnyTime).message, "");
    EXPECT_EQ(execute(connection.get(), "BEGIN\n  DBMS_PROFILER.START_PROFILER('hr run');\n  secure_dml;\n"
                                        "  add_job_history(100, SYSDATE - 1, SYSDATE, 'IT_PROG', 60);\nEND;")
                  .message,
              "");
    execute(connection.get(), "BEGIN secure_dml; END;");
    execute(connection.get(), "BEGIN DBMS_PROFILER.STOP_PROFILER; END;");
    // A block after the run is not profiled.
    execute(connection.get(), "BEGIN secure_dml; END;");
    // Units are numbered as they are first reached; the block that stops the run is not among
    // them. A passed line costs a flat 1000: 4 passes in unit 1, 4 in unit 2, 2 in unit 3 and 2 in
    // unit 4 make 12, the run's total of 12000. Had the block after STOP been counted, the lines
    // of SECURE_DML would show 3.
    const std::pair<const char*, Rows> tables[] = {
        {"SELECT runid, run_owner, run_comment, run_total_time FROM plsql_profiler_runs",
         {{"1", "HR", "hr run", "12000"}}},
        {"SELECT unit_number, unit_type, unit_owner, unit_name FROM plsql_profiler_units WHERE runid = 1 "
         "ORDER BY unit_number",
         {{"1", "ANONYMOUS BLOCK", "<anonymous>", "<anonymous>"},
          {"2", "PROCEDURE", "HR", "SECURE_DML"},
          {"3", "PROCEDURE", "HR", "ADD_JOB_HISTORY"},
          {"4", "ANONYMOUS BLOCK", "<anonymous>", "<anonymous>"}}},
        {"SELECT unit_number, \"LINE#\", total_occur, total_time FROM plsql_profiler_data WHERE runid = 1 "
         "ORDER BY unit_number, \"LINE#\"",
         {{"1", "2", "1", "1000"},
          {"1", "3", "1", "1000"},
          {"1", "4", "1", "1000"},
          {"1", "5", "1", "1000"},
          {"2", "5", "2", "2000"},
          {"2", "9", "2", "2000"},
          {"3", "11", "1", "1000"},
          {"3", "13", "1", "1000"},
          {"4", "1", "2", "2000"}}},
    };
    for (const auto& [query, rows] : tables)
        EXPECT_EQ(run(connection.get(), query).rows, rows) << query;
}

// A block run while the profiler counts does its work over the state, or is refused with the
// server's error, as it is without the profiler.
TEST_F(StoredCodeProfilerTest, AProfiledBlockDoesItsWorkOrFailsAsWithoutTheProfiler) {
    auto connection = logOnAs("HR", "hr");
    const std::string history = "SELECT COUNT(*) FROM job_history WHERE employee_id = 100";
    const struct {
        const char* block;
        const char* message;
        const char* histories; // the session's rows of employee 100's history then
    } cases[] = {
        {"BEGIN\n  DBMS_PROFILER.START_PROFILER('work');\n  add_job_history(100, SYSDATE - 2, SYSDATE - 1, "
         "'IT_PROG', 60);\nEND;",
         "", "1"},
        {"BEGIN add_job_history(100, TRUNC(SYSDATE), TRUNC(SYSDATE), 'IT_PROG', 60); END;",
         "ORA-02290: check constraint (HR.JHIST_DATE_INTERVAL) violated\nORA-06512: at "
         "\"HR.ADD_JOB_HISTORY\", "
         "line 11\nORA-06512: at line 1",
         "1"},
        {"BEGIN add_job_history(100, SYSDATE - 1, SYSDATE, 'NO_JOB', 60); END;",
         "ORA-02291: integrity constraint (HR.JHIST_JOB_FK) violated - parent key not found\nORA-06512: at "
         "\"HR.ADD_JOB_HISTORY\", line 11\nORA-06512: at line 1",
         "1"},
        {"BEGIN add_job_history(100, SYSDATE - 1, SYSDATE, 'IT_PROG', 60); END;", "", "2"},
        {"DECLARE r BINARY_INTEGER; BEGIN r := DBMS_PROFILER.FLUSH_DATA;\n  add_job_history(100, SYSDATE - "
         "3, "
         "SYSDATE - 2, 'IT_PROG', 60);\nEND;",
         "", "3"},
        {"BEGIN DBMS_PROFILER.STOP_PROFILER; END;", "", "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(execute(connection.get(), c.block).message, c.message) << c.block;
        // Counted after the refused blocks too, which must leave no row behind.
        EXPECT_EQ(run(connection.get(), history).rows, (Rows{{c.histories}})) << c.block;
    }
}

// A profiled block that fails keeps what it did before its error: the package's calls it reached
// and no more. One the stand-in cannot run leaves nothing, the profiler's run included.
TEST_F(StoredCodeProfilerTest, AFailedProfiledBlockKeepsOnlyThePackagesCallsItReached) {
    auto connection = logOnAs("HR", "hr");
    const std::string runs = "SELECT runid, run_comment FROM plsql_profiler_runs ORDER BY runid";
    const struct {
        std::string block;
        std::string message;
        Rows runs; // written then
    } cases[] = {
        {"BEGIN\n  DBMS_PROFILER.START_PROFILER('cursor');\n  FOR r IN (SELECT job_id FROM jobs) LOOP\n"
         "    NULL;\n  END LOOP;\n  DBMS_PROFILER.STOP_PROFILER;\nEND;",
         "ORA-03001: unimplemented feature",
         {}},
        // No run goes on: STOP has nothing to write.
        {"BEGIN DBMS_PROFILER.STOP_PROFILER; END;", "", {}},
        {"BEGIN\n  DBMS_PROFILER.START_PROFILER('failed');\n  add_job_history(100, TRUNC(SYSDATE), "
         "TRUNC(SYSDATE), "
         "'IT_PROG', 60);\n  DBMS_PROFILER.STOP_PROFILER;\nEND;",
         "ORA-02290: check constraint (HR.JHIST_DATE_INTERVAL) violated\nORA-06512: at "
         "\"HR.ADD_JOB_HISTORY\", line 11\nORA-06512: at line 3",
         {}},
        // The run the failed block started goes on until it is stopped.
        {"BEGIN DBMS_PROFILER.STOP_PROFILER; END;", "", {{"1", "failed"}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(execute(connection.get(), c.block).message, c.message) << c.block;
        // Read after each block, because a run gets its row here when it is stopped, not while it
        // is open.
        EXPECT_EQ(run(connection.get(), runs).rows, c.runs) << c.block;
    }
    // The failed block's lines up to its error were counted; the stored procedure's too.
    EXPECT_EQ(run(connection.get(), "SELECT unit_type, unit_name FROM plsql_profiler_units WHERE runid = 1 "
                                    "ORDER BY unit_number")
                  .rows,
              Rows({{"ANONYMOUS BLOCK", "<anonymous>"}, {"PROCEDURE", "ADD_JOB_HISTORY"}}));
}
