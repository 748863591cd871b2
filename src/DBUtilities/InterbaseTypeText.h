#pragma once

#include <QString>

// What the InterBase catalog says of a column's type, as fetched (a NULL value reads "NULL").
struct InterbaseTypeFacts {
    QString typeName; // RDB$TYPES name of the type code, "UNKNOWN" when it has none
    QString length;
    QString characterLength;
    QString scale;
    QString precision;
    QString subType;
    QString segmentLength;
    int dialect = 3;
};

namespace InterbaseTypeText {
// The type as a column label shows it: "varchar(30)", "numeric(9,2)", "integer", "blob(80)"...
QString Describe(const InterbaseTypeFacts& facts);
// True for an empty or NULL catalog value.
bool IsEmptyValue(const QString& value);
} // namespace InterbaseTypeText
