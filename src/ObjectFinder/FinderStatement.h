#pragma once

#include <QString>
#include <QStringList>

struct OracleFinderKind;

// A catalog search: its text and the values bound to its placeholders, in placeholder order.
// Nothing a user typed or chose is in the text.
struct FinderStatement {
    QString text;
    QStringList binds;
};

// What the user asked the Oracle finder for. An empty owner searches every owner; status 0 every
// status, 1 valid and 2 invalid objects; date 0 any time, 1 to 5 objects changed today, since
// yesterday, in the last 7, 30 or 365 days, 6 objects unchanged for more than a year.
struct OracleFinderQuery {
    QString pattern;
    QString owner;
    int status = 0;
    int date = 0;
};

// What the user asked the InterBase finder for: an empty owner searches every owner; system 0
// every object, 1 user objects, 2 system objects.
struct InterbaseFinderQuery {
    QString pattern;
    QString owner;
    int system = 0;
};

namespace FinderStatements {

// The ALL_OBJECTS search of the tab's kind. An empty pattern searches every name.
FinderStatement Oracle(const OracleFinderKind& kind, const OracleFinderQuery& query);
// The system tables' search of the InterBase tab with that title; an empty text for any other.
FinderStatement Interbase(int tabTitle, const InterbaseFinderQuery& query);
// Whether the InterBase tab's kind has an owner in the catalog.
bool InterbaseKindHasOwner(int tabTitle);

} // namespace FinderStatements
