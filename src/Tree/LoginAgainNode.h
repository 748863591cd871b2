#pragma once

#include "Tree/StoredLoginReconnect.h"

#include <functional>
#include <memory>
#include <vector>

// A connection node that logs on with its stored values on a worker (StoredLogon) while its
// item shows it connecting, and that can log its own connection in again with them after the
// server closed the session: in place, so that the nodes below it keep their connection.
class LoginAgainNode {
public:
    enum class LoginAgain {
        LoggedIn,
        // The server refused the login: the node has told the user why, with the server's text.
        Refused,
        // Nothing was told: the connection was busy elsewhere when the login's turn came, or the
        // user broke the login off.
        Untold,
    };
    // Starts logging the connection in again, on the connection's worker behind its listings;
    // answered learns how that ended, unless the node goes first. False, with nothing started, for
    // a node that does not own its connection.
    virtual bool LogInAgain(std::function<void(LoginAgain outcome)> answered) = 0;
    // A node that stayed without a connection after its logon failed (or was given no password)
    // while a project was read logs on again with its stored values, asking for a password it
    // cannot read, its item showing it connecting; answered learns whether it connected, after
    // the node has taken the answer. False, with nothing started, for any other node, while a
    // logon runs, or when the user gives no password.
    virtual bool LogOnAfterFailure(std::function<void(bool connected)> answered) = 0;
    // The last login again failed: the connection is closed, and the next listing tries again
    // (the server may be back).
    bool LoginAgainFailed() const { return m_loginAgainFailed; }
    // The node's logon with its stored values runs: its item shows, without a connection yet.
    bool LogsOn() const { return m_logon != nullptr; }
    // then runs once the running logon has answered and the node has taken the answer, even when
    // that took the node away; never when the logon is dropped first (DropLogon, the node going).
    void AfterLogon(std::function<void()> then) { m_afterLogon.push_back(std::move(then)); }

protected:
    ~LoginAgainNode() = default;
    bool Remembered(bool loggedIn) {
        m_loginAgainFailed = !loggedIn;
        return loggedIn;
    }
    // Starts the node's logon; answer takes its outcome, unless the logon is dropped first.
    void StartLogon(CWorkBar* workBar, const QString& label, std::unique_ptr<AConnection> connection,
                    ConnectAttempt::Login login, std::function<void()> breakRunning,
                    StoredLogon::Answer answer) {
        m_afterLogon.clear();
        m_logon = std::make_unique<StoredLogon>(
            workBar, label, std::move(connection), std::move(login), std::move(breakRunning),
            [this, answer = std::move(answer)](StoredLogonOutcome outcome,
                                               std::unique_ptr<AConnection> opened) {
                // The answer may take the node away: nothing of it is used after.
                const std::unique_ptr<StoredLogon> ended = std::move(m_logon);
                const std::vector<std::function<void()>> then = std::move(m_afterLogon);
                answer(outcome, std::move(opened));
                for (const std::function<void()>& next : then) {
                    next();
                }
            });
    }
    // The node goes: a running logon is given up and its answer dropped.
    void DropLogon() {
        m_logon.reset();
        m_afterLogon.clear();
    }

private:
    bool m_loginAgainFailed = false;
    std::unique_ptr<StoredLogon> m_logon;
    std::vector<std::function<void()>> m_afterLogon;
};
