#include "Tree/TreeListingLane.h"

#include "Tree/BreakKeys.h"
#include "Tree/CWorkBar.h"
#include "Tree/NodeReadBatch.h"
#include "platform/EscapeKey.h"
#include "platform/ProgressDisplay.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// The children put in per block, and the time the UI thread spends on them per event-loop turn.
constexpr std::size_t BlockSize = 200;
constexpr qint64 TurnMs = 2;

std::unordered_map<const AConnection*, std::unique_ptr<TreeListingLane>>& lanes() {
    static std::unordered_map<const AConnection*, std::unique_ptr<TreeListingLane>> map;
    return map;
}

// The lanes of closed connections whose worker still sends a statement.
std::vector<std::unique_ptr<TreeListingLane>>& closedLanes() {
    static std::vector<std::unique_ptr<TreeListingLane>> closed;
    return closed;
}

// The status bar's text while the window waits for the lane's work; empty: none.
void ShowStatusText(const QString& text) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (ProgressDisplay* progress = workBar != nullptr ? workBar->GetProgressDisplay() : nullptr) {
        progress->SetBusyText(text);
    }
}

} // namespace

struct TreeListingLane::Job {
    ~Job() {
        if (busyTextShown) {
            ShowStatusText({});
        }
    }
    void ShowBusyText() {
        if (!busyText.isEmpty() && !std::exchange(busyTextShown, true)) {
            ShowStatusText(BusyText(busyText));
        }
    }

    Listener* listener;
    // A command's own listener, which goes with the job.
    std::unique_ptr<Listener> command;
    std::unique_ptr<CatalogSession> session;
    // A listing's: Escape and Break in its window break it, and the status bar names it once the
    // grace is over.
    std::unique_ptr<BreakKeys> keys;
    QString busyText;
    bool busyTextShown = false;
    // Once the lane's work has run for the grace.
    std::optional<WaitCursor> waitCursor;
    std::mutex lock;
    // The worker's rows and the UI thread's: a turn takes the worker's all at once and hands it
    // the emptied ones, so neither thread frees what the other allocated while both run (the
    // one waits for the other's allocator then) and the lock is held for a swap only.
    std::vector<TreeFamilyChild> rows; // under lock
    bool finished = false;             // under lock
    std::vector<TreeFamilyChild> taken;
    std::size_t nextTaken = 0;
    bool takenAll = false; // the worker had finished when the rows were taken
    bool ok = true;        // under lock
    QString error;         // under lock
    std::atomic<bool> stop{false};
    std::atomic<bool> drainPosted{false};
};

QString TreeListingLane::BusyText(const QString& what) {
    return QCoreApplication::translate("TreeListingLane", "Waiting for the server: %1 (Escape cancels)")
        .arg(what);
}

TreeListingLane& TreeListingLane::Of(const AConnection* connection) {
    auto& lane = lanes()[connection];
    if (!lane) {
        lane.reset(new TreeListingLane());
    }
    return *lane;
}

TreeListingLane* TreeListingLane::Find(const AConnection* connection) {
    const auto it = lanes().find(connection);
    return it != lanes().end() ? it->second.get() : nullptr;
}

void TreeListingLane::Close(const AConnection* connection, std::function<void()> afterWorker) {
    const auto it = lanes().find(connection);
    std::unique_ptr<TreeListingLane> lane;
    if (it != lanes().end()) {
        lane = std::move(it->second);
        lanes().erase(it);
    }
    if (!lane || !lane->m_job) {
        if (afterWorker) {
            afterWorker();
        }
        return;
    }
    // Reads posted for the lane's next turn go with it.
    lane->m_closed = true;
    lane->m_afterWorker = std::move(afterWorker);
    lane->m_held.clear();
    lane->DropListener();
    closedLanes().push_back(std::move(lane));
}

// A command as the lane runs it: its answer comes back when the worker has ended, its context's
// window offers Escape and Break meanwhile, and the status bar names it once the lane's work has
// run for the grace.
class TreeListingLane::CommandListener final : public QObject, public Listener {
public:
    CommandListener(TreeListingLane& lane, const Command& command,
                    std::shared_ptr<std::function<void()>> answer)
        : answer(std::move(answer)), m_lane(lane), m_context(command.context), m_window(command.window),
          m_busyWhat(command.busyText), m_keys(command.window, [this] { CancelIfRunning(); }) {
        QObject* context = command.context;
        qApp->installEventFilter(this);
        if (context != nullptr) {
            // A window that goes takes its command with it: the statement is broken.
            connect(context, &QObject::destroyed, this, [this] { CancelIfRunning(); });
        }
        if (lane.m_busyShown) {
            ShowBusy();
        }
    }
    ~CommandListener() override {
        if (m_shown && !m_ended) {
            ShowStatusText({});
        }
    }
    bool Of(const QObject* context) const { return m_context.data() == context; }
    void ShowBusy() {
        if (!m_shown && !m_busyWhat.isEmpty()) {
            m_shown = true;
            ShowStatusText(BusyText(m_busyWhat));
        }
    }

