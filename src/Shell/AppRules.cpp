#include "Shell/AppRules.h"

#include "Kernel/ConnectionIds.h"

namespace AppRules {

int ElementTypeToDBType(int type) {
    const ConnectionKind* kind = ConnectionKinds::ofElementType(type);
    return kind != nullptr ? kind->dbType : -1;
}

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

QString ReleaseLabel(const QString& fileVersion, const QString& internalPrefix) {
    const bool released =
        !fileVersion.isEmpty() && fileVersion.back().isDigit() && fileVersion.back() <= u'9';
    return (released ? QString() : internalPrefix) + QStringLiteral(" Release ") + fileVersion;
}

} // namespace AppRules
