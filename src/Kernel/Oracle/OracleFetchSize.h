#pragma once

#include "Kernel/Oracle/OracleCallLayer.h"

#include <QtGlobal>

// How many bytes a column's value may take as zero-terminated UTF-8 text. Every value of a
// described size fits whole; LONG and the large objects get a generous fixed room, twice that
// for the binary ones, which arrive as two hexadecimal digits a byte; a longer value is cut by
// the client library and the fetch says so.
namespace OracleFetchSize {

// Type codes of the columns that carry values of any length.
inline constexpr int Long = 8;
inline constexpr int LongRaw = 24;
inline constexpr int Clob = 112;
inline constexpr int Blob = 113;

// Room for the texts of dates, numbers and ROWIDs, whatever format the session uses.
inline constexpr qsizetype MinimumBytes = 64;
// Room for a value of a type that is described without a size.
inline constexpr qsizetype UnsizedBytes = 1024 * 1024;
// A character takes at most this many bytes in UTF-8.
inline constexpr qsizetype BytesPerCharacter = 4;

inline qsizetype bytesFor(const OracleColumn& column) {
    if (column.type == Blob || column.type == LongRaw)
        return 2 * UnsizedBytes + 1;
    const qsizetype size = qMax(column.size, column.displaySize);
    if (size <= 0 || column.type == Long || column.type == Clob)
        return UnsizedBytes;
    return qMax(qsizetype(size) * BytesPerCharacter, MinimumBytes) + 1;
}

} // namespace OracleFetchSize
