#include "platform/PictureFiles.h"

#include <QStringList>

namespace PictureFiles {

bool IsPictureExtension(const QString& extension) {
    static const QStringList extensions = {QStringLiteral("JPG"), QStringLiteral("GIF"),
                                           QStringLiteral("BMP"), QStringLiteral("ICO"),
                                           QStringLiteral("WMF"), QStringLiteral("EMF")};
    return extensions.contains(extension);
}

} // namespace PictureFiles
