#pragma once

#include "Kernel/ConnectionIds.h"

#include <QString>
#include <memory>

// One logged-in session with one database server. The concrete class of each system adds its
// own connect, credential getters and handles; callers that need them switch on GetDBType.
class AConnection {
public:
    // A connection made as no particular system: DB type 0 and empty texts.
    AConnection() = default;
    virtual ~AConnection();
    AConnection(const AConnection&) = delete;
    AConnection& operator=(const AConnection&) = delete;

    // Ends the session. The base has none and returns 0.
    virtual int disconnect();
    // Shows the session's last error in an error box. The base has none.
    virtual void display_error();
    // 1 after telling the user that the connection is busy, 0 when a statement may run.
    virtual int CheckRunning();
    // True when a failure came from a session that the server has closed (restarted, killed
    // it): it can only be logged in again. Asked after a failure; the base knows of none.
    virtual bool IsSessionLost() { return false; }
    // True when the server has closed the session since its last answer, as the connection can
    // tell without sending anything. Asked between statements; the base knows of none.
    virtual bool ClosedByServer() { return false; }
    // Breaks the statement that runs on the session, from any thread; the base has none.
    virtual void BreakStatement() {}
    // From any thread, for a connection whose login nobody waits for any more: a connect under
    // way ends at once where the client library lets it, closing its socket so that the server
    // sees the client go, and a connect started later ends at once. True when a connect under
    // way was broken; the base has none.
    virtual bool BreakConnect() { return false; }

    int GetDBType() const { return m_dbType; }
    const QString* GetShortDescription() const { return &m_shortDescription; }
    QString* GetMainUser() { return &m_mainUser; }
    QString* GetMainDatabase() { return &m_mainDatabase; }
    int GetRootElement() const { return m_rootElement; }
    void SetRootElement(int element) { m_rootElement = element; }
    int GetEditType() const { return m_editType; }
    void SetEditType(int type) { m_editType = type; }
    int GetBrowserIcon() const { return m_browserIcon; }
    void SetBrowserIcon(int icon) { m_browserIcon = icon; }

    // Expires when the connection is destroyed (ConnectionHandle).
    std::weak_ptr<const void> Lifetime() const { return m_alive; }

protected:
    explicit AConnection(const ConnectionKind& kind);

    // Main user and main database as the titles show them: "(default)" for an empty text.
    void SetMainTitles(const QString& user, const QString& database);

private:
    int m_dbType = 0;
    QString m_shortDescription;
    QString m_mainUser;
    QString m_mainDatabase;
    int m_rootElement = 0;
    int m_editType = 0;
    int m_browserIcon = 0;
    std::shared_ptr<const void> m_alive = std::make_shared<const int>(0);
};
