#pragma once

#include <QString>

// The program's own list of recent files, newest first, ten at most: the headless part of the
// program's helper (AUtil).
class AUtilRecentFiles {
public:
    // Puts the path at the front; a path already listed keeps its place.
    void SaveRecentFileInformation(const QString* path) const;
    void SaveRecentFileInformation(const char* path) const;
    // Entry n (1 to 10); empty when it is missing.
    QString GetRecentFile(int n) const;
};
