#pragma once

// Ids of the string table's texts that the Oracle view editor shows.
namespace StringId {
inline constexpr int OracleViewCreated = 5079;
inline constexpr int OracleViewAltered = 5080;
inline constexpr int OracleViewNotModified = 5085;
inline constexpr int OracleViewNotFound = 9453;
} // namespace StringId
