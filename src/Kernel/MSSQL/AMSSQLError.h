#pragma once

#include <QString>
#include <cstdint>
#include <mutex>

typedef struct tds_dblib_dbprocess DBPROCESS;

// The last error of the client library and the last server message, as the two handlers
// recorded them. Each process has a record for each thread that works on it, so that what one
// connection or thread reports is never another's and never cleaned by another's next batch;
// library calls without a process (the login) have one per thread. A recorded error stays until
// CleanAll.
class AMSSQLError {
public:
    // The calling thread's record of the process (null: calls without a process).
    static AMSSQLError& of(const DBPROCESS* process);
    // The records of a process that closes go with it.
    static void forget(const DBPROCESS* process);

    void SetServerName(const QString& text) { set(m_serverName, text); }
    void SetMessageText(const QString& text) { set(m_messageText, text); }
    void SetProcName(const QString& text) { set(m_procName, text); }
    void SetOsMessageText(const QString& text) { set(m_osMessageText, text); }
    void SetDbMessageText(const QString& text) { set(m_dbMessageText, text); }
    void SetErrorNumber(int number) { set(m_errorNumber, number); }
    void SetProcLinenNumber(int number) { set(m_procLineNumber, number); }
    void SetSeverity(int number) { set(m_severity, number); }
    void SetDbErrorNumber(int number) { set(m_dbErrorNumber, number); }
    void SetHasServer(bool on) { set(m_hasServer, on); }
    void SetHasProcName(bool on) { set(m_hasProcName, on); }
    void SetHasOsError(bool on) { set(m_hasOsError, on); }
    void SetIsMsgHandlerError(bool on) { set(m_isMsgHandlerError, on); }
    void SetIsErrHandlerError(bool on) { set(m_isErrHandlerError, on); }
    void SetHasDbError(bool on) { set(m_hasDbError, on); }

    QString GetServerName() const { return get(m_serverName); }
    QString GetMessageText() const { return get(m_messageText); }
    // No handler fills the error text: it stays empty.
    QString GetErrorText() const { return get(m_errorText); }
    QString GetProcName() const { return get(m_procName); }
    QString GetOsMessageText() const { return get(m_osMessageText); }
    QString GetDbMessageText() const { return get(m_dbMessageText); }
    int GetErrorNumber() const { return get(m_errorNumber); }
    int GetDbErrorNumber() const { return get(m_dbErrorNumber); }
    int GetSeverity() const { return get(m_severity); }
    bool GetHasServer() const { return get(m_hasServer); }
    bool GetHasProcName() const { return get(m_hasProcName); }
    bool GetHasOsError() const { return get(m_hasOsError); }
    bool GetIsMsgHandlerError() const { return get(m_isMsgHandlerError); }
    bool GetIsErrHandlerError() const { return get(m_isErrHandlerError); }
    bool GetHasDbError() const { return get(m_hasDbError); }

    void CleanAll();

    AMSSQLError() = default;

private:
    template <typename T> void set(T& field, const T& value) {
        std::lock_guard guard(m_lock);
        field = value;
    }
    template <typename T> T get(const T& field) const {
        std::lock_guard guard(m_lock);
        return field;
    }

    mutable std::mutex m_lock;
    QString m_serverName;
    QString m_messageText;
    QString m_errorText;
    QString m_procName;
    QString m_osMessageText;
    QString m_dbMessageText;
    int m_errorNumber = 0;
    int m_procLineNumber = 0;
    int m_severity = 0;
    int m_dbErrorNumber = 0;
    bool m_hasServer = false;
    bool m_hasProcName = false;
    bool m_hasOsError = false;
    bool m_isMsgHandlerError = false;
    bool m_isErrHandlerError = false;
    bool m_hasDbError = false;
};
