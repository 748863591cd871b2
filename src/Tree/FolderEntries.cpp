#include "Tree/FolderEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace FolderEntries {

std::optional<QStringList> List(const QString& folder, const std::function<bool()>& interrupted) {
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        if (interrupted())
            return std::nullopt;
        names << it.fileName();
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    const QDir dir(folder);
    QStringList paths;
    paths.reserve(names.size());
    for (const QString& name : names)
        paths << dir.filePath(name);
    return paths;
}

Kind KindOf(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return Kind::Folder;
    if (info.isFile())
        return Kind::File;
    return Kind::Other;
}

QString Identity(const QString& folder) {
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace FolderEntries
