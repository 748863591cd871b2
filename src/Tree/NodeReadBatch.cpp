#include "Tree/NodeReadBatch.h"

#include "Tree/CatalogSession.h"

#include <atomic>

namespace {

// The batch's session: a break stops the batch, so that the reads after the one broken are not
// sent.
class BreakableSession final : public CatalogSession {
public:
    explicit BreakableSession(std::unique_ptr<CatalogSession> session) : m_session(std::move(session)) {}
    bool run(const QString& statement, int columns, const RowSink& sink, QString& error) override {
        return m_session->run(statement, columns, sink, error);
    }
    QString literal(const QString& value) override { return m_session->literal(value); }
    bool reserve() override { return m_session->reserve(); }
    void release() override { m_session->release(); }
    void cancel() override {
        m_broken.store(true);
        m_session->cancel();
    }
    bool Broken() const { return m_broken.load(); }

private:
    std::unique_ptr<CatalogSession> m_session;
    std::atomic<bool> m_broken{false};
};

// Tells each node still there its answer.
void Tell(const std::vector<NodeRead>& reads, const std::vector<NodeRead::Answer>& answers) {
    for (std::size_t index = 0; index < reads.size(); ++index) {
        if (!reads[index].context.isNull()) {
            reads[index].answer(answers[index]);
        }
    }
}

} // namespace

NodeRead::Answer NodeRead::Send(CatalogSession& session) const {
    if (send) {
        return send(session);
    }
    Answer sent;
    sent.outcome = Answer::Outcome::Failed;
    const auto first = [&sent](const QStringList& row) {
        sent.row = row;
        return false;
    };
    for (qsizetype index = 0; index < statements.size(); ++index) {
        sent.error.clear();
        if (session.run(statements.at(index), columns, first, sent.error)) {
            sent.outcome = Answer::Outcome::Ran;
            sent.statement = index;
            break;
        }
    }
    return sent;
}

bool NodeReadBatch::Add(NodeRead& read) {
    const std::lock_guard guard(m_lock);
    if (m_taken) {
        return false;
    }
    m_reads.push_back(std::move(read));
    return true;
}

std::vector<NodeRead> NodeReadBatch::Take() {
    const std::lock_guard guard(m_lock);
    m_taken = true;
    return std::move(m_reads);
}

TreeListingLane::Command NodeReadBatch::Command(const std::shared_ptr<NodeReadBatch>& batch,
                                                QObject* context) {
    TreeListingLane::Command command;
    command.context = context;
    auto session = std::make_unique<BreakableSession>(std::move(batch->m_session));
    BreakableSession* breakable = session.get();
    command.session = std::move(session);
    command.serverPart = [batch, breakable](CatalogSession& on) -> std::function<void()> {
        std::vector<NodeRead> reads = batch->Take();
        std::vector<NodeRead::Answer> answers(reads.size());
        for (std::size_t index = 0; index < reads.size() && !breakable->Broken(); ++index) {
            answers[index] = reads[index].Send(on);
        }
        return [reads = std::move(reads), answers = std::move(answers)] { Tell(reads, answers); };
    };
    // Another window's statement held the connection: nothing was sent.
    command.refused = [batch] {
        const std::vector<NodeRead> reads = batch->Take();
        Tell(reads, std::vector<NodeRead::Answer>(reads.size()));
    };
    return command;
}
