#pragma once

#include "Kernel/AConnection.h"
#include "Kernel/BusyState.h"
#include "Kernel/MSSQL/DbLibrary.h"
#include "Kernel/TransactionCommand.h"

#include <QString>
#include <memory>

class AMSSQLError;

// An MS SQL Server session: one DB-Library process, logged in with a SQL Server login or with
// integrated security. Errors and server messages come through the library's handlers into the
// process's error record of the thread (AMSSQLError), from which the connection and its cursors
// compose their texts.
class AMSSQLConnection : public AConnection {
public:
    AMSSQLConnection();
    ~AMSSQLConnection() override;

    // 0 when connected (at once when already connected), 1 when not. A refused login shows
    // string 1485 once.
    int connect(QString* server, QString* user, QString* password, int secure, int showErrors);
    // 1 when a process was open and is now closed, 0 when not connected.
    int disconnect() override;
    // Shows the text when it is not empty; an empty text reports what the record holds (in a
    // box only when show-errors is on) and cleans the record.
    void display_error(const char* text);
    using AConnection::display_error;

    // 1 after telling the user that a statement of another window runs on the connection.
    int CheckRunning() override;
    // The library marks a process whose server went away as dead.
    bool IsSessionLost() override;
    bool ClosedByServer() override;

    // Makes the database current: "USE [name]" with the name quoted as an identifier. True when
    // it is current afterwards; otherwise the server's message goes into the message text.
    bool setDb(QString* name, QString* message = nullptr);
    bool setDb(const char* name);
    int Commit();
    int Rollback();
    // The session's open transactions (@@TRANCOUNT); -1 when the server could not be asked.
    int TransactionCount();
    // Commit or rollback only when a transaction is open, since the server refuses either
    // without one; a commit ends every nested level, as a rollback does.
    TransactionResult EndTransaction(bool commit);
    // The recorded error as text, then the record is cleaned.
    QString GetError();
    // This thread's record of the process; before a login and after a refused one, the login's.
    AMSSQLError& ErrorRecord() const;
    std::unique_ptr<AMSSQLConnection> clone(AMSSQLConnection* model);

    void SetSecurityNTConnection(int secure) { m_ntSecurity = secure; }
    int GetSecurityNTConnection() const { return m_ntSecurity; }
    void SetLibVersion(const QString& version) { m_libVersion = version; }
    const QString& GetLibVersion() const { return m_libVersion; }
    int IsConnected() const { return m_connected; }
    DBPROCESS* GetConnectStructure() const { return m_process.get(); }
    int GetBusy() const { return m_busy.get(); }
    void SetBusy(int state) { m_busy.set(state); }
    BusyState& busyState() { return m_busy; }

    QString* GetServer() { return &m_server; }
    QString* GetUser() { return &m_user; }
    QString* GetPassword() { return &m_password; }
    int GetSecure() const { return m_secure; }

private:
    QString m_server;
    QString m_user;
    QString m_password;
    int m_secure = 0;
    int m_connected = 0;
    int m_showErrors = 0;
    int m_ntSecurity = 0;
    DbLibrary::ProcessPtr m_process;
    DbLibrary::LoginPtr m_login;
    QString m_libVersion;
    BusyState m_busy;
};
