#pragma once

#include "Kernel/AConnection.h"
#include "Kernel/BusyState.h"
#include "Kernel/PostgreSQL/PgConnectRun.h"
#include "Kernel/PostgreSQL/PgHandles.h"
#include "Kernel/PostgreSQL/PgTransactionState.h"
#include "Kernel/TransactionCommand.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

// A PostgreSQL session over libpq, opened with user, password, host, port and database. Every
// value is passed as a separate parameter: a database text is never read as a connection string.
class APostgreSQLConnection : public AConnection {
public:
    // libpq's connection states the program tests.
    static constexpr int StatusOk = CONNECTION_OK;
    static constexpr int StatusBad = CONNECTION_BAD;

    APostgreSQLConnection();
    ~APostgreSQLConnection() override;

    // 0 when connected, 1 when not. The values are stored only after a successful login.
    int connect(QString* user, QString* password, QString* host, QString* port, QString* database);
    // Closes the session; returns 1.
    int disconnect() override;
    void display_error() override;
    int CheckRunning() override;
    bool IsSessionLost() override { return status() == StatusBad; }
    bool ClosedByServer() override;

    QString GetError() const;
    int Commit();
    int Rollback();
    // Commit or rollback as the session stands: sent when the session is idle (the server then
    // answers with its notice that nothing was open) or inside a transaction the user began;
    // nothing is sent while the only transaction is the cursors' own, which holds no work of the
    // user's and the server cursor of a shown result.
    TransactionResult EndTransaction(bool commit);
    // A second session with the same five values; shows this connection's error when that fails.
    std::unique_ptr<APostgreSQLConnection> clone();
    static QStringList* GetDataTypes();

    // Breaks the statement that runs on this session, or ends the connect under way at once
    // (connect fails then), from any thread. True when the request reached the server or the
    // connect was ended.
    bool cancel();
    bool BreakConnect() override;

    // The cursor-name counter of the whole program: 1 for the first cursor of a run, then 2, ...
    static int GetUnique();

    QString* GetUser() { return &m_user; }
    QString* GetPassword() { return &m_password; }
    QString* GetHost() { return &m_host; }
    QString* GetPort() { return &m_port; }
    QString* GetDatabase() { return &m_database; }
    PGconn* GetPGConnection() const { return m_connection.get(); }
    int GetBusy() const { return m_busy.get(); }
    void SetBusy(int state) { m_busy.set(state); }
    BusyState& busyState() { return m_busy; }
    // The session's transaction as the cursors see it.
    PgTransactionState& transactions() { return m_transactions; }
    // libpq's status of the session; StatusBad when there is none.
    int status() const;

private:
    void setCancelHandle(PgCancelPtr handle);
    // The server's notices go to the trace log, or to the collector while one is set.
    static void onNotice(void* connection, const PGresult* notice);

    QStringList* m_notices = nullptr;

    QString m_user;
    QString m_password;
    QString m_host;
    QString m_port;
    QString m_database;
    BusyState m_busy;
    PgConnPtr m_connection;
    PgTransactionState m_transactions;
    std::mutex m_cancelLock;
    PgCancelPtr m_cancel;
    // Ends the connect under way: cancel for this connect, BreakConnect for good.
    ConnectBreak m_connectBreak;
    // Why the last connect ended without a connection of libpq's to tell it (ended or timed out).
    QString m_connectError;
};