    // What the command's statements answer, set on the worker before its job ends.
    const std::shared_ptr<std::function<void()>> answer;

    void ListingBlock(std::deque<TreeFamilyChild>&) override {}
    void ListingEnded(bool, bool, const QString&) override {
        m_ended = true;
        if (m_shown) {
            ShowStatusText({});
        }
        if (!m_context.isNull() && *answer) {
            (*answer)();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window closed while its statement runs takes the statement with it. Its hiding alone
        // does not: the area hides a frame for a moment while it activates another one and hides
        // the view of a minimised frame, and the statement goes on in both.
        if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && Encloses(watched)) {
            CheckClosedLater();
        }
        return false;
    }

private:
    // The widget is the command's window or one it sits in.
    bool Encloses(QObject* watched) const {
        const auto* widget = qobject_cast<QWidget*>(watched);
        return widget != nullptr && !m_window.isNull() &&
               (widget == m_window.data() || widget->isAncestorOf(m_window.data()));
    }
    // Once the close or hide has been handled (a hidden frame is shown again by then), whether
    // the window is closed.
    void CheckClosedLater() {
        if (std::exchange(m_closeCheckPosted, true)) {
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_closeCheckPosted = false;
                if (m_window.isNull() || WindowClosed(m_window.data())) {
                    CancelIfRunning();
                }
            },
            Qt::QueuedConnection);
    }
    void CancelIfRunning() {
        if (m_lane.m_job && m_lane.m_job->listener == this) {
            m_lane.Cancel();
        }
    }

    TreeListingLane& m_lane;
    QPointer<QObject> m_context;
    QPointer<QWidget> m_window;
    // What the status bar names once the grace is over: most commands end before it, and their
    // text is never made.
    QString m_busyWhat;
    BreakKeys m_keys;
    bool m_shown = false;
    bool m_ended = false;
    bool m_closeCheckPosted = false;
};

bool TreeListingLane::WindowClosed(const QWidget* window) {
    // Up to the window the widget sits in: a dialog's parent window is no part of it.
    for (const QWidget* widget = window; widget != nullptr;
         widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (widget->isHidden() &&
            (widget->isWindow() || qobject_cast<const QMdiSubWindow*>(widget) != nullptr)) {
            return true;
        }
    }
    return false;
}

bool TreeListingLane::AnyPuttingRowsIn() {
    return std::any_of(lanes().begin(), lanes().end(), [](const auto& entry) {
        const TreeListingLane& lane = *entry.second;
        return lane.m_job &&
               (lane.m_draining || lane.m_drainTimer.isActive() || lane.m_job->drainPosted.load());
    });
}

bool TreeListingLane::AnyListing() {
    return AnyPuttingRowsIn() || std::any_of(lanes().begin(), lanes().end(), [](const auto& entry) {
               const TreeListingLane& lane = *entry.second;
               return lane.m_job && lane.m_job->listener != nullptr && !lane.m_job->command;
           });
}

TreeListingLane::TreeListingLane() {
    m_drainTimer.setSingleShot(true);
    m_drainTimer.setTimerType(Qt::PreciseTimer);
    m_drainTimer.setInterval(0);
    connect(&m_drainTimer, &QTimer::timeout, this, [this] { Drain(); });
    m_busyTimer.setSingleShot(true);
    m_busyTimer.setInterval(BusyGrace);
    connect(&m_busyTimer, &QTimer::timeout, this, [this] { ShowBusy(); });
}

TreeListingLane::~TreeListingLane() {
    {
        const std::lock_guard guard(m_workLock);
        m_quit = true;
    }
    m_workWake.notify_one();
    if (m_worker.joinable()) {
        // Only at the program's end does a lane go while a job runs on its worker.
        if (m_job) {
            Cancel();
        }
        m_worker.join();
    }
}

