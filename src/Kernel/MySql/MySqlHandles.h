#pragma once

#include <QByteArray>
#include <memory>
#include <mysql.h>

class ConnectBreak;

// Owners of the client library's handles.
struct MySqlDeleter {
    void operator()(MYSQL* handle) const { mysql_close(handle); }
};
struct MySqlResultDeleter {
    void operator()(MYSQL_RES* result) const { mysql_free_result(result); }
};

using MySqlPtr = std::unique_ptr<MYSQL, MySqlDeleter>;
using MySqlResultPtr = std::unique_ptr<MYSQL_RES, MySqlResultDeleter>;

// A fresh client handle with the options every connection of the program uses: no LOAD DATA
// LOCAL (a server could otherwise read the user's files) and utf8mb4 text.
MySqlPtr NewMySqlHandle();

// How a session reaches its server. By default as the client library does; with `verified` only
// over TLS whose server certificate is checked, host name included, against the CA file or, without
// one, the system's certificate store: a server that offers no TLS is then refused.
struct MySqlTls {
    bool verified = false;
    QByteArray caFile;
};

// How a connect ended. Broken and WaitFailed leave a fresh handle in place of the one whose
// connect was closed half way.
enum class MySqlConnectEnd { Connected, Failed, Broken, WaitFailed };

// Connects the handle with the library's non-blocking calls, waiting on its socket and on the
// break together, so that another thread can end the connect at once (breaks may be null): the
// half-made connection is closed then, and the server sees the client go. A read timeout
// (seconds, 0 for none) ends a statement whose server stops answering with the client's error.
MySqlConnectEnd ConnectMySql(MySqlPtr& handle, const QByteArray& host, const QByteArray& user,
                             const QByteArray& password, unsigned int port, unsigned int readTimeout = 0,
                             const MySqlTls& tls = {}, ConnectBreak* breaks = nullptr);

// After a failed connect that asked for TLS: whether the server answered without offering TLS.
bool ServerOffersNoTls(MYSQL* handle);
