#include "DBUtilities/AOracleGenerateStub.h"
#include "DBUtilities/OracleArgumentQueries.h"
#include "DBUtilities/OracleCallBlockText.h"
#include "Kernel/Oracle/OracleTest.h"

#include <string>

namespace {

// One row of SYS.DBA_ARGUMENTS of the schema HR.
struct ArgumentRow {
    const char* object;
    const char* package; // null for a stand-alone unit
    const char* overload;
    const char* name; // null for a return value
    int position;
    int level;
    const char* type;
    const char* mode;
    const char* typeOwner = nullptr;
    const char* typeName = nullptr;
    const char* typeSubname = nullptr;
    const char* typeObjectType = nullptr;
};

std::string Literal(const char* value) {
    if (value == nullptr) {
        return "NULL";
    }
    std::string text = "'";
    for (const char* c = value; *c != '\0'; ++c) {
        text += *c == '\'' ? std::string("''") : std::string(1, *c);
    }
    return text + "'";
}

// The call block written against the stand-in's dictionary of the sample schemas, with each
// case's own argument rows.
class OracleCallBlockTest : public OracleTest {
protected:
    OracleCallBlockTest() { EXPECT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY)); }

    static void Add(const std::vector<ArgumentRow>& rows) {
        int sequence = 0;
        for (const ArgumentRow& row : rows) {
            const std::string sql =
                "INSERT INTO sys.dba_arguments (owner, object_name, package_name, overload, argument_name, "
                "position, sequence, data_level, data_type, in_out, type_owner, type_name, type_subname, "
                "type_object_type) VALUES ('HR', " +
                Literal(row.object) + ", " + Literal(row.package) + ", " + Literal(row.overload) + ", " +
                Literal(row.name) + ", " + std::to_string(row.position) + ", " + std::to_string(++sequence) +
                ", " + std::to_string(row.level) + ", " + Literal(row.type) + ", " + Literal(row.mode) +
                ", " + Literal(row.typeOwner) + ", " + Literal(row.typeName) + ", " +
                Literal(row.typeSubname) + ", " + Literal(row.typeObjectType) + ")";
            std::string error;
            ASSERT_TRUE(FakeOracle::dictionaryStatement(sql, &error)) << error << "\n" << sql;
        }
    }

    static std::unique_ptr<AOracleConnection> LogOnAs(const char* user, const char* password) {
        auto connection = std::make_unique<AOracleConnection>();
        EXPECT_EQ(
            connection->connect(QLatin1StringView(user), QLatin1StringView(password), QStringLiteral("ORCL")),
            0);
        return connection;
    }
};

