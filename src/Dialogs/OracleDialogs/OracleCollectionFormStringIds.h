#pragma once

// Ids of the string table's texts that the Oracle collection type editor shows.
namespace StringId {
inline constexpr int OracleCollectionNotCreated = 5093;
inline constexpr int OracleCollectionCreated = 5094;
inline constexpr int OracleCollectionAltered = 5095;
inline constexpr int OracleCollectionNotFound = 9474;
} // namespace StringId
