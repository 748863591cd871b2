#include "Kernel/MSSQL/DbLibrary.h"

#include "Kernel/MSSQL/AMSSQLError.h"

#include <mutex>
#include <optional>
#include <sybdb.h>
#include <sybfront.h>
#include <unordered_map>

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

thread_local bool loggingIn = false;

AMSSQLError& recordFor(const DBPROCESS* process) {
    return AMSSQLError::of(loggingIn ? nullptr : process);
}

// The break state of each process with a requested break.
enum class Attention { Requested, Sent };

struct Attentions {
    std::mutex lock;
    std::unordered_map<DBPROCESS*, Attention> states;
};

Attentions& attentions() {
    static Attentions all;
    return all;
}

int interruptRequested(void* process) {
    Attentions& all = attentions();
    std::lock_guard guard(all.lock);
    const auto found = all.states.find(static_cast<DBPROCESS*>(process));
    return found != all.states.end() && found->second == Attention::Requested ? TRUE : FALSE;
}

// The wait ends as a time-out; the error handler decides to send the attention.
int endWait(void*) {
    return INT_CANCEL;
}

// For the time-out of a process whose break was requested: the attention is sent once, then the
// call waits for the server's reply. Nothing for any other error.
std::optional<int> attentionAnswer(DBPROCESS* process, int dbError) {
    if (dbError != SYBETIME || !process)
        return std::nullopt;
    Attentions& all = attentions();
    std::lock_guard guard(all.lock);
    const auto found = all.states.find(process);
    if (found == all.states.end())
        return std::nullopt;
    if (found->second == Attention::Sent)
        return INT_CONTINUE;
    found->second = Attention::Sent;
    return INT_TIMEOUT;
}

} // namespace

LoginScope::LoginScope() {
    loggingIn = true;
}

LoginScope::~LoginScope() {
    loggingIn = false;
}

void watchInterrupts(DBPROCESS* process) {
    if (process)
        dbsetinterrupt(process, interruptRequested, endWait);
}

void requestAttention(DBPROCESS* process) {
    if (!process)
        return;
    Attentions& all = attentions();
    std::lock_guard guard(all.lock);
    all.states.emplace(process, Attention::Requested);
}

bool attentionRequested(DBPROCESS* process) {
    Attentions& all = attentions();
    std::lock_guard guard(all.lock);
    return all.states.count(process) != 0;
}

void forgetAttention(DBPROCESS* process) {
    Attentions& all = attentions();
    std::lock_guard guard(all.lock);
    all.states.erase(process);
}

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

int err_handler(DBPROCESS* process, int severity, int dbError, int osError, char* dbMessage,
                char* osMessage) {
    if (const std::optional<int> answer = attentionAnswer(process, dbError))
        return *answer;
    AMSSQLError& record = recordFor(process);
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

int msg_handler(DBPROCESS* process, long, int, int severity, char* message, char* server, char* procedure,
                int line) {
    if (severity <= InformationalSeverity)
        return 0;
    AMSSQLError& record = recordFor(process);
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
    forgetAttention(process);
    dbclose(process);
    AMSSQLError::forget(process);
}

void LoginFreer::operator()(LOGINREC* login) const {
    dbloginfree(login);
}

} // namespace DbLibrary
