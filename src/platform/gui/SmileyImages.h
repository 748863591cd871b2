#pragma once

#include "platform/gui/ImageTable.h"

// The 19 message pictures of the forum's thread editor, by image index. Every picture is also
// known by the number of its icon resource.
namespace SmileyImages {

// count, path, icon, iconResourceId and imageIndex of the set.
extern const ImageTable table;

} // namespace SmileyImages
