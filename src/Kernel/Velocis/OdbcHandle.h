#pragma once

#include <QString>
#include <algorithm>
#include <limits>
#include <memory>
#include <sql.h>
#include <sqlext.h>

// Owner of one ODBC handle of the given kind; freeing it gives the handle back to the driver.
struct OdbcHandleDeleter {
    SQLSMALLINT type = SQL_HANDLE_ENV;
    void operator()(void* handle) const { SQLFreeHandle(type, handle); }
};
using OdbcHandle = std::unique_ptr<void, OdbcHandleDeleter>;

// A new handle of the kind below the parent (none for an environment), or null.
OdbcHandle AllocOdbcHandle(SQLSMALLINT type, SQLHANDLE parent);

inline bool OdbcSucceeded(SQLRETURN result) {
    return result == SQL_SUCCESS || result == SQL_SUCCESS_WITH_INFO;
}

// The first diagnostic record of a handle: state, native code (0 when there is none) and the
// whole message.
struct OdbcDiagnostic {
    QString state;
    long native = 0;
    QString message;

    // A failure, not a warning or "no data" (SQLSTATE classes 01 and 02), also where the driver
    // or the driver manager gives it no native code.
    bool isFailure() const;
};
OdbcDiagnostic ReadOdbcDiagnostic(SQLSMALLINT type, SQLHANDLE handle);

// Text as the driver manager's wide calls take it, and back.
inline SQLWCHAR* OdbcText(const QString& text) {
    return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(text.utf16()));
}
// The number of units of a text given to a wide call, in the call's length type. Always passed in
// place of SQL_NTS: the driver manager's conversion of a text it has to measure itself reads past
// the text's end.
template <typename Length> Length OdbcLength(const QString& text) {
    return Length(std::min<qsizetype>(text.size(), std::numeric_limits<Length>::max()));
}
// Copied unit by unit: a U+FEFF or U+FFFE in the text is a character, never a byte-order mark.
inline QString FromOdbcText(const SQLWCHAR* text, qsizetype length) {
    return QString(reinterpret_cast<const QChar*>(text), length);
}
