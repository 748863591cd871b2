#include "platform/FileNames.h"

namespace FileNames {

QString MakeShortName(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype backslash = path.lastIndexOf(u'\\');
    if (slash >= 0 && slash > backslash) {
        return path.mid(slash + 1);
    }
    if (backslash > 0) {
        return path.mid(backslash + 1);
    }
    const qsizetype colon = path.lastIndexOf(u':');
    if (colon >= 0) {
        return path.mid(colon + 1);
    }
    return path;
}

} // namespace FileNames
