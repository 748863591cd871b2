/*
 * Checks how a command id finds its handler and how its enabled state follows the focused tree
 * node. The focus helpers set the frame's tool flags as a node would; the flags decide the command
 * states, and the router's refresh carries these over to the actions. Tests therefore look at two
 * levels: the flag store directly, and the action a user sees, which may lag behind until a
 * refresh. Executed commands go to the active view first and then to the frame, which passes them
 * on to the selected node of a fake work bar. The node's recorded calls show whether a command got
 * that far.
 */
#include "AMenu/AMenu.h"
#include "FakeWorkBar.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "ShellFixture.h"
#include "platform/ACommandTarget.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Tree nodes as the database subsystems will write them: the base focus handler first, then the
// node's own flags.
void FocusFolder(CMainFrame& f) {
    // The focus handler comes first because it clears what the last node switched on; flags set
    // before it would be lost.
    f.GetToolStateFlags().OnNodeFocus();
    f.SetEditText(true);
}
void FocusMySqlTable(CMainFrame& f) {
    f.GetToolStateFlags().OnNodeFocus();
    f.SetBrowse(true);
    f.SetRefresh(true);
    f.SetMySqlOptimize(true);
    f.SetMySqlCheck(true);
    f.SetMySqlAnalyze(true);
    f.SetMySqlRepair(true);
}
void FocusOracleNode(CMainFrame& f) {
    f.GetToolStateFlags().OnNodeFocus();
    f.SetRefresh(true);
    f.SetLock(true);
    f.SetSession(true);
    f.SetExplainPlan(true);
    f.SetDebugger(true);
    f.SetProfiler(true);
    f.SetObjectFinder(true);
}
void FocusTablespace(CMainFrame& f) {
    // Starts as an Oracle node, so the commands of such a node stay on beside the tablespace ones.
    FocusOracleNode(f);
    f.SetTablespaceChecker(2);
    f.SetTablespaceOnline(true);
    f.SetTablespaceOffline(true);
}

// A view that handles Refresh itself.
class RefreshingView : public QWidget, public ACommandTarget {
public:
    // False means the command is not handled here, which lets the router try the next target.
    bool OnCommand(int id) override {
        if (id != 32848) {
            return false;
        }
        ++refreshed;
        return true;
    }
    bool OnUpdateCommand(int id, CommandState& state) override {
        state.enabled = true;
        return id == 32848;
    }
    int refreshed = 0;
};

// Gives each test a created frame whose work bar has one selected node. No node has the focus yet,
// so a test calls a focus helper before it relies on node flags.
class CommandRoutingTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->Create());
        frame->SetWorkBarActions(&workBar);
        workBar.selected = &node;
    }

    // Asks the flag store itself, so the answer is current without a refresh. An id the store does
    // not know fails the test.
    bool flagOn(int id) {
        CommandState state;
        EXPECT_TRUE(frame->GetToolStateFlags().UpdateCommand(id, state)) << id;
        return state.enabled;
    }
    // Reads the state of the action in menus and tool bars, which is current after a router
    // refresh.
    bool actionOn(int id) {
        QAction* action = frame->GetAction(id);
        EXPECT_NE(action, nullptr) << id;
        return action != nullptr && action->isEnabled();
    }

    // The frame is given a pointer to the work bar, which in turn points to the node. Declared
    // last, the frame is destroyed first, while both still exist.
    MessageRecorder boxes;
    FakeNode node{300};
    FakeWorkBar workBar;
    std::unique_ptr<CMainFrame> frame;
};

constexpr int kObjectCommands[] = {32773, 32834, 32934, 32837, 32839, 32840, 32843, 32844, 32845, 32851,
                                   32846, 32847, 32848, 32852, 32854, 32862, 32870, 32874, 32875, 32908,
                                   32920, 828,   829,   32953, 32924, 32947, 32856, 8718,  8719,  32941};
constexpr int kConnectCommands[] = {32833, 32787, 32899, 32826, 32898, 32892, 32983, 33007};
// Some of these ids are in the object commands as well, so a folder must switch them off too.
constexpr int kMySqlTableCommands[] = {32862, 32870, 32871, 32872, 32873, 32874, 32875, 32876};

TEST_F(CommandRoutingTest, AFolderOffersTheConnectCommandsAndNoObjectCommand) {
    // The Oracle node first switches object commands on, so the folder has something to clear;
    // from a fresh frame the checks below could pass by themselves.
    FocusOracleNode(*frame);
    FocusFolder(*frame);
    for (int id : kConnectCommands) {
        EXPECT_TRUE(flagOn(id)) << id;
    }
    for (int id : kObjectCommands) {
        EXPECT_FALSE(flagOn(id)) << id;
    }
    EXPECT_TRUE(flagOn(32827));
    EXPECT_TRUE(flagOn(32900));
}

