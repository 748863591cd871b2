#include "KnowledgeBase/ForumTurn.h"

#include "Kernel/MySql/AMySqlConnection.h"
#include "KnowledgeBase/ForumSet.h"
#include "Tree/CatalogSession.h"
#include "Tree/ConnectionTurn.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QPointer>
#include <atomic>
#include <utility>

namespace ForumTurn {

namespace {

// A forum statement as the connection's lane runs it. The statements are the server part's own;
// the session keeps the forum set alive while they run and stops them at the server without
// waiting for it (the connection's break).
class ForumSession final : public CatalogSession {
public:
    ForumSession(std::shared_ptr<ForumSet> forums, AMySqlConnection& connection,
                 std::shared_ptr<std::atomic<bool>> cancelled)
        : m_forums(std::move(forums)), m_connection(connection), m_cancelled(std::move(cancelled)) {}

    bool run(const QString&, int, const RowSink&, QString&) override { return false; }
    QString literal(const QString& value) override { return value; }
    bool reserve() override { return true; }
    void release() override {}
    void cancel() override {
        if (!m_cancelled->exchange(true))
            m_connection.BreakStatement();
    }

private:
    std::shared_ptr<ForumSet> m_forums;
    AMySqlConnection& m_connection;
    std::shared_ptr<std::atomic<bool>> m_cancelled;
};

struct Chain {
    std::shared_ptr<ForumSet> forums;
    QPointer<QObject> context;
    QPointer<QWidget> window;
    QString busyText;
    std::vector<Step> steps;
    std::size_t next = 0;
    std::function<void(bool)> ended;
    // Side by side, every step is sent at once: what the window does with each answer, kept
    // until the answers of the steps before it have been given.
    std::vector<std::function<void()>> arrived;
    std::vector<std::shared_ptr<std::atomic<bool>>> cancelledSteps;
    std::size_t applied = 0;
    bool stopped = false;
};

// Sends the step on its connection's lane; what the window does with its answer (the held boxes
// shown, the answer given) comes to arrived on the window's thread, with whether it was stopped.
void send(const std::shared_ptr<Chain>& chain, std::size_t index,
          std::function<void(std::function<void()> apply, bool stopped)> arrived) {
    Step& step = chain->steps[index];
    AMySqlConnection& connection = *step.connection;
    const std::shared_ptr<std::atomic<bool>>& cancelled = chain->cancelledSteps[index];
    TreeListingLane::Command command;
    command.context = chain->context.data();
    // Escape anywhere in the window's top-level window stops it; the top-level window, not the
    // frame, so that a frame hidden for a moment (maximised in its workspace, a tab changed) does
    // not stop it. A frame that closes takes its view, the context, with it.
    command.window = chain->window.isNull() ? nullptr : chain->window->window();
    command.busyText = chain->busyText;
    // The forum's statements go to its server and back, one after another.
    command.besideWindow = false;
    command.session = std::make_unique<ForumSession>(chain->forums, connection, cancelled);
    command.serverPart = [cancelled, part = std::move(step.serverPart), &connection,
                          arrived = std::move(arrived)](CatalogSession&) {
        // The boxes the statements ask for show on the window's thread, before the answer; none
        // when the step was cancelled, which the window says itself.
        MessageBox::HeldBoxes held;
        // A step of a forum that lost its connection meanwhile sends nothing, nor one stopped
        // while it waited behind another.
        Answer answer = !cancelled->load() && connection.GetStatus() == 1 ? part(connection) : Answer();
        return std::function<void()>([cancelled, arrived, boxes = held.Take(), answer = std::move(answer)] {
            arrived(
                [cancelled, boxes, answer] {
                    const bool stopped = cancelled->load();
                    for (const MessageBox::Request& box : boxes) {
                        if (!stopped)
                            MessageBox::show(box.text, box.caption, box.icon, box.buttons);
                    }
                    if (answer)
                        answer(stopped);
                },
                cancelled->load());
        });
    };
    ConnectionTurn::Run(&connection, std::move(command));
}

void runNext(const std::shared_ptr<Chain>& chain) {
    while (chain->next < chain->steps.size() && chain->steps[chain->next].connection == nullptr) {
        ++chain->next;
    }
    if (chain->next == chain->steps.size()) {
        if (chain->ended)
            chain->ended(false);
        return;
    }
    send(chain, chain->next++, [chain](const std::function<void()>& apply, bool stopped) {
        apply();
        if (!stopped) {
            runNext(chain);
        } else if (chain->ended) {
            chain->ended(true);
        }
    });
}

// Gives the answers that have arrived in step order; ended once all are given.
void applyArrived(const std::shared_ptr<Chain>& chain) {
    while (chain->applied < chain->steps.size() && chain->arrived[chain->applied]) {
        std::function<void()> apply = std::move(chain->arrived[chain->applied]);
        ++chain->applied;
        apply();
    }
    if (chain->applied == chain->steps.size() && chain->ended)
        std::exchange(chain->ended, nullptr)(chain->stopped);
}

void runSideBySide(const std::shared_ptr<Chain>& chain) {
    chain->arrived.resize(chain->steps.size());
    for (std::size_t index = 0; index < chain->steps.size(); ++index) {
        if (chain->steps[index].connection == nullptr) {
            chain->arrived[index] = [] {};
            continue;
        }
        send(chain, index, [chain, index](std::function<void()> apply, bool stopped) {
            chain->arrived[index] = std::move(apply);
            if (stopped && !std::exchange(chain->stopped, true)) {
                // Escape stopped one: the others are stopped at the server too.
                for (std::size_t other = 0; other < chain->steps.size(); ++other) {
                    if (chain->steps[other].connection != nullptr && !chain->arrived[other] &&
                        !chain->cancelledSteps[other]->exchange(true))
                        chain->steps[other].connection->BreakStatement();
                }
            }
            applyArrived(chain);
        });
    }
    applyArrived(chain);
}

std::shared_ptr<Chain> chainOf(const std::shared_ptr<ForumSet>& forums, const Turn& turn,
                               std::vector<Step> steps, std::function<void(bool cancelled)> ended) {
    auto chain = std::make_shared<Chain>();
    chain->forums = forums;
    chain->context = turn.context;
    chain->window = turn.window;
    chain->busyText = turn.busyText;
    chain->steps = std::move(steps);
    chain->ended = std::move(ended);
    for (std::size_t index = 0; index < chain->steps.size(); ++index)
        chain->cancelledSteps.push_back(std::make_shared<std::atomic<bool>>(false));
    return chain;
}

} // namespace

void Run(const std::shared_ptr<ForumSet>& forums, const Turn& turn, std::vector<Step> steps,
         std::function<void(bool cancelled)> ended) {
    runNext(chainOf(forums, turn, std::move(steps), std::move(ended)));
}

void RunSideBySide(const std::shared_ptr<ForumSet>& forums, const Turn& turn, std::vector<Step> steps,
                   std::function<void(bool cancelled)> ended) {
    runSideBySide(chainOf(forums, turn, std::move(steps), std::move(ended)));
}

QString CancelledText() {
    return QCoreApplication::translate("ForumTurn", "Cancelled at the server: nothing more was read.");
}

} // namespace ForumTurn
