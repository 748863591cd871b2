/*
 * Drives the full screen mode on a real main window with two docks, a tool bar and a status bar.
 * Each test opens the document windows it needs, switches the mode on and leaves it by a different
 * route: the mode's own toggle, Escape, the button on its tool bar, or closing a document window.
 * What matters after leaving is that the bars and the window geometry are as they were before.
 */
#include "Frames/AFullScreenMode.h"
#include "FramesFixture.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The mode holds plain pointers to the window and the client. As a member of the derived struct it
// is destroyed before the base's window, so it never outlives them.
struct FullScreenFixture : WorkspaceFixture {
    FullScreenFixture() {
        workBar = new QDockWidget(QStringLiteral("Workspace"), window.get());
        output = new QDockWidget(QStringLiteral("Output"), window.get());
        window->addDockWidget(Qt::LeftDockWidgetArea, workBar);
        window->addDockWidget(Qt::BottomDockWidgetArea, output);
        toolBar = window->addToolBar(QStringLiteral("Standard"));
        toolBar->addAction(QStringLiteral("New"));
        window->setStatusBar(new QStatusBar);
        // Added to a window already shown, so shown by hand.
        for (QWidget* bar : {static_cast<QWidget*>(workBar), static_cast<QWidget*>(output),
                             static_cast<QWidget*>(toolBar), static_cast<QWidget*>(window->statusBar())}) {
            bar->show();
        }
        window->showNormal();
        // A restored window with a fixed geometry gives the tests something other than full screen
        // to come back to.
        window->setGeometry(50, 60, 800, 500);
        mode = std::make_unique<AFullScreenMode>(
            window.get(), client, QList<QWidget*>{workBar, output, toolBar, window->statusBar()});
    }
    // Asks whether the widget would show if the main window did, so the answer depends on the
    // bar's own hidden state and not on the window's.
    bool shown(QWidget* widget) const { return widget->isVisibleTo(window.get()); }

    QDockWidget* workBar;
    QDockWidget* output;
    QToolBar* toolBar;
    std::unique_ptr<AFullScreenMode> mode;
};

// Without a document window both ways in are refused, and the bars must stay untouched.
TEST(FullScreenMode, NeedsADocumentWindow) {
    FullScreenFixture f;
    EXPECT_FALSE(f.mode->FullScreenModeOn());
    f.mode->SetFullScreenMode();
    EXPECT_FALSE(f.mode->IsOn());
    EXPECT_TRUE(f.shown(f.toolBar));
}

TEST(FullScreenMode, BarsComeBackAsTheyWere) {
    FullScreenFixture f;
    TestDocumentFrame* child = f.open(QStringLiteral("SCOTT.EMP"));
    // Full screen maximises the document, so it starts restored; otherwise the check that it comes
    // back restored would prove nothing.
    child->showNormal();
    // A bar the user had already hidden must stay hidden afterwards, which rules out simply
    // showing all bars on the way out.
    f.workBar->hide();
    const QRect before = f.window->geometry();
    QList<bool> changes;
    QObject::connect(f.mode.get(), &AFullScreenMode::modeChanged, [&changes](bool on) { changes << on; });

    ASSERT_TRUE(f.mode->FullScreenModeOn());
    EXPECT_TRUE(f.mode->IsOn());
    for (QWidget* bar : {static_cast<QWidget*>(f.workBar), static_cast<QWidget*>(f.output),
                         static_cast<QWidget*>(f.toolBar), static_cast<QWidget*>(f.window->statusBar())}) {
        EXPECT_FALSE(f.shown(bar)) << bar->objectName().toStdString();
    }
    EXPECT_TRUE(child->isMaximized());
    EXPECT_TRUE(f.window->isFullScreen());
    ASSERT_NE(f.mode->GetFullScreenToolBar(), nullptr);
    EXPECT_TRUE(f.mode->GetFullScreenToolBar()->isVisible());
    EXPECT_EQ(f.mode->GetFullScreenToolBar()->actions().size(), 1);

    // SetFullScreenMode toggles: with the mode on, this call leaves it.
    f.mode->SetFullScreenMode();
    EXPECT_FALSE(f.mode->IsOn());
    EXPECT_FALSE(f.shown(f.workBar));
    EXPECT_TRUE(f.shown(f.output));
    EXPECT_TRUE(f.shown(f.toolBar));
    EXPECT_TRUE(f.shown(f.window->statusBar()));
    EXPECT_FALSE(child->isMaximized()) << "a restored window comes back restored";
    EXPECT_EQ(f.mode->GetFullScreenToolBar(), nullptr);
    EXPECT_EQ(f.window->geometry(), before);
    // One signal per switch, entering and leaving, with none repeated in between.
    EXPECT_EQ(changes, (QList<bool>{true, false}));
}

TEST(FullScreenMode, EscapeAndTheOneButtonLeaveIt) {
    FullScreenFixture f;
    f.open(QStringLiteral("a"));
    ASSERT_TRUE(f.mode->FullScreenModeOn());
    // The key goes to the document window, not the main window, so the mode has to notice Escape
    // while a child has the focus.
    QTest::keyClick(f.client->activeSubWindow(), Qt::Key_Escape);
    EXPECT_FALSE(f.mode->IsOn());

    ASSERT_TRUE(f.mode->FullScreenModeOn());
    // The tool bar is fetched anew because leaving the mode drops it; a pointer kept from the
    // first round would be stale.
    f.mode->GetFullScreenToolBar()->actions().first()->trigger();
    EXPECT_FALSE(f.mode->IsOn());
}

TEST(FullScreenMode, ClosingAWindowLeavesIt) {
    FullScreenFixture f;
    TestDocumentFrame* background = f.open(QStringLiteral("background"));
    TestDocumentFrame* child = f.open(QStringLiteral("a"));
    const QRect before = f.window->geometry();
    // The background window closes first, so the active one is still there to start the second
    // round. That round then closes the last window, which covers leaving the mode with no
    // document left.
    for (TestDocumentFrame* closing : {background, child}) {
        f.client->setActiveSubWindow(child);
        ASSERT_TRUE(f.mode->FullScreenModeOn());
        closing->close();
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.mode->IsOn());
        EXPECT_EQ(f.window->geometry(), before);
        EXPECT_TRUE(f.shown(f.toolBar));
    }
}

} // namespace
