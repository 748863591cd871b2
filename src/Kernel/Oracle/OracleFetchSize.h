#pragma once

#include "Kernel/Oracle/OracleCallLayer.h"

#include <QtGlobal>

// How many bytes a column's value may take as zero-terminated UTF-8 text. Every value of a
// described size fits whole; the types that are described without a size (LONG, LOBs) get a
// generous fixed room, and a longer value is cut by the client library.
namespace OracleFetchSize {

// Room for the texts of dates, numbers and ROWIDs, whatever format the session uses.
inline constexpr qsizetype MinimumBytes = 64;
// Room for a value of a type that is described without a size.
inline constexpr qsizetype UnsizedBytes = 1024 * 1024;
// A character takes at most this many bytes in UTF-8.
inline constexpr qsizetype BytesPerCharacter = 4;

inline qsizetype bytesFor(const OracleColumn& column) {
    const qsizetype size = qMax(column.size, column.displaySize);
    if (size <= 0)
        return UnsizedBytes;
    return qMax(qsizetype(size) * BytesPerCharacter, MinimumBytes) + 1;
}

} // namespace OracleFetchSize
