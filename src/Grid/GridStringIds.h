/*
 * Gives names to the numbers under which the grid's texts are looked up, so that code using them
 * needs no bare numbers. Each value has to agree with the entry in the string table, and changing
 * one here alone would select a different text.
 */
#pragma once

// The result grid's texts in the program's string table.
namespace GridStringId {
inline constexpr int MySqlStatementProcessed = 317;
inline constexpr int OracleStatementProcessed = 318;
inline constexpr int InterbaseStatementProcessed = 322;
inline constexpr int VelocisStatementProcessed = 764;
inline constexpr int MySqlStopQuestion = 969;
inline constexpr int MySqlQueryStopped = 970;
inline constexpr int PostgreSQLStatementProcessed = 999;
inline constexpr int MSSQLStatementProcessed = 1063;
inline constexpr int MSSQLStopQuestion = 1068;
inline constexpr int MSSQLQueryStopped = 1069;
// The values do not rise steadily through the list: 758 follows 1069 here. Search the whole list
// before adding a number, not just its neighbours.
inline constexpr int RequestCanceled = 758;
inline constexpr int CancelFetchQuestion = 1075;
inline constexpr int FetchCanceled = 1076;
inline constexpr int TooManyCellsSelected = 1077;
inline constexpr int NoCellSelected = 1078;
inline constexpr int FieldUpdated = 1081;
inline constexpr int FieldNotUpdated = 1082;
inline constexpr int DeleteRecordQuestion = 1083;
inline constexpr int DeleteRecordsQuestion = 1084;
inline constexpr int RecordsDeleted = 1085;
inline constexpr int InsertRecordCaption = 1086;
inline constexpr int RecordInserted = 1087;
inline constexpr int RecordNotInserted = 1088;
inline constexpr int DebuggerNotAvailable = 9180;
inline constexpr int ProfilerNotAvailable = 9181;
inline constexpr int RowsChanged = 9182;
inline constexpr int SessionReopened = 9233;
inline constexpr int SessionLostDuringRun = 9236;
} // namespace GridStringId
