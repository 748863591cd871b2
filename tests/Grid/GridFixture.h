#pragma once

#include "Grid/ABrowseGridCtrl.h"
#include "Grid/CMyGridView.h"
#include "Grid/GridEditor.h"
#include "Grid/GridHost.h"
#include "Tree/HandOverState.h"
#include "platform/ProgressDisplay.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QList>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>

// Runs the event loop for that long. QTest::qWait sleeps between its rounds, which a test of the
// window's answers would count against the window.
inline void pump(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// What a grid shows in the status bar's progress display.
class RecordingProgress : public ProgressDisplay {
public:
    void SetProgressRange(int lower, int upper) override {
        ranges.append({lower, upper});
        shown = true;
    }
    void SetProgressPosition(int) override {}
    void ResetProgress() override {
        ++resets;
        shown = false;
    }
    void SetProgressText(const QString& text) override { texts.append(text); }

    QList<std::pair<int, int>> ranges;
    QStringList texts;
    int resets = 0;
    bool shown = false;
};

// Keeps the lines a grid writes to the output window, from any thread.
class RecordingGridHost : public GridHost {
public:
    RecordingGridHost() { GridHost::Install(this); }
    ~RecordingGridHost() override { GridHost::Install(nullptr); }

    void AddOutputLineText(const QString& text) override {
        std::lock_guard guard(m_lock);
        m_lines.append(text);
    }
    void ShowOutputLineText(const QString& text) override { AddOutputLineText(text); }
    void FlushThreadMessages() override {}
    void ClearOutput() override {
        std::lock_guard guard(m_lock);
        m_lines.clear();
    }
    void SetBreak(bool on) override { breakOn = on; }
    bool GetDebuggerMode() const override { return debuggerMode; }
    bool GetProfilerState() const override { return profilerState; }
    ProgressDisplay* GetProgressDisplay() override { return &progress; }

    QStringList lines() const {
        std::lock_guard guard(m_lock);
        return m_lines;
    }
    QString text() const { return lines().join(QLatin1Char('\n')); }
    void clear() {
        std::lock_guard guard(m_lock);
        m_lines.clear();
    }

    RecordingProgress progress;
    bool breakOn = false;
    bool debuggerMode = false;
    bool profilerState = false;

private:
    mutable std::mutex m_lock;
    QStringList m_lines;
};

// The editor above the grid, as far as the grid view asks about it.
class TestEditor : public GridEditor {
public:
    QWidget* EditorWidget() override { return &widget; }
    QString GetSchema() const override { return schema; }
    void SetSchema(const QString& value) override { schema = value; }
    void SetUpdateableFlag(int value) override { updateable = value; }
    void ShowUpdateableFlag() override { ++labelShown; }
    void SetEditorBusy(int value) override { busy = value; }
    void SetBreakBack() override {}
    void OnBrowsestart() override { ++browseStarts; }
    void OnEditorDelete() override {}
    int GetWatchDog() const override { return 0; }
    void OnCommit() override { ++commits; }
    void OnRollback() override { ++rollbacks; }
    void PasteGenerated(const QString& text) override { pasted.append(text); }

    QWidget widget;
    QString schema;
    int updateable = -1;
    int labelShown = 0;
    int busy = 0;
    int browseStarts = 0;
    int commits = 0;
    int rollbacks = 0;
    QStringList pasted;
};

// Watches a 1 ms timer on the user-interface thread. Two figures tell a window that answers from
// one that does not, whatever else the machine runs: the longest gap between ticks without the
// time the thread stood ready but waited for a processor (a wait for the server shows in full),
// and the longest processor time the thread itself spent between two ticks (its own work).
class TickWatch {
public:
    TickWatch() {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed() - RunQueueWaitNs();
            const qint64 working = ThreadCpuNs();
            if (m_last >= 0) {
                m_longest = std::max(m_longest, now - m_last);
                m_longestWork = std::max(m_longestWork, working - m_lastWork);
            }
            m_last = now;
            m_lastWork = working;
        });
        m_clock.start();
        m_timer.start();
    }
    double longestGapMs() const { return double(m_longest) / 1e6; }
    double longestWorkMs() const { return double(m_longestWork) / 1e6; }

    // Whether the window kept answering so far: no gap as long as a wait for one of the tests'
    // server answers (each takes half a second or more), and no piece of its own work longer
    // than a frame or two.
    ::testing::AssertionResult answered() const {
        constexpr double waitedMs = 250, workMs = 40;
        if (longestGapMs() <= waitedMs && longestWorkMs() <= workMs) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "longest gap " << longestGapMs() << " ms (at most " << waitedMs << "), longest own work "
               << longestWorkMs() << " ms (at most " << workMs << ")";
    }

private:
    // How long the calling thread has waited on a run queue so far (0 where the system does not say).
    static qint64 RunQueueWaitNs() {
        QFile stats(QStringLiteral("/proc/thread-self/schedstat"));
        if (!stats.open(QIODevice::ReadOnly)) {
            return 0;
        }
        const QList<QByteArray> fields = stats.readAll().simplified().split(' ');
        return fields.size() > 1 ? fields[1].toLongLong() : 0;
    }
    static qint64 ThreadCpuNs() {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return qint64(spent.tv_sec) * 1000000000 + spent.tv_nsec;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = -1;
    qint64 m_longest = 0;
    qint64 m_lastWork = 0;
    qint64 m_longestWork = 0;
};

// A result grid view in a plain window, on its own session opened with the given login.
struct GridWindow {
    explicit GridWindow(AConnection* login, int dbType, int width = 700, int height = 400) {
        HandOverState::SetApplication(&state);
        state.SetTypeOfDatabase(dbType);
        view = std::make_unique<CMyGridView>();
        view->SetEditView(&editor);
        view->SetInternalDBType(dbType);
        view->SetConnection(login, dbType);
        // The session's logon runs on the view's worker; the tests start once it has answered.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !view->IsLoggingOn(); }, 20000));
        view->resize(width, height);
        view->show();
        // The first paint is done before a test measures the window's answers.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        pump(20);
    }
    ~GridWindow() {
        view.reset();
        HandOverState::SetApplication(nullptr);
    }

    // Hands the statement down as the editor's Browse does and starts it.
    void start(const QString& statement) {
        state.SetSqlStatementForBrowsing(statement);
        view->DeInitTheGrid(0);
        view->InitTheGrid(0, nullptr);
    }
    // Runs the statement and waits for its end; false when it did not end in time.
    bool run(const QString& statement, int timeoutMs = 20000) {
        QSignalSpy finished(view.get(), &CMyGridView::runFinished);
        start(statement);
        if (!view->GetThread())
            return true;
        return finished.wait(timeoutMs);
    }
    // Waits until the fetch under way has ended.
    bool waitForFetch(int timeoutMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (view->GetThread() && clock.elapsed() < timeoutMs)
            pump(5);
        return view->GetThread() == nullptr;
    }
    ABrowseGridCtrl* grid() const { return view->GetGrid(); }
    // The shown rows of column c (grid rows 1 ...).
    QStringList column(int c) const {
        QStringList texts;
        for (int row = 1; row < grid()->GetRowCount(); ++row)
            texts.append(grid()->GetItemText(row, c));
        return texts;
    }
    // Scrolls so that the grid row is the top row, as the user's scrolling does.
    void scrollTopTo(int row) {
        grid()->scrollTo(grid()->Model()->index(row - 1, 0), QAbstractItemView::PositionAtTop);
    }

    HandOverState state;
    RecordingGridHost host;
    TestEditor editor;
    std::unique_ptr<CMyGridView> view;
};
