#include "platform/gui/ImageTable.h"

#include "platform/gui/PictureIcon.h"

#include <QHash>
#include <utility>

QString ImageTable::path(int imageIndex) const {
    if (!contains(imageIndex))
        return {};
    const int file = rows_[static_cast<std::size_t>(imageIndex)].file;
    return QStringLiteral(":/icons/%1/%2-%3.svg")
        .arg(QLatin1StringView(folder_), QLatin1StringView(stem_))
        .arg(file, 3, 10, QLatin1Char('0'));
}

QIcon ImageTable::icon(int imageIndex) const {
    if (!contains(imageIndex))
        return {};
    // Each picture's icon is looked up by its index once: making the path again for every node
    // of a folder of thousands would cost more than the rest of the node's item.
    static QHash<std::pair<const ImageTable*, int>, QIcon> icons;
    const std::pair key{this, imageIndex};
    auto found = icons.find(key);
    if (found == icons.end())
        found = icons.insert(key, PictureIcon::FromFile(path(imageIndex)));
    return *found;
}

int ImageTable::iconResourceId(int imageIndex) const {
    return contains(imageIndex) ? rows_[static_cast<std::size_t>(imageIndex)].iconResourceId : -1;
}

int ImageTable::imageIndex(int iconResourceId) const {
    for (int i = 0; i < count(); ++i)
        if (rows_[static_cast<std::size_t>(i)].iconResourceId == iconResourceId)
            return i;
    return -1;
}
