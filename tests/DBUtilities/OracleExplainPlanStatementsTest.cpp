#include "DBUtilities/OracleExplainPlanStatements.h"

#include <gtest/gtest.h>

namespace {

namespace E = OracleExplainPlanStatements;

struct StatementCase {
    const char* owner;
    const char* table;
    const char* identification;
    const char* statement;
    const char* planTable; // nullptr: refused
    const char* explain;   // nullptr: refused
    const char* refusal;
};

// Owner and table are Oracle names, quoted where the server needs it; the identification is an
// escaped literal only in EXPLAIN PLAN and fits STATEMENT_ID; nothing else of the statement is
// touched than a trailing ";" or "/" line.
const StatementCase statementCases[] = {
    {"SCOTT", "PLAN_TABLE", "O'BRIEN", "SELECT * FROM emp WHERE ename = 'KING';", "SCOTT.PLAN_TABLE",
     "EXPLAIN PLAN SET STATEMENT_ID = 'O''BRIEN' INTO SCOTT.PLAN_TABLE FOR SELECT * FROM emp WHERE ename = "
     "'KING'",
     ""},
    {"Scott Lab", "PLAN_TABLE", "ORACLE", "SELECT 1 FROM dual\n/\n", "\"Scott Lab\".PLAN_TABLE",
     "EXPLAIN PLAN SET STATEMENT_ID = 'ORACLE' INTO \"Scott Lab\".PLAN_TABLE FOR SELECT 1 FROM dual", ""},
    {"SCOTT", "PLAN_TABLE WHERE 1=1 --", "ORACLE", "SELECT ';' FROM dual",
     "SCOTT.\"PLAN_TABLE WHERE 1=1 --\"",
     "EXPLAIN PLAN SET STATEMENT_ID = 'ORACLE' INTO SCOTT.\"PLAN_TABLE WHERE 1=1 --\" FOR SELECT ';' FROM "
     "dual",
     ""},
    {"SCOTT", "PLAN\"X", "ORACLE", "SELECT 1 FROM dual", nullptr, nullptr,
     "PLAN\"X is not a valid Oracle name."},
    {"SCOTT", "PLAN_TABLE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", "SELECT 1 FROM dual", "SCOTT.PLAN_TABLE",
     "EXPLAIN PLAN SET STATEMENT_ID = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ0123' INTO SCOTT.PLAN_TABLE FOR SELECT 1 "
     "FROM dual",
     ""},
    {"SCOTT", "PLAN_TABLE", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234", "SELECT 1 FROM dual", "SCOTT.PLAN_TABLE",
     nullptr, "The statement identification ABCDEFGHIJKLMNOPQRSTUVWXYZ01234 is longer than 30 bytes."},
    {"SCOTT", "PLAN_TABLE", "ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ", "SELECT 1 FROM dual", "SCOTT.PLAN_TABLE", nullptr,
     "The statement identification ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ is longer than 30 bytes."},
    {"SCOTT", "PLAN_TABLE", "", "SELECT 1 FROM dual", "SCOTT.PLAN_TABLE", nullptr,
     "Could not save explain plan. Please insert a statement identification."},
};

TEST(OracleExplainPlanStatementsTest, NamesAreOracleNamesAndTheIdentificationIsAnEscapedLiteralThatFits) {
    for (const StatementCase& c : statementCases) {
        QString refusal;
        const auto planTable = E::PlanTable(QString::fromUtf8(c.owner), QString::fromUtf8(c.table), &refusal);
        if (c.planTable == nullptr) {
            EXPECT_FALSE(planTable.has_value()) << c.table;
            EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
            continue;
        }
        ASSERT_TRUE(planTable.has_value()) << c.table;
        EXPECT_EQ(*planTable, QString::fromUtf8(c.planTable));
        const auto explain = E::Explain(QString::fromUtf8(c.identification), *planTable,
                                        QString::fromUtf8(c.statement), &refusal);
        if (c.explain == nullptr) {
            EXPECT_FALSE(explain.has_value()) << c.identification;
            EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
            continue;
        }
        ASSERT_TRUE(explain.has_value()) << c.identification;
        EXPECT_EQ(*explain, QString::fromUtf8(c.explain));
        // Every other statement binds the identification.
        const BoundStatement deleted = E::DeletePlan(*planTable, QString::fromUtf8(c.identification));
        EXPECT_EQ(deleted.text, QStringLiteral("DELETE FROM %1 WHERE statement_id = :1").arg(*planTable));
        EXPECT_EQ(deleted.binds, QStringList{QString::fromUtf8(c.identification)});
        const BoundStatement plan = E::Plan(*planTable, QString::fromUtf8(c.identification), true);
        EXPECT_TRUE(
            plan.text.endsWith(QStringLiteral(",        COST FROM %1 WHERE statement_id = :1 ORDER BY "
                                              "statement_id")
                                   .arg(*planTable)))
            << qPrintable(plan.text);
        EXPECT_EQ(plan.binds, deleted.binds);
    }
}

TEST(OracleExplainPlanStatementsTest, StoredTextsAreBoundAndCutToTheirColumnNeverInsideACharacter) {
    const QString identification = QStringLiteral("ORACLE");
    const struct {
        QString text;
        int keptBytes;
        bool cut;
    } cases[] = {
        {QString(5000, u'x'), 4000, true},
        {QString(4000, u'x'), 4000, false},
        {QString(2001, QChar(0xE9)), 4000, true},
        {QStringLiteral("a") + QString(2000, QChar(0xE9)), 3999, true},
        {QStringLiteral("WHERE ename = 'KING'"), 20, false},
    };
    for (const auto& c : cases) {
        const E::Store store = E::StoreStatement(QStringLiteral("SCOTT.PLAN_TABLE"), c.text, identification);
        EXPECT_EQ(store.statement.text,
                  QStringLiteral("UPDATE SCOTT.PLAN_TABLE SET sqlstatement = :1 WHERE STATEMENT_ID = :2"));
        ASSERT_EQ(store.statement.binds.size(), 2);
        const QString kept = store.statement.binds[0];
        EXPECT_EQ(kept.toUtf8().size(), c.keptBytes) << c.text.size();
        EXPECT_TRUE(c.text.startsWith(kept));
        EXPECT_EQ(store.cut, c.cut) << c.text.size();
        EXPECT_EQ(store.statement.binds[1], identification);
    }
    const E::Store remarks =
        E::StoreRemarks(QStringLiteral("SCOTT.PLAN_TABLE"), QString(81, u'r'), identification);
    EXPECT_TRUE(remarks.cut);
    EXPECT_EQ(remarks.statement.binds[0], QString(80, u'r'));
}

TEST(OracleExplainPlanStatementsTest, SavedPlansAreOrderedByTheirTimeNotByTheDayOfTheMonth) {
    const QString saved = E::SavedPlans(QStringLiteral("SCOTT.PLAN_TABLE"), false, QStringLiteral("n/a"));
    EXPECT_EQ(saved,
              QStringLiteral("SELECT DISTINCT statement_id, 'n/a', remarks, TO_CHAR(timestamp, 'DD.MM.YYYY "
                             "HH24:MI:SS'), TO_CHAR(timestamp, 'YYYY-MM-DD HH24:MI:SS') FROM "
                             "SCOTT.PLAN_TABLE ORDER BY 5 DESC"));
    // The created table keeps the old columns' order with today's widths, then the newer ones.
    const QString create = E::CreateTable(QStringLiteral("SCOTT.PLAN_TABLE"));
    EXPECT_TRUE(
        create.startsWith(QStringLiteral("CREATE TABLE SCOTT.PLAN_TABLE ( statement_id VARCHAR2(30), ")));
    EXPECT_TRUE(create.contains(QStringLiteral("options VARCHAR2(255), object_node VARCHAR2(128), "
                                               "object_owner VARCHAR2(128), object_name VARCHAR2(128), ")));
    EXPECT_LT(create.indexOf(QStringLiteral("distribution")), create.indexOf(QStringLiteral("cpu_cost")));
    EXPECT_TRUE(create.endsWith(QStringLiteral("other_xml CLOB, sqlstatement VARCHAR2(4000))")));
    EXPECT_FALSE(create.contains(QStringLiteral("DROP")));
}

QStringList planRow(const char* operation, const char* options, const char* owner, const char* name,
                    const char* type, const char* id, const char* parent, const char* cost = "") {
    return {"ORACLE", "17.12.2026 21:00:00",
            "",       operation,
            options,  "",
            owner,    name,
            "",       type,
            "",       "",
            id,       parent,
            "",       "",
            cost};
}

TEST(OracleExplainPlanStatementsTest, ThePlanTreeLabelsPicturesAndParentsFollowTheRows) {
    const std::vector<QStringList> rows{
        planRow("SELECT STATEMENT", "", "", "", "", "0", ""),
        planRow("NESTED LOOPS", "", "", "", "", "1", "0"),
        planRow("TABLE ACCESS", "FULL", "SCOTT", "EMP", "", "2", "1"),
        planRow("TABLE ACCESS", "BY INDEX ROWID", "SCOTT", "DEPT", "TABLE", "3", "1"),
        planRow("INDEX", "UNIQUE SCAN", "SCOTT", "PK_DEPT", "INDEX (UNIQUE)", "2000", "3"),
        planRow("AND-EQUAL", "", "", "", "", "2001", "2000"),
        planRow("FILTER", "", "", "", "", "7", "99"),
    };
    const std::vector<E::PlanStep> steps = E::PlanTree(rows, true);
    const struct {
        const char* label;
        int image;
        int parent;
    } expected[] = {
        {"ORACLE - SELECT STATEMENT - Cost=0 - 17.12.2026 21:00:00", E::StatementImage, -1},
        {"NESTED LOOPS ", E::NestedLoopsImage, 0},
        {"TABLE ACCESS(FULL) - SCOTT.EMP ", E::FullScanImage, 1},
        {"TABLE ACCESS(BY INDEX ROWID) - SCOTT.DEPT (TABLE)", E::StatementImage, 1},
        {"INDEX(UNIQUE SCAN) - SCOTT.PK_DEPT (INDEX (UNIQUE))", E::IndexImage, 3},
        {"AND-EQUAL ", E::AndEqualImage, 4},
        {"FILTER ", E::StatementImage, -1},
    };
    ASSERT_EQ(steps.size(), std::size(expected));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].label, QString::fromLatin1(expected[i].label)) << i;
        EXPECT_EQ(steps[i].image, expected[i].image) << i;
        EXPECT_EQ(steps[i].parent, expected[i].parent) << i;
    }
    EXPECT_EQ(E::PlanTree({planRow("SELECT STATEMENT", "", "", "", "", "0", "")}, false).front().label,
              QStringLiteral("ORACLE - SELECT STATEMENT - 17.12.2026 21:00:00"));
}

TEST(OracleExplainPlanStatementsTest, OnlyATrailingSemicolonOrSlashLineLeavesTheStatement) {
    const struct {
        const char* typed;
        const char* explained;
    } cases[] = {
        {"SELECT 1 FROM dual;", "SELECT 1 FROM dual"},
        {"SELECT 1 FROM dual ;  \n\n", "SELECT 1 FROM dual"},
        {"SELECT 1 FROM dual\r\n;\r\n", "SELECT 1 FROM dual"},
        {"SELECT 1 FROM dual\n/", "SELECT 1 FROM dual"},
        {"SELECT 1 FROM dual;\n  /  \n", "SELECT 1 FROM dual"},
        {"SELECT 1 FROM dual;;", "SELECT 1 FROM dual;"},
        {"SELECT 10 / 2 FROM dual", "SELECT 10 / 2 FROM dual"},
        {"SELECT ';' FROM dual", "SELECT ';' FROM dual"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(E::ExplainedText(QString::fromLatin1(c.typed)), QString::fromLatin1(c.explained))
            << c.typed;
}

} // namespace
