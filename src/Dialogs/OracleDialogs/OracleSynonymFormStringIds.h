#pragma once

// Ids of the string table's texts that the Oracle synonym editor shows.
namespace StringId {
inline constexpr int OracleSynonymTitle = 457;
inline constexpr int OracleSynonymNotCreated = 5033;
inline constexpr int OracleSynonymCreated = 5034;
inline constexpr int OraclePublicSynonymCreated = 5035;
inline constexpr int OracleSynonymNotFound = 9472;
} // namespace StringId
