#include "Grid/CUIThreadBrowse.h"

#include "Grid/GridStringIds.h"
#include "Grid/RowSlabs.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

// The workers the window let go before they had ended: they close their results and free their
// sessions on their own. The program's end waits for them a while, so that none is still at work
// on a session while the client libraries it calls are torn down.
class LetGoWorkers {
public:
    static void Keep(std::thread worker, std::shared_ptr<std::atomic<bool>> done) {
        LetGoWorkers& workers = Instance();
        const std::lock_guard guard(workers.m_lock);
        std::erase_if(workers.m_workers, [](Worker& kept) { return JoinIfDone(kept); });
        workers.m_workers.push_back({std::move(worker), std::move(done)});
    }

    ~LetGoWorkers() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        const std::lock_guard guard(m_lock);
        for (Worker& worker : m_workers) {
            while (!worker.done->load() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (!JoinIfDone(worker))
                worker.thread.detach();
        }
    }

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    static LetGoWorkers& Instance() {
        static LetGoWorkers workers;
        return workers;
    }
    static bool JoinIfDone(Worker& worker) {
        if (!worker.done->load())
            return false;
        worker.thread.join();
        return true;
    }

    std::mutex m_lock;
    std::vector<Worker> m_workers;
};

} // namespace

struct CUIThreadBrowse::State {
    std::unique_ptr<BrowseSystem> system;
    std::shared_ptr<void> keepAlive;
    mutable std::mutex lock;
    mutable std::condition_variable changed;
    std::deque<std::function<void(State&)>> jobs;
    int pending = 0; // jobs queued or under way
    // Requests to the server to break a step, sent from helpers and not yet through. A step
    // starts, and the worker ends, only once none is left: a late one would break the statement
    // after the one it was meant for.
    int cancelsUnderWay = 0;
    bool quit = false;
    bool finished = false;
    // Told once the worker has finished (under the lock until then).
    std::vector<std::function<void()>> whenFinished;
    int nextNumber = 1;
    // The block being fetched, filled again for every block so that its buffers keep their
    // room, and the memory its packed copies are handed over in.
    RowBlock filling;
    RowSlabs slabs;
    std::chrono::steady_clock::time_point firstRowAt;
    // Blocks of the fetch request that the window has not taken yet (under the lock).
    std::deque<RowBlock> fetched;
    bool fetchedMore = false;
    bool fetchEnded = false;
    bool readyCalled = false;
    // The blocks read after the last one handed over, before the window asks for them, and
    // whether the rows have ended (under the lock).
    std::deque<RowBlock> ahead;
    bool atEnd = false;

    void loop();
    // Fetches up to one block of rows; true when more rows may follow it.
    bool fetchBlock(RowBlock& block);
    // The next block: the one read ahead when there is one, else one fetched now.
    bool nextBlock(RowBlock& block);
    // Reads blocks after the one handed over, while fewer than ReadAheadBlocks wait, no request
    // is queued, the rows have not ended and the step was not broken.
    void readAhead();
};

