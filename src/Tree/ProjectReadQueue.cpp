#include "Tree/ProjectReadQueue.h"

#include <QObject>
#include <QTimer>
#include <deque>

struct ProjectReadQueue::State {
    QPointer<QObject> context;
    // A read runs, or the next one is about to start.
    bool running = false;
    std::deque<Read> waiting;
};

ProjectReadQueue::ProjectReadQueue(QObject& context) : m_state(std::make_shared<State>()) {
    m_state->context = &context;
}

ProjectReadQueue::~ProjectReadQueue() = default;

void ProjectReadQueue::Enqueue(Read read) {
    if (m_state->running) {
        m_state->waiting.push_back(std::move(read));
        return;
    }
    Start(m_state, std::move(read));
}

bool ProjectReadQueue::Running() const {
    return m_state->running;
}

void ProjectReadQueue::DropWaiting() {
    // Moved out first: a read given up may tell the queue of its end.
    const std::deque<Read> dropped = std::move(m_state->waiting);
    m_state->waiting.clear();
}

void ProjectReadQueue::Start(const std::shared_ptr<State>& state, Read read) {
    state->running = true;
    const std::weak_ptr<State> weak = state;
    auto told = std::make_shared<bool>(false);
    read([weak, told] {
        const std::shared_ptr<State> ended = weak.lock();
        if (*told || ended == nullptr) {
            return;
        }
        *told = true;
        ended->running = !ended->waiting.empty();
        if (!ended->running || ended->context.isNull()) {
            return;
        }
        // Not inside the end of the read before: its nodes and steps are still going.
        QTimer::singleShot(0, ended->context.data(), [weak] {
            const std::shared_ptr<State> next = weak.lock();
            if (next == nullptr) {
                return;
            }
            if (next->waiting.empty()) {
                next->running = false;
                return;
            }
            Read read = std::move(next->waiting.front());
            next->waiting.pop_front();
            Start(next, std::move(read));
        });
    });
}
