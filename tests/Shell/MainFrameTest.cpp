#include "AMenu/AMenu.h"
#include "DockableWindow/DebuggerBar.h"
#include "FakeProject.h"
#include "Frames/AFullScreenMode.h"
#include "Frames/AViewContainer.h"
#include "Kernel/AConnection.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/AStatusBar.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "ShellFixture.h"
#include "Tree/ATreeFolder.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/Language.h"
#include "platform/gui/ContextHelp.h"
#include "platform/gui/KeyboardLocks.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

class MainFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->GetPreferences()->IsLoaded());
        ASSERT_TRUE(frame->Create());
        frame->resize(1280, 800);
    }

    COutputBar* output() const { return frame->GetOutputBar(); }
    // What the output window's double clicks hand on, instead of opening editors.
    std::vector<OutputLineFields>& RecordDispatches() {
        output()->SetDispatcher([this](const OutputLineFields& fields) {
            dispatched.push_back(fields);
            return true;
        });
        return dispatched;
    }
    // A compile error of SCOTT's procedure P1 at line 4, position 7.
    static OutputLine ErrorLine(const QString& text, AConnection* connection) {
        OutputLine error;
        error.text = text;
        error.line = QStringLiteral("4");
        error.position = QStringLiteral("7");
        error.owner = QStringLiteral("SCOTT");
        error.name = QStringLiteral("P1");
        error.type = 118;
        error.connection = connection;
        return error;
    }
    QPlainTextEdit* edit() const { return output()->GetOutputEdit(); }

    MessageRecorder boxes;
    std::unique_ptr<CMainFrame> frame;
    std::vector<OutputLineFields> dispatched;
};

TEST_F(MainFrameTest, StartsWithToolBarsStatusBarAndOnlyTheWorkBarShown) {
    for (int id : {99, 277, 350, 317}) {
        ASSERT_NE(frame->GetToolBar(id), nullptr) << id;
        EXPECT_FALSE(frame->GetToolBar(id)->actions().isEmpty()) << id;
    }
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_NE(frame->GetMdiArea(), nullptr);
    EXPECT_TRUE(frame->GetMdiArea()->subWindowList().isEmpty());
    EXPECT_TRUE(frame->GetWorkBar()->isVisibleTo(frame.get()));
    using Bar = CMainFrame::Bar;
    const std::pair<Bar, const char*> hidden[] = {{Bar::Output, "Output"},
                                                  {Bar::Watchlist, "Watchlist"},
                                                  {Bar::Breakpoints, "Breakpoints"},
                                                  {Bar::Callstack, "Callstack"}};
    for (const auto& [bar, title] : hidden) {
        EXPECT_FALSE(frame->GetDockBar(bar)->isVisibleTo(frame.get())) << title;
        EXPECT_EQ(frame->GetDockBar(bar)->windowTitle(), QString::fromLatin1(title));
        EXPECT_EQ(frame->dockWidgetArea(frame->GetDockBar(bar)), Qt::BottomDockWidgetArea) << title;
    }
    EXPECT_EQ(frame->dockWidgetArea(frame->GetWorkBar()), Qt::LeftDockWidgetArea);
    QTabWidget* sheets = output()->GetSheets();
    ASSERT_EQ(sheets->count(), 2);
    EXPECT_EQ(sheets->tabText(0), QStringLiteral("Output"));
    EXPECT_EQ(sheets->tabText(1), QStringLiteral("Find in files/project"));
    EXPECT_EQ(sheets->tabPosition(), QTabWidget::South);
    EXPECT_TRUE(frame->windowTitle().startsWith(QStringLiteral("KorvaneSQL - [unnamed project]")));

    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    grabToPng(frame.get(), QStringLiteral("main-frame"));
    frame->RunCommand(CommandId::ViewOutput);
    frame->RunCommand(CommandId::ViewWatchlist);
    frame->AddOutputLineText(QStringLiteral("Statement processed."));
    QTest::qWait(50);
    grabToPng(frame.get(), QStringLiteral("main-frame-bottom-bars"));
}

