#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Editor/SqlEditorCommandIds.h"
#include "Editor/TransactionStringIds.h"
#include "FakeDbmsDebug.h"
#include "FakeOracleClient.h"
#include "Frames/CBrowseChildFrame.h"
#include "Grid/BrowseWindowFixture.h"
#include "Grid/GridFixture.h"
#include "Grid/GridStringIds.h"
#include "Grid/OracleHrJobs.h"
#include "Kernel/CursorRun.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Shell/AStatusBar.h"
#include "Shell/CMainFrame.h"
#include "Thread/CUIThreadOracleDebugger.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"

#include <QPointer>
#include <algorithm>
#include <functional>

namespace {

namespace C = SqlEditorCommand;

constexpr char ManyRows[] = "SELECT n FROM many_rows";
// The row the worker reads ahead takes an hour, unless it is broken.
constexpr unsigned HeldRowUs = 3600u * 1000u * 1000u;

// Oracle, on the scripted client: the grid's session hands over to the debugger or to another
// login only once the worker of the shown result has let it go. The server keeps that worker
// reading ahead and answers its break only when the test releases it, as a server busy in a step
// it cannot leave at once.
class SessionHandOverTest : public BrowseWindowTest {
protected:
    void SetUp() override {
        BrowseWindowTest::SetUp();
        ASSERT_NE(grid, nullptr);
        session = FakeOracle::sessionCount() - 1;
    }
    void TearDown() override {
        releaseTheServer();
        if (CUIThreadOracleDebugger* thread = grid != nullptr ? grid->GetTheDebuggerThread() : nullptr) {
            thread->SetNextSignal(2);
            eventually([this] { return grid->GetTheDebuggerThread() == nullptr; });
        }
        BrowseWindowTest::TearDown();
    }

