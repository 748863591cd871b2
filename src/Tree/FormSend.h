#pragma once

#include "Tree/FormLoadStop.h"

#include <QPointer>
#include <coroutine>
#include <functional>
#include <memory>

class AConnection;
class QWidget;

// One step of a form's load (FormLoad) that needs the server: awaited, it sends the statement on
// the connection's worker for the window (ConnectionTurn::Send: after the listings and commands
// before it, the window grey meanwhile, Escape or Break in it breaking the statement at the
// server), and the load goes on on the window's thread once the statement has answered, with
// whether it ran for a window still open. The window must be the load's owner: once it has gone,
// the load has gone with it and the answer is dropped. A step that finds the window closed, or
// its statement broken by the user, stops the loads of the window under way (FormLoadStop): their
// later steps, and those already waiting for their turn, send nothing and answer false at once.
class FormSend {
public:
    FormSend(AConnection* connection, QWidget* window, std::function<void()> statement);

    bool await_ready() const noexcept { return false; }
    // Awaited in a load (FormLoad): false, going on at once, once its loads were stopped.
    template <class Promise> bool await_suspend(std::coroutine_handle<Promise> load) {
        return Send(load, load.promise().stop);
    }
    bool await_resume() const noexcept { return m_sent; }

private:
    bool Send(std::coroutine_handle<> load, std::shared_ptr<FormLoadStop> stop);

    AConnection* m_connection;
    QPointer<QWidget> m_window;
    std::function<void()> m_statement;
    bool m_sent = false;
};
