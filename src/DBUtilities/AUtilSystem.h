#pragma once

#include <QString>

// The platform kind of the old system checks.
enum class WinOsType : int { OldLine = 0, OldLineFourOrLater = 1, NtBeforeFour = 2, NtFourOrLater = 3 };

// The system checks of the program's helper (AUtil).
class AUtilSystem {
public:
    WinOsType GetOsType() const;
    // The free percentage of a resource kind (0 system, 1 GDI, 2 user) as decimal text,
    // "Unavailable" or "Error".
    QString GetFreeSystemResources(unsigned short kind) const;
    // 1 when another window may open, 0 when free resources are below the minimum; a measure
    // that cannot be read passes.
    int CheckMemory(int minimumPercent) const;
};
