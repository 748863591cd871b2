#include "Kernel/MySql/MySqlHandles.h"

#include "Kernel/ConnectTimeout.h"

#include <errmsg.h>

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

} // namespace

bool ConnectMySql(MYSQL* handle, const QByteArray& host, const QByteArray& user, const QByteArray& password,
                  unsigned int port, unsigned int readTimeout, const MySqlTls& tls) {
    // Read at each connect, so a changed setting holds for the next login.
    const unsigned int timeout = unsigned(ConnectTimeout::seconds());
    mysql_options(handle, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    if (readTimeout > 0)
        mysql_options(handle, MYSQL_OPT_READ_TIMEOUT, &readTimeout);
    if (tls.verified)
        requireVerifiedTls(handle, tls.caFile);
    return mysql_real_connect(handle, host.constData(), user.constData(), password.constData(), nullptr, port,
                              nullptr, 0) != nullptr;
}

bool ServerOffersNoTls(MYSQL* handle) {
    // The server's greeting is kept when the client refuses to go on without TLS.
    unsigned long capabilities = 0;
    return mysql_errno(handle) == CR_SSL_CONNECTION_ERROR &&
           mariadb_get_infov(handle, MARIADB_CONNECTION_SERVER_CAPABILITIES, &capabilities) == 0 &&
           capabilities != 0 && (capabilities & CLIENT_SSL) == 0;
}
