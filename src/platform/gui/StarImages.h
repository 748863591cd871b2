#pragma once

#include "platform/gui/ImageTable.h"

// The two rank stars of the forum's thread view, 10 by 10, by image index.
namespace StarImages {

inline constexpr int Earned = 0;
inline constexpr int ToEarn = 1;

extern const ImageTable table;

} // namespace StarImages