void TreeListingLane::PostWork(std::function<void()> work, bool besideCaller) {
    bool parked = false;
    {
        const std::lock_guard guard(m_workLock);
        m_work = std::move(work);
        parked = m_workerParked;
    }
    const bool started = m_worker.joinable();
    if (!started) {
        m_worker = std::thread([this] { WaitForWork(); });
    }
    // Placed only when that changes: a command after a command on the same processor costs
    // nothing more.
    if (const int processor = besideCaller ? ThreadPlacement::CallersProcessor() : ThreadPlacement::Anywhere;
        processor != m_workerProcessor) {
        ThreadPlacement::Place(m_worker, processor);
        m_workerProcessor = processor;
    }
    if (started && parked) {
        m_workWake.notify_one();
        // A worker woken on this thread's processor runs at once instead of after this thread's
        // time slice.
        std::this_thread::yield();
    }
}

void TreeListingLane::WaitForWork() {
    for (;;) {
        // Without work the worker parks at once: one that looked for work a while, yielding
        // meanwhile, lost its processor to the window's thread where they shared one, and handed
        // its work it then waited for the end of the window's time slice; a parked worker that is
        // woken runs at once.
        std::function<void()> work;
        {
            std::unique_lock wait(m_workLock);
            m_workerParked = true;
            m_workWake.wait(wait, [this] { return m_quit || m_work; });
            m_workerParked = false;
            if (!m_work) {
                return;
            }
            work = std::exchange(m_work, {});
        }
        work();
    }
}

bool TreeListingLane::Start(Listener* listener, std::unique_ptr<CatalogSession> session, Work work) {
    return StartJob(listener, std::move(session), std::move(work), false);
}

bool TreeListingLane::StartJob(Listener* listener, std::unique_ptr<CatalogSession> session, Work work,
                               bool besideCaller) {
    if (m_job || !session->reserve()) {
        return false;
    }
    m_job = std::make_unique<Job>();
    m_job->listener = listener;
    m_job->session = std::move(session);
    // The worker sends the statements while the window makes ready for their answer: what
    // follows is the window's own, and done before the answer can be taken.
    Job& job = *m_job;
    PostWork([this, &job, work = std::move(work)] { RunWorker(job, work); }, besideCaller);
    // Only an Escape pressed while the listing runs stops it, not one that closed a menu before.
    EscapeKey::Forget();
    if (QWidget* window = listener != nullptr ? listener->ListingWindow() : nullptr) {
        m_job->keys = std::make_unique<BreakKeys>(window, [this] { Cancel(); });
        m_job->busyText = listener->ListingBusyText();
    }
    // Work that follows work already shown as waited for shows so at once.
    if (m_busyShown) {
        m_job->waitCursor.emplace();
        m_job->ShowBusyText();
    } else if (!m_busyTimer.isActive()) {
        m_busyTimer.start();
    }
    return true;
}

void TreeListingLane::ShowBusy() {
    // A listing whose listener went is waited for by nobody.
    if (!m_job || m_job->listener == nullptr) {
        return;
    }
    m_busyShown = true;
    m_job->waitCursor.emplace();
    m_job->ShowBusyText();
    if (m_job->command) {
        static_cast<CommandListener&>(*m_job->command).ShowBusy();
    }
}

void TreeListingLane::SettleBusy() {
    if (!Busy()) {
        m_busyTimer.stop();
        m_busyShown = false;
    }
}

void TreeListingLane::RunWorker(Job& job, const Work& work) {
    const Emit handOver = [this, &job](TreeFamilyChild child) {
        if (job.stop.load()) {
            return false;
        }
        {
            std::lock_guard guard(job.lock);
            job.rows.push_back(std::move(child));
        }
        PostDrain(job);
        return true;
    };
    QString error;
    const bool ok = work(*job.session, handOver, error);
    job.session->release();
    bool post = false;
    {
        // The job may go as soon as the lock is let go: the worker does not touch it after.
        std::lock_guard guard(job.lock);
        job.finished = true;
        job.ok = ok;
        job.error = error;
        post = !job.drainPosted.exchange(true);
    }
    if (post) {
        PostDrainTurn();
    }
}

void TreeListingLane::PostDrain(Job& job) {
    if (!job.drainPosted.exchange(true)) {
        PostDrainTurn();
    }
}

