#pragma once

#include "Kernel/AConnection.h"
#include "Kernel/BusyState.h"
#include "Kernel/Interbase/IbStatus.h"

#include <QString>
#include <QStringList>
#include <memory>

// An attachment to one InterBase (Firebird) database with one transaction that all its cursors
// share. The transaction ends with a commit: after DDL, on CommitTransaction, with a COMMIT or
// ROLLBACK statement and before detaching; the next cursor that needs one starts it again.
class AInterbaseConnection : public AConnection {
public:
    AInterbaseConnection();
    ~AInterbaseConnection() override;

    // 1 attached, 0 failed or already attached. show 0 keeps the error for GetError.
    int connect(QString* user, QString* password, QString* database, QString* role, int show);
    int connect(QString* user, QString* password, QString* database, int show);
    // Commits and detaches: 1 detached, 0 not attached or the detach failed.
    int disconnect() override;
    // Asks the server for the attachment's page size: a network error or a shut-down
    // attachment means the session is gone.
    bool IsSessionLost() override;

    using AConnection::display_error;
    // Reports the error of the connection's status vector: a box while error boxes are on,
    // otherwise the text is kept for GetErrorText. show 0 does nothing.
    void display_error(int show);
    // The same for a cursor's status vector, with show 1.
    void display_error(const ISC_STATUS* status);
    QString GetError();
    long GetErrorCode() const { return long(m_lastResult); }
    QString* GetErrorText() { return &m_errorText; }

    // Commits the open transaction; a failed commit is reported. False when it failed.
    bool CommitTransaction();
    // Starts the default transaction when none is open, with the caller's status vector.
    bool ensureTransaction(ISC_STATUS* status);
    // Breaks the call that runs on this attachment, from any thread.
    bool cancel();

    std::unique_ptr<AInterbaseConnection> clone();

    void SetLocalhostFlag(int local) { m_local = local != 0; }
    void SetServerName(const QString& name) { m_serverName = name; }
    void SetErrorOutput(int boxes) { m_errorBoxes = boxes; }

    QString* GetUser() { return &m_user; }
    QString* GetPassword() { return &m_password; }
    QString* GetConnect() { return &m_connect; }
    QString* GetRole() { return &m_role; }
    isc_db_handle* GetConnection() { return &m_database; }
    isc_tr_handle* GetTransaction() { return &m_transaction; }
    int validTransaction() const { return m_transaction != 0 ? 1 : 0; }
    int GetBusy() const { return m_busy.get(); }
    void SetBusy(int state) { m_busy.set(state); }
    BusyState& busyState() { return m_busy; }

private:
    int attach(QString* user, QString* password, QString* database, const QString* role, int show);
    void commitBeforeDetach();

    bool m_local = false;
    QString m_serverName;
    int m_errorBoxes = 1;
    int m_attached = 0;
    int m_transactionFlag = 0;
    QString m_user;
    QString m_password;
    QString m_connect;
    QString m_role;
    BusyState m_busy;
    QString m_errorText;
    isc_db_handle m_database = 0;
    isc_tr_handle m_transaction = 0;
    ISC_STATUS m_lastResult = 0;
    IbStatusVector m_status{};
};
