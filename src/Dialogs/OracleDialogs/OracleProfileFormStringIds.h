#pragma once

// Ids of the string table's texts that the Oracle profile editor shows.
namespace StringId {
inline constexpr int OracleProfileNoRights = 327;
inline constexpr int OracleProfileNotCreated = 5087;
inline constexpr int OracleProfileCreated = 5088;
inline constexpr int OracleProfileAltered = 5089;
inline constexpr int OracleProfileNotModified = 5090;
inline constexpr int OracleProfileNotAltered = 5091;
inline constexpr int OracleProfileNotFound = 9575;
} // namespace StringId
