#include "Kernel/MySql/MySqlHandles.h"

#include "Kernel/ConnectTimeout.h"

MySqlPtr NewMySqlHandle() {
    MySqlPtr handle(mysql_init(nullptr));
    if (handle) {
        const unsigned int localInfile = 0;
        mysql_options(handle.get(), MYSQL_OPT_LOCAL_INFILE, &localInfile);
        mysql_options(handle.get(), MYSQL_SET_CHARSET_NAME, "utf8mb4");
    }
    return handle;
}

bool ConnectMySql(MYSQL* handle, const QByteArray& host, const QByteArray& user, const QByteArray& password,
                  unsigned int port, unsigned int readTimeout) {
    // Read at each connect, so a changed setting holds for the next login.
    const unsigned int timeout = unsigned(ConnectTimeout::seconds());
    mysql_options(handle, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
    if (readTimeout > 0)
        mysql_options(handle, MYSQL_OPT_READ_TIMEOUT, &readTimeout);
    return mysql_real_connect(handle, host.constData(), user.constData(), password.constData(), nullptr, port,
                              nullptr, 0) != nullptr;
}