    // A result of many rows shown, its worker waiting at the server for a row it reads ahead.
    void holdTheReadAhead() {
        std::vector<FakeOracle::Row> rows;
        for (int n = 1; n <= 5000; ++n)
            rows.push_back({std::to_string(n)});
        FakeOracle::everySession().on(ManyRows).columns({{"N", FakeOracle::Type::Number, 22}}).rows(rows);
        FakeOracle::holdBreaks();
        // The first block comes in a fifth of a second; the rows read ahead then wait at the server.
        FakeOracle::rowDelay(2000);
        run(QString::fromLatin1(ManyRows));
        FakeOracle::rowDelay(HeldRowUs);
        ASSERT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
        ASSERT_NE(grid->GetResult(), nullptr);
        ASSERT_TRUE(eventually([this] { return FakeOracle::rowWait(session) == HeldRowUs; }))
            << "the worker reads ahead";
        from = FakeOracle::log(session).size();
    }
    // The server answers the break and serves rows without delay again.
    static void releaseTheServer() {
        FakeOracle::rowDelay(0);
        FakeOracle::releaseHeld();
    }
    // Waits until the window has asked the server to stop the worker and has gone on answering
    // for a while: whatever it would send on the session meanwhile has been sent by then.
    void awaitTheBreakAnswering(TickWatch& heartbeat) {
        ASSERT_TRUE(eventually([this] { return kindsSince().contains(QStringLiteral("break")); }));
        Heartbeat beats;
        ASSERT_TRUE(eventually([&beats] { return beats.Beats() >= 10; }));
        EXPECT_LE(heartbeat.longestGapMs(), 50.0) << "the window waits for no worker";
    }
    // The events of the grid's session since the result was shown, as "break", "logoff" and the
    // statements executed.
    QStringList kindsSince() const {
        QStringList kinds;
        const std::vector<FakeOracle::Event> events = FakeOracle::log(session);
        for (std::size_t i = std::min(from, events.size()); i < events.size(); ++i) {
            switch (events[i].kind) {
            case FakeOracle::EventKind::Break:
                kinds << QStringLiteral("break");
                break;
            case FakeOracle::EventKind::Logoff:
                kinds << QStringLiteral("logoff");
                break;
            case FakeOracle::EventKind::Execute:
                kinds << QString::fromStdString(events[i].statement);
                break;
            default:
                break;
            }
        }
        return kinds;
    }
    // The window is busy, and nothing else can be started on the session.
    void expectBusy() {
        EXPECT_TRUE(grid->IsWritingRows());
        EXPECT_EQ(editor->GetBusy(), 1);
        EXPECT_EQ(grid->GetGrid()->cursor().shape(), Qt::BusyCursor);
        EXPECT_FALSE(window->GetConnectionSwitcher()->isEnabled());
        EXPECT_TRUE(eventually([this] { return !action(C::Browse)->isEnabled(); })) << "Browse is greyed";
        EXPECT_TRUE(eventually([this] { return action(C::BrowseBreak)->isEnabled(); })) << "Cancel is there";
    }
    // Debug mode on, and the call block in the editor.
    void typeADebugRun() {
        FakeOracle::everySession().onPattern("DBMS_DEBUG\\.SELF_CHECK").outBinds({"1"});
        frame->SetDebugger(true);
        ASSERT_TRUE(execute(CommandId::Debugger));
        // The switch answers once the session's worker has run the self-check.
        ASSERT_TRUE(QTest::qWaitFor([this] { return frame->GetDebuggerMode(); }, 5000));
        FakeOracle::Debug::Program program;
        program.units = {{"", "", 1, 1, {2}, true, {}}};
        program.trace = {{FakeOracle::Debug::EventKind::Line, 0, 2, 1, {}}};
        FakeOracle::Debug::script(program);
        type(QStringLiteral("BEGIN\n  NULL;\nEND;"));
    }
    // The index of the first statement of the debugging package on the grid's session, which
    // the debugger and the profiler both run on; -1 when none.
    int firstDebugStatement() const {
        const QStringList kinds = kindsSince();
        for (int i = 0; i < kinds.size(); ++i)
            if (kinds[i].contains(QStringLiteral("DBMS_DEBUG")))
                return i;
        return -1;
    }
    // Browse on the block in the editor while the worker reads ahead: the window answers and
    // shows that it is busy, the worker is broken at the server (again by Escape, by the window's
    // Cancel and by the main frame's Break, each saying so in the output window), and nothing
    // else goes to the session until the server answers the break.
    void runTheBlockWhileTheWorkerReadsAhead() {
        TickWatch heartbeat;
        pump(20); // the heartbeat beats before the run
        ASSERT_TRUE(eventually([this] { return action(C::Browse)->isEnabled(); }));
        ASSERT_TRUE(execute(C::Browse));
        ASSERT_NO_FATAL_FAILURE(awaitTheBreakAnswering(heartbeat));
        EXPECT_EQ(kindsSince(), QStringList{"break"}) << "nothing else goes to the session meanwhile";
        EXPECT_EQ(breakLines(), 0) << "the window's own letting go of the worker is no break of the user";
        expectBusy();
        struct Way {
            const char* name;
            std::function<void()> give;
        } const ways[] = {
            {"Escape", [this] { QTest::keyClick(grid->GetGrid(), Qt::Key_Escape); }},
            {"the window's Cancel", [this] { ASSERT_TRUE(execute(C::BrowseBreak)); }},
            {"the main frame's Break", [this] { ASSERT_TRUE(execute(CommandId::Break)); }},
        };
        QStringList sent{"break"};
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            way.give();
            sent << QStringLiteral("break");
            EXPECT_TRUE(eventually([this, &sent] { return kindsSince() == sent; }))
                << qPrintable(kindsSince().join(u'|'));
            EXPECT_EQ(breakLines(), sent.size() - 1) << qPrintable(output());
        }
        breaksSent = sent.size();
        releaseTheServer();
    }
    // The lines in the output window that say the work the session waited for was broken, and
    // that a start waiting for it was dropped.
    qsizetype breakLines() const { return output().count(Strings::load(GridStringId::FetchCanceled)); }
    qsizetype startsDropped() const { return output().count(Strings::load(GridStringId::RequestCanceled)); }

    int session = 0;
    std::size_t from = 0;
    // The breaks sent on the session while the block waited for it.
    qsizetype breaksSent = 0;
};

// The debugger takes the session only once the worker reading ahead on it has ended.
TEST_P(SessionHandOverTest, TheDebuggerStartsOnTheSessionOnceTheWorkerReadingAheadHasEnded) {
    ASSERT_NO_FATAL_FAILURE(holdTheReadAhead());
    ASSERT_NO_FATAL_FAILURE(typeADebugRun());
    ASSERT_NO_FATAL_FAILURE(runTheBlockWhileTheWorkerReadsAhead());
    ASSERT_TRUE(eventually([this] { return frame->GetDebuggerRunning() && firstDebugStatement() > 0; }))
        << qPrintable(output()) << qPrintable(kindsSince().join(u'|'));
    EXPECT_EQ(firstDebugStatement(), breaksSent)
        << "only the breaks come before it: " << qPrintable(kindsSince().join(u'|'));
    EXPECT_NE(grid->GetTheDebuggerThread(), nullptr);
    EXPECT_EQ(window->GetCloseDocument(), StringId::DebugStubCloseRefused);
    EXPECT_FALSE(grid->IsWritingRows());
    EXPECT_FALSE(output().contains(u"ORA-01013")) << "the let-go worker's break is not the user's business";
}

