#pragma once

#include <QPointer>
#include <coroutine>
#include <functional>

class AConnection;
class QWidget;

// One step of a form's load (FormLoad) that needs the server: awaited, it sends the statement on
// the connection's worker for the window (ConnectionTurn::Send: after the listings and commands
// before it, the window grey meanwhile, Escape or Break in it breaking the statement at the
// server), and the load goes on on the window's thread once the statement has answered, with
// whether it ran for a window still open. The window must be the load's owner: once it has gone,
// the load has gone with it and the answer is dropped.
class FormSend {
public:
    FormSend(AConnection* connection, QWidget* window, std::function<void()> statement);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> load);
    bool await_resume() const noexcept { return m_sent; }

private:
    AConnection* m_connection;
    QPointer<QWidget> m_window;
    std::function<void()> m_statement;
    bool m_sent = false;
};
