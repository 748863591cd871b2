#pragma once

// Ids of the string table's texts that the explain plan window shows.
namespace StringId {
inline constexpr int PlanTableCreated = 283;
inline constexpr int ExplainPlanTitle = 285;
inline constexpr int ExplainPlanDocumentTitle = 448;
inline constexpr int NoStatementColumn = 853;
inline constexpr int DeleteActiveEntry = 874;
inline constexpr int PlanTableWithoutCost = 875;
inline constexpr int PlanStatementId = 876;
inline constexpr int PlanStatement = 877;
inline constexpr int PlanComment = 878;
inline constexpr int PlanTimestamp = 879;
inline constexpr int RefreshExplainPlanList = 881;
inline constexpr int DeleteExplainPlanQuestion = 882;
inline constexpr int StatementStoredCut = 5241;
inline constexpr int CommentStoredCut = 5242;
inline constexpr int PlanTableMissing = 8669;
} // namespace StringId
