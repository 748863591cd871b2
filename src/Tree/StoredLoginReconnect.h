#pragma once

#include "Kernel/AConnection.h"
#include "Kernel/ConnectAttempt.h"

#include <functional>
#include <memory>

class CWorkBar;
class QWidget;

// How a logon that the user may cancel ended.
enum class StoredLogonOutcome { Connected, Failed, Cancelled };

// A connection node's logon with its stored values, on a worker: the window's thread goes back to
// its own event loop at once, and the answer comes back to it when the server has answered. Once
// the logon has run for the grace the wait cursor shows and the status bar says "Waiting for the
// server: <label> (Escape cancels)"; Escape or Break in the tree's window cancels it: breakRunning
// breaks at the server whatever statement of the login runs there, the attempt is given up (its
// worker closes the connection once the server has answered) and the answer says Cancelled.
// Destroying the logon before it answered gives it up the same way and drops the answer, without
// a word. A window that logs on a session of its own takes the keys in its own frame instead.
class StoredLogon {
public:
    // The connection comes back unless cancelled; a failed one holds its error.
    using Answer = std::function<void(StoredLogonOutcome outcome, std::unique_ptr<AConnection> connection)>;

    StoredLogon(CWorkBar* workBar, const QString& label, std::unique_ptr<AConnection> connection,
                ConnectAttempt::Login login, std::function<void()> breakRunning, Answer answer);
    // keysWindow: the widget whose window (or frame of the main window's area) takes Escape and Break.
    StoredLogon(CWorkBar* workBar, QWidget* keysWindow, const QString& label,
                std::unique_ptr<AConnection> connection, ConnectAttempt::Login login,
                std::function<void()> breakRunning, Answer answer);
    ~StoredLogon();
    StoredLogon(const StoredLogon&) = delete;
    StoredLogon& operator=(const StoredLogon&) = delete;

private:
    struct Shown;

    // Escape or Break: gives the running logon up; its answer comes in the next turn of the
    // event loop, outside the key's handling.
    void Cancel();

    void Answered(StoredLogonOutcome outcome, std::unique_ptr<AConnection> connection);

    ConnectAttempt m_attempt;
    std::function<void()> m_breakRunning;
    Answer m_answer;
    std::unique_ptr<Shown> m_shown;
    bool m_cancelled = false;
    // Guards the posted answer of a cancel against the logon's going first.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
