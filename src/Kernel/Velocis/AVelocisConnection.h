#pragma once

#include "Kernel/AConnection.h"
#include "Kernel/BusyState.h"
#include "Kernel/Velocis/OdbcHandle.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>

// A session with a Velocis server through the ODBC driver manager; the server text names the
// data source.
class AVelocisConnection : public AConnection {
public:
    AVelocisConnection();
    ~AVelocisConnection() override;

    // 0 success, 1 failure or already connected. An empty server stays empty.
    int connect(QString* user, QString* password, QString* server);
    // 0 after logging out, 1 when not connected.
    int disconnect() override;
    // The driver's own word on the connection, where it keeps one.
    bool IsSessionLost() override;

    using AConnection::display_error;
    // The driver's error of the statement (or of the session when none is given) in an error
    // box; a warning shows nothing.
    void display_error(void* statement);
    // The text of that box; empty for a warning or no error. Read on any thread, shown on the
    // window's.
    QString ErrorBoxText(void* statement);

    std::unique_ptr<AVelocisConnection> clone();
    static QStringList* GetDataTypes();

    QString* GetUser() { return &m_user; }
    QString* GetPassword() { return &m_password; }
    QString* GetDatabase() { return &m_server; }
    SQLHDBC GetConnectionHandle() const { return m_connection.get(); }
    long GetSessionId() const { return m_sessionId; }
    bool IsConnected() const { return m_connected; }
    // Held by the work bar's tree while it reads the catalog on a worker thread.
    BusyState& busyState() { return m_busy; }
    // Breaks the statement that runs on the session (the driver's cancel of its handle), from
    // any thread; the statement then fails with the driver's text. The SQLite driver of the test
    // data source stops a running statement so, not one that waits for another session's lock.
    void BreakStatement() override;

    // The statement handle runs on the session while the guard lives: a break reaches it.
    class RunningStatement {
    public:
        RunningStatement(AVelocisConnection& connection, SQLHSTMT statement);
        ~RunningStatement();
        RunningStatement(const RunningStatement&) = delete;
        RunningStatement& operator=(const RunningStatement&) = delete;

    private:
        AVelocisConnection& m_connection;
    };

private:
    void readSessionId();

    bool m_connected = false;
    OdbcHandle m_environment{nullptr, OdbcHandleDeleter{SQL_HANDLE_ENV}};
    OdbcHandle m_connection{nullptr, OdbcHandleDeleter{SQL_HANDLE_DBC}};
    long m_sessionId = 0;
    QString m_user;
    QString m_password;
    QString m_server;
    BusyState m_busy;
    // The running statement, under its lock: the handle is not freed while a break holds it.
    std::mutex m_runningLock;
    SQLHSTMT m_running = SQL_NULL_HSTMT;
};
