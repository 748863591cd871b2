#include "Kernel/Velocis/OdbcHandle.h"

#include <vector>

OdbcHandle AllocOdbcHandle(SQLSMALLINT type, SQLHANDLE parent) {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    if (!OdbcSucceeded(SQLAllocHandle(type, parent, &handle)))
        return OdbcHandle(nullptr, OdbcHandleDeleter{type});
    if (type == SQL_HANDLE_ENV)
        SQLSetEnvAttr(handle, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    return OdbcHandle(handle, OdbcHandleDeleter{type});
}

bool OdbcDiagnostic::isFailure() const {
    if (native != 0)
        return true;
    return state.size() == 5 && !state.startsWith(QLatin1String("00")) &&
           !state.startsWith(QLatin1String("01")) && !state.startsWith(QLatin1String("02"));
}

OdbcDiagnostic ReadOdbcDiagnostic(SQLSMALLINT type, SQLHANDLE handle) {
    OdbcDiagnostic diagnostic;
    if (!handle)
        return diagnostic;
    SQLWCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // First ask for the message's length, then read it whole.
    std::vector<SQLWCHAR> message(256);
    SQLRETURN result =
        SQLGetDiagRecW(type, handle, 1, state, &native, message.data(), SQLSMALLINT(message.size()), &length);
    if (result == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(message.size())) {
        message.resize(std::size_t(length) + 1);
        result = SQLGetDiagRecW(type, handle, 1, state, &native, message.data(), SQLSMALLINT(message.size()),
                                &length);
    }
    if (!OdbcSucceeded(result))
        return diagnostic;
    diagnostic.state = FromOdbcText(state, 5);
    diagnostic.native = long(native);
    diagnostic.message = FromOdbcText(message.data(), length);
    return diagnostic;
}