// Shown for the first time, each debugger window opens as wide as its columns or its lines.
TEST_F(MainFrameTest, TheDebuggerWindowsOpenAsWideAsTheirContent) {
    frame->resize(1600, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    using Bar = CMainFrame::Bar;
    const std::pair<int, Bar> windows[] = {{CommandId::ViewWatchlist, Bar::Watchlist},
                                           {CommandId::ViewBreakpoints, Bar::Breakpoints},
                                           {CommandId::ViewCallstack, Bar::Callstack}};
    for (const auto& [command, bar] : windows) {
        frame->GetAction(command)->trigger();
    }
    const auto whole = [this](Bar bar) {
        const auto* dock = qobject_cast<DebuggerBar*>(frame->GetDockBar(bar));
        return dock != nullptr && dock->isVisible() && dock->width() >= dock->ContentWidth();
    };
    for (const auto& window : windows) {
        const auto* dock = qobject_cast<DebuggerBar*>(frame->GetDockBar(window.second));
        EXPECT_TRUE(WaitFor([&whole, &window] { return whole(window.second); }))
            << window.first << ": " << dock->width() << " for " << dock->ContentWidth();
    }
    const auto* watch = qobject_cast<QTreeView*>(frame->GetDockBar(Bar::Watchlist)->widget());
    ASSERT_NE(watch, nullptr);
    EXPECT_LE(watch->header()->length(), watch->viewport()->width())
        << "every column of the watch window shows";
    grabToPng(frame.get(), QStringLiteral("main-frame-debugger-windows"));
}

TEST_F(MainFrameTest, BarCommandsAndTheirKeysToggle) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    const std::pair<int, CMainFrame::Bar> commands[] = {
        {CommandId::ViewOutput, CMainFrame::Bar::Output},
        {CommandId::ViewWatchlist, CMainFrame::Bar::Watchlist},
        {CommandId::ViewBreakpoints, CMainFrame::Bar::Breakpoints},
        {CommandId::ViewCallstack, CMainFrame::Bar::Callstack}};
    for (const auto& [id, bar] : commands) {
        QAction* action = frame->GetAction(id);
        ASSERT_NE(action, nullptr);
        action->trigger();
        EXPECT_TRUE(frame->GetDockBar(bar)->isVisible()) << id;
        frame->GetCommandRouter()->Refresh();
        EXPECT_TRUE(action->isChecked()) << id;
        action->trigger();
        EXPECT_FALSE(frame->GetDockBar(bar)->isVisible()) << id;
        frame->GetCommandRouter()->Refresh();
        EXPECT_FALSE(action->isChecked()) << id;
    }
    EXPECT_EQ(frame->GetAction(CommandId::ViewOutput)->shortcut(), QKeySequence(QStringLiteral("Alt+2")));
    EXPECT_EQ(frame->GetAction(CommandId::ViewCallstack)->shortcut(), QKeySequence(QStringLiteral("Alt+5")));
}

TEST_F(MainFrameTest, TheOutputWindowsCommandSaysWhatItWillDo) {
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QAction* action = frame->GetAction(CommandId::ViewOutput);
    CommandRouter* router = frame->GetCommandRouter();
    const auto expectLabel = [&](bool shown, const char* when) {
        router->Refresh();
        EXPECT_EQ(output()->isVisible(), shown) << when;
        EXPECT_EQ(action->isChecked(), shown) << when;
        EXPECT_EQ(action->text(),
                  shown ? QStringLiteral("Hide Output Window") : QStringLiteral("Output Window"))
            << when;
    };
    expectLabel(false, "at start");
    QTest::keyClick(frame.get(), Qt::Key_2, Qt::AltModifier);
    expectLabel(true, "after Alt+2");
    QTest::keyClick(frame.get(), Qt::Key_2, Qt::AltModifier);
    expectLabel(false, "after Alt+2 again");
    frame->ShowOutputLineText(QStringLiteral("a result"));
    expectLabel(true, "after a line was shown");
    output()->close();
    expectLabel(false, "after the bar's own close button");
}

