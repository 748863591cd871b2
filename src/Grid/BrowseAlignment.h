#pragma once

// How a result column is aligned, from its type as the system's cursor reports it: 1 left
// (texts), 2 right (numbers), 3 date, 99 other. In the grid 1 is left, 2 right and the others
// centred.
namespace BrowseAlignment {

inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Date = 3;
inline constexpr int Other = 99;

int ForType(int dbType, int columnType);

} // namespace BrowseAlignment
