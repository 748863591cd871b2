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
#include <QTest>
#include <gtest/gtest.h>
#include <iterator>

namespace {

const QString WorkBarKey =
    QStringLiteral("Software\\Korvane\\Bars\\Korvane_Workbar-%1").arg(CommandId::ViewWorkspace);
const QString OutputKey =
    QStringLiteral("Software\\Korvane\\Bars\\Korvane_Output-%1").arg(CommandId::ViewOutput);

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
        ASSERT_TRUE(app->InitInstance());
        CMainFrame* frame = app->GetMainFrame();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        QDockWidget* workBar = frame->GetDockBar(CMainFrame::Bar::WorkBar);
        QDockWidget* output = frame->GetDockBar(CMainFrame::Bar::Output);
        if (run.openOutput) {
            QAction* view = frame->GetCommandRouter()->GetAction(CommandId::ViewOutput);
            ASSERT_TRUE(QTest::qWaitFor([view] { return view->isEnabled(); }));
            view->trigger();
            ASSERT_TRUE(QTest::qWaitFor([output] { return output->isVisible(); }));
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

} // namespace
