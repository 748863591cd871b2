#include "Kernel/ConnectAttempt.h"

#include "Kernel/AConnection.h"
#include "Kernel/ParkedThreads.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <atomic>
#include <vector>

struct ConnectAttempt::State {
    std::unique_ptr<AConnection> connection;
    Login login;
    // Set on the calling thread, read by the worker.
    std::atomic<bool> abandoned{false};
    // The rest is written by the worker before it hands over and read on the calling thread after.
    bool connected = false;
    bool finished = false;
    std::vector<MessageBox::Request> boxes;
    // Set on the calling thread before the worker starts; dropped when the attempt is given up.
    Answered answered;
};

namespace {

void ShowHeldBoxes(const std::vector<MessageBox::Request>& boxes) {
    for (const MessageBox::Request& box : boxes) {
        MessageBox::show(box.text, box.caption, box.icon, box.buttons);
    }
}

} // namespace

ConnectAttempt::ConnectAttempt(std::unique_ptr<AConnection> connection, Login login)
    : m_state(std::make_shared<State>()) {
    m_state->connection = std::move(connection);
    m_state->login = std::move(login);
}

ConnectAttempt::~ConnectAttempt() {
    // A login started and never waited for is given up as well: the worker closes its session.
    Abandon();
}

void ConnectAttempt::Start(Answered answered) {
    QCoreApplication* app = QCoreApplication::instance();
    if (m_started || m_state->finished || !m_state->connection || app == nullptr) {
        return;
    }
    m_started = true;
    m_state->answered = std::move(answered);
    ParkedThreads::Run([state = m_state, target = QPointer<QCoreApplication>(app)] {
        bool connected = false;
        std::vector<MessageBox::Request> boxes;
        {
            MessageBox::HeldBoxes held;
            connected = state->login(*state->connection);
            boxes = held.Take();
        }
        if (state->abandoned) {
            // Nobody waits for this login any more: its session ends here, off the window's thread.
            state->connection.reset();
        }
        state->connected = connected;
        state->boxes = std::move(boxes);
        if (target == nullptr) {
            return;
        }
        QMetaObject::invokeMethod(
            target.data(),
            [state] {
                state->finished = true;
                if (state->abandoned) {
                    state->connection.reset();
                }
                if (state->abandoned || !state->answered) {
                    return;
                }
                // The answer may end the attempt's owner: nothing of the attempt is used after it.
                const Answered answered = std::move(state->answered);
                ShowHeldBoxes(state->boxes);
                answered(state->connected ? Outcome::Connected : Outcome::Failed);
            },
            Qt::QueuedConnection);
    });
}

bool ConnectAttempt::Abandon() {
    if (!m_started || m_state->finished || m_state->abandoned) {
        return false;
    }
    // Broken before the attempt counts as given up: until then the worker keeps the connection.
    const bool broken = m_state->connection && m_state->connection->BreakConnect();
    m_state->abandoned = true;
    m_state->answered = nullptr;
    return broken;
}

bool ConnectAttempt::IsRunning() const {
    return m_started && !m_state->finished && !m_state->abandoned;
}

std::unique_ptr<AConnection> ConnectAttempt::TakeConnection() {
    if (!m_state->finished || m_state->abandoned) {
        return nullptr;
    }
    return std::move(m_state->connection);
}
