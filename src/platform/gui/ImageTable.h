#pragma once

#include <QIcon>
#include <QString>
#include <span>

// One picture of a numbered picture set: the icon resource number the picture is known by and
// the file that holds it (pictures that show the same thing share a file).
struct ImageRow {
    int iconResourceId;
    int file;
};

// A picture set whose files are "<folder>/<stem>-NNN.svg" in the program's resources.
class ImageTable {
public:
    constexpr ImageTable(std::span<const ImageRow> rows, const char* folder, const char* stem)
        : rows_(rows), folder_(folder), stem_(stem) {}

    int count() const { return static_cast<int>(rows_.size()); }
    // The resource path of a picture; empty for an index outside the set.
    QString path(int imageIndex) const;
    // The picture; a null icon for an index outside the set.
    QIcon icon(int imageIndex) const;
    // -1 for an index outside the set.
    int iconResourceId(int imageIndex) const;
    // The first image that shows the icon resource; -1 when none does.
    int imageIndex(int iconResourceId) const;

private:
    bool contains(int imageIndex) const { return imageIndex >= 0 && imageIndex < count(); }

    std::span<const ImageRow> rows_;
    const char* folder_;
    const char* stem_;
};
