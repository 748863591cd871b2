#pragma once

#include <QIcon>
#include <QString>

// The 16 by 16 pictures of the popup menus' commands, by the image index of the command table.
// Every picture is also known by the number of its icon resource.
namespace MenuImages {

constexpr int kBlank = 0; // fully transparent: an empty picture area, unlike no picture at all

int count();
QString path(int imageIndex);
QIcon icon(int imageIndex);
int iconResourceId(int imageIndex);
int imageIndex(int iconResourceId);

} // namespace MenuImages
