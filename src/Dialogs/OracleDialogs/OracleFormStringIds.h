#pragma once

// Ids of the string table's texts that every Oracle object form shares: the empty choice of the
// boxes and the window titles of the forms.
namespace StringId {
inline constexpr int OracleNoneChoice = 309;
inline constexpr int OracleCollectionTypeTitle = 445;
inline constexpr int OracleDatabaseLinkTitle = 446;
inline constexpr int OracleDirectoryTitle = 447;
inline constexpr int OracleIndexTitle = 450;
inline constexpr int OracleLibraryTitle = 451;
inline constexpr int OracleProfileTitle = 455;
inline constexpr int OracleTableTitle = 458;
inline constexpr int OracleTriggerTitle = 460;
inline constexpr int OracleViewTitle = 462;
inline constexpr int OracleClusterTitle = 895;
} // namespace StringId
