#pragma once

#include "Kernel/AConnection.h"
#include "Kernel/ConnectBreak.h"
#include "Kernel/MySql/BreaksInFlight.h"
#include "Kernel/MySql/MySqlHandles.h"
#include "Kernel/TransactionCommand.h"

#include <QString>
#include <atomic>
#include <memory>
#include <optional>

// A MySQL or MariaDB session over the client library, connected without a default database.
class AMySqlConnection : public AConnection {
public:
    AMySqlConnection();
    ~AMySqlConnection() override;

    // false on success, true on failure. Host, user, password and port are kept either way.
    bool connect(QString* host, QString* user, QString* password, QString* port);
    // 0 when closed or not connected.
    int disconnect() override;
    void display_error() override;
    // The last call found the server gone or the session killed.
    bool IsSessionLost() override;
    bool ClosedByServer() override;

    QString GetError() const;
    // CREATE or DROP DATABASE of the name as a quoted identifier; true when it ran without error,
    // else the server's text in the error, when one is asked for.
    bool CreateDatabase(const QString& name, QString* error = nullptr);
    bool DropDatabase(const QString& name, QString* error = nullptr);
    // Makes the database the session's default; true when the server took it. A session opened
    // with the same credentials takes it over (GetDatabase).
    bool SelectDatabase(const QString& name);
    // The database last selected since the session was opened; empty for none.
    QString* GetDatabase() { return &m_database; }
    bool Commit();
    bool Rollback();
    // Whether the server holds a transaction of this session: after START TRANSACTION, BEGIN or
    // with autocommit off, as the server reports it with each answer.
    bool InTransaction() const;
    // COMMIT or ROLLBACK of the open transaction; nothing is sent when none is open.
    TransactionResult EndTransaction(bool commit);

    // Stops the statement that runs on this session (KILL QUERY over a second session), from any
    // thread. True when the server took the request.
    bool CancelQuery();
    // The same for a window's statement sent through the connection's worker, without waiting
    // for the server; a connect under way ends at once.
    void BreakStatement() override;
    bool BreakConnect() override;
    // Returns once the kills BreakStatement sent have reached the server, so that none of them
    // stops the statement sent next; every statement of the session goes through here.
    void AwaitBreaks() { m_breaks->AwaitNone(); }

    MYSQL* GetMySqlConnection() const { return m_handle.get(); }
    // The rows the last statement inserted, changed or deleted, as the server counted them;
    // nothing when it gave no count (a query, no session).
    std::optional<long long> AffectedRows() const;
    QString* GetHost() { return &m_host; }
    QString* GetUser() { return &m_user; }
    QString* GetPassword() { return &m_password; }
    QString* GetPort() { return &m_port; }
    int GetStatus() const { return m_connected ? 1 : 0; }
    // How long each statement of the next session may wait for the server (seconds; 0, the
    // default, waits as long as the server takes).
    void SetReadTimeout(unsigned int seconds) { m_readTimeout = seconds; }
    // How the next session reaches its server (and the session that stops its statements).
    void SetTls(const MySqlTls& tls) { m_tls = tls; }
    // The last connect asked for TLS and the server offered none.
    bool RefusedForNoTls() const { return m_handle && ServerOffersNoTls(m_handle.get()); }

private:
    bool runDatabaseStatement(const char* verb, const QString& name, QString* error = nullptr);

    MySqlPtr m_handle;
    bool m_connected = false;
    QString m_host;
    QString m_user;
    QString m_password;
    QString m_port;
    QString m_database;
    std::atomic<unsigned long> m_threadId{0};
    unsigned int m_readTimeout = 0;
    MySqlTls m_tls;
    std::shared_ptr<BreaksInFlight> m_breaks = std::make_shared<BreaksInFlight>();
    ConnectBreak m_connectBreak;
    // Why the last connect ended without the library's handle to tell it (broken half way).
    QString m_connectError;
};
