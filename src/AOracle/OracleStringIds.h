#pragma once

// Ids of the string table's texts that only the Oracle tree shows.
namespace StringId {
inline constexpr int OracleSchemas = 665;
inline constexpr int OracleDatabasemonitor = 5114;
inline constexpr int OracleInstancemanager = 5107;
inline constexpr int OracleLockmanager = 663;
inline constexpr int OracleSessionmanager = 664;
inline constexpr int OracleExplainplan = 755;
inline constexpr int OracleDependentObjects = 588;
inline constexpr int OracleDependentOn = 589;
inline constexpr int OracleGrantsMade = 603;
inline constexpr int OracleGrantsReceived = 604;
} // namespace StringId
