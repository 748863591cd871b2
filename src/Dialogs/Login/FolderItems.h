#pragma once

#include <QString>

class APreferences;

// The pages of the connection folder, in page order, and how each page names a stored login.
namespace FolderItems {

inline constexpr int PageCount = 6;

// A stored field's text; empty for a field the store does not hold.
inline QString StoredText(const QString* field) {
    return field ? *field : QString();
}

struct Page {
    int dialogId;
    const char* caption;
    // The system's picture in the small node-image list.
    int image;
    int (*lastIndex)(const APreferences& store);
    QString (*itemText)(const APreferences& store, int index);
};

// Page 0 Oracle, 1 MySQL, 2 InterBase, 3 Velocis, 4 PostgreSQL, 5 MS SQL Server.
const Page& page(int index);

} // namespace FolderItems
