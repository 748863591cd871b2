#pragma once

#include <span>

// The tabs of the object finder, one table per database system: each tab's title string, the
// element type code of the kind it searches (0 for every kind) and its icon resource.
struct ObjectFinderTab {
    int title;
    int kind;
    int icon;
};

// What an Oracle tab binds as the object type of ALL_OBJECTS (null on the tab for every kind),
// and the condition some kinds add because ALL_OBJECTS lists them under another kind's type.
struct OracleFinderKind {
    int title;
    const char* objectType;
    const char* condition;
};

namespace ObjectFinderTabs {

// The title of the last tab of each system, the one for every kind.
inline constexpr int OracleAllObjects = 61485;
inline constexpr int InterbaseAllObjects = 61484;
inline constexpr int MySqlAllObjects = 61486;

// The system's tabs in tab order; none for a system the finder does not search.
std::span<const ObjectFinderTab> Of(int dbType);
// The Oracle tab with that title; null for any other title.
const OracleFinderKind* OracleKind(int title);

} // namespace ObjectFinderTabs