void CUIThreadBrowse::State::loop() {
    for (;;) {
        std::function<void(State&)> job;
        {
            std::unique_lock guard(lock);
            changed.wait(guard, [this] { return quit || (!jobs.empty() && cancelsUnderWay == 0); });
            if (quit)
                break;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job(*this);
        // Before the worker goes idle (and the window may use the session), what was asked of
        // the server ahead is received; a queued request goes on reading instead.
        bool idle = false;
        {
            std::lock_guard guard(lock);
            idle = jobs.empty();
        }
        if (idle)
            system->Settle();
        {
            std::lock_guard guard(lock);
            --pending;
        }
        changed.notify_all();
    }
    system->Close();
    std::vector<std::function<void()>> told;
    {
        std::unique_lock guard(lock);
        changed.wait(guard, [this] { return cancelsUnderWay == 0; });
        jobs.clear();
        pending = 0;
        finished = true;
        told.swap(whenFinished);
    }
    changed.notify_all();
    for (const std::function<void()>& ended : told)
        ended();
}

bool CUIThreadBrowse::State::fetchBlock(RowBlock& block) {
    filling.clear(system->StoredColumns());
    filling.reserve(BlockRows);
    const Utf8Row* utf8 = system->Utf8Values();
    bool more = true;
    while (filling.rows() < BlockRows) {
        if (system->IsCancelled()) {
            more = false;
            break;
        }
        const BrowseSystem::Step step = system->Fetch();
        if (step != BrowseSystem::Step::Row) {
            more = false;
            break;
        }
        if (nextNumber == 1)
            firstRowAt = std::chrono::steady_clock::now();
        if (utf8)
            filling.appendRow(nextNumber++, *utf8);
        else
            filling.appendRow(nextNumber++, system->Row());
    }
    block = filling.packedInto(slabs);
    if (!more) {
        std::lock_guard guard(lock);
        atEnd = true;
    }
    return more;
}

bool CUIThreadBrowse::State::nextBlock(RowBlock& block) {
    {
        std::lock_guard guard(lock);
        if (!ahead.empty()) {
            block = std::move(ahead.front());
            ahead.pop_front();
            return !ahead.empty() || !atEnd;
        }
        if (atEnd)
            return false;
    }
    return fetchBlock(block);
}

void CUIThreadBrowse::State::readAhead() {
    for (;;) {
        {
            std::lock_guard guard(lock);
            if (atEnd || int(ahead.size()) >= ReadAheadBlocks || !jobs.empty() || quit ||
                system->IsCancelled())
                return;
        }
        RowBlock block;
        fetchBlock(block);
        std::lock_guard guard(lock);
        if (!block.empty())
            ahead.push_back(std::move(block));
    }
}

CUIThreadBrowse::CUIThreadBrowse(std::unique_ptr<BrowseSystem> system, std::shared_ptr<void> keepAlive,
                                 Ended previous)
    : m_state(std::make_shared<State>()) {
    m_state->system = std::move(system);
    m_state->keepAlive = std::move(keepAlive);
    m_thread = std::thread([state = m_state, previous = std::move(previous), done = m_threadDone]() mutable {
        if (previous)
            previous(-1);
        state->loop();
        // The result and the sessions may end here, with the last hold on them.
        state.reset();
        done->store(true);
    });
}

CUIThreadBrowse::~CUIThreadBrowse() {
    // The window's thread never waits for the server: a worker still at work frees what it
    // holds once its step returns.
    LetGo();
}

bool CUIThreadBrowse::Quit() {
    m_stopped = true;
    bool running = false;
    {
        std::lock_guard guard(m_state->lock);
        m_state->quit = true;
        running = m_state->pending > 0;
    }
    m_state->changed.notify_all();
    // The step is thrown away with the result (mostly the next block read ahead): the server's
    // answer to the cancel is not the user's business.
    if (running)
        m_state->system->Silence();
    return running;
}

CUIThreadBrowse::Ended CUIThreadBrowse::LetGo() {
    if (!m_stopped) {
        if (Quit()) {
            m_state->system->MarkCancelled();
            CancelAside(m_state);
        }
        if (m_thread.joinable())
            LetGoWorkers::Keep(std::move(m_thread), m_threadDone);
    }
    return Ended(m_state);
}

CUIThreadBrowse::Ended CUIThreadBrowse::Retire() {
    if (!m_stopped) {
        m_stopped = true;
        Post([](State& state) {
            const std::lock_guard guard(state.lock);
            state.quit = true;
        });
        if (m_thread.joinable())
            LetGoWorkers::Keep(std::move(m_thread), m_threadDone);
    }
    return Ended(m_state);
}

bool CUIThreadBrowse::Ended::operator()(int milliseconds) const {
    std::unique_lock guard(m_state->lock);
    const auto ended = [this] { return m_state->finished; };
    if (milliseconds < 0) {
        m_state->changed.wait(guard, ended);
        return true;
    }
    return m_state->changed.wait_for(guard, std::chrono::milliseconds(milliseconds), ended);
}

void CUIThreadBrowse::Ended::Then(std::function<void()> ended) const {
    {
        std::lock_guard guard(m_state->lock);
        if (!m_state->finished) {
            m_state->whenFinished.push_back(std::move(ended));
            return;
        }
    }
    ended();
}

void CUIThreadBrowse::Ended::Cancel() const {
    {
        std::lock_guard guard(m_state->lock);
        if (m_state->finished)
            return;
    }
    CancelAside(m_state);
}

void CUIThreadBrowse::Post(std::function<void(State&)> job) {
    m_state->system->ClearCancel();
    {
        std::lock_guard guard(m_state->lock);
        m_state->jobs.push_back(std::move(job));
        ++m_state->pending;
    }
    m_state->changed.notify_all();
}

void CUIThreadBrowse::Run(const QString& statement, RunFinished finished, Reopen reopen, bool lostBefore) {
    Post([statement, finished = std::move(finished), reopen = std::move(reopen), lostBefore](State& state) {
        Outcome outcome;
        BrowseSystem& system = *state.system;
        if (reopen && (lostBefore || system.SessionClosedByServer())) {
            outcome.reopened = true;
            if (!reopen(GridStringId::SessionReopened)) {
                outcome.sessionLost = true;
                finished(std::move(outcome));
                return;
            }
        }
        outcome.ok = system.Prepare(statement);
        if (outcome.ok) {
            outcome.shownColumns = system.ShownColumns();
            outcome.hiddenColumns = system.HiddenColumns();
            outcome.updateable = system.Updateable();
            outcome.columns = system.Columns();
            outcome.hiddenNames = system.HiddenNames();
            outcome.columnOwners = system.ColumnOwners();
            if (outcome.shownColumns > 0) {
                outcome.more = state.fetchBlock(outcome.block);
                outcome.firstRowAt = state.firstRowAt;
            }
            system.ReportProcessed();
        } else if (system.SessionGone()) {
            outcome.sessionLost = true;
            if (reopen) {
                outcome.reopened = true;
                outcome.sessionLost = !reopen(GridStringId::SessionLostDuringRun);
            }
        }
        system.Finish(outcome.ok);
        const bool more = outcome.more;
        finished(std::move(outcome));
        if (more)
            state.readAhead();
    });
}

void CUIThreadBrowse::FetchMore(int blocks, BlocksReady ready) {
    bool readAhead = false;
    {
        std::lock_guard guard(m_state->lock);
        State& state = *m_state;
        state.fetched.clear();
        state.fetchedMore = true;
        state.fetchEnded = false;
        state.readyCalled = false;
        // For every remaining row, the blocks read ahead go to the window at once, not after the
        // one the worker may be waiting for.
        if (blocks < 0 && !state.ahead.empty()) {
            std::move(state.ahead.begin(), state.ahead.end(), std::back_inserter(state.fetched));
            state.ahead.clear();
            state.readyCalled = true;
            readAhead = true;
        }
    }
    if (readAhead)
        ready();
    Post([blocks, ready = std::move(ready)](State& state) {
        if (blocks < 0)
            state.system->FetchToEnd();
        for (int done = 0; blocks < 0 || done < blocks; ++done) {
            RowBlock block;
            const bool more = state.nextBlock(block);
            const bool last = !more || (blocks >= 0 && done + 1 >= blocks);
            bool call = false;
            {
                std::lock_guard guard(state.lock);
                if (!block.empty())
                    state.fetched.push_back(std::move(block));
                state.fetchedMore = more;
                state.fetchEnded = last;
                call = !state.readyCalled;
                state.readyCalled = true;
            }
            if (call)
                ready();
            if (last) {
                state.readAhead();
                break;
            }
        }
    });
}

std::optional<CUIThreadBrowse::Fetched> CUIThreadBrowse::TakeReadAhead() {
    Fetched taken;
    {
        std::lock_guard guard(m_state->lock);
        State& state = *m_state;
        if (state.ahead.empty() && !state.atEnd)
            return std::nullopt;
        if (!state.ahead.empty()) {
            taken.blocks.push_back(std::move(state.ahead.front()));
            state.ahead.pop_front();
        }
        taken.more = !state.ahead.empty() || !state.atEnd;
        taken.last = true;
    }
    if (taken.more)
        Post([](State& state) { state.readAhead(); });
    return taken;
}

CUIThreadBrowse::Fetched CUIThreadBrowse::TakeFetched(int maxBlocks) {
    Fetched taken;
    std::lock_guard guard(m_state->lock);
    State& state = *m_state;
    const std::size_t count = std::min(state.fetched.size(), std::size_t(std::max(1, maxBlocks)));
    taken.blocks.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        taken.blocks.push_back(std::move(state.fetched.front()));
        state.fetched.pop_front();
    }
    taken.waiting = !state.fetched.empty();
    taken.more = state.fetchedMore || taken.waiting;
    taken.last = state.fetchEnded && !taken.waiting;
    // Blocks that come in from now on call for the window again; while some are left, the
    // window comes back for them on its own.
    if (!taken.waiting)
        state.readyCalled = false;
    return taken;
}

