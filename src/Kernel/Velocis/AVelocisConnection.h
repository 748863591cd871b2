#pragma once

#include "Kernel/AConnection.h"
#include "Kernel/BusyState.h"
#include "Kernel/Velocis/OdbcHandle.h"

#include <QString>
#include <QStringList>
#include <memory>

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
};
