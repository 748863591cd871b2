#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStyle>
#include <utility>

// Icons of the program's pictures with a disabled form of their own: the picture in grey and
// faded, so a disabled command never looks like an enabled one, whatever the picture's colours
// (the style's own disabled form leaves grey pictures nearly as they were). Each picture is drawn
// when a size is first asked for, at the screen's own pixel density.
namespace PictureIcon {

// The picture file, drawn at every size.
QIcon FromFile(const QString& file);
// A file per size, each drawn for its own size; another size takes the file of the nearest.
QIcon FromSizedFiles(const QList<std::pair<int, QString>>& files);
// Any icon (the desktop's own pictures) with the disabled form added.
QIcon WithDisabledForm(const QIcon& icon);
// The style's own picture with the disabled form added, asked of the style when first drawn.
QIcon StandardWithDisabledForm(QStyle::StandardPixmap standard);

} // namespace PictureIcon