TEST_F(CommandRoutingTest, AnOracleNodeAfterAMySqlTableLeavesTheMySqlCommandsOff) {
    FocusMySqlTable(*frame);
    // Brings the actions up to date at once, so the loop can read them without waiting.
    frame->GetCommandRouter()->Refresh();
    for (int id : kMySqlTableCommands) {
        EXPECT_TRUE(actionOn(id)) << id;
    }
    FocusOracleNode(*frame);
    // No refresh is called here on purpose: the flag change has to bring one about by itself, and
    // that may come later, hence the wait.
    ASSERT_TRUE(WaitFor([this] { return !actionOn(32862); })) << "the flag change refreshes the actions";
    for (int id : kMySqlTableCommands) {
        EXPECT_FALSE(flagOn(id)) << id;
        EXPECT_FALSE(actionOn(id)) << id;
    }
}

TEST_F(CommandRoutingTest, ATablespaceOffersItsCommandsUntilAnotherNodeHasTheFocus) {
    FocusTablespace(*frame);
    for (int id : {828, 829, 32920}) {
        EXPECT_TRUE(flagOn(id)) << id;
    }
    // The plain Oracle node sets no tablespace flags, so these go off just because its focus
    // handler clears them.
    FocusOracleNode(*frame);
    for (int id : {828, 829, 32920}) {
        EXPECT_FALSE(flagOn(id)) << id;
    }
}

TEST_F(CommandRoutingTest, ADebuggerRunSwapsTheDebuggerForItsStepCommands) {
    FocusOracleNode(*frame);
    CommandState state;
    frame->SetDebuggerRunning(true);
    // The debugger command must still be known to the store while it is disabled, so the return
    // value and the state are checked apart.
    ASSERT_TRUE(frame->GetToolStateFlags().UpdateCommand(32910, state));
    EXPECT_FALSE(state.enabled);
    for (int id = 32881; id <= 32889; ++id) {
        EXPECT_TRUE(flagOn(id)) << id;
    }
    // Ending the run must restore the debugger command without a new focus on the node.
    frame->SetDebuggerRunning(false);
    EXPECT_TRUE(flagOn(32910));
    for (int id = 32881; id <= 32889; ++id) {
        EXPECT_FALSE(flagOn(id)) << id;
    }
}

TEST_F(CommandRoutingTest, TheSqlWindowAndLanguageItemsKeepTheirStateWhateverHasTheFocus) {
    for (auto focus : {FocusFolder, FocusMySqlTable, FocusTablespace}) {
        focus(*frame);
        frame->GetCommandRouter()->Refresh();
        EXPECT_TRUE(actionOn(32900));
        CommandState german;
        CommandState english;
        ASSERT_TRUE(frame->GetToolStateFlags().UpdateCommand(32943, german));
        ASSERT_TRUE(frame->GetToolStateFlags().UpdateCommand(32944, english));
        EXPECT_FALSE(german.enabled || english.enabled);
        // Both items are disabled, yet exactly one is checked: the two show which language is in
        // use.
        EXPECT_NE(german.checked, english.checked);
    }
}

TEST_F(CommandRoutingTest, TheBreakFlagSetOnAWorkerArrivesOnTheFrame) {
    std::thread worker([this] { frame->SetBreak(true); });
    // The worker has ended before the wait begins, so the flag must arrive without its help,
    // possibly some time after the call.
    worker.join();
    EXPECT_TRUE(WaitFor([this] { return flagOn(32908); }));
}

TEST_F(CommandRoutingTest, ACommandTheActiveViewHandlesNeverReachesTheFrame) {
    FocusOracleNode(*frame);
    auto* view = new RefreshingView;
    QMdiSubWindow* sub = frame->GetMdiArea()->addSubWindow(view);
    // The view takes part in the routing as the active subwindow, so both windows are shown and
    // the activation is checked before the command runs.
    frame->show();
    sub->show();
    frame->GetMdiArea()->setActiveSubWindow(sub);
    ASSERT_EQ(frame->GetMdiArea()->activeSubWindow(), sub);

    EXPECT_TRUE(frame->GetCommandRouter()->Execute(32848));
    EXPECT_EQ(view->refreshed, 1);
    // The node is selected and its refresh flag is on, so an empty list means the view stopped the
    // command.
    EXPECT_TRUE(node.calls.isEmpty());

    sub->close();
    // Closing deletes the subwindow and its view later, from the event loop. Until the list is
    // empty the view could still take the command; after that its pointer must not be used.
    ASSERT_TRUE(WaitFor([this] { return frame->GetMdiArea()->subWindowList().isEmpty(); }));
    // With no view left, the same command now reaches the selected node through the frame.
    EXPECT_TRUE(frame->GetCommandRouter()->Execute(32848));
    EXPECT_EQ(node.calls, QStringList{QStringLiteral("RefreshNode")});
}

