// The functions of FreeTDS's DB-Library the program calls, forwarded to the library opened on the
// first of them.
#include "Kernel/ClientLibrary.h"

#include <sybdb.h>

CLIENT_LIBRARY(KORVANE_LIBSYBDB_FILE, "MS SQL Server")

CLIENT_LIBRARY_FUNCTION(RETCODE, dbinit, (void), ())
CLIENT_LIBRARY_FUNCTION(const char*, dbversion, (void), ())
CLIENT_LIBRARY_FUNCTION(EHANDLEFUNC, dberrhandle, (EHANDLEFUNC handler), (handler))
CLIENT_LIBRARY_FUNCTION(MHANDLEFUNC, dbmsghandle, (MHANDLEFUNC handler), (handler))
CLIENT_LIBRARY_FUNCTION(RETCODE, dbsetlogintime, (int seconds), (seconds))
CLIENT_LIBRARY_FUNCTION(LOGINREC*, dblogin, (void), ())
CLIENT_LIBRARY_FUNCTION(void, dbloginfree, (LOGINREC * login), (login))
CLIENT_LIBRARY_FUNCTION(RETCODE, dbsetlname, (LOGINREC * login, const char* value, int which),
                        (login, value, which))
CLIENT_LIBRARY_FUNCTION(DBPROCESS*, tdsdbopen, (LOGINREC * login, const char* server, int msdblib),
                        (login, server, msdblib))
CLIENT_LIBRARY_FUNCTION(void, dbclose, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(DBBOOL, dbdead, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(int, dbiordesc, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(void, dbsetinterrupt,
                        (DBPROCESS * dbproc, DB_DBCHKINTR_FUNC chkintr, DB_DBHNDLINTR_FUNC hndlintr),
                        (dbproc, chkintr, hndlintr))
CLIENT_LIBRARY_FUNCTION(RETCODE, dbcmd, (DBPROCESS * dbproc, const char cmdstring[]), (dbproc, cmdstring))
CLIENT_LIBRARY_FUNCTION(void, dbfreebuf, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(RETCODE, dbsqlexec, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(RETCODE, dbresults, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(RETCODE, dbcancel, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(STATUS, dbnextrow, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(DBINT, dbcount, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(int, dbnumcols, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(char*, dbcolname, (DBPROCESS * dbproc, int column), (dbproc, column))
CLIENT_LIBRARY_FUNCTION(int, dbcoltype, (DBPROCESS * dbproc, int column), (dbproc, column))
CLIENT_LIBRARY_FUNCTION(BYTE*, dbdata, (DBPROCESS * dbproc, int column), (dbproc, column))
CLIENT_LIBRARY_FUNCTION(DBINT, dbdatlen, (DBPROCESS * dbproc, int column), (dbproc, column))
CLIENT_LIBRARY_FUNCTION(DBINT, dbconvert,
                        (DBPROCESS * dbproc, int srctype, const BYTE* src, DBINT srclen, int desttype,
                         BYTE* dest, DBINT destlen),
                        (dbproc, srctype, src, srclen, desttype, dest, destlen))
CLIENT_LIBRARY_FUNCTION(int, dbnumcompute, (DBPROCESS * dbproc), (dbproc))
CLIENT_LIBRARY_FUNCTION(int, dbnumalts, (DBPROCESS * dbproc, int computeid), (dbproc, computeid))
CLIENT_LIBRARY_FUNCTION(int, dbaltcolid, (DBPROCESS * dbproc, int computeid, int column),
                        (dbproc, computeid, column))
CLIENT_LIBRARY_FUNCTION(int, dbaltop, (DBPROCESS * dbproc, int computeid, int column),
                        (dbproc, computeid, column))
CLIENT_LIBRARY_FUNCTION(int, dbalttype, (DBPROCESS * dbproc, int computeid, int column),
                        (dbproc, computeid, column))
CLIENT_LIBRARY_FUNCTION(BYTE*, dbadata, (DBPROCESS * dbproc, int computeid, int column),
                        (dbproc, computeid, column))
CLIENT_LIBRARY_FUNCTION(DBINT, dbadlen, (DBPROCESS * dbproc, int computeid, int column),
                        (dbproc, computeid, column))
