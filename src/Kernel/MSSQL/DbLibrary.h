#pragma once

#include <QString>
#include <memory>

// The client library's process and login types, as its header declares them.
typedef struct tds_dblib_dbprocess DBPROCESS;
typedef struct tds_dblib_loginrec LOGINREC;

// The DB-Library client: its start, its two handlers and owners of its process and login record.
namespace DbLibrary {

// Starts the library once per run and installs the handlers (again: starting resets them).
// The library's version text, or an empty text when it cannot be used.
QString initialise();
// Installs the error and message handlers; every cursor does so before its batch.
void installHandlers();

// The library's error callback: records the error and always cancels the failing operation;
// returning "exit" would end the whole program.
int err_handler(DBPROCESS* process, int severity, int dbError, int osError, char* dbMessage, char* osMessage);
// The server message callback: records errors; informational messages (severity 10 and
// below) are no errors and are not recorded.
int msg_handler(DBPROCESS* process, long number, int state, int severity, char* text, char* server,
                char* procedure, int line);

// While it lives, what the handlers record on this thread goes to the record without a process:
// the messages of a login come with a process that a refused login does not keep.
class LoginScope {
public:
    LoginScope();
    ~LoginScope();
    LoginScope(const LoginScope&) = delete;
    LoginScope& operator=(const LoginScope&) = delete;
};

// Breaking a batch that another thread waits for. While a call waits for the server the library
// asks the process's interrupt check about once a second; after a requested break that check ends
// the wait as a time-out, which the error handler answers by having the waiting thread send the
// attention. The waiting call then reads the server's reply to it, so the process stays usable.
void watchInterrupts(DBPROCESS* process);
// Any thread: the batch that runs on the process is to be broken.
void requestAttention(DBPROCESS* process);
// True when a break of the process's batch was asked for: the batch then ends by the break.
bool attentionRequested(DBPROCESS* process);
// The process's break request is done with (a new batch, or the process closes).
void forgetAttention(DBPROCESS* process);

struct ProcessCloser {
    void operator()(DBPROCESS* process) const;
};
struct LoginFreer {
    void operator()(LOGINREC* login) const;
};
using ProcessPtr = std::unique_ptr<DBPROCESS, ProcessCloser>;
using LoginPtr = std::unique_ptr<LOGINREC, LoginFreer>;

} // namespace DbLibrary
