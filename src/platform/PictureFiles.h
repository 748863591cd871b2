#pragma once

#include <QString>

// The kinds of picture the image viewer shows, told by the file's extension.
namespace PictureFiles {

// True for the upper-case extension (without its point) of such a picture.
bool IsPictureExtension(const QString& extension);

} // namespace PictureFiles
