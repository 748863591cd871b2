#include "ObjectFinder/FinderStatement.h"
#include "ObjectFinder/ObjectFinderTabs.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// One kind of the InterBase catalog: the system table that lists it, its name column, its owner
// column (null where the kind has none) and whether it has a description.
struct InterbaseKind {
    int title;
    const char* table;
    const char* nameColumn;
    const char* ownerColumn;
    bool described;
    // What tells the kind from the others of its table (tables from views).
    const char* condition;
};

constexpr std::array<InterbaseKind, 7> Kinds{{
    {4468, "RDB$RELATIONS", "RDB$RELATION_NAME", "RDB$OWNER_NAME", true, " AND X.RDB$VIEW_BLR IS NULL"},
    {4466, "RDB$INDICES", "RDB$INDEX_NAME", nullptr, true, ""},
    {4470, "RDB$RELATIONS", "RDB$RELATION_NAME", "RDB$OWNER_NAME", true, " AND X.RDB$VIEW_BLR IS NOT NULL"},
    {4469, "RDB$TRIGGERS", "RDB$TRIGGER_NAME", nullptr, true, ""},
    // Old servers' generator table has no description column.
    {4465, "RDB$GENERATORS", "RDB$GENERATOR_NAME", nullptr, false, ""},
    {4467, "RDB$PROCEDURES", "RDB$PROCEDURE_NAME", "RDB$OWNER_NAME", true, ""},
    {4464, "RDB$FIELDS", "RDB$FIELD_NAME", nullptr, true, ""},
}};

constexpr int DomainTitle = 4464;
constexpr int UserObjects = 1;
constexpr int SystemObjects = 2;

const InterbaseKind* KindOf(int title) {
    const auto* kind = std::find_if(std::begin(Kinds), std::end(Kinds),
                                    [title](const InterbaseKind& row) { return row.title == title; });
    return kind == std::end(Kinds) ? nullptr : kind;
}

// The system flag condition; the implicit domains of columns (RDB$ and a number) count as system
// objects, though the catalog flags them as the user's.
QString SystemCondition(const InterbaseKind& kind, int system) {
    const QString flag = QStringLiteral("COALESCE(X.RDB$SYSTEM_FLAG, 0)");
    const QString implicitDomain = QStringLiteral("TRIM(X.RDB$FIELD_NAME) SIMILAR TO 'RDB$[0-9]+'");
    const bool domain = kind.title == DomainTitle;
    if (system == SystemObjects) {
        return domain ? QStringLiteral(" AND (%1 <> 0 OR %2)").arg(flag, implicitDomain)
                      : QStringLiteral(" AND %1 <> 0").arg(flag);
    }
    QString condition = system == UserObjects ? QStringLiteral(" AND %1 = 0").arg(flag) : QString();
    if (domain) {
        condition += QStringLiteral(" AND NOT %1").arg(implicitDomain);
    }
    return condition;
}

// The kind's select, its names trimmed of their CHAR padding for the list and for the pattern.
QString Select(const InterbaseKind& kind, const InterbaseFinderQuery& query, QStringList& binds) {
    const QString name = QStringLiteral("TRIM(X.%1)").arg(QLatin1String(kind.nameColumn));
    QString text =
        QStringLiteral("SELECT %1, %2, COALESCE(X.RDB$SYSTEM_FLAG, 0), %3 FROM %4 X WHERE %1 LIKE ?")
            .arg(name,
                 kind.ownerColumn != nullptr
                     ? QStringLiteral("TRIM(X.%1)").arg(QLatin1String(kind.ownerColumn))
                     : QStringLiteral("CAST('' AS VARCHAR(63))"),
                 kind.described ? QStringLiteral("COALESCE(CAST(X.RDB$DESCRIPTION AS VARCHAR(8191)), '')")
                                : QStringLiteral("CAST('' AS VARCHAR(8191))"),
                 QLatin1String(kind.table));
    binds << (query.pattern.isEmpty() ? QStringLiteral("%") : query.pattern);
    text += QLatin1String(kind.condition);
    if (!query.owner.isEmpty() && kind.ownerColumn != nullptr) {
        text += QStringLiteral(" AND TRIM(X.%1) = ?").arg(QLatin1String(kind.ownerColumn));
        binds << query.owner.trimmed();
    }
    text += SystemCondition(kind, query.system);
    return text;
}

} // namespace

namespace FinderStatements {

bool InterbaseKindHasOwner(int tabTitle) {
    const InterbaseKind* kind = KindOf(tabTitle);
    return kind == nullptr || kind->ownerColumn != nullptr;
}

FinderStatement Interbase(int tabTitle, const InterbaseFinderQuery& query) {
    FinderStatement out;
    if (const InterbaseKind* kind = KindOf(tabTitle); kind != nullptr) {
        out.text = Select(*kind, query, out.binds) + QStringLiteral(" ORDER BY 1");
        return out;
    }
    if (tabTitle != ObjectFinderTabs::InterbaseAllObjects) {
        return out;
    }
    QStringList selects;
    for (const InterbaseKind& kind : Kinds) {
        // A kind without owners has nothing of the chosen owner.
        if (query.owner.isEmpty() || kind.ownerColumn != nullptr) {
            selects << Select(kind, query, out.binds);
        }
    }
    out.text = selects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1");
    return out;
}

} // namespace FinderStatements
