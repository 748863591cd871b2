#pragma once

#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyRow.h"
#include "platform/ThreadPlacement.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class AConnection;
class NodeReadBatch;
class QWidget;
struct NodeRead;

// The worker side of one connection: a folder's listing or a window's command sends its
// statements on a worker thread, the listing's rows come back to the user-interface thread in
// blocks and a command's answer after its last statement, and the window keeps painting
// meanwhile. The statements of one connection never overlap: while a listing or a command runs,
// the next ones (expansions, refreshes, commands) are held and run in order when it ends.
class TreeListingLane : public QObject {
    Q_OBJECT
public:
    // What a listing makes of its rows, told to the node that asked for it on the UI thread.
    class Listener {
    public:
        virtual ~Listener() = default;
        // A block of children, in the listing's order.
        virtual void ListingBlock(std::deque<TreeFamilyChild>& children) = 0;
        // As many more children as the count wait for the window already, to come in the next
        // blocks: room for all of them may be made at once.
        virtual void ListingRowsWaiting(std::size_t) {}
        // The last block is in (ok), or the listing failed with the server's message, or it was
        // cancelled.
        virtual void ListingEnded(bool ok, bool cancelled, const QString& error) = 0;
        // The widget whose window takes Escape and Break for the listing, which break it at the
        // server (null: none), and what the status bar names once the listing has outlasted the
        // grace (empty: nothing).
        virtual QWidget* ListingWindow() const { return nullptr; }
        virtual QString ListingBusyText() const { return {}; }
    };
    // Hands a child over; false when the listing is to stop.
    using Emit = std::function<bool(TreeFamilyChild child)>;
    // The listing's statements, run on the worker; false with the server's message.
    using Work = std::function<bool(CatalogSession& session, const Emit& handOver, QString& error)>;
    // A command's statements, run on the worker: they answer what the window does with their
    // result (widgets, messages, tree changes), run on the user-interface thread after them.
    using ServerPart = std::function<std::function<void()>(CatalogSession& session)>;
    struct Command {
        // The window or tree that gave the command: while it runs the wait cursor shows, the
        // status bar names it, and Escape or Break pressed in the context's window breaks its
        // statement at the server. When the context goes the statement is broken and the answer
        // dropped.
        QObject* context = nullptr;
        // The widget whose window takes Escape and Break for the command (null: every window);
        // closing it, or the frame or window it sits in, breaks the statement (WindowClosed).
        QWidget* window = nullptr;
        // Names what the command works on in the status bar.
        QString busyText;
        std::unique_ptr<CatalogSession> session;
        ServerPart serverPart;
        // The connection was busy elsewhere (a statement of another window) when the command's
        // turn came: nothing was sent.
        std::function<void()> refused;
        // A step of a window's run (a statement of a form's save or load, ConnectionTurn::Send):
        // it goes before what is held, so that the steps of one run follow each other.
        bool waitedFor = false;
        // The worker sends the statements beside the window's thread, on its processor
        // (ThreadPlacement): right for statements it works through at once. Statements that wait
        // for a server across the network, one answer after another, run wherever the system
        // places them: each answer wakes the worker, and one kept on a processor that another
        // program has taken meanwhile waits for that program at every answer.
        bool besideWindow = true;
    };

    // How long the lane's work runs before the window shows that it waits for it (the wait
    // cursor, the status bar's text): work that ends sooner changes nothing on the screen, while
    // its command is guarded against being given again and Escape breaks it from the start.
    static constexpr std::chrono::milliseconds BusyGrace{150};

    // The status bar's text while the window waits for the server's answer on what it names.
    static QString BusyText(const QString& what);
    // The window, or the frame or window it sits in, is closed (hidden for good). A frame the
    // area hid for a moment is shown again, and a minimised frame hides only the view inside it:
    // neither counts.
    static bool WindowClosed(const QWidget* window);

    // The lane of the connection, made on first use.
    static TreeListingLane& Of(const AConnection* connection);
    static TreeListingLane* Find(const AConnection* connection);
    // Before the connection goes: the running listing or command is broken at the server, its
    // rows and answer dropped, and the held actions dropped. The window does not wait for the
    // worker: afterWorker (the connection's disconnect and release) runs once the worker has
    // sent its last statement, at once when nothing runs.
    static void Close(const AConnection* connection, std::function<void()> afterWorker = {});

    ~TreeListingLane() override;

