#pragma once

#include "platform/gui/ImageTable.h"

// The 16 by 16 pictures of the popup menus' commands, by the image index of the command table.
// Every picture is also known by the number of its icon resource.
namespace MenuImages {

constexpr int kBlank = 0; // fully transparent: an empty picture area, unlike no picture at all

// count, path, icon, iconResourceId and imageIndex of the set.
extern const ImageTable table;

} // namespace MenuImages
