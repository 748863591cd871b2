#pragma once

#include "Tree/TreeListingLane.h"

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CatalogSession;

// A small read a node makes of the catalog (the count behind a folder's label, a value its label
// or its commands take): its statements are sent in turn on the connection's worker until one
// runs, and the node learns the first row of that one.
struct NodeRead {
    struct Answer {
        enum class Outcome {
            // Nothing was sent: another window's statement held the connection, or the batch was
            // broken before the read's turn.
            NotSent,
            Ran,
            // Every statement failed; the error is the last one's.
            Failed,
        };
        Outcome outcome = Outcome::NotSent;
        // The statement that ran, by its place.
        qsizetype statement = 0;
        QStringList row;
        QString error;
    };

    // A read that is more than the first row of a statement (the rows of a listing counted)
    // sends itself instead of the statements; run on the worker.
    using Sender = std::function<Answer(CatalogSession& session)>;

    // The node's: once it has gone the answer is dropped.
    QPointer<QObject> context;
    QStringList statements;
    int columns = 1;
    Sender send;
    // Told on the user-interface thread.
    std::function<void(const Answer&)> answer;

    // Sends the read on the session, on the worker: its statements in turn until one runs, or
    // its sender.
    Answer Send(CatalogSession& session) const;
};

// The reads given on one connection before their batch's turn comes: the worker sends them in
// one command, after the listings and commands before it, and their answers reach the window
// together in one turn of its event loop. A read given once the worker has taken the batch goes
// into the next one.
class NodeReadBatch {
public:
    explicit NodeReadBatch(std::unique_ptr<CatalogSession> session) : m_session(std::move(session)) {}

    // False, the read left as it was, when the worker has taken the batch already.
    bool Add(NodeRead& read);
    // The batch as the lane's command; the context stands for the batch as long as it runs.
    static TreeListingLane::Command Command(const std::shared_ptr<NodeReadBatch>& batch, QObject* context);

private:
    std::vector<NodeRead> Take();

    std::unique_ptr<CatalogSession> m_session;
    std::mutex m_lock;
    std::vector<NodeRead> m_reads; // under lock
    bool m_taken = false;          // under lock
};
