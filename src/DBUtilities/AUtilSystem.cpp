#include "DBUtilities/AUtilSystem.h"

// The free-resource measures of the old 16-bit system heaps do not exist here: every kind reads
// "Unavailable", so the memory check passes as it does wherever the measures cannot be read,
// and the platform kind is the modern one, which asks for no tool-bar workaround at first start.

WinOsType AUtilSystem::GetOsType() const {
    return WinOsType::NtFourOrLater;
}

QString AUtilSystem::GetFreeSystemResources(unsigned short kind) const {
    Q_UNUSED(kind);
    return QStringLiteral("Unavailable");
}

int AUtilSystem::CheckMemory(int minimumPercent) const {
    for (unsigned short kind = 0; kind < 3; ++kind) {
        const QString free = GetFreeSystemResources(kind);
        if (free == QStringLiteral("Error") || free == QStringLiteral("Unavailable")) {
            return 1;
        }
        if (free.toInt() < minimumPercent) {
            return 0;
        }
    }
    return 1;
}
