#pragma once

// Ids of the string table's texts of the Oracle cluster editor: its outcome lines in the order of
// the form run's codes, its tabs and group.
namespace StringId {
inline constexpr int OracleClusterCreated = 896;
inline constexpr int OracleClusterGroup = 904;
inline constexpr int OracleClusterDatasTab = 906;
inline constexpr int OracleClusterColumnsTab = 907;
inline constexpr int OracleClusterNotFound = 9573;
} // namespace StringId
