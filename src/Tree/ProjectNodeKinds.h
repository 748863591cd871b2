#pragma once

#include "Tree/ATreeElement.h"

// Element types, bit masks and pictures of the project's own nodes.
namespace ProjectNodeKinds {

inline constexpr ATreeNodeKind Project{ATreeElement::TypeProject, 0, 198, 42};
inline constexpr ATreeNodeKind Folder{ATreeElement::TypeFolder, 0, 224, 43};
inline constexpr ATreeNodeKind File{ATreeElement::TypeFile, ATreeElement::BitRemoveFile, 251, 56};
inline constexpr ATreeNodeKind MusicFile{ATreeElement::TypeFile, ATreeElement::BitRemoveFile, 869, 131};
inline constexpr ATreeNodeKind PictureFile{ATreeElement::TypeFile, ATreeElement::BitRemoveFile, 868, 130};

// The text after the last "/" of a path, the whole text when it has none.
QString LastPathPart(const QString& path);

} // namespace ProjectNodeKinds
