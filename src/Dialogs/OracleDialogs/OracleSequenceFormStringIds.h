#pragma once

// Ids of the string table's texts that the Oracle sequence editor shows.
namespace StringId {
inline constexpr int OracleSequenceTitle = 456;
inline constexpr int OracleSequenceNotCreated = 5027;
inline constexpr int OracleSequenceCreated = 5028;
inline constexpr int OracleSequenceNotAltered = 5029;
inline constexpr int OracleSequenceAltered = 5030;
inline constexpr int OracleSequenceNotModified = 5031;
inline constexpr int OracleSequenceNotFound = 9471;
} // namespace StringId