TEST_F(MainFrameTest, F2EditsTheSelectedNodesTextAndF3IsTheBrowseKeyFromAnywhereInTheFrame) {
    const std::pair<const char*, int> keys[] = {{"F2", CommandId::EditElementText},
                                                {"F3", CommandId::BrowseData}};
    for (const auto& [key, owner] : keys) {
        QList<int> claimed;
        const QHash<int, QAction*>& actions = frame->GetCommandRouter()->Actions();
        for (auto it = actions.cbegin(); it != actions.cend(); ++it) {
            if (it.value()->shortcuts().contains(QKeySequence(QString::fromLatin1(key)))) {
                claimed << it.key();
            }
        }
        EXPECT_EQ(claimed, QList<int>{owner}) << key;
    }

    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CWorkBar* workBar = frame->GetWorkBar();
    const QString title = QStringLiteral("Scripts");
    ATreeFolder* folder = workBar->InsertNewFolder(&title);
    ASSERT_NE(folder, nullptr);
    workBar->SelectAndMakeCurrent(folder->GetEntry());
    workBar->GetSelectedElement();
    frame->GetCommandRouter()->Refresh();
    // The key works where the tree has no say: on the empty workspace.
    frame->GetMdiArea()->setFocus();
    QTest::keyClick(frame->GetMdiArea(), Qt::Key_F2);
    ASSERT_TRUE(WaitFor([] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget())->text(), title);
}

TEST_F(MainFrameTest, AMissingPreferenceFileIsReportedOnceNotAtEveryActivation) {
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    const QString path = frame->GetPreferences()->GetPath();
    ASSERT_TRUE(QFile::rename(path, path + QStringLiteral(".away")));
    QWidget other;
    other.show();
    for (int round = 0; round < 3; ++round) {
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    }
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().endsWith(QStringLiteral("File has been searched at : ") + path));
    ASSERT_TRUE(QFile::rename(path + QStringLiteral(".away"), path));
}

TEST_F(MainFrameTest, TheOutputsContextMenuIsTheProgramsMenuWithPicturesAndItsDeleteEmptiesTheOutput) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    frame->ShowOutputLineText(QStringLiteral("Statement processed."));
    edit()->selectAll();
    QList<int> ids;
    QList<bool> pictured;
    bool copyEnabled = false;
    QTimer::singleShot(50, [&] {
        auto* menu = qobject_cast<AMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        grabToPng(menu, QStringLiteral("output-context-menu"));
        QAction* clear = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) {
                continue;
            }
            ids << action->data().toInt();
            pictured << !action->icon().isNull();
            if (action->data().toInt() == CommandId::Copy) {
                copyEnabled = action->isEnabled();
            }
            if (action->data().toInt() == CommandId::ClearOutput) {
                clear = action;
            }
        }
        menu->setActiveAction(clear);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit()->viewport(), &event);
    EXPECT_EQ(ids, (QList<int>{CommandId::Copy, CommandId::ClearOutput, CommandId::ViewOutput}));
    EXPECT_EQ(pictured, (QList<bool>{true, true, true}));
    EXPECT_TRUE(copyEnabled);
    EXPECT_TRUE(WaitFor([this] { return edit()->toPlainText().isEmpty(); }));
    EXPECT_TRUE(output()->isVisible());
}

