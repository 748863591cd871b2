#include "platform/PrivateFile.h"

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
    // The buffered bytes are written by flush: a disk that refuses them (full, or over a size
    // limit) must fail the write here, since commit would rename a short file over the old one.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return false;
    return file.commit();
}

} // namespace PrivateFile
