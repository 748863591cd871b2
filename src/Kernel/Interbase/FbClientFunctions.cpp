// The functions of the Firebird client library the program calls, forwarded to the library opened
// on the first of them.
#include "Kernel/ClientLibrary.h"

#include <ibase.h>

CLIENT_LIBRARY(KORVANE_LIBFBCLIENT_FILE, "InterBase/Firebird")

CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_attach_database,
                        (ISC_STATUS * status, short length, const ISC_SCHAR* name, isc_db_handle* database,
                         short dpbLength, const ISC_SCHAR* dpb),
                        (status, length, name, database, dpbLength, dpb))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_detach_database, (ISC_STATUS * status, isc_db_handle* database),
                        (status, database))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_database_info,
                        (ISC_STATUS * status, isc_db_handle* database, short itemLength,
                         const ISC_SCHAR* items, short bufferLength, ISC_SCHAR* buffer),
                        (status, database, itemLength, items, bufferLength, buffer))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, fb_cancel_operation,
                        (ISC_STATUS * status, isc_db_handle* database, ISC_USHORT option),
                        (status, database, option))
CLIENT_LIBRARY_FUNCTION(ISC_LONG, fb_interpret,
                        (ISC_SCHAR * buffer, unsigned int length, const ISC_STATUS** vector),
                        (buffer, length, vector))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_start_multiple,
                        (ISC_STATUS * status, isc_tr_handle* transaction, short count, void* vector),
                        (status, transaction, count, vector))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_commit_transaction, (ISC_STATUS * status, isc_tr_handle* transaction),
                        (status, transaction))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_rollback_transaction,
                        (ISC_STATUS * status, isc_tr_handle* transaction), (status, transaction))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_allocate_statement,
                        (ISC_STATUS * status, isc_db_handle* database, isc_stmt_handle* statement),
                        (status, database, statement))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_prepare,
                        (ISC_STATUS * status, isc_tr_handle* transaction, isc_stmt_handle* statement,
                         unsigned short length, const ISC_SCHAR* text, unsigned short dialect, XSQLDA* area),
                        (status, transaction, statement, length, text, dialect, area))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_describe,
                        (ISC_STATUS * status, isc_stmt_handle* statement, unsigned short version,
                         XSQLDA* area),
                        (status, statement, version, area))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_describe_bind,
                        (ISC_STATUS * status, isc_stmt_handle* statement, unsigned short version,
                         XSQLDA* area),
                        (status, statement, version, area))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_execute,
                        (ISC_STATUS * status, isc_tr_handle* transaction, isc_stmt_handle* statement,
                         unsigned short version, const XSQLDA* area),
                        (status, transaction, statement, version, area))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_execute_immediate,
                        (ISC_STATUS * status, isc_db_handle* database, isc_tr_handle* transaction,
                         unsigned short length, const ISC_SCHAR* text, unsigned short dialect,
                         const XSQLDA* area),
                        (status, database, transaction, length, text, dialect, area))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_fetch,
                        (ISC_STATUS * status, isc_stmt_handle* statement, unsigned short version,
                         const XSQLDA* area),
                        (status, statement, version, area))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_free_statement,
                        (ISC_STATUS * status, isc_stmt_handle* statement, unsigned short option),
                        (status, statement, option))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_set_cursor_name,
                        (ISC_STATUS * status, isc_stmt_handle* statement, const ISC_SCHAR* name,
                         unsigned short type),
                        (status, statement, name, type))
CLIENT_LIBRARY_FUNCTION(ISC_STATUS, isc_dsql_sql_info,
                        (ISC_STATUS * status, isc_stmt_handle* statement, short itemLength,
                         const ISC_SCHAR* items, short bufferLength, ISC_SCHAR* buffer),
                        (status, statement, itemLength, items, bufferLength, buffer))
CLIENT_LIBRARY_FUNCTION(ISC_LONG, isc_vax_integer, (const ISC_SCHAR* buffer, short length), (buffer, length))
CLIENT_LIBRARY_FUNCTION(void, isc_decode_sql_date, (const ISC_DATE* date, void* time), (date, time))
CLIENT_LIBRARY_FUNCTION(void, isc_decode_sql_time, (const ISC_TIME* clock, void* time), (clock, time))
CLIENT_LIBRARY_FUNCTION(void, isc_decode_timestamp, (const ISC_TIMESTAMP* stamp, void* time), (stamp, time))
