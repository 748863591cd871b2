#include "Tree/FormSend.h"

#include "Tree/ConnectionTurn.h"
#include "Tree/TreeListingLane.h"

#include <QWidget>
#include <utility>

FormSend::FormSend(AConnection* connection, QWidget* window, std::function<void()> statement)
    : m_connection(connection), m_window(window), m_statement(std::move(statement)) {}

void FormSend::await_suspend(std::coroutine_handle<> load) {
    ConnectionTurn::Send(m_connection, m_window, std::move(m_statement),
                         [this, window = m_window, load](bool sent) {
                             // The load went with its window, and this step with it.
                             if (window.isNull()) {
                                 return;
                             }
                             m_sent = sent && !TreeListingLane::WindowClosed(window);
                             load.resume();
                         });
}
