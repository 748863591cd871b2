#include "ObjectFinder/FinderStatement.h"
#include "ObjectFinder/ObjectFinderTabs.h"

#include <array>

namespace {

// The status values of ALL_OBJECTS for status choices 1 and 2: bound as the server writes them,
// whatever the language the choices are shown in.
constexpr std::array<const char*, 3> StatusValues{nullptr, "VALID", "INVALID"};

// Days back from the start of today for date choices 1 to 5; choice 6 looks past a year.
constexpr std::array<int, 6> DaysBack{0, 0, 1, 7, 30, 365};
constexpr int OlderThanOneYear = 6;

QString NextPlaceholder(QStringList& binds, const QString& value) {
    binds << value;
    return QStringLiteral(":%1").arg(binds.size());
}

} // namespace

namespace FinderStatements {

FinderStatement Oracle(const OracleFinderKind& kind, const OracleFinderQuery& query) {
    FinderStatement out;
    QString& text = out.text;
    text =
        // CREATED in the form of TIMESTAMP, which the dictionary keeps as text, so that the two
        // dates of a row read alike.
        QStringLiteral("SELECT A.OBJECT_NAME , A.OWNER , A.OBJECT_TYPE , TO_CHAR(A.CREATED, "
                       "'YYYY-MM-DD:HH24:MI:SS') , A.TIMESTAMP , A.STATUS FROM ALL_OBJECTS A WHERE ");
    text += kind.objectType != nullptr ? QStringLiteral("A.OBJECT_TYPE = ") +
                                             NextPlaceholder(out.binds, QLatin1String(kind.objectType))
                                       : QStringLiteral("A.OBJECT_TYPE != '%'");
    // An empty pattern would be bound as NULL, which no name is like.
    text += QStringLiteral(" AND A.OBJECT_NAME LIKE ") +
            NextPlaceholder(out.binds, query.pattern.isEmpty() ? QStringLiteral("%") : query.pattern);
    text += query.owner.isEmpty()
                ? QStringLiteral(" AND A.OWNER != '%'")
                : QStringLiteral(" AND A.OWNER  = ") + NextPlaceholder(out.binds, query.owner);
    const bool statusFilter = query.status > 0 && query.status < int(StatusValues.size());
    text += statusFilter
                ? QStringLiteral(" AND A.STATUS = ") +
                      NextPlaceholder(out.binds, QLatin1String(StatusValues[std::size_t(query.status)]))
                : QStringLiteral(" AND A.STATUS != '%'");
    if (kind.condition != nullptr) {
        text += u' ' + QLatin1String(kind.condition);
    }
    if (query.date > 0 && query.date < OlderThanOneYear) {
        text += QStringLiteral(" AND A.LAST_DDL_TIME >= TRUNC(SYSDATE) - ") +
                NextPlaceholder(out.binds, QString::number(DaysBack[std::size_t(query.date)]));
    } else if (query.date == OlderThanOneYear) {
        text += QStringLiteral(" AND A.LAST_DDL_TIME < SYSDATE - 365");
    }
    text += QStringLiteral(" ORDER BY A.OBJECT_NAME ASC ");
    return out;
}

} // namespace FinderStatements
