#pragma once

#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyRow.h"

#include <QObject>
#include <QTimer>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class AConnection;

// The tree's side of one connection while a folder lists its children: the listing's statements
// run on a worker thread, its rows come back to the user-interface thread in blocks, and the
// window keeps painting meanwhile. Tree statements on one connection never overlap: while a
// listing runs, expansions and refreshes of that connection are held and run in order when it
// ends, and a statement the tree must run at once (a count) waits for the worker first.
class TreeListingLane : public QObject {
    Q_OBJECT
public:
    // What a listing makes of its rows, told to the node that asked for it on the UI thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        // A block of children, in the listing's order.
        virtual void ListingBlock(std::deque<TreeFamilyChild>& children) = 0;
        // The last block is in (ok), or the listing failed with the server's message, or it was
        // cancelled.
        virtual void ListingEnded(bool ok, bool cancelled, const QString& error) = 0;
    };
    // Hands a child over; false when the listing is to stop.
    using Emit = std::function<bool(TreeFamilyChild child)>;
    // The listing's statements, run on the worker; false with the server's message.
    using Work = std::function<bool(CatalogSession& session, const Emit& handOver, QString& error)>;

    // The lane of the connection, made on first use.
    static TreeListingLane& Of(const AConnection* connection);
    static TreeListingLane* Find(const AConnection* connection);
    // Before the connection goes: the listing is cancelled at the server and its worker waited
    // for, its rows and the held actions dropped.
    static void Close(const AConnection* connection);

    ~TreeListingLane() override;

    // A listing runs or its rows are still being put in.
    bool Busy() const { return m_job != nullptr; }
    // Some lane is putting rows into the tree: a turn of it runs or waits for the window.
    static bool AnyPuttingRowsIn();
    // Starts the listing for the listener; false when the connection is busy elsewhere.
    bool Start(Listener* listener, std::unique_ptr<CatalogSession> session, Work work);
    // The action runs once the running listing has ended, in the order held.
    void Hold(Listener* listener, std::function<void()> action);
    // Returns when the worker has sent its last statement; its rows stay to be put in.
    void WaitForWorker();
    // Breaks the running listing at the server.
    void Cancel();
    // The listener goes: its listing ends without a word and its held actions are dropped.
    void Forget(Listener* listener);

private:
    struct Job;

    TreeListingLane();
    void RunWorker(Job& job, const Work& work);
    void PostDrain(Job& job);
    // The next turn of the drain, after the window's timers and paint.
    void DrainOnTimer();
    void Drain();
    void Finish();
    void Abandon();
    void RunHeld();

    std::unique_ptr<Job> m_job;
    std::deque<std::pair<Listener*, std::function<void()>>> m_held;
    // A drain is putting rows in; one posted meanwhile was left to it.
    bool m_draining = false;
    bool m_drainMissed = false;
    // The next turn of the drain (DrainOnTimer).
    QTimer m_drainTimer;
};
