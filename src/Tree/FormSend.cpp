#include "Tree/FormSend.h"

#include "Tree/ConnectionTurn.h"
#include "Tree/TreeListingLane.h"

#include <QWidget>
#include <utility>

FormSend::FormSend(AConnection* connection, QWidget* window, std::function<void()> statement)
    : m_connection(connection), m_window(window), m_statement(std::move(statement)) {}

bool FormSend::Send(std::coroutine_handle<> load, std::shared_ptr<FormLoadStop> stop) {
    if (stop->Stopped()) {
        return false;
    }
    // Written on the worker, read once the lane has handed the answer over.
    auto ran = std::make_shared<bool>(false);
    ConnectionTurn::Send(
        m_connection, m_window,
        [stop, ran, statement = std::move(m_statement)] {
            // A step that waited for its turn while its loads were stopped sends nothing.
            if (!stop->Stopped()) {
                *ran = true;
                statement();
            }
        },
        [this, window = m_window, load, stop, ran](bool sent, bool broken) {
            // The load went with its window, and this step with it.
            if (window.isNull()) {
                return;
            }
            const bool closed = TreeListingLane::WindowClosed(window);
            if (closed || broken) {
                stop->Stop();
            }
            m_sent = sent && *ran && !closed;
            load.resume();
        });
    return true;
}
