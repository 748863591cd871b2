#include "Settings/ARegKey.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "ShellFixture.h"
#include "StartedApp.h"
#include "platform/CommandIds.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QAction>
#include <QDockWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <iterator>

namespace {

const QString WorkBarKey =
    QStringLiteral("Software\\Korvane\\Bars\\Korvane_Workbar-%1").arg(CommandId::ViewWorkspace);
const QString OutputKey =
    QStringLiteral("Software\\Korvane\\Bars\\Korvane_Output-%1").arg(CommandId::ViewOutput);

// The main window of the started program once it shows; null when the start failed.
CMainFrame* ShownFrame(StartedApp& app) {
    if (!app->InitInstance()) {
        return nullptr;
    }
    CMainFrame* frame = app->GetMainFrame();
    return QTest::qWaitForWindowExposed(frame) ? frame : nullptr;
}

// Opens the bar through its command, as the View menu gives it; false when it did not show.
bool OpenBar(CMainFrame* frame, int command, QDockWidget* bar) {
    QAction* view = frame->GetCommandRouter()->GetAction(command);
    if (!QTest::qWaitFor([view] { return view->isEnabled(); })) {
        return false;
    }
    view->trigger();
    return QTest::qWaitFor([bar] { return bar->isVisible(); });
}

// One run of the program as the user makes it, from the start to the close.
struct ProgramRun {
    // Whether the output window is opened through its command.
    bool openOutput;
    // The sizes the bars show then; 0 where the bar is not looked at.
    int workBarWidth;
    int outputHeight;
    // The work bar's width the user drags it to before closing; 0 to leave it.
    int draggedWidth;
};

// The docking bars open at the sizes the user left them at the last close, and a bar the user did
// not open in a run keeps the size it had.
TEST(BarSizes, TheBarsOpenAtTheSizesOfTheLastCloseAndABarLeftClosedKeepsItsSize) {
    InstallTestPreferences();
    MessageRecorder boxes;
    // As an earlier run left them.
    ASSERT_TRUE(RegWriteNumber(HKEY_CURRENT_USER, WorkBarKey, QStringLiteral("Width"), 437));
    ASSERT_TRUE(RegWriteNumber(HKEY_CURRENT_USER, OutputKey, QStringLiteral("Height"), 211));
    const ProgramRun runs[] = {{true, 437, 211, 380}, {false, 380, 0, 0}, {true, 380, 211, 0}};
    int number = 0;
    for (const ProgramRun& run : runs) {
        ++number;
        StartedApp app({});
        CMainFrame* frame = ShownFrame(app);
        ASSERT_NE(frame, nullptr);
        QDockWidget* workBar = frame->GetDockBar(CMainFrame::Bar::WorkBar);
        QDockWidget* output = frame->GetDockBar(CMainFrame::Bar::Output);
        if (run.openOutput) {
            ASSERT_TRUE(OpenBar(frame, CommandId::ViewOutput, output));
        }
        EXPECT_TRUE(WaitFor([&] {
            return workBar->width() == run.workBarWidth &&
                   (run.outputHeight == 0 || output->height() == run.outputHeight);
        })) << "run "
            << number << ": work bar " << workBar->width() << " wide, output " << output->height() << " high";
        if (run.draggedWidth != 0) {
            frame->resizeDocks({workBar}, {run.draggedWidth}, Qt::Horizontal);
            ASSERT_TRUE(WaitFor([&] { return workBar->width() == run.draggedWidth; }));
        }
        if (number == int(std::size(runs))) {
            grabToPng(frame, QStringLiteral("bar-sizes-after-restart"));
        }
        frame->close();
        app.end();
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// A bar opened beside another in the bottom row takes the row's height: its own stored one would
// undo the height the user gave the row.
TEST(BarSizes, ABarOpenedBesideAnotherKeepsTheRowsHeight) {
    InstallTestPreferences();
    MessageRecorder boxes;
    ASSERT_TRUE(RegWriteNumber(HKEY_CURRENT_USER, OutputKey, QStringLiteral("Height"), 211));
    StartedApp app({});
    CMainFrame* frame = ShownFrame(app);
    ASSERT_NE(frame, nullptr);
    QDockWidget* output = frame->GetDockBar(CMainFrame::Bar::Output);
    QDockWidget* watchlist = frame->GetDockBar(CMainFrame::Bar::Watchlist);
    ASSERT_TRUE(OpenBar(frame, CommandId::ViewOutput, output));
    ASSERT_TRUE(WaitFor([output] { return output->height() == 211; })) << output->height();
    frame->resizeDocks({output}, {260}, Qt::Vertical);
    ASSERT_TRUE(WaitFor([output] { return output->height() == 260; }));
    QSignalSpy shown(watchlist, &QDockWidget::visibilityChanged);
    ASSERT_TRUE(OpenBar(frame, CommandId::ViewWatchlist, watchlist));
    ASSERT_TRUE(WaitFor([&shown] { return !shown.isEmpty() && shown.last().value(0).toBool(); }));
    // What the show has put after itself, and the layout that follows from it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(output->height(), 260);
    EXPECT_EQ(watchlist->height(), 260);
    frame->close();
    app.end();
}

} // namespace