TEST_F(MainFrameTest, F1OpensTheHelpFromTheFrameTheWorkBarAndDialogs) {
    QList<int> topics;
    ContextHelp::SetHandler([&topics](int topic) { topics << topic; });
    ContextHelp::InstallDialogHelp();
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    frame->GetCommandRouter()->Refresh();
    for (int id : {CommandId::HelpFinder, CommandId::HelpTopics}) {
        EXPECT_TRUE(frame->GetAction(id)->isEnabled()) << id;
    }
    frame->GetWorkBar()->GetTreeCtrl()->setFocus();
    QTest::keyClick(frame->GetWorkBar()->GetTreeCtrl(), Qt::Key_F1);
    EXPECT_EQ(topics, QList<int>{ContextHelp::Contents}) << "the work bar";
    frame->GetAction(CommandId::HelpTopics)->trigger();
    EXPECT_EQ(topics.size(), 2);

    struct Case {
        const char* name;
        QDialog* dialog;
        QList<int> asked;
    };
    QDialog plain(frame.get());
    QDialog withTopic(frame.get());
    withTopic.setProperty("helpTopic", 271);
    QMessageBox box(frame.get());
    const Case cases[] = {{"a dialog", &plain, {ContextHelp::Contents}},
                          {"a dialog with its topic", &withTopic, {271}},
                          {"a message box", &box, {}}};
    for (const Case& c : cases) {
        topics.clear();
        c.dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.dialog)) << c.name;
        QTest::keyClick(c.dialog, Qt::Key_F1);
        EXPECT_EQ(topics, c.asked) << c.name;
        c.dialog->hide();
    }
    ContextHelp::SetHandler(nullptr);
}

