#pragma once

// Ids of the string table's texts that only the Oracle tree shows.
namespace StringId {
inline constexpr int OracleSchemas = 665;
inline constexpr int OracleDatabasemonitor = 5114;
inline constexpr int OracleInstancemanager = 5107;
inline constexpr int OracleLockmanager = 663;
inline constexpr int OracleSessionmanager = 664;
inline constexpr int OracleExplainplan = 755;
} // namespace StringId
