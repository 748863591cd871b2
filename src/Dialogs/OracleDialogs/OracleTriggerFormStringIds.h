#pragma once

// Ids of the string table's texts that the Oracle trigger editor and the trigger body window show.
namespace StringId {
inline constexpr int OracleTriggerNotCreated = 5066;
inline constexpr int OracleTriggerCreated = 5067;
inline constexpr int OracleTriggerAltered = 5070;
inline constexpr int OracleTriggerNotSavedHere = 9451;
inline constexpr int OracleTriggerNotFound = 9452;
} // namespace StringId
