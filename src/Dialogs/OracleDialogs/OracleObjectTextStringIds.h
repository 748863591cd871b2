#pragma once

// Ids of the string table's texts that the editor panes of the Oracle trigger and view forms show.
namespace StringId {
inline constexpr int OracleTextCut = 9450;
inline constexpr int OracleSqlSentAsWritten = 9454;
inline constexpr int OracleDiscardTextChanges = 9455;
} // namespace StringId