// The profiler, the same: it profiles the block on the session once the worker has ended.
TEST_P(SessionHandOverTest, TheProfilerStartsOnTheSessionOnceTheWorkerReadingAheadHasEnded) {
    ASSERT_NO_FATAL_FAILURE(holdTheReadAhead());
    frame->SetProfiler(true);
    ASSERT_TRUE(execute(CommandId::Profiler));
    ASSERT_TRUE(frame->GetProfilerState());
    type(QStringLiteral("BEGIN\n  NULL;\nEND;"));
    ASSERT_NO_FATAL_FAILURE(runTheBlockWhileTheWorkerReadsAhead());
    ASSERT_TRUE(eventually([this] { return firstDebugStatement() > 0 && grid->GetBusy() == 0; }))
        << qPrintable(output()) << qPrintable(kindsSince().join(u'|'));
    EXPECT_EQ(firstDebugStatement(), breaksSent)
        << "only the breaks come before it: " << qPrintable(kindsSince().join(u'|'));
    EXPECT_TRUE(kindsSince().contains(QStringLiteral("BEGIN\n  NULL;\nEND;")))
        << qPrintable(kindsSince().join(u'|'));
    EXPECT_TRUE(output().contains(u"Profiler startet")) << qPrintable(output());
    EXPECT_FALSE(grid->IsWritingRows());
}

