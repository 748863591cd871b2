#pragma once

// Ids of the string table's texts that the Oracle database link editor shows.
namespace StringId {
inline constexpr int OracleDatabaseLinkNotCreated = 5041;
inline constexpr int OracleDatabaseLinkCreated = 5042;
inline constexpr int OracleDatabaseLinkOwnSchemaOnly = 9476;
inline constexpr int OracleDatabaseLinkNotFound = 9480;
} // namespace StringId