TEST_F(MainFrameTest, TheMenuShowsEveryCommandAndTheMenuPicturesOfTheMainCommands) {
    const QList<QAction*> popups = frame->menuBar()->actions();
    QStringList titles;
    for (QAction* popup : popups) {
        if (popup->isVisible()) {
            titles << popup->text();
        }
    }
    // The SQL window's popup waits, hidden, for an SQL window.
    EXPECT_EQ(titles, (QStringList{"&Project", "&Edit", "Editor", "&Tools", "&View", "E&xtras", "&?"}));
    ASSERT_NE(frame->GetSqlWindowMenu(), nullptr);
    EXPECT_EQ(popups.at(3)->menu(), frame->GetSqlWindowMenu());
    ASSERT_NE(frame->GetRecentFilesMenu(), nullptr);
    EXPECT_EQ(popups[0]->menu()->actions().at(13)->menu(), frame->GetRecentFilesMenu());

    // The commands that carry a picture in the main menu.
    const int pictured[] = {32847, 32833, 32837, 57600, 57601, 32857, 32829, 32827, 32828, 32848, 32840,
                            32852, 32771, 8719,  32773, 8718,  32834, 32934, 32842, 32776, 57635, 57634,
                            57637, 57643, 57644, 57636, 57640, 32791, 57641, 32953, 32854, 8741};
    for (int id : pictured) {
        ASSERT_NE(frame->GetAction(id), nullptr) << id;
        EXPECT_FALSE(frame->GetAction(id)->icon().isNull()) << id;
    }
    EXPECT_EQ(frame->GetAction(32842)->text(), QStringLiteral("F&ull Screen"));
    EXPECT_EQ(frame->GetAction(32842)->shortcut(), QKeySequence(QStringLiteral("F12")));
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    for (int i = 0; i < popups.size(); ++i) {
        QMenu* menu = popups[i]->menu();
        menu->popup(frame->mapToGlobal(QPoint(20 + 80 * i, 20)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        grabToPng(menu, QStringLiteral("main-menu-%1").arg(i));
        menu->hide();
    }
}

TEST_F(MainFrameTest, TheConnectArrowListsTheSixSystemsAndHandsTheChoiceOn) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    auto* button = qobject_cast<QToolButton*>(
        frame->GetToolBar(99)->widgetForAction(frame->GetAction(CommandId::NewConnection)));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    QStringList captions;
    for (QAction* item : button->menu()->actions()) {
        captions << item->text();
        EXPECT_FALSE(item->icon().isNull()) << item->text().toStdString();
    }
    EXPECT_EQ(captions, (QStringList{"New Oracle connection", "New MySQL connection",
                                     "New Interbase connection", "New Birdstep RDM(Velocis) connection",
                                     "New PostgreSQL connection", "New MSSQL Server connection"}));
    button->menu()->popup(button->mapToGlobal(QPoint(0, button->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(button->menu()));
    grabToPng(button->menu(), QStringLiteral("connect-drop-down"));
    // The project root, current from the start, offers every system's connect command.
    for (QAction* item : button->menu()->actions()) {
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    }
    button->menu()->hide();
}

TEST_F(MainFrameTest, FullScreenIsCheckedWhileOnAndLeftWhenTheFrameCloses) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QAction* fullScreen = frame->GetAction(CommandId::FullScreen);
    // Without a document window the mode stays off.
    frame->GetCommandRouter()->Refresh();
    fullScreen->trigger();
    EXPECT_FALSE(frame->GetFullScreenMode()->IsOn());

    auto* window = frame->GetMdiArea()->addSubWindow(new QWidget);
    window->show();
    frame->GetMdiArea()->setActiveSubWindow(window);
    fullScreen->trigger();
    ASSERT_TRUE(frame->GetFullScreenMode()->IsOn());
    frame->GetCommandRouter()->Refresh();
    EXPECT_TRUE(fullScreen->isChecked());
    EXPECT_FALSE(frame->GetWorkBar()->isVisible());
    EXPECT_FALSE(frame->GetToolBar(99)->isVisible());

    frame->close();
    EXPECT_FALSE(frame->GetFullScreenMode()->IsOn());
    EXPECT_TRUE(frame->GetWorkBar()->isVisibleTo(frame.get()));
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(fullScreen->isChecked());
}

TEST_F(MainFrameTest, HiddenOutputDropsLinesUnlessTheQueueFlagIsOn) {
    frame->AddOutputLineText(QStringLiteral("dropped"));
    frame->SetThreadMessages(1);
    frame->AddOutputLineText(QStringLiteral("queued"));
    EXPECT_TRUE(edit()->toPlainText().isEmpty());
    frame->FlushThreadMessages();
    EXPECT_TRUE(output()->isVisibleTo(frame.get()));
    EXPECT_EQ(edit()->toPlainText(), QStringLiteral("queued"));
    EXPECT_EQ(frame->GetThreadMessages(), 0);
}

TEST_F(MainFrameTest, DoubleClickOpensOnlyLinesWithAPlaceAndAConnection) {
    std::vector<OutputLineFields>& dispatched = RecordDispatches();
    auto session = std::make_unique<AConnection>();
    frame->ShowOutputLine(
        ErrorLine(QStringLiteral("1 - Line 4 Pos 7 : PLS-00103:\nEncountered"), session.get()));
    frame->AddOutputLineText(QStringLiteral("Statement processed."));
    EXPECT_EQ(edit()->document()->findBlockByNumber(0).text(),
              QStringLiteral("1 - Line 4 Pos 7 : PLS-00103: Encountered"));

    output()->OnLButtonDblClk(1);
    EXPECT_TRUE(dispatched.empty());
    output()->OnLButtonDblClk(0);
    ASSERT_EQ(dispatched.size(), 1u);
    EXPECT_EQ(dispatched[0].owner, QStringLiteral("SCOTT"));
    EXPECT_EQ(dispatched[0].type, QStringLiteral("118"));

    session.reset();
    output()->OnLButtonDblClk(0);
    EXPECT_EQ(dispatched.size(), 1u) << "a line of a closed connection only beeps";
}

// An error line a worker writes (a compile on its own thread) keeps its unit and place, so its
// double click reopens the unit as a line written on the window's thread does.
TEST_F(MainFrameTest, AWorkersErrorLineReopensItsUnitOnADoubleClick) {
    std::vector<OutputLineFields>& dispatched = RecordDispatches();
    auto session = std::make_unique<AConnection>();
    const OutputLine error = ErrorLine(QStringLiteral("SCOTT.P1 - Line 4 Pos 7 : PLS-00103"), session.get());
    std::thread([this, error] { frame->ShowOutputLine(error); }).join();
    ASSERT_TRUE(WaitFor([this] { return edit()->toPlainText().contains(QStringLiteral("PLS-00103")); }));
    output()->OnLButtonDblClk(0);
    ASSERT_EQ(dispatched.size(), 1U);
    EXPECT_EQ(dispatched[0].owner, QStringLiteral("SCOTT"));
    EXPECT_EQ(dispatched[0].name, QStringLiteral("P1"));
    EXPECT_EQ(dispatched[0].line, QStringLiteral("4"));
    EXPECT_EQ(dispatched[0].position, QStringLiteral("7"));
    EXPECT_EQ(dispatched[0].type, QStringLiteral("118"));
    EXPECT_EQ(dispatched[0].connection, session.get());
}

TEST_F(MainFrameTest, AClosedConnectionIsLetGoByItsWindowTheHandOverAndTheOutputLines) {
    std::vector<OutputLineFields>& dispatched = RecordDispatches();
    auto session = std::make_unique<AConnection>();
    QWidget view;
    AViewContainer window(&view);
    window.SetConnection(session.get());
    HandOverState state;
    state.SetThreadConnection(session.get());
    const QString owner = QStringLiteral("SCOTT"), name = QStringLiteral("P1");
    state.SetOpenNameForDebugger(session.get(), &owner, &name, nullptr, nullptr, nullptr, 3);
    OutputLine error;
    error.text = QStringLiteral("1 - Line 4 Pos 7 : PLS-00103");
    error.line = QStringLiteral("4");
    error.position = QStringLiteral("7");
    error.connection = session.get();
    frame->ShowOutputLine(error);

    session.reset();
    EXPECT_EQ(window.GetConnection(), nullptr);
    EXPECT_EQ(state.GetThreadConnection(), nullptr);
    EXPECT_EQ(state.GetOpenNameForDebugger(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1), nullptr);
    output()->OnLButtonDblClk(0);
    EXPECT_TRUE(dispatched.empty()) << "the line of a closed connection opens nothing";
}

TEST_F(MainFrameTest, ClearingWhileHiddenEmptiesTextAndLinksTogether) {
    OutputLine error;
    error.text = QStringLiteral("old");
    error.line = error.position = QStringLiteral("1");
    AConnection session;
    error.connection = &session;
    frame->ShowOutputLine(error);
    frame->RunCommand(CommandId::ViewOutput);
    ASSERT_FALSE(output()->isVisibleTo(frame.get()));
    frame->ClearOutput();
    EXPECT_TRUE(edit()->toPlainText().isEmpty());
    EXPECT_FALSE(output()->GetLines().FieldsOf(2).CanOpen());
}

TEST_F(MainFrameTest, ClosingAsksToSaveAnUnsavedProjectNamedOrNot) {
    struct Case {
        bool saved;
        const char* name;
        int answer;
        int saveResult;
        int questions;
        int saves;
        bool closes;
    };
    const Case cases[] = {{true, "sales", MessageBox::IdYes, 1, 0, 0, true},
                          {false, "", MessageBox::IdYes, 1, 1, 1, true},
                          {false, "", MessageBox::IdNo, 1, 1, 0, true},
                          {false, "100% sales", MessageBox::IdYes, 1, 1, 1, true},
                          {false, "sales", MessageBox::IdNo, 1, 1, 0, true},
                          {false, "sales", MessageBox::IdCancel, 1, 1, 0, false},
                          {false, "read-only", MessageBox::IdYes, 0, 1, 1, false}};
    for (const Case& c : cases) {
        FakeProject project;
        project.saved = c.saved;
        project.name = QString::fromUtf8(c.name);
        project.saveResult = c.saveResult;
        frame->SetProjectActions(&project);
        boxes.clear();
        if (c.questions == 1) {
            boxes.answer(c.answer);
        }
        frame->show();
        EXPECT_EQ(frame->close(), c.closes) << c.name;
        EXPECT_EQ(boxes.count(), c.questions) << c.name;
        EXPECT_EQ(project.calls.count(QStringLiteral("SaveProject")), c.saves) << c.name;
        if (c.questions == 1) {
            const QString shown =
                c.name[0] != '\0' ? QString::fromUtf8(c.name) : QStringLiteral("unnamed project");
            const QString expected = QStringLiteral("Project %1 has not been saved.\n").arg(shown);
            EXPECT_TRUE(boxes.texts().first().startsWith(expected)) << boxes.texts().first().toStdString();
            EXPECT_EQ(boxes.boxes().first().buttons, MessageBox::Buttons::YesNoCancel);
        }
        frame->SetProjectActions(nullptr);
    }
}

TEST_F(MainFrameTest, WorkerLinesArriveInOneDrainOnTheUiThread) {
    frame->show();
    frame->RunCommand(CommandId::ViewOutput);
    ASSERT_TRUE(output()->isVisible());
    constexpr int Workers = 4;
    constexpr int Lines = 100;
    std::vector<std::thread> workers;
    for (int w = 0; w < Workers; ++w) {
        workers.emplace_back([this, w] {
            for (int i = 0; i < Lines; ++i) {
                frame->AddOutputLineText(QStringLiteral("worker %1 line %2").arg(w).arg(i));
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_TRUE(edit()->toPlainText().isEmpty()) << "workers never write into the window";
    ASSERT_TRUE(WaitFor([this] { return edit()->document()->blockCount() == Workers * Lines; }));
    EXPECT_EQ(output()->GetLines().GetCount(), Workers * Lines);
}

// The main frame made while the German translation is installed.
class MainFrameGerman : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        ASSERT_TRUE(Language::install(QStringLiteral("GERMAN")));
        boxes = std::make_unique<MessageRecorder>();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->Create());
    }
    void TearDown() override {
        frame.reset();
        boxes.reset();
        Language::uninstall();
    }

    std::unique_ptr<MessageRecorder> boxes;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(MainFrameGerman, TextsComeFromTheTranslation) {
    frame->resize(1280, 800);
    frame->RunCommand(CommandId::ViewOutput);
    EXPECT_EQ(frame->GetWorkBar()->windowTitle(), QStringLiteral("Arbeitsbereich"));
    EXPECT_EQ(frame->GetOutputBar()->GetSheets()->tabText(0), QStringLiteral("Ausgabe"));
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    grabToPng(frame.get(), QStringLiteral("main-frame-de"));
}

TEST_F(MainFrameGerman, TheSqlWindowsMenuSpeaksGerman) {
    QMenu* sql = frame->GetSqlWindowMenu();
    ASSERT_NE(sql, nullptr);
    EXPECT_EQ(sql->title(), QStringLiteral("S&QL"));
    EXPECT_FALSE(sql->menuAction()->isVisible()) << "no SQL window is open";
    QStringList texts;
    for (const QAction* item : sql->actions()) {
        if (!item->isSeparator()) {
            texts << item->text();
        }
    }
    EXPECT_EQ(
        texts,
        (QStringList{QStringLiteral("Anweisung &ausführen"), QStringLiteral("Aktuelle &Zeile ausführen"),
                     QStringLiteral("Anweisung a&bbrechen"), QStringLiteral("&Festschreiben (Commit)"),
                     QStringLiteral("&Zurücknehmen (Rollback)"), QStringLiteral("Ü&berwachung (Watchdog)"),
                     QStringLiteral("&Alles löschen"), QStringLiteral("S&chließen")}));
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    frame->GetCommandRouter()->Refresh();
    sql->popup(frame->mapToGlobal(QPoint(200, 30)));
    QTest::qWait(50);
    grabToPng(sql, QStringLiteral("sql-window-menu-de"));
    sql->hide();
}

TEST_F(MainFrameTest, TheFieldChooserFloatsHiddenAndNeverDocks) {
    auto* chooser = frame->findChild<QDockWidget*>(QStringLiteral("FieldChooser"));
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Field Chooser"));
    EXPECT_TRUE(chooser->isFloating());
    EXPECT_EQ(chooser->allowedAreas(), Qt::NoDockWidgetArea);
    EXPECT_NE(chooser->findChild<QListWidget*>(), nullptr);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(chooser->pos().x(), 100);
}

TEST_F(MainFrameTest, DraggingADockedBarHintsAtCtrlAndCtrlKeepsItFromDocking) {
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    QDockWidget* bar = frame->GetWorkBar();
    const Qt::DockWidgetAreas areas = bar->allowedAreas();
    const QPoint title(30, 6);
    QTest::mousePress(bar, Qt::LeftButton, {}, title);
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Please hold Ctrl to avoid docking."));
    QMouseEvent withCtrl(QEvent::MouseMove, QPointF(title + QPoint(4, 4)), QPointF(bar->mapToGlobal(title)),
                         Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    QCoreApplication::sendEvent(bar, &withCtrl);
    EXPECT_EQ(bar->allowedAreas(), Qt::NoDockWidgetArea);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, title + QPoint(4, 4));
    EXPECT_EQ(bar->allowedAreas(), areas);
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));

    // A press on the bar's contents is not a drag.
    frame->SetStatusBarText(QStringLiteral("idle"));
    QTest::mousePress(bar->widget(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(bar->widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("idle"));
}

TEST(StatusBar, ErrorTextOutlivesProgressAndClears) {
    AStatusBar bar;
    bar.ResetProgress();
    EXPECT_EQ(bar.GetPaneText(), QStringLiteral("Ready"));
    bar.SetErrorText(QStringLiteral("ORA-00942"), 1);
    bar.SetProgressRange(1, 10);
    bar.SetProgressPosition(5);
    bar.ResetProgress();
    EXPECT_TRUE(bar.IsErrorSet());
    EXPECT_EQ(bar.GetPaneText(), QStringLiteral("ORA-00942"));
    bar.ClearErrorHasBeenSet();
    EXPECT_FALSE(bar.IsErrorSet());
    EXPECT_NE(bar.GetPaneText(), QStringLiteral("ORA-00942"));
    bar.ShowRecordOn();
    EXPECT_TRUE(bar.IsRecordOn());
}

TEST(StatusBar, AnErrorShowsWhiteOnDarkBlueAcrossItsPane) {
    AStatusBar bar;
    bar.resize(600, bar.sizeHint().height());
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    bar.SetErrorText(QStringLiteral("ORA-00942: table or view does not exist"), 1);
    QLabel* pane = nullptr;
    for (QLabel* label : bar.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().startsWith(QStringLiteral("ORA-00942"))) {
            pane = label;
        }
    }
    ASSERT_NE(pane, nullptr);
    const QImage picture = pane->grab().toImage();
    grabToPng(pane, QStringLiteral("status-bar-error-pane"));
    int white = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            EXPECT_EQ(colour.red(), colour.green()) << x << "," << y;
            EXPECT_GE(colour.blue(), 127) << x << "," << y;
            white += colour.lightness() > 240 ? 1 : 0;
        }
    }
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(0, 0, 127));
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(0, 0, 127));
    EXPECT_GT(white, 10);
}