TEST_F(CommandRoutingTest, ACommandWithoutAHandlerIsDisabledAndDoesNothing) {
    frame->GetCommandRouter()->Refresh();
    // 8742 "Record a makro" has no handler anywhere; the macro manager (8741) records.
    for (int id : {32771, 8742, 57635}) {
        EXPECT_FALSE(actionOn(id)) << id;
        EXPECT_FALSE(frame->GetCommandRouter()->Execute(id)) << id;
    }
    // Counterparts with a handler, to show that the refresh did not simply leave everything
    // disabled.
    EXPECT_TRUE(actionOn(32900));
    EXPECT_TRUE(actionOn(32786));
}

TEST_F(CommandRoutingTest, ADisabledCommandReachedByItsKeyDoesNotRun) {
    FocusFolder(*frame);
    frame->GetCommandRouter()->Refresh();
    // Execute is called directly, as a shortcut would reach it. The router has to check the state
    // itself and report false, although the selected node could do the refresh.
    EXPECT_FALSE(frame->GetCommandRouter()->Execute(32848));
    EXPECT_TRUE(node.calls.isEmpty());
}

} // namespace

namespace {

TEST_F(CommandRoutingTest, MainMenuAndContextMenusShowACommandAlike) {
    AMenu menu;
    for (int id : {32848, 32834, 32847, 32854, 32934, 8718}) {
        QAction* item = menu.AppendMenuItem(id);
        ASSERT_NE(item, nullptr) << id;
        QAction* action = frame->GetAction(id);
        ASSERT_NE(action, nullptr) << id;
        // A context menu item carries its shortcut after a tab, so just the part before the tab is
        // compared.
        EXPECT_EQ(action->text(), item->text().section(u'\t', 0, 0)) << id;
        EXPECT_EQ(action->icon().isNull(), item->icon().isNull()) << id;
    }
    // An id without a command adds no item and gives null, so callers must check the result before
    // using it.
    EXPECT_EQ(menu.AppendMenuItem(4711), nullptr);
}

TEST_F(CommandRoutingTest, AContextMenuCommandTakesTheRoute) {
    FocusOracleNode(*frame);
    frame->GetCommandRouter()->Refresh();
    AMenu menu;
    QAction* item = menu.AppendMenuItem(32848);
    ASSERT_NE(item, nullptr);
    // TrackPopupMenu blocks until the menu closes, so the key press has to be scheduled
    // beforehand. With the menu as the timer's context, the lambda cannot run after the menu is
    // gone.
    QTimer::singleShot(50, &menu, [&menu, item] {
        menu.setActiveAction(item);
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    // The menu returns the chosen id and has also run the command, so a caller must not execute it
    // again.
    EXPECT_EQ(menu.TrackPopupMenu(QPoint(10, 10), frame.get()), 32848);
    EXPECT_EQ(node.calls, QStringList{QStringLiteral("RefreshNode")});
}

TEST_F(CommandRoutingTest, TheToolsMenuShowsTheStatesOfAnOracleNode) {
    FocusOracleNode(*frame);
    frame->resize(900, 600);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QMenu* tools = nullptr;
    for (QAction* top : frame->menuBar()->actions()) {
        // text() returns a copy, so removing the mnemonic mark leaves the menu itself unchanged.
        if (top->text().remove(u'&') == QStringLiteral("Tools")) {
            tools = top->menu();
        }
    }
    ASSERT_NE(tools, nullptr);
    tools->popup(frame->mapToGlobal(QPoint(100, 30)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tools));
    EXPECT_TRUE(frame->GetAction(32834)->isEnabled());
    // This one has no handler, so it stays disabled even though an Oracle node has the focus.
    EXPECT_FALSE(frame->GetAction(32771)->isEnabled());
    grabToPng(tools, QStringLiteral("tools-menu-oracle-node"));
    tools->close();
}

} // namespace