void CUIThreadBrowse::Perform(std::function<void()> job) {
    Post([job = std::move(job)](State& state) {
        state.system->Settle();
        job();
    });
}

void CUIThreadBrowse::Break() {
    if (!IsRunning())
        return;
    m_state->system->MarkCancelled();
    CancelAside(m_state);
}

void CUIThreadBrowse::CancelAside(const std::shared_ptr<State>& state) {
    // Asking the server to stop can itself wait for the network (a cancel request, a second
    // session); the user-interface thread leaves that to a helper that keeps the worker's state.
    {
        std::lock_guard guard(state->lock);
        ++state->cancelsUnderWay;
    }
    std::thread([state] {
        state->system->Cancel();
        {
            std::lock_guard guard(state->lock);
            --state->cancelsUnderWay;
        }
        state->changed.notify_all();
    }).detach();
}

bool CUIThreadBrowse::IsRunning() const {
    std::lock_guard guard(m_state->lock);
    return m_state->pending > 0;
}

bool CUIThreadBrowse::WaitIdle(int milliseconds) const {
    std::unique_lock guard(m_state->lock);
    return m_state->changed.wait_for(guard, std::chrono::milliseconds(milliseconds),
                                     [this] { return m_state->pending == 0; });
}

BrowseSystem& CUIThreadBrowse::System() {
    return *m_state->system;
}
