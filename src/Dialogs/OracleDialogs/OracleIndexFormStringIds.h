#pragma once

// Ids of the string table's texts that the Oracle index editor writes into the output window.
namespace StringId {
inline constexpr int OracleIndexNotCreated = 5044;
inline constexpr int OracleIndexCreated = 5045;
inline constexpr int OracleIndexNotAltered = 5076;
inline constexpr int OracleIndexAltered = 5077;
inline constexpr int OracleIndexNotModified = 5078;
inline constexpr int OracleIndexNotFound = 9431;
} // namespace StringId
