#pragma once

#include <QString>

// How the Oracle column editors show and write a column's size. Some types take no size (DATE,
// LONG, LONG RAW, ROWID, INTEGER, CLOB, BLOB, and a dictionary type that already holds its
// parenthesis, such as TIMESTAMP(6)); a NUMBER without precision shows none either. A column with
// character length semantics is sized in characters.
namespace OracleColumnTypes {

// Whether a size may follow the type in DDL.
bool TakesSize(const QString& type);

// Whether a column may be written with the type: one of the grids' list of data types
// (AOracleConnection::GetDataTypes), or the type the dictionary gave the loaded column.
bool IsListed(const QString& type, const QString& loadedType = QString());

// What Len shows of a dictionary column: empty for the sizeless types and a NUMBER without
// precision, the precision when there is one, the length in characters with character
// semantics ("C" in charUsed), else the length in bytes.
QString ShownLength(const QString& type, const QString& dataLength, const QString& precision,
                    const QString& charUsed, const QString& charLength);

// The size part of a column in DDL: "(" length ["," scale] ")" with " CHAR" after the length for
// character semantics, "*" for the precision of a scale given alone (NUMBER(*,0)); empty when
// the type takes no size or neither is given.
QString SizePart(const QString& type, const QString& length, const QString& scale, bool inCharacters);

} // namespace OracleColumnTypes