void TreeListingLane::PostDrainTurn() {
    QMetaObject::invokeMethod(
        this,
        [this, posted = std::chrono::steady_clock::now()] {
            // The window was kept busy since the rows came (a refresh removing the old
            // children, say), or a turn waits already: it paints and runs its timers before
            // the next turn.
            if (m_drainTimer.isActive() ||
                std::chrono::steady_clock::now() - posted > std::chrono::milliseconds(TurnMs)) {
                DrainOnTimer();
            } else {
                Drain();
            }
        },
        Qt::QueuedConnection);
}

void TreeListingLane::DrainAfterWindowTurn() {
    if (m_job) {
        DrainOnTimer();
    }
}

void TreeListingLane::DrainOnTimer() {
    // A timer, not a posted event, so that the turn queues with the window's own timers (the
    // view's layout among them) instead of running ahead of them. One timer: a turn asked for by
    // the worker's rows and one asked for by the last turn wait together, for one turn; with a
    // timer each they would pile up and run back to back in one pass of the timers, and the
    // window would neither paint nor run its own timers until all had run.
    if (m_job) {
        m_job->drainPosted.store(true);
    }
    if (!m_drainTimer.isActive()) {
        m_drainTimer.start();
    }
}

void TreeListingLane::Drain() {
    if (!m_job) {
        return;
    }
    m_job->drainPosted.store(false);
    if (m_draining) {
        // Posted while a drain waits in a call that runs the event loop (a box a node shows):
        // that drain goes on with the rows, or posts again when it is back.
        m_drainMissed = true;
        return;
    }
    const QPointer<TreeListingLane> self(this);
    const Job* const started = m_job.get();
    // The lane and its listing are still there after a call that ran the event loop.
    const auto unchanged = [&self, started] { return !self.isNull() && self->m_job.get() == started; };
    m_draining = true;
    const auto done = qScopeGuard([&self] {
        if (self.isNull()) {
            return;
        }
        self->m_draining = false;
        if (std::exchange(self->m_drainMissed, false) && self->m_job) {
            self->PostDrain(*self->m_job);
        }
    });
    const bool escape = EscapeKey::WasPressed();
    if (!unchanged()) {
        return;
    }
    Job& job = *m_job;
    if (escape) {
        Cancel();
    }
    QElapsedTimer turn;
    turn.start();
    for (;;) {
        if (job.nextTaken == job.taken.size()) {
            // What was put in left only emptied rows behind.
            job.taken.clear();
            job.nextTaken = 0;
            {
                std::lock_guard guard(job.lock);
                std::swap(job.rows, job.taken);
                job.takenAll = job.finished;
            }
            if (!job.taken.empty() && !job.stop.load() && job.listener != nullptr) {
                job.listener->ListingRowsWaiting(job.taken.size());
            }
        }
        const auto first = job.taken.begin() + std::ptrdiff_t(job.nextTaken);
        const std::size_t count = std::min(BlockSize, job.taken.size() - job.nextTaken);
        std::deque<TreeFamilyChild> block(std::make_move_iterator(first),
                                          std::make_move_iterator(first + std::ptrdiff_t(count)));
        job.nextTaken += count;
        const bool last = job.takenAll && job.nextTaken == job.taken.size();
        if (!block.empty() && !job.stop.load() && job.listener != nullptr) {
            job.listener->ListingBlock(block);
            if (!unchanged()) {
                return;
            }
        }
        if (last) {
            Finish();
            return;
        }
        if (block.empty()) {
            return;
        }
        if (turn.elapsed() >= TurnMs) {
            // The rest in the next turn, after the window has painted.
            DrainOnTimer();
            return;
        }
    }
}

void TreeListingLane::Finish() {
    // The job's drain is over: what the listener and the held actions start drains on its own,
    // even while one of them waits for a statement of its own.
    m_draining = false;
    std::unique_ptr<Job> job = std::move(m_job);
    Listener* listener = job->listener;
    const std::unique_ptr<Listener> command = std::move(job->command);
    const bool cancelled = job->stop.load();
    const bool ok = job->ok && !cancelled;
    const QString error = job->error;
    job.reset();
    if (m_closed) {
        if (const std::function<void()> afterWorker = std::exchange(m_afterWorker, {})) {
            afterWorker();
        }
        // Not while its own turn runs.
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                std::erase_if(closedLanes(), [this](const std::unique_ptr<TreeListingLane>& closed) {
                    return closed.get() == this;
                });
            },
            Qt::QueuedConnection);
        return;
    }
    const QPointer<TreeListingLane> self(this);
    if (listener != nullptr) {
        listener->ListingEnded(ok, cancelled, error);
    }
    // Inside a held action the lane goes on with the held ones once that action has returned.
    if (!self.isNull() && m_runningHeld == 0) {
        RunHeld();
    }
    if (!self.isNull()) {
        SettleBusy();
    }
    // The commands the work held grey are offered again.
    CWorkBar::CommandsMayHaveChanged();
}