// Switching the window's connection while the worker reads ahead: the old session is logged off
// and the new one opened only once the worker has ended; until then the window keeps its
// connection and answers.
TEST_P(SessionHandOverTest, SwitchingTheConnectionWaitsForTheWorkerWithoutHoldingTheWindow) {
    AOracleConnection hr;
    ASSERT_EQ(hr.connect(QStringLiteral("hr"), QStringLiteral("hr"), QStringLiteral("orcl")), 0);
    ScriptedNode* other = tree->add(QStringLiteral("Oracle:hr"));
    other->SetType(ConnectionKinds::ofDbType(DbType::Oracle)->rootElement);
    QString user = QStringLiteral("hr");
    other->SetConnection(&hr, &user, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NO_FATAL_FAILURE(holdTheReadAhead());
    AConnection* before = grid->GetConnection();
    const int sessions = FakeOracle::sessionCount();

    AConnectionSwitcher* switcher = window->GetConnectionSwitcher();
    switcher->showPopup();
    switcher->hidePopup();
    ASSERT_EQ(switcher->count(), 2) << qPrintable(switcher->GetInternalList().join(u'|'));
    const int hrEntry = int(switcher->GetInternalList().indexOf(QStringLiteral("hr")));
    ASSERT_GE(hrEntry, 0);
    TickWatch heartbeat;
    pump(20); // the heartbeat beats before the switch
    switcher->setFocus();
    QTest::keyClick(switcher, hrEntry > switcher->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(switcher->currentIndex(), hrEntry);
    ASSERT_NO_FATAL_FAILURE(awaitTheBreakAnswering(heartbeat));
    EXPECT_EQ(kindsSince(), QStringList{"break"}) << "the session stays while the worker uses it";
    EXPECT_EQ(FakeOracle::sessionCount(), sessions);
    EXPECT_EQ(grid->GetConnection(), before);
    expectBusy();

    releaseTheServer();
    ASSERT_TRUE(eventually([&] { return FakeOracle::sessionCount() == sessions + 1; }));
    EXPECT_EQ(kindsSince(), (QStringList{"break", "logoff"}));
    EXPECT_EQ(FakeOracle::logonOf(sessions).user, "hr");
    EXPECT_TRUE(FakeOracle::isLoggedOn(sessions));
    EXPECT_TRUE(eventually([&] { return switcher->isEnabled() && !grid->IsWritingRows(); }));
    EXPECT_LE(grid->GetGrid()->GetRowCount(), 1) << "the old result went with its session";
    run(QString::fromLatin1(ManyRows));
    EXPECT_EQ(grid->GetGrid()->GetRowCount(), 101) << qPrintable(output());
}

// Closing the window while the debugger's start waits for the worker: the window goes at once,
// and once the worker has ended nothing more is sent on the session but its logoff.
TEST_P(SessionHandOverTest, ClosingTheWindowWhileTheDebuggerWaitsDropsTheStart) {
    ASSERT_NO_FATAL_FAILURE(holdTheReadAhead());
    ASSERT_NO_FATAL_FAILURE(typeADebugRun());
    ASSERT_TRUE(eventually([this] { return action(C::Browse)->isEnabled(); }));
    ASSERT_TRUE(execute(C::Browse));
    ASSERT_TRUE(eventually([this] { return kindsSince().contains(QStringLiteral("break")); }));

    QPointer<CBrowseChildFrame> closing = window;
    QPointer<CMyGridView> closingGrid = grid;
    boxes->answer(MessageBox::IdNo);
    closing->close();
    ASSERT_TRUE(eventually([&] { return closingGrid.isNull(); })) << qPrintable(boxes->texts().join(u'|'));
    window = nullptr;
    editor = nullptr;
    grid = nullptr;

    releaseTheServer();
    ASSERT_TRUE(eventually([this] { return kindsSince().contains(QStringLiteral("logoff")); }))
        << qPrintable(kindsSince().join(u'|'));
    EXPECT_EQ(kindsSince(), (QStringList{"break", "logoff"}));
    EXPECT_FALSE(frame->GetDebuggerRunning());
    EXPECT_EQ(HandOverState::Application()->GetTheGrid(), nullptr);
    EXPECT_EQ(startsDropped(), 1) << qPrintable(output());
}

// Closing a window whose session holds changes while the debugger's start waits for the worker:
// the start goes with the window, the close asks as usual and commits once the worker has ended,
// the status bar naming the wait meanwhile; another session reads the row after it.
TEST_P(SessionHandOverTest, ClosingAWindowWithChangesWhileTheDebuggerWaitsCommitsThemAndGoes) {
    ASSERT_NO_FATAL_FAILURE(OpenHrJobsToTheWindowsUser());
    const QString maximum = QStringLiteral("SELECT max_salary FROM hr.jobs WHERE job_id = 'IT_PROG'");
    run(QStringLiteral("UPDATE hr.jobs SET max_salary = 12000 WHERE job_id = 'IT_PROG'"));
    ASSERT_TRUE(
        output().contains(Strings::fill(Strings::load(GridStringId::RowsChanged), {QStringLiteral("1")})))
        << qPrintable(output());
    ASSERT_NO_FATAL_FAILURE(holdTheReadAhead());
    ASSERT_NO_FATAL_FAILURE(typeADebugRun());
    ASSERT_TRUE(eventually([this] { return action(C::Browse)->isEnabled(); }));
    ASSERT_TRUE(execute(C::Browse));
    ASSERT_TRUE(eventually([this] { return kindsSince().contains(QStringLiteral("break")); }));
    ASSERT_TRUE(grid->IsWritingRows()) << "the debugger's start waits for the worker";

    QPointer<CMyGridView> closingGrid = grid;
    if (editor->GetDocument()->IsDocumentModified())
        boxes->answer(MessageBox::IdNo);
    boxes->answer(MessageBox::IdYes);
    const QString question = Strings::load(TransactionStringId::CommitOnCloseQuestion).section(u'%', 0, 0);
    Heartbeat heartbeat;
    window->close();
    ASSERT_TRUE(boxes->texts().join(u'\n').contains(question)) << qPrintable(boxes->texts().join(u'|'));
    // The commit waits for the worker on the session; the window stays meanwhile and answers.
    ASSERT_TRUE(eventually([&heartbeat] { return heartbeat.Beats() >= 5; }));
    EXPECT_FALSE(closingGrid.isNull());
    EXPECT_TRUE(grid->IsWritingRows());
    const QString waiting = frame->GetStatusBar()->GetPaneText();
    EXPECT_TRUE(waiting.startsWith(QStringLiteral("Waiting for the server: ")) &&
                waiting.contains(window->windowTitle().remove(QStringLiteral("[*]")).trimmed()))
        << qPrintable(waiting);
    EXPECT_EQ(kindsSince(), QStringList{"break"}) << "nothing is sent before the worker has ended";
    grabToPng(frame, QStringLiteral("close-waits-for-the-worker"));
    heartbeat.Skip();
    // Escape breaks the worker the commit waits for, and says so; the commit follows its end.
    QTest::keyClick(grid->GetGrid(), Qt::Key_Escape);
    EXPECT_TRUE(eventually([this] { return kindsSince().count(QStringLiteral("break")) >= 2; }))
        << qPrintable(kindsSince().join(u'|'));
    EXPECT_EQ(breakLines(), 1) << qPrintable(output());

    releaseTheServer();
    ASSERT_TRUE(eventually([&] { return closingGrid.isNull(); })) << qPrintable(output());
    window = nullptr;
    editor = nullptr;
    grid = nullptr;
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), Strings::load(StringId::Ready));
    EXPECT_TRUE(output().contains(Strings::load(StringId::OracleCommitted))) << qPrintable(output());
    EXPECT_EQ(firstDebugStatement(), -1) << qPrintable(kindsSince().join(u'|'));
    EXPECT_EQ(startsDropped(), 1) << qPrintable(output());
    EXPECT_FALSE(frame->GetDebuggerRunning());
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    std::unique_ptr<AConnection> other = scope->login(GetParam());
    const QList<QStringList> rows = runStatement<AOracleCursor>(other.get(), maximum, 1).rows;
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.first().value(0).trimmed(), QStringLiteral("12000"));
}

INSTANTIATE_TEST_SUITE_P(Oracle, SessionHandOverTest, ::testing::Values(GridSystems::systems[5]),
                         GridSystems::nameOf);

} // namespace
