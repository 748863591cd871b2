#pragma once

#include "Grid/BrowseSystem.h"
#include "Grid/RowBlock.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

class AConnection;

// The worker of one browse result. It runs the statement once, describes its columns and
// fetches the first block; later blocks are fetched on request, so the user-interface thread
// never waits for the server. Results are handed over through the callbacks, which run on the
// worker; the window turns them into queued calls. After each hand-over the worker reads the
// next block ahead, which the window takes at once when it asks for it once it is in; what is
// read ahead is shown only when the window asks. Every use of the session while a result is
// open therefore goes through the worker's queue (Perform), or follows the end of a worker let go.
//
// The worker keeps what it works on alive (the system's steps, and the owner's keep-alive token
// for the connection), so an owner that cannot wait for a statement to end may let it go.
class CUIThreadBrowse {
    struct State;

public:
    // Rows per block.
    static constexpr int BlockRows = 100;
    // Blocks the worker reads ahead of the window's requests at most: a thousand rows, about
    // what a client library brings in one round trip, so the worker waits for the server's next
    // one while the window takes in those it has.
    static constexpr int ReadAheadBlocks = 10;

    // The end of the run: whether the statement ran, its columns, its first block and whether
    // more rows may follow.
    struct Outcome {
        bool ok = false;
        int shownColumns = 0;
        int hiddenColumns = 0;
        int updateable = 0;
        std::vector<BrowseColumn> columns;
        QStringList hiddenNames;
        std::vector<int> columnOwners;
        RowBlock block;
        bool more = false;
        // When the first row of the result was in, on the steady clock; unset without rows.
        std::chrono::steady_clock::time_point firstRowAt;
        // The statement failed because the server had closed the session, and it could not be
        // logged in again.
        bool sessionLost = false;
        // The session was logged in again: whatever it held before is gone.
        bool reopened = false;
    };
    // Later blocks taken over by the window: more is false once the result has no further rows;
    // waiting says that blocks were left for the next take, last that the request has ended and
    // nothing of it is left.
    struct Fetched {
        std::vector<RowBlock> blocks;
        bool more = false;
        bool waiting = false;
        bool last = false;
    };
    using RunFinished = std::function<void(Outcome)>;
    // Called on the worker when blocks come in, or the request ends, while nothing waits to be
    // taken.
    using BlocksReady = std::function<void()>;

    // The end of a worker that was let go, for what uses its session after it.
    class Ended {
    public:
        Ended() = default;
        explicit operator bool() const { return m_state != nullptr; }
        // Waits until the worker has ended: at most that long (-1 as long as it takes, only off
        // the user-interface thread); true when it has. With 0 it only looks.
        bool operator()(int milliseconds) const;
        // Calls `ended` once the worker has closed its result and no longer uses the session:
        // on the worker's thread as its last step, or at once when it has ended already.
        void Then(std::function<void()> ended) const;
        // Asks the server once more to stop the step the worker was let go in; returns at once.
        void Cancel() const;

    private:
        friend class CUIThreadBrowse;
        explicit Ended(std::shared_ptr<State> state) : m_state(std::move(state)) {}
        std::shared_ptr<State> m_state;
    };

    // A worker on a session that a worker let go may still use starts with the wait for that
    // one (previous), on its own thread.
    CUIThreadBrowse(std::unique_ptr<BrowseSystem> system, std::shared_ptr<void> keepAlive,
                    Ended previous = {});
    // Ends the worker without waiting for it, as LetGo does.
    ~CUIThreadBrowse();
    CUIThreadBrowse(const CUIThreadBrowse&) = delete;
    CUIThreadBrowse& operator=(const CUIThreadBrowse&) = delete;

    // Logs the window's session in again and says so with the line given; false when it failed.
    using Reopen = std::function<bool(int line)>;
    // Starts the run of the statement (CR LF already made LF). With a reopen step, a session
    // that was lost before (lostBefore) or that the server has closed since its last answer is
    // logged in again first, and the statement runs on the new one; when that fails, the
    // statement does not run. A session lost while the statement ran is logged in again after
    // it, and the statement is not sent again: whether it took effect is not known.
    void Run(const QString& statement, RunFinished finished, Reopen reopen = {}, bool lostBefore = false);
    // Fetches that many blocks, or every remaining row for -1 (the blocks read ahead are ready
    // at once then). The worker does not wait for the window between blocks: they collect until
    // the window takes them, and `ready` tells it once per collection that there are some (on
    // this thread when blocks read ahead are ready at once).
    void FetchMore(int blocks, BlocksReady ready);
    // The blocks collected so far, at most that many; the window comes back while some are left
    // (waiting set).
    Fetched TakeFetched(int maxBlocks);
    // The block read ahead, when it is in: the request of one block answered at once (last is
    // set), and the worker reads the one after it. Empty while none is in (the window asks by
    // FetchMore, which hands it over as soon as it is). Only while no fetch request runs.
    std::optional<Fetched> TakeReadAhead();
    // Runs the job on the worker after the steps queued before it, a read-ahead included (the
    // result's edits, which use its session). The job is destroyed on the worker, run or not, when the worker
    // ends.
    void Perform(std::function<void()> job);
    // Breaks the step that runs; returns at once.
    void Break();
    // True while a run, a fetch or a read-ahead is under way.
    bool IsRunning() const;
    // Waits at most that long until no step runs; true when none does.
    bool WaitIdle(int milliseconds) const;
    // Ends the worker without waiting for it: a step that runs is cancelled, without a line of
    // its own, and the result is closed on the worker, which then frees what it holds. The
    // answer tells that end.
    Ended LetGo();
    // Ends the worker once the steps queued before have run, without breaking them (a logon,
    // which no server can be asked to stop); returns at once. The answer tells that end.
    Ended Retire();

    BrowseSystem& System();

private:
    void Post(std::function<void(State&)> job);
    // Sends the server's cancel from a helper thread.
    static void CancelAside(const std::shared_ptr<State>& state);
    // Tells the worker to end after its step; true when one runs (silenced now).
    bool Quit();

    std::shared_ptr<State> m_state;
    std::thread m_thread;
    // Set by the worker thread as its last step, once it has let go of what it held.
    std::shared_ptr<std::atomic<bool>> m_threadDone = std::make_shared<std::atomic<bool>>(false);
    bool m_stopped = false;
};