TEST(StatusBar, TheLockPanesShowTheKeysThatAreOnAndNothingTheyCannotKnow) {
    using State = KeyboardLocks::State;
    struct Case {
        const char* name;
        State state;
        QStringList shown;
    };
    const Case cases[] = {
        {"not told", State{}, {"", "", ""}},
        {"all off", State{false, false, false}, {"", "", ""}},
        {"caps and scroll on", State{true, false, true}, {"CAP", "", "SCRL"}},
        {"num on, no scroll light", State{false, true, std::nullopt}, {"", "NUM", ""}},
    };
    State current;
    KeyboardLocks::SetProbe([&current] { return current; });
    AStatusBar bar;
    for (const Case& c : cases) {
        current = c.state;
        // The program hears of a lock key through its key events.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &press);
        EXPECT_EQ((QStringList{bar.GetLockIndicatorText(0), bar.GetLockIndicatorText(1),
                               bar.GetLockIndicatorText(2)}),
                  c.shown)
            << c.name;
    }
    KeyboardLocks::SetProbe(nullptr);
    // Under the offscreen platform nothing tells the lock states: the panes stay empty.
    bar.UpdateLockIndicators();
    EXPECT_TRUE(bar.GetLockIndicatorText(0).isEmpty());
}

} // namespace
