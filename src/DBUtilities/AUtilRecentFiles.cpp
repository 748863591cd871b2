#include "DBUtilities/AUtilRecentFiles.h"

#include "DBUtilities/RecentFileList.h"
#include "Settings/ARegKey.h"

namespace {

QString ValueName(int n) {
    return QStringLiteral("File%1").arg(n);
}

QStringList ReadRecentFiles(const ARegKey& key) {
    QStringList files;
    QString path;
    for (int n = 1; n <= RecentFileList::MaxEntries && key.ReadString(ValueName(n), path); ++n) {
        files << path;
    }
    return files;
}

} // namespace

void AUtilRecentFiles::SaveRecentFileInformation(const QString* path) const {
    if (path == nullptr) {
        return;
    }
    ARegKey key;
    QStringList files;
    if (key.Open(HKEY_CURRENT_USER, RecentFileList::Key, KEY_READ) != nullptr) {
        files = ReadRecentFiles(key);
        key.Close();
    } else if (key.Create(HKEY_CURRENT_USER, RecentFileList::Key, KEY_WRITE) != nullptr) {
        key.WriteString(QString(), QString());
        key.Close();
    }
    // Letter case counts: the file system tells such paths apart.
    if (files.contains(*path)) {
        return;
    }
    files.prepend(*path);
    if (key.Open(HKEY_CURRENT_USER, RecentFileList::Key, KEY_WRITE) == nullptr) {
        return;
    }
    for (int n = 1; n <= RecentFileList::MaxEntries && n <= files.size(); ++n) {
        key.WriteString(ValueName(n), files.at(n - 1));
    }
}

void AUtilRecentFiles::SaveRecentFileInformation(const char* path) const {
    // The recent-files menus read the list each time they open, so nothing needs rebuilding.
    if (path != nullptr) {
        const QString text = QString::fromUtf8(path);
        SaveRecentFileInformation(&text);
    }
}

QString AUtilRecentFiles::GetRecentFile(int n) const {
    QString path;
    if (n >= 1 && n <= RecentFileList::MaxEntries) {
        RegReadString(HKEY_CURRENT_USER, RecentFileList::Key, ValueName(n), path);
    }
    return path;
}
