#pragma once

// Ids of the string table's texts that only the MySQL tree and its windows show.
namespace StringId {
inline constexpr int MySqlOptimizeTitle = 292;
inline constexpr int MySqlCheckTitle = 293;
inline constexpr int MySqlAnalyzeTitle = 294;
inline constexpr int MySqlRepairTitle = 296;
inline constexpr int MySqlDatabaseCreated = 329;
inline constexpr int MySqlDatabaseNotCreated = 330;
inline constexpr int MySqlDatabaseDropped = 331;
inline constexpr int MySqlDatabaseNotDropped = 332;
inline constexpr int MySqlColumns = 383;
inline constexpr int MySqlDatabases = 385;
inline constexpr int MySqlIndexes = 387;
inline constexpr int MySqlNoConnection = 388;
inline constexpr int MySqlAt = 390;
inline constexpr int MySqlOptimizeMenu = 393;
inline constexpr int MySqlQuick = 394;
inline constexpr int MySqlFast = 395;
inline constexpr int MySqlChanged = 396;
inline constexpr int MySqlExtended = 397;
inline constexpr int MySqlCheckMenu = 402;
inline constexpr int MySqlAnalyzeMenu = 403;
inline constexpr int MySqlRepairMenu = 404;
inline constexpr int MySqlUsers = 660;
inline constexpr int MySqlServerTitle = 727;
inline constexpr int MySqlProcessmanagement = 728;
inline constexpr int MySqlInsertUser = 813;
inline constexpr int MySqlAlterUser = 816;
inline constexpr int MySqlDropUser = 817;
} // namespace StringId
