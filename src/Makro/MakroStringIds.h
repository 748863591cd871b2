#pragma once

// Ids of the string table's texts that only the macro manager shows.
namespace StringId {
inline constexpr int MacroStopHint = 1007;
inline constexpr int MacroOpenLosesEvents = 1011;
inline constexpr int MacroNoEventsToSave = 1089;
inline constexpr int MacroCannotSave = 1090;
inline constexpr int MacroCannotOpen = 1526;
inline constexpr int MacroNoMemory = 5021;
} // namespace StringId