    // A listing or a command runs, its rows are still being put in, or reads wait for their batch
    // to be sent.
    bool Busy() const { return m_job != nullptr || m_readsPosted; }
    // Some lane is putting rows into the tree: a turn of it runs or waits for the window.
    static bool AnyPuttingRowsIn();
    // Some lane lists a folder (its statement runs or its rows go in), or puts rows in.
    static bool AnyListing();
    // Starts the listing for the listener; false when the connection is busy elsewhere.
    bool Start(Listener* listener, std::unique_ptr<CatalogSession> session, Work work);
    // The action runs once the running listing has ended, in the order held.
    void Hold(Listener* listener, std::function<void()> action);
    // Starts the command at once when nothing runs on the lane, else holds it behind what runs
    // and waits: the window never waits for the worker.
    void Run(Command command);
    // Sends the node's read (NodeReadBatch) in one command with the reads given before its batch's
    // turn comes: those of the same turn of the event loop (the folders of a node, a block of a
    // listing) and those given while the batch waits behind the lane's work. The session is the
    // batch's when the read starts one.
    void Read(std::unique_ptr<CatalogSession> session, NodeRead read);
    // A command of the context runs or waits on the lane.
    bool HasCommandOf(const QObject* context) const;
    // After a long turn of the window's own (a refresh removing thousands of old children): the
    // listing's next rows go in only once the window has painted and run its timers, even those
    // that came in the last moments of that turn.
    void DrainAfterWindowTurn();
    // Breaks the running listing or command at the server.
    void Cancel();
    // The listener goes: its listing is broken and ends without a word, and its held actions are
    // dropped. What is held behind it runs once the worker has sent its last statement.
    void Forget(Listener* listener);

private:
    struct Job;
    class CommandListener;

    TreeListingLane();
    void StartCommand(Command command);
    // Starts a listing or a command; besideCaller: its worker runs on the caller's processor
    // (Command::besideWindow).
    bool StartJob(Listener* listener, std::unique_ptr<CatalogSession> session, Work work, bool besideCaller);
    // Hands the work to the lane's worker thread, started at the first: beside the calling thread
    // for a command whose answer it only waits for, else wherever the system places it
    // (ThreadPlacement).
    void PostWork(std::function<void()> work, bool besideCaller);
    // The worker thread: runs each work handed to it, one at a time, until the lane goes.
    void WaitForWork();
    void RunWorker(Job& job, const Work& work);
    // The grace is over while work runs: the wait cursor shows, and the status bar names the
    // command.
    void ShowBusy();
    // Once the lane is idle the next work has its grace again.
    void SettleBusy();
    void PostDrain(Job& job);
    void PostDrainTurn();
    // The next turn of the drain, after the window's timers and paint.
    void DrainOnTimer();
    void Drain();
    void Finish();
    // The running job's listener and command go: its rows and answer are dropped and it is broken.
    void DropListener();
    void RunHeld();

    std::unique_ptr<Job> m_job;
    struct Held {
        Listener* listener;
        // The context of a held command; null for another action.
        const QObject* command;
        std::function<void()> action;
        // A step of a window's run (Command::waitedFor).
        bool waitedFor = false;
    };
    std::deque<Held> m_held;
    // A held action runs (RunHeld), perhaps waiting for a statement of its own.
    int m_runningHeld = 0;
    // A drain is putting rows in; one posted meanwhile was left to it.
    bool m_draining = false;
    bool m_drainMissed = false;
    // The next turn of the drain (DrainOnTimer).
    QTimer m_drainTimer;
    // The grace of the lane's work (BusyGrace), from when the lane got busy.
    QTimer m_busyTimer;
    bool m_busyShown = false;
    // The lane of a closed connection, kept until its worker has ended; then this runs.
    bool m_closed = false;
    std::function<void()> m_afterWorker;
    // One thread per lane, kept while the lane lives: a job costs no thread of its own.
    std::thread m_worker;
    // The processor the worker was last kept on (ThreadPlacement).
    int m_workerProcessor = ThreadPlacement::Anywhere;
    std::mutex m_workLock;
    std::condition_variable m_workWake;
    std::function<void()> m_work; // under m_workLock
    bool m_quit = false;          // under m_workLock
    bool m_workerParked = false;  // under m_workLock: the worker waits on m_workWake
    // The batch the next reads join until the worker takes it.
    std::shared_ptr<NodeReadBatch> m_reads;
    // The batch goes to the worker after this turn of the event loop.
    bool m_readsPosted = false;
};