TEST_F(OracleCallBlockTest, TheBlockDeclaresSetsCallsAndPrintsAsTheChoicesSay) {
    ExecutionWizardState outputAndCommit;
    outputAndCommit.output = 1;
    outputAndCommit.commit = 1;
    ExecutionWizardState rollbackOnly;
    rollbackOnly.rollback = 1;
    ExecutionWizardState outputOnly;
    outputOnly.output = 1;
    const QString exception =
        QStringLiteral("EXCEPTION\n   WHEN OTHERS THEN\n      dbms_output.put_line('Error : ' || SQLERRM || "
                       "' - ' || SQLCODE);\n");
    const struct Case {
        const char* what;
        std::vector<ArgumentRow> rows;
        const char* user;
        int unitType;
        const char* name;
        ExecutionWizardState state;
        QStringList values;
        QString block;
    } cases[] = {
        {"a function with two IN arguments, output and COMMIT; the packaged namesake's argument left out",
         {{"KW_AREA", nullptr, nullptr, nullptr, 0, 0, "NUMBER", "OUT"},
          {"KW_AREA", nullptr, nullptr, "P_WIDTH", 1, 0, "NUMBER", "IN"},
          {"KW_AREA", nullptr, nullptr, "P_NAME", 2, 0, "VARCHAR2", "IN"},
          {"KW_AREA", "KW_OTHER", nullptr, "P_STRAY", 1, 0, "NUMBER", "IN"}},
         "hr",
         AOracleGenerateStub::Function,
         "KW_AREA",
         outputAndCommit,
         {QStringLiteral(" 3 "), QStringLiteral("O'Brien")},
         QStringLiteral(
             "DECLARE\n   retValue NUMBER;\n   p_width NUMBER;\n   p_name VARCHAR2(2000);\nBEGIN\n"
             "   /* initialize variables */\n   p_width := 3;\n   p_name := 'O''Brien';\n\n"
             "   /* now call the stored function */\n   retValue := kw_area(p_width, p_name);\n\n"
             "   /* output the result */\n   dbms_output.put_line('retValue: ' || TO_CHAR(retValue));\n\n"
             "   COMMIT;\n") +
             exception + QStringLiteral("END;\n")},
        {"the same function for another user names its owner",
         {{"KW_AREA", nullptr, nullptr, nullptr, 0, 0, "NUMBER", "OUT"}},
         "SYSTEM",
         AOracleGenerateStub::Function,
         "KW_AREA",
         {},
         {},
         QStringLiteral("DECLARE\n   retValue NUMBER;\nBEGIN\n\n   /* now call the stored function */\n"
                        "   retValue := hr.kw_area;\n\nEND;\n")},
        {"a procedure without rows begins with BEGIN and names its owner",
         {},
         "hr",
         AOracleGenerateStub::Procedure,
         "KW_NOTHING",
         {},
         {},
         QStringLiteral("BEGIN\n\n   /* now call the stored procedure */\n   hr.kw_nothing;\n\nEND;\n")},
        {"ignored OUT values; one first value; lengths for NVARCHAR2, RAW and CHAR; a cursor; ROLLBACK",
         {{"KW_ONE", nullptr, nullptr, "P_FLAG", 1, 0, "PL/SQL BOOLEAN", "IN"},
          {"KW_ONE", nullptr, nullptr, "P_RESULT", 2, 0, "NVARCHAR2", "OUT"},
          {"KW_ONE", nullptr, nullptr, "P_RAW", 3, 0, "RAW", "OUT"},
          {"KW_ONE", nullptr, nullptr, "P_CODE", 4, 0, "CHAR", "OUT"},
          {"KW_ONE", nullptr, nullptr, "P_ROWS", 5, 0, "REF CURSOR", "OUT"}},
         "hr",
         AOracleGenerateStub::Procedure,
         "KW_ONE",
         rollbackOnly,
         {},
         QStringLiteral(
             "DECLARE\n   p_flag BOOLEAN;\n   p_result NVARCHAR2(2000);\n   p_raw RAW(2000);\n"
             "   p_code CHAR(2000);\n   p_rows SYS_REFCURSOR;\nBEGIN\n   /* initialize variable */\n"
             "   p_flag := TRUE;\n\n   /* now call the stored procedure */\n"
             "   hr.kw_one(p_flag, p_result, p_raw, p_code, p_rows);\n\n   ROLLBACK;\nEND;\n")},
        {"dates by default and typed, a BOOLEAN printed with IF and ELSE, the cursor not printed",
         {{"KW_DATES", nullptr, nullptr, "P_FROM", 1, 0, "DATE", "IN"},
          {"KW_DATES", nullptr, nullptr, "P_TO", 2, 0, "DATE", "IN"},
          {"KW_DATES", nullptr, nullptr, "P_OK", 3, 0, "PL/SQL BOOLEAN", "OUT"},
          {"KW_DATES", nullptr, nullptr, "P_ROWS", 4, 0, "REF CURSOR", "OUT"}},
         "hr",
         AOracleGenerateStub::Procedure,
         "KW_DATES",
         outputOnly,
         {QString(), QStringLiteral("JAN-01-2003 10:00:00")},
         QStringLiteral(
             "DECLARE\n   p_from DATE;\n   p_to DATE;\n   p_ok BOOLEAN;\n   p_rows SYS_REFCURSOR;\nBEGIN\n"
             "   /* initialize variables */\n   p_from := SYSDATE;\n"
             "   p_to := TO_DATE('JAN-01-2003 10:00:00', 'MON-DD-YYYY HH24:MI:SS');\n\n"
             "   /* now call the stored procedure */\n   hr.kw_dates(p_from, p_to, p_ok, p_rows);\n\n"
             "   /* output the results */\n   IF(p_ok) THEN\n      dbms_output.put_line('p_ok: TRUE');\n"
             "   ELSE\n      dbms_output.put_line('p_ok: FALSE');\n   END IF;\n\n") +
             exception + QStringLiteral("END;\n")},
        {"a record argument by its type, its fields not arguments; an IN/OUT number printed",
         {{"SAVE_ROW", "KW_PKG", nullptr, "P_ROW", 1, 0, "PL/SQL RECORD", "IN", "HR", "KW_PKG", "ROW_T"},
          {"SAVE_ROW", "KW_PKG", nullptr, "ID", 1, 1, "NUMBER", "IN"},
          {"SAVE_ROW", "KW_PKG", nullptr, "NOTE", 2, 1, "VARCHAR2", "IN"},
          {"SAVE_ROW", "KW_PKG", nullptr, "P_COUNT", 2, 0, "NUMBER", "IN/OUT"}},
         "hr",
         AOracleGenerateStub::Package,
         "KW_PKG",
         outputOnly,
         {QString(), QStringLiteral("5")},
         QStringLiteral(
             "DECLARE\n   p_row hr.kw_pkg.row_t;\n   p_count NUMBER;\nBEGIN\n   /* initialize variable */\n"
             "   p_count := 5;\n\n   /* now call the stored procedure in the package */\n"
             "   kw_pkg.save_row(p_row, p_count);\n\n   /* output the result */\n"
             "   dbms_output.put_line('p_count: ' || TO_CHAR(p_count));\n\n") +
             exception + QStringLiteral("END;\n")},
        {"a record of a table's row by that row's type, a BOOLEAN by its own",
         {{"KEEP_JOB", nullptr, nullptr, "P_JOB", 1, 0, "PL/SQL RECORD", "IN", "HR", "JOBS", nullptr,
           "TABLE"},
          {"KEEP_JOB", nullptr, nullptr, "P_KEEP", 2, 0, "PL/SQL BOOLEAN", "IN"}},
         "hr",
         AOracleGenerateStub::Procedure,
         "KEEP_JOB",
         {},
         {QString(), QStringLiteral("false")},
         QStringLiteral("DECLARE\n   p_job hr.jobs%ROWTYPE;\n   p_keep BOOLEAN;\nBEGIN\n"
                        "   /* initialize variable */\n   p_keep := FALSE;\n\n"
                        "   /* now call the stored procedure */\n   hr.keep_job(p_job, p_keep);\n\nEND;\n")},
        {"the chosen overload alone; a value with quotes and a line feed kept whole",
         {{"LOG", "KW_PKG", "1", "P_TEXT", 1, 0, "VARCHAR2", "IN"},
          {"LOG", "KW_PKG", "2", "P_CODE", 1, 0, "NUMBER", "IN"},
          {"LOG", "KW_PKG", "2", "P_TEXT", 2, 0, "VARCHAR2", "IN"}},
         "hr",
         AOracleGenerateStub::PackageBody,
         "KW_PKG",
         {},
         {QStringLiteral("7"), QStringLiteral("x'); DROP TABLE t; --\nline 'two'")},
         QStringLiteral(
             "DECLARE\n   p_code NUMBER;\n   p_text VARCHAR2(2000);\nBEGIN\n   /* initialize variables */\n"
             "   p_code := 7;\n   p_text := 'x''); DROP TABLE t; --\nline ''two''';\n\n"
             "   /* now call the stored procedure in the package */\n   kw_pkg.log(p_code, p_text);\n\n"
             "END;\n")},
        {"a packaged function of another owner",
         {{"COUNT_OF", "KW_PKG", nullptr, nullptr, 0, 0, "NUMBER", "OUT"}},
         "SYSTEM",
         AOracleGenerateStub::Package,
         "KW_PKG",
         {},
         {},
         QStringLiteral(
             "DECLARE\n   retValue NUMBER;\nBEGIN\n\n   /* now call the stored function in the package */\n"
             "   retValue := hr.kw_pkg.count_of;\n\nEND;\n")},
        {"a unit and an argument created with quoted names keep them",
         {{"MyProc", nullptr, nullptr, "Arg One", 1, 0, "NUMBER", "IN"}},
         "hr",
         AOracleGenerateStub::Procedure,
         "MyProc",
         {},
         {},
         QStringLiteral(
             "DECLARE\n   \"Arg One\" NUMBER;\nBEGIN\n   /* initialize variable */\n   \"Arg One\" := 0;\n\n"
             "   /* now call the stored procedure */\n   hr.\"MyProc\"(\"Arg One\");\n\nEND;\n")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
        Add(c.rows);
        const auto connection = LogOnAs(c.user, std::string_view(c.user) == "hr" ? "hr" : "manager");
        ExecutionWizardState state = c.state;
        state.values = c.values;
        const bool packaged =
            c.unitType == AOracleGenerateStub::Package || c.unitType == AOracleGenerateStub::PackageBody;
        if (packaged) {
            state.memberName = QString::fromLatin1(c.rows.front().object);
            state.memberOverload =
                c.rows.size() > 1 && c.rows[1].overload ? QString::fromLatin1(c.rows[1].overload) : QString();
        }
        AOracleGenerateStub stub;
        stub.Init(connection.get(), QStringLiteral("HR"), QString::fromLatin1(c.name), c.unitType, state, 1);
        if (packaged) {
            stub.SetPackage(1);
        }
        EXPECT_TRUE(stub.ReadArguments()) << c.what;
        EXPECT_EQ(stub.GenerateSource(), c.block) << c.what;
    }
    EXPECT_EQ(boxes.count(), 0) << "the dictionary reads show no box";
}

TEST_F(OracleCallBlockTest, AFailingArgumentReadGivesNoBlockButTheServersText) {
    for (const char* pattern : {"DECODE\\(data_type", "in_out FROM"}) {
        FakeOracle::reset();
        ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
        FakeOracle::everySession().onPattern(pattern).error(942, "ORA-00942: table or view does not exist");
        const auto connection = LogOnAs("hr", "hr");
        ExecutionWizardState state;
        state.commit = 1;
        AOracleGenerateStub stub;
        stub.Init(connection.get(), QStringLiteral("HR"), QStringLiteral("ADD_JOB_HISTORY"),
                  AOracleGenerateStub::Procedure, state, 1);
        EXPECT_FALSE(stub.ReadArguments()) << pattern;
        EXPECT_EQ(stub.GenerateSource(), std::nullopt) << pattern;
        EXPECT_EQ(stub.Failure(), QStringLiteral("ORA-00942: table or view does not exist")) << pattern;
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(OracleCallBlockTest, TheArgumentReadsQuoteNamesAndFilterPackageOverloadAndLevel) {
    const OracleArgumentQueries::Unit alone{QStringLiteral("O'X"), QStringLiteral("P'Q"), {}, {}};
    const OracleArgumentQueries::Unit member{QStringLiteral("O'X"), QStringLiteral("M'N"),
                                             QStringLiteral("K'G"), QStringLiteral("2")};
    const QString aloneFilter = QStringLiteral("WHERE  owner       = 'O''X' AND    object_name = 'P''Q' AND  "
                                               "  package_name IS NULL AND    data_level = 0 "
                                               "AND    NVL(overload, '0') = '0' ");
    const QString memberFilter = QStringLiteral("WHERE  owner        = 'O''X' AND    package_name = 'K''G' "
                                                "AND    object_name  = 'M''N' AND    data_level = "
                                                "0 AND    NVL(overload, '0') = '2' ");
    const struct {
        QString statement;
        QString expected;
    } cases[] = {
        {OracleArgumentQueries::CheckArgument(alone.owner, alone.name, 0),
         QStringLiteral(
             "SELECT 1 FROM   sys.all_arguments WHERE  owner = 'O''X' AND object_name = 'P''Q' AND "
             "argument_name IS NOT NULL AND    package_name IS NULL AND    in_out LIKE '%IN%' AND    "
             "data_level = 0 ORDER BY position")},
        {OracleArgumentQueries::CheckArgument(alone.owner, member.package, 1),
         QStringLiteral(
             "SELECT 1 FROM   sys.all_arguments WHERE  owner = 'O''X' AND argument_name IS NOT NULL AND "
             "   package_name = 'K''G' AND in_out LIKE '%IN%' AND    data_level = 0 ORDER BY position")},
        {OracleArgumentQueries::ValueArguments(alone),
         QStringLiteral("SELECT argument_name, data_type FROM   sys.all_arguments ") + aloneFilter +
             QStringLiteral("AND    argument_name IS NOT NULL AND    in_out LIKE '%IN%' ORDER BY position")},
        {OracleArgumentQueries::ValueArguments(member),
         QStringLiteral("SELECT argument_name, data_type FROM   sys.all_arguments ") + memberFilter +
             QStringLiteral("AND    argument_name IS NOT NULL AND    in_out LIKE '%IN%' ORDER BY position")},
        {OracleArgumentQueries::Declarations(member),
         QStringLiteral(
             "SELECT argument_name,        DECODE(data_type, 'PL/SQL BOOLEAN', 'BOOLEAN', data_type),   "
             "     in_out,        type_owner,        type_name,        type_subname,        "
             "type_object_type FROM   sys.all_arguments ") +
             memberFilter + QStringLiteral("ORDER BY position")},
        {OracleArgumentQueries::CallArguments(alone),
         QStringLiteral("SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments ") +
             aloneFilter + QStringLiteral("ORDER BY position")},
        {OracleArgumentQueries::Members(alone.owner, member.package),
         QStringLiteral(
             "SELECT procedure_name, overload FROM   sys.all_procedures WHERE  owner = 'O''X' AND    "
             "object_name = 'K''G' AND    procedure_name IS NOT NULL ORDER BY subprogram_id")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.statement, c.expected);
    }
}

TEST_F(OracleCallBlockTest, TheInArgumentCheckAndTheMemberListAnswerFromTheDictionary) {
    const auto connection = LogOnAs("SYSTEM", "manager");
    EXPECT_TRUE(OracleArgumentQueries::HasInArguments(connection.get(), "KORVANE_T", "KT_TWICE", 0));
    EXPECT_TRUE(OracleArgumentQueries::HasInArguments(connection.get(), "KORVANE_T", "KT_PKG", 1));
    // The procedure without arguments and a package whose only member has none.
    EXPECT_FALSE(OracleArgumentQueries::HasInArguments(connection.get(), "HR", "SECURE_DML", 0));
    EXPECT_FALSE(OracleArgumentQueries::HasInArguments(connection.get(), "KORVANE_T", "KT_BROKEN", 1));
    const QueryRows members = OracleArgumentQueries::Run(
        connection.get(), OracleArgumentQueries::Members("KORVANE_T", "KT_PKG"), 2);
    ASSERT_TRUE(members.executed);
    EXPECT_EQ(
        members.rows,
        (QList<QStringList>{{"EVENT_COUNT", ""}, {"LOG_EVENT", "1"}, {"LOG_EVENT", "2"}, {"RESET_LOG", ""}}));
}

TEST_F(OracleCallBlockTest, TypedValuesAreCheckedByTheirKind) {
    const struct {
        const char* type;
        const char* value;
        bool accepted;
    } cases[] = {
        {"NUMBER", "12", true},
        {"NUMBER", "-1.5e3", true},
        {"INTEGER", " +.5 ", true},
        {"NUMBER", "", true},
        {"NUMBER", "1.2.3", false},
        {"PLS_INTEGER", "12abc", false},
        {"NUMBER", "1; DROP", false},
        {"NUMBER", "1e", false},
        {"BOOLEAN", "false", true},
        {"BOOLEAN", "Null", true},
        {"BOOLEAN", "maybe", false},
        {"VARCHAR2", "it's; anything", true},
        {"DATE", "JAN-01-2003", true},
        {"PL/SQL BOOLEAN", "true; execute immediate 'drop table hr.jobs'; --", false},
        {"PL/SQL BOOLEAN", "TRUE", true},
        {"FLOAT", "1.5", true},
        {"FLOAT", "1.5)", false},
        {"RAW", "0aFf", true},
        {"RAW", "0G", false},
        {"BLOB", "00", false},
        {"PL/SQL RECORD", "x", false},
        {"PL/SQL RECORD", "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OracleCallBlockText::Accepts(QLatin1StringView(c.type), QString::fromUtf8(c.value)),
                  c.accepted)
            << c.type << " " << c.value;
    }
}

} // namespace
