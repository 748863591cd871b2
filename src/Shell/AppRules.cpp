#include "Shell/AppRules.h"

#include "Kernel/ConnectionIds.h"

namespace AppRules {

int ElementTypeToDBType(int type) {
    const ConnectionKind* kind = ConnectionKinds::ofElementType(type);
    return kind != nullptr ? kind->dbType : -1;
}

QString ReleaseLabel(const QString& fileVersion, const QString& internalPrefix) {
    const bool released =
        !fileVersion.isEmpty() && fileVersion.back().isDigit() && fileVersion.back() <= u'9';
    return (released ? QString() : internalPrefix) + QStringLiteral(" Release ") + fileVersion;
}

} // namespace AppRules
