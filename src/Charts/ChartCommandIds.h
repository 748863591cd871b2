#pragma once

// The commands of a chart's own right-click menu, which the chart carries out itself.
namespace ChartCommand {
inline constexpr int Select = 32995;
inline constexpr int InsertLabel = 32996;
inline constexpr int Zoom = 32997;
inline constexpr int Reset = 32998;
inline constexpr int Pan = 32999;
inline constexpr int Properties = 33000;
inline constexpr int Print = 33002;
inline constexpr int Cursor = 33006;
} // namespace ChartCommand
