#include "Kernel/MySql/MySqlHandles.h"

#include "Kernel/ConnectBreak.h"
#include "Kernel/ConnectTimeout.h"

#include <errmsg.h>
#include <poll.h>
#include <sys/socket.h>

MySqlPtr NewMySqlHandle() {
    MySqlPtr handle(mysql_init(nullptr));
    if (handle) {
        const unsigned int localInfile = 0;
        mysql_options(handle.get(), MYSQL_OPT_LOCAL_INFILE, &localInfile);
        mysql_options(handle.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
    }
    return handle;
}

namespace {

void requireVerifiedTls(MYSQL* handle, const QByteArray& caFile) {
    const my_bool on = 1;
    mysql_options(handle, MYSQL_OPT_SSL_ENFORCE, &on);
    mysql_options(handle, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &on);
    if (!caFile.isEmpty())
        mysql_options(handle, MYSQL_OPT_SSL_CA, caFile.constData());
}

short pollEvents(int status) {
    return short(((status & MYSQL_WAIT_READ) != 0 ? POLLIN : 0) |
                 ((status & MYSQL_WAIT_WRITE) != 0 ? POLLOUT : 0) |
                 ((status & MYSQL_WAIT_EXCEPT) != 0 ? POLLPRI : 0));
}

// What the socket had, as the library's continuation takes it; a closed or failed socket lets
// the library read and write, so that it learns the error itself.
int libraryEvents(short happened) {
    const bool failed = (happened & (POLLERR | POLLHUP | POLLNVAL)) != 0;
    return ((happened & POLLIN) != 0 || failed ? MYSQL_WAIT_READ : 0) |
           ((happened & POLLOUT) != 0 || failed ? MYSQL_WAIT_WRITE : 0) |
           ((happened & POLLPRI) != 0 ? MYSQL_WAIT_EXCEPT : 0);
}

// The library's own timeout of the step it waits in, or none (-1).
int timeoutMs(MYSQL* mysql, int status) {
    return (status & MYSQL_WAIT_TIMEOUT) != 0 ? int(mysql_get_timeout_value_ms(mysql)) : -1;
}

// Closes a connection whose connect was broken half way, with the library's non-blocking close
// (its quit still reaches a server that has answered); a socket that takes longer than the
// connect timeout is shut, so that the close ends. A fresh handle takes the closed one's place.
void closeHalfWay(MySqlPtr& handle) {
    MYSQL* mysql = handle.release();
    const int patienceMs = ConnectTimeout::seconds() * 1000;
    int status = mysql_close_start(mysql);
    while (status != 0) {
        pollfd watched{int(mysql_get_socket(mysql)), pollEvents(status), 0};
        const int waitMs = (status & MYSQL_WAIT_TIMEOUT) != 0 ? timeoutMs(mysql, status) : patienceMs;
        int ready = ::poll(&watched, 1, waitMs);
        if (ready == 0 && (status & MYSQL_WAIT_TIMEOUT) == 0) {
            ::shutdown(watched.fd, SHUT_RDWR);
            ready = ::poll(&watched, 1, waitMs);
        }
        status = mysql_close_cont(mysql, ready > 0 ? libraryEvents(watched.revents) : MYSQL_WAIT_TIMEOUT);
    }
    handle = NewMySqlHandle();
}

} // namespace

MySqlConnectEnd ConnectMySql(MySqlPtr& handle, const QByteArray& host, const QByteArray& user,
                             const QByteArray& password, unsigned int port, unsigned int readTimeout,
                             const MySqlTls& tls, ConnectBreak* breaks) {
    MYSQL* mysql = handle.get();
    // Read at each connect, so a changed setting holds for the next login.
    const unsigned int timeout = unsigned(ConnectTimeout::seconds());
    mysql_options(mysql, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    if (readTimeout > 0)
        mysql_options(mysql, MYSQL_OPT_READ_TIMEOUT, &readTimeout);
    if (tls.verified)
        requireVerifiedTls(mysql, tls.caFile);
    mysql_options(mysql, MYSQL_OPT_NONBLOCK, nullptr);
    ConnectBreak own;
    ConnectBreak& waits = breaks != nullptr ? *breaks : own;
    const ConnectBreak::Running running(waits);
    MYSQL* connected = nullptr;
    int status = mysql_real_connect_start(&connected, mysql, host.constData(), user.constData(),
                                          password.constData(), nullptr, port, nullptr, 0);
    while (status != 0) {
        short happened = 0;
        const ConnectBreak::Waited waited =
            waits.Wait(int(mysql_get_socket(mysql)), pollEvents(status), timeoutMs(mysql, status), happened);
        if (waited == ConnectBreak::Waited::Broken || waited == ConnectBreak::Waited::Failed) {
            closeHalfWay(handle);
            return waited == ConnectBreak::Waited::Broken ? MySqlConnectEnd::Broken
                                                          : MySqlConnectEnd::WaitFailed;
        }
        status = mysql_real_connect_cont(&connected, mysql,
                                         waited == ConnectBreak::Waited::TimedOut ? MYSQL_WAIT_TIMEOUT
                                                                                  : libraryEvents(happened));
    }
    return connected != nullptr ? MySqlConnectEnd::Connected : MySqlConnectEnd::Failed;
}

bool ServerOffersNoTls(MYSQL* handle) {
    // The server's greeting is kept when the client refuses to go on without TLS.
    unsigned long capabilities = 0;
    return mysql_errno(handle) == CR_SSL_CONNECTION_ERROR &&
           mariadb_get_infov(handle, MARIADB_CONNECTION_SERVER_CAPABILITIES, &capabilities) == 0 &&
           capabilities != 0 && (capabilities & CLIENT_SSL) == 0;
}
