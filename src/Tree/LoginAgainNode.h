#pragma once

// A connection node that can log its own connection in again with its stored values, after the
// server closed the session: in place, so that the nodes below it keep their connection. The
// login runs on a worker while the window keeps painting, as at project load.
class LoginAgainNode {
public:
    // True when the connection is logged in again; false for a node that does not own its
    // connection, or when the login failed.
    virtual bool LogInAgain() = 0;
    // The last login again failed: the connection is closed, and the next listing tries again
    // (the server may be back).
    bool LoginAgainFailed() const { return m_loginAgainFailed; }

protected:
    ~LoginAgainNode() = default;
    bool Remembered(bool loggedIn) {
        m_loginAgainFailed = !loggedIn;
        return loggedIn;
    }

private:
    bool m_loginAgainFailed = false;
};
