// The functions of libpq the program calls, forwarded to the library opened on the first of them.
#include "Kernel/ClientLibrary.h"

#include <libpq-fe.h>

CLIENT_LIBRARY(KORVANE_LIBPQ_FILE, "PostgreSQL")

CLIENT_LIBRARY_FUNCTION(PGconn*, PQconnectStartParams,
                        (const char* const* keywords, const char* const* values, int expand),
                        (keywords, values, expand))
CLIENT_LIBRARY_FUNCTION(PostgresPollingStatusType, PQconnectPoll, (PGconn * conn), (conn))
CLIENT_LIBRARY_FUNCTION(ConnStatusType, PQstatus, (const PGconn* conn), (conn))
CLIENT_LIBRARY_FUNCTION(PGTransactionStatusType, PQtransactionStatus, (const PGconn* conn), (conn))
CLIENT_LIBRARY_FUNCTION(char*, PQerrorMessage, (const PGconn* conn), (conn))
CLIENT_LIBRARY_FUNCTION(int, PQsocket, (const PGconn* conn), (conn))
CLIENT_LIBRARY_FUNCTION(void, PQfinish, (PGconn * conn), (conn))
CLIENT_LIBRARY_FUNCTION(PQnoticeReceiver, PQsetNoticeReceiver,
                        (PGconn * conn, PQnoticeReceiver proc, void* arg), (conn, proc, arg))
CLIENT_LIBRARY_FUNCTION(PGcancel*, PQgetCancel, (PGconn * conn), (conn))
CLIENT_LIBRARY_FUNCTION(void, PQfreeCancel, (PGcancel * cancel), (cancel))
CLIENT_LIBRARY_FUNCTION(int, PQcancel, (PGcancel * cancel, char* errbuf, int errbufsize),
                        (cancel, errbuf, errbufsize))
CLIENT_LIBRARY_FUNCTION(size_t, PQescapeStringConn,
                        (PGconn * conn, char* to, const char* from, size_t length, int* error),
                        (conn, to, from, length, error))
CLIENT_LIBRARY_FUNCTION(PGresult*, PQexec, (PGconn * conn, const char* query), (conn, query))
CLIENT_LIBRARY_FUNCTION(int, PQsendQuery, (PGconn * conn, const char* query), (conn, query))
CLIENT_LIBRARY_FUNCTION(PGresult*, PQgetResult, (PGconn * conn), (conn))
CLIENT_LIBRARY_FUNCTION(PGresult*, PQprepare,
                        (PGconn * conn, const char* stmtName, const char* query, int nParams,
                         const Oid* paramTypes),
                        (conn, stmtName, query, nParams, paramTypes))
CLIENT_LIBRARY_FUNCTION(PGresult*, PQdescribePortal, (PGconn * conn, const char* portal), (conn, portal))
CLIENT_LIBRARY_FUNCTION(void, PQclear, (PGresult * res), (res))
CLIENT_LIBRARY_FUNCTION(ExecStatusType, PQresultStatus, (const PGresult* res), (res))
CLIENT_LIBRARY_FUNCTION(char*, PQresultErrorMessage, (const PGresult* res), (res))
CLIENT_LIBRARY_FUNCTION(char*, PQresultErrorField, (const PGresult* res, int fieldcode), (res, fieldcode))
CLIENT_LIBRARY_FUNCTION(char*, PQcmdStatus, (PGresult * res), (res))
CLIENT_LIBRARY_FUNCTION(char*, PQcmdTuples, (PGresult * res), (res))
CLIENT_LIBRARY_FUNCTION(int, PQntuples, (const PGresult* res), (res))
CLIENT_LIBRARY_FUNCTION(int, PQnfields, (const PGresult* res), (res))
CLIENT_LIBRARY_FUNCTION(char*, PQfname, (const PGresult* res, int field), (res, field))
CLIENT_LIBRARY_FUNCTION(Oid, PQftype, (const PGresult* res, int field), (res, field))
CLIENT_LIBRARY_FUNCTION(char*, PQgetvalue, (const PGresult* res, int row, int field), (res, row, field))
CLIENT_LIBRARY_FUNCTION(int, PQgetlength, (const PGresult* res, int row, int field), (res, row, field))
CLIENT_LIBRARY_FUNCTION(int, PQgetisnull, (const PGresult* res, int row, int field), (res, row, field))
