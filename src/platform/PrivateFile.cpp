#include "platform/PrivateFile.h"

#include "platform/WholeFileCommit.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace PrivateFile {

bool ensureFolder(const QString& folder) {
    QDir dir(folder);
    if (dir.exists())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    return QFile::setPermissions(folder,
                                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

bool write(const QString& path, const QByteArray& content) {
    if (!ensureFolder(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    if (file.write(content) != content.size())
        return false;
    return CommitWholeFile(file);
}

} // namespace PrivateFile