void TreeListingLane::RunHeld() {
    const QPointer<TreeListingLane> self(this);
    // Reads about to be sent go first: their batch runs what is held once it has ended.
    while (!self.isNull() && !m_job && !m_readsPosted && !m_held.empty()) {
        std::function<void()> action = std::move(m_held.front().action);
        m_held.pop_front();
        ++m_runningHeld;
        action();
        if (!self.isNull()) {
            --m_runningHeld;
        }
    }
}

void TreeListingLane::Hold(Listener* listener, std::function<void()> action) {
    m_held.push_back({listener, nullptr, std::move(action)});
}

void TreeListingLane::Run(Command command) {
    // A held action that sends a statement of its own (a form's save waiting for its answer)
    // goes on with it before the actions held after it, and so does a command its caller waits for.
    if (!m_job && (m_held.empty() || m_runningHeld > 0 || command.waitedFor)) {
        StartCommand(std::move(command));
        return;
    }
    const QObject* context = command.context;
    const bool waitedFor = command.waitedFor;
    auto held = std::make_shared<Command>(std::move(command));
    Held entry{nullptr, context,
               [this, held, alive = QPointer<QObject>(held->context)] {
                   // A window that went meanwhile gave no command.
                   if (!alive.isNull() || held->context == nullptr) {
                       StartCommand(std::move(*held));
                   }
               },
               waitedFor};
    // Commands waited for go next, in the order given.
    const auto place = waitedFor ? std::find_if(m_held.begin(), m_held.end(),
                                                [](const Held& other) { return !other.waitedFor; })
                                 : m_held.end();
    m_held.insert(place, std::move(entry));
}

void TreeListingLane::StartCommand(Command command) {
    auto answer = std::make_shared<std::function<void()>>();
    Work work = [answer, part = std::move(command.serverPart)](CatalogSession& session, const Emit&,
                                                               QString&) {
        *answer = part(session);
        return true;
    };
    if (!command.session ||
        !StartJob(nullptr, std::move(command.session), std::move(work), command.besideWindow)) {
        if (command.refused) {
            command.refused();
        }
        return;
    }
    // Made while the worker sends the statements: the answer comes in a later turn.
    auto listener = std::make_unique<CommandListener>(*this, command, std::move(answer));
    m_job->listener = listener.get();
    m_job->command = std::move(listener);
}

void TreeListingLane::Read(std::unique_ptr<CatalogSession> session, NodeRead read) {
    if (m_reads && m_reads->Add(read)) {
        return;
    }
    m_reads = std::make_shared<NodeReadBatch>(std::move(session));
    m_reads->Add(read);
    // After this turn of the event loop, so that the reads the turn gives go with it. The lane
    // is busy meanwhile: what is given until then waits behind the batch.
    m_readsPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this, batch = m_reads] {
            m_readsPosted = false;
            if (m_closed) {
                return;
            }
            if (m_job) {
                Run(NodeReadBatch::Command(batch, this));
                return;
            }
            StartCommand(NodeReadBatch::Command(batch, this));
            if (!m_job) {
                RunHeld();
            }
        },
        Qt::QueuedConnection);
}

bool TreeListingLane::HasCommandOf(const QObject* context) const {
    if (m_job && m_job->command && static_cast<const CommandListener*>(m_job->command.get())->Of(context)) {
        return true;
    }
    return std::any_of(m_held.begin(), m_held.end(),
                       [context](const Held& held) { return held.command == context; });
}

void TreeListingLane::Cancel() {
    if (!m_job || m_job->stop.exchange(true)) {
        return;
    }
    m_job->session->cancel();
}

void TreeListingLane::DropListener() {
    Cancel();
    m_job->listener = nullptr;
    m_job->command.reset();
    m_job->keys.reset();
    m_job->waitCursor.reset();
    // The rows already taken go with the listener; those still coming are not put in.
    m_job->taken.clear();
    m_job->nextTaken = 0;
}

void TreeListingLane::Forget(Listener* listener) {
    std::erase_if(m_held, [listener](const Held& held) { return held.listener == listener; });
    // The worker ends on its own, its rows dropped, and the lane goes on with what is held.
    if (m_job && m_job->listener == listener) {
        DropListener();
    }
}
