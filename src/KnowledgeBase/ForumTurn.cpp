#include "KnowledgeBase/ForumTurn.h"

#include "Kernel/MySql/AMySqlConnection.h"
#include "KnowledgeBase/ForumSet.h"
#include "Tree/CatalogSession.h"
#include "Tree/ConnectionTurn.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QPointer>
#include <atomic>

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
};

void runNext(const std::shared_ptr<Chain>& chain) {
    while (chain->next < chain->steps.size() && chain->steps[chain->next].connection == nullptr) {
        ++chain->next;
    }
    if (chain->next == chain->steps.size()) {
        if (chain->ended)
            chain->ended(false);
        return;
    }
    Step& step = chain->steps[chain->next++];
    AMySqlConnection& connection = *step.connection;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    TreeListingLane::Command command;
    command.context = chain->context.data();
    // Escape anywhere in the window's top-level window stops it; the top-level window, not the
    // frame, so that a frame hidden for a moment (maximised in its workspace, a tab changed) does
    // not stop it. A frame that closes takes its view, the context, with it.
    command.window = chain->window.isNull() ? nullptr : chain->window->window();
    command.busyText = chain->busyText;
    command.session = std::make_unique<ForumSession>(chain->forums, connection, cancelled);
    command.serverPart = [chain, cancelled, part = std::move(step.serverPart), &connection](CatalogSession&) {
        // The boxes the statements ask for show on the window's thread, before the answer; none
        // when the step was cancelled, which the window says itself.
        MessageBox::HeldBoxes held;
        // A step of a forum that lost its connection meanwhile sends nothing.
        Answer answer = connection.GetStatus() == 1 ? part(connection) : Answer();
        return std::function<void()>([chain, cancelled, boxes = held.Take(), answer = std::move(answer)] {
            const bool stopped = cancelled->load();
            for (const MessageBox::Request& box : boxes) {
                if (!stopped)
                    MessageBox::show(box.text, box.caption, box.icon, box.buttons);
            }
            if (answer)
                answer(stopped);
            if (!stopped) {
                runNext(chain);
            } else if (chain->ended) {
                chain->ended(true);
            }
        });
    };
    ConnectionTurn::Run(&connection, std::move(command));
}

} // namespace

void Run(const std::shared_ptr<ForumSet>& forums, const Turn& turn, std::vector<Step> steps,
         std::function<void(bool cancelled)> ended) {
    auto chain = std::make_shared<Chain>();
    chain->forums = forums;
    chain->context = turn.context;
    chain->window = turn.window;
    chain->busyText = turn.busyText;
    chain->steps = std::move(steps);
    chain->ended = std::move(ended);
    runNext(chain);
}

QString CancelledText() {
    return QCoreApplication::translate("ForumTurn", "Cancelled at the server: nothing more was read.");
}

} // namespace ForumTurn
