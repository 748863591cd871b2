#pragma once

#include "platform/gui/ImageTable.h"

// The pictures of the work bar's tree, by the image index a node stores. Every picture is also
// known by the number of its icon resource, which a node keeps beside the index. The tree shows
// them at 20 by 20 pixels, the picture lists of the dialogs at 16 by 16.
namespace NodeImages {

constexpr int kProjectRoot = 42;
constexpr int kFolder = 43;
constexpr int kPlaceholder = 44; // the child of a node whose children are not loaded yet
constexpr int kFile = 56;
constexpr int kCloneOverlay = 72; // drawn over the item of a clone node
constexpr int kNone = 79;         // the "<none>" entry of a picture list
constexpr int kImageFile = 130;
constexpr int kAudioFile = 131;

// count, path, icon, iconResourceId and imageIndex of the set.
extern const ImageTable table;

} // namespace NodeImages
