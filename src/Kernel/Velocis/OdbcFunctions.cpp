// The functions of the ODBC driver manager the program calls, forwarded to the library opened on
// the first of them.
#include "Kernel/ClientLibrary.h"

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

CLIENT_LIBRARY(KORVANE_LIBODBC_FILE, "Velocis (ODBC)")

CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLAllocHandle,
                        (SQLSMALLINT type, SQLHANDLE input, SQLHANDLE* output), (type, input, output))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLFreeHandle, (SQLSMALLINT type, SQLHANDLE handle),
                        (type, handle))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLSetEnvAttr,
                        (SQLHENV environment, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length),
                        (environment, attribute, value, length))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLSetConnectAttrW,
                        (SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length),
                        (connection, attribute, value, length))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLGetConnectAttr,
                        (SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length,
                         SQLINTEGER* stringLength),
                        (connection, attribute, value, length, stringLength))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLConnectW,
                        (SQLHDBC connection, SQLWCHAR* dsn, SQLSMALLINT dsnLength, SQLWCHAR* user,
                         SQLSMALLINT userLength, SQLWCHAR* password, SQLSMALLINT passwordLength),
                        (connection, dsn, dsnLength, user, userLength, password, passwordLength))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLDisconnect, (SQLHDBC connection), (connection))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLExecDirectW,
                        (SQLHSTMT statement, SQLWCHAR* text, SQLINTEGER length), (statement, text, length))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLCancel, (SQLHSTMT statement), (statement))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLFreeStmt, (SQLHSTMT statement, SQLUSMALLINT option),
                        (statement, option))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLNumResultCols, (SQLHSTMT statement, SQLSMALLINT* count),
                        (statement, count))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLRowCount, (SQLHSTMT statement, SQLLEN* count),
                        (statement, count))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLDescribeColW,
                        (SQLHSTMT statement, SQLUSMALLINT column, SQLWCHAR* name, SQLSMALLINT nameMax,
                         SQLSMALLINT* nameLength, SQLSMALLINT* type, SQLULEN* size, SQLSMALLINT* scale,
                         SQLSMALLINT* nullable),
                        (statement, column, name, nameMax, nameLength, type, size, scale, nullable))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLFetch, (SQLHSTMT statement), (statement))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLGetData,
                        (SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT type, SQLPOINTER value,
                         SQLLEN length, SQLLEN* indicator),
                        (statement, column, type, value, length, indicator))
CLIENT_LIBRARY_FUNCTION(SQLRETURN SQL_API, SQLGetDiagRecW,
                        (SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT record, SQLWCHAR* state,
                         SQLINTEGER* native, SQLWCHAR* message, SQLSMALLINT messageMax,
                         SQLSMALLINT* messageLength),
                        (type, handle, record, state, native, message, messageMax, messageLength))
