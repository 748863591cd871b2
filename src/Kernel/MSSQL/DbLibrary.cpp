#include "Kernel/MSSQL/DbLibrary.h"

#include "Kernel/MSSQL/AMSSQLError.h"

#include <mutex>
#include <sybdb.h>
#include <sybfront.h>

namespace DbLibrary {

namespace {

// The highest severity of a server message that only informs.
constexpr int InformationalSeverity = 10;

QString text(const char* value) {
    return value ? QString::fromUtf8(value) : QString();
}

int errorCallback(DBPROCESS* process, int severity, int dbError, int osError, char* dbMessage,
                  char* osMessage) {
    return err_handler(process, severity, dbError, osError, dbMessage, osMessage);
}

int messageCallback(DBPROCESS* process, DBINT number, int state, int severity, char* message, char* server,
                    char* procedure, int line) {
    return msg_handler(process, number, state, severity, message, server, procedure, line);
}

} // namespace

QString initialise() {
    static std::once_flag started;
    static bool usable = false;
    installHandlers();
    std::call_once(started, [] { usable = dbinit() == SUCCEED; });
    installHandlers();
    return usable ? text(dbversion()) : QString();
}

void installHandlers() {
    dberrhandle(errorCallback);
    dbmsghandle(messageCallback);
}

int err_handler(DBPROCESS*, int severity, int dbError, int osError, char* dbMessage, char* osMessage) {
    AMSSQLError& record = AMSSQLError::instance();
    record.SetIsErrHandlerError(true);
    if (osError != DBNOERR) {
        record.SetHasOsError(true);
        record.SetDbErrorNumber(dbError);
        record.SetSeverity(severity);
        record.SetErrorNumber(dbError);
        QString message = text(dbMessage);
        if (!message.isEmpty())
            message += QLatin1Char('\n');
        record.SetOsMessageText(message + text(osMessage));
    }
    if (dbError != DBNOERR) {
        record.SetHasDbError(true);
        record.SetDbMessageText(text(dbMessage));
        record.SetErrorNumber(osError);
        record.SetSeverity(severity);
        record.SetDbErrorNumber(dbError);
    }
    return INT_CANCEL;
}

int msg_handler(DBPROCESS*, long, int, int severity, char* message, char* server, char* procedure, int line) {
    if (severity <= InformationalSeverity)
        return 0;
    AMSSQLError& record = AMSSQLError::instance();
    record.SetIsMsgHandlerError(true);
    if (message)
        record.SetMessageText(text(message));
    if (server && *server) {
        record.SetHasServer(true);
        record.SetServerName(text(server));
    }
    if (procedure && *procedure) {
        record.SetHasProcName(true);
        record.SetProcName(text(procedure));
        record.SetProcLinenNumber(line);
    }
    return 0;
}

void ProcessCloser::operator()(DBPROCESS* process) const {
    dbclose(process);
}

void LoginFreer::operator()(LOGINREC* login) const {
    dbloginfree(login);
}

} // namespace DbLibrary
