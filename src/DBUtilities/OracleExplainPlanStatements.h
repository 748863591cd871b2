#pragma once

#include "DBUtilities/BoundStatement.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The statements of the explain plan window over a plan table owner.table, and the plan tree
// made of a plan's rows. Owner and table go in as Oracle names (quoted where needed); the
// identification, the statement and the comment are bound values, except in EXPLAIN PLAN, whose
// identification can only be a string literal.
namespace OracleExplainPlanStatements {

// The longest identification the plan table's STATEMENT_ID holds, in bytes; the longest
// statement and comment stored.
inline constexpr int IdentificationBytes = 30;
inline constexpr int StatementBytes = 4000;
inline constexpr int RemarksBytes = 80;

// owner.table as the statements write it; none when either name cannot be written, with the
// message that says so in `refusal`.
std::optional<QString> PlanTable(const QString& owner, const QString& table, QString* refusal);

// Identification, statement (or `missingStatement` without the statement column), remarks, the
// time as shown and the time as ordered: newest first.
QString SavedPlans(const QString& planTable, bool withStatement, const QString& missingStatement);
// Describe only: whether the table has the cost and statement columns.
QString CostAndStatementCheck(const QString& planTable);
QString CostCheck(const QString& planTable);
QString StatementCheck(const QString& planTable);
QString DropTable(const QString& planTable);
QString CreateTable(const QString& planTable);
// The plan rows of one identification.
BoundStatement DeletePlan(const QString& planTable, const QString& identification);
BoundStatement Plan(const QString& planTable, const QString& identification, bool withCost);

// The statement as the server explains it: trailing blanks, one trailing ";" and a last line
// holding only "/" removed, as copied from a script.
QString ExplainedText(const QString& statement);
// EXPLAIN PLAN for the statement; none when the identification is empty or longer than
// STATEMENT_ID holds (`refusal` then says which).
std::optional<QString> Explain(const QString& identification, const QString& planTable,
                               const QString& statement, QString* refusal);

// An UPDATE storing a text, cut to what its column holds.
struct Store {
    BoundStatement statement;
    bool cut = false;
};
Store StoreStatement(const QString& planTable, const QString& statement, const QString& identification);
Store StoreRemarks(const QString& planTable, const QString& remarks, const QString& identification);
// The text cut to at most `bytes` bytes of UTF-8, never inside a character.
QString CutToBytes(const QString& text, int bytes, bool* cut);

// The work bar pictures of the plan steps.
enum PlanImage {
    StatementImage = 74,
    NestedLoopsImage = 75,
    AndEqualImage = 76,
    FullScanImage = 77,
    IndexImage = 78
};

// One step of a plan tree: its label and picture, and the step it is under (-1 at the top).
struct PlanStep {
    QString label;
    int image = StatementImage;
    int parent = -1;
};
// The steps of the plan's rows as the plan statement reads them, in order: a step goes under the
// step read before it whose ID is its PARENT_ID, else to the top.
std::vector<PlanStep> PlanTree(const std::vector<QStringList>& rows, bool withCost);

} // namespace OracleExplainPlanStatements
