/*
 * Drives the started program's window commands through its actions, menus and dialogs, and checks
 * the geometry, activation and number of the MDI windows that result. The tests on editors open
 * them with openEditors, which triggers New through give and waits for each window to arrive.
 * Effects that may need the event loop are awaited with WaitFor or given a processEvents call
 * before they are checked. Each test ends by expecting no recorded message box, so an unexpected
 * question or error fails it.
 */
#include "Dialogs/Tutorial/ATutorial.h"
#include "Frames/CMDIClient.h"
#include "Frames/CWindowDlg.h"
#include "Settings/ARegKey.h"
#include "Shell/CommandRouter.h"
#include "StartedProgram.h"
#include "TabView/CViewManager.h"
#include "TabView/CWindowTabCtrl.h"
#include "platform/CommandIds.h"
#include "support/PopupMenuDriver.h"
#include "support/Screens.h"
#include "support/WhenModal.h"

#include <QAction>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The program's window commands given as the user gives them, on SQL editors opened with New.
class WindowCommandsTest : public StartedProgram {
protected:
    QMdiArea* area() const { return frame->GetMdiArea(); }
    QList<QMdiSubWindow*> windows() const { return area()->subWindowList(QMdiArea::CreationOrder); }
    // Gives the command from the main frame, once its state has been brought up to date.
    bool give(int command) {
        frame->GetCommandRouter()->Refresh();
        QAction* action = frame->GetAction(command);
        // QAction::trigger does nothing on a disabled action, so that case is turned into a
        // failure here. ADD_FAILURE does not leave the function; the false result lets a caller
        // stop with ASSERT_TRUE.
        if (action == nullptr || !action->isEnabled()) {
            ADD_FAILURE() << "command " << command << " is not offered";
            return false;
        }
        action->trigger();
        return true;
    }
    // Opens that many new SQL editors with New.
    QList<QMdiSubWindow*> openEditors(int count) {
        for (int i = 0; i < count; ++i) {
            // Counted afresh for each New, so every round waits for exactly one more window: from
            // an empty area, three rounds wait for 1, 2 and 3.
            const qsizetype before = windows().size();
            EXPECT_TRUE(give(CommandId::FileNew));
            EXPECT_TRUE(WaitFor([&] { return windows().size() == before + 1; }));
        }
        return windows();
    }
    // Compares each pair once. Windows that merely touch do not overlap: one covering pixels 0 to
    // 99 and a neighbour starting at 100 share none.
    static bool overlap(const QList<QMdiSubWindow*>& shown) {
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                if (shown[i]->geometry().intersects(shown[j]->geometry()))
                    return true;
            }
        }
        return false;
    }
};

TEST_F(WindowCommandsTest, TheWindowMenuArrangesWalksAndClosesTheWindows) {
    const QList<QMdiSubWindow*> editors = openEditors(3);
    ASSERT_EQ(editors.size(), 3);
    const QRect space = area()->viewport()->rect();

    const struct {
        int command;
        const char* png;
    } tilings[] = {{CommandId::TileHorizontally, "window-menu-tile-horizontally"},
                   {CommandId::TileVertically, "window-menu-tile-vertically"}};
    for (const auto& tiling : tilings) {
        ASSERT_TRUE(give(tiling.command));
        QApplication::processEvents();
        // Starts as a null rectangle, which a union ignores, and grows into the bounding rectangle
        // of all the editors.
        QRect covered;
        for (QMdiSubWindow* window : editors) {
            EXPECT_FALSE(window->isMinimized());
            covered |= window->geometry();
        }
        EXPECT_FALSE(overlap(editors)) << tiling.png;
        // The workspace shared out in whole pixels: at most a pixel a window is left over.
        EXPECT_EQ(covered.topLeft(), space.topLeft()) << tiling.png;
        EXPECT_LE(space.width() - covered.width(), editors.size()) << tiling.png;
        EXPECT_LE(space.height() - covered.height(), editors.size()) << tiling.png;
        // The rounding loss may occur in one direction only. Three windows side by side in 800
        // pixels get 266 each and cover 798, which is within the tolerance of 3, but their height
        // must then fill the workspace.
        EXPECT_TRUE(covered.width() == space.width() || covered.height() == space.height()) << tiling.png;
        grabToPng(frame, QString::fromLatin1(tiling.png));
    }

    ASSERT_TRUE(give(CommandId::Cascade));
    QApplication::processEvents();
    QList<int> lefts;
    for (QMdiSubWindow* window : editors) {
        lefts << window->geometry().left();
        EXPECT_TRUE(space.contains(window->geometry())) << "a cascaded window lies inside the workspace";
        EXPECT_GT(window->width(), space.width() / 2) << "and takes most of it";
        EXPECT_GT(window->height(), space.height() / 2);
    }
    std::sort(lefts.begin(), lefts.end());
    // After sorting, equal left edges are neighbours, so std::unique returns the end only when all
    // of them differ.
    EXPECT_EQ(std::unique(lefts.begin(), lefts.end()), lefts.end()) << "each window one step further in";
    grabToPng(frame, QStringLiteral("window-menu-cascade"));

    // Next and Previous walk the windows and come back.
    area()->setActiveSubWindow(editors[0]);
    ASSERT_TRUE(give(CommandId::NextWindow));
    QMdiSubWindow* next = area()->activeSubWindow();
    EXPECT_NE(next, editors[0]);
    ASSERT_TRUE(give(CommandId::PreviousWindow));
    EXPECT_EQ(area()->activeSubWindow(), editors[0]);

    // Arrange icons lines the minimised windows up along the bottom from the left.
    for (QMdiSubWindow* window : {editors[0], editors[1]}) {
        window->showMinimized();
        // Moved away from the bottom edge, so that the positions checked below can only come from
        // the command.
        window->move(space.center());
    }
    ASSERT_TRUE(give(CommandId::ArrangeIcons));
    QApplication::processEvents();
    EXPECT_EQ(editors[0]->geometry().left(), 0);
    // QRect::right() is the last pixel inside the rectangle, hence the 1: an icon 160 wide at 0
    // has its right at 159, and the next begins at 160.
    EXPECT_EQ(editors[1]->geometry().left(), editors[0]->geometry().right() + 1);
    for (QMdiSubWindow* window : {editors[0], editors[1]}) {
        EXPECT_TRUE(window->isMinimized());
        EXPECT_EQ(window->geometry().bottom(), space.bottom());
    }
    EXPECT_FALSE(editors[2]->isMinimized());
    grabToPng(frame, QStringLiteral("window-menu-arrange-icons"));

    // Unchanged editors close without a question.
    ASSERT_TRUE(give(CommandId::CloseAll));
    EXPECT_TRUE(WaitFor([this] { return windows().isEmpty(); }));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(WindowCommandsTest, ATabActivatesItsWindowAndItsMenuClosesIt) {
    const QList<QMdiSubWindow*> editors = openEditors(3);
    ASSERT_EQ(editors.size(), 3);
    CViewManager* bar = frame->GetMDIClient()->GetViewManager();
    // The tab rectangles are read only after the bar is visible and has an entry for each editor.
    ASSERT_TRUE(WaitFor([bar] { return bar->isVisible() && bar->GetWindowNum() == 3; }));
    CWindowTabCtrl* tabs = bar->GetTabCtrl();
    // Looks the window up instead of assuming that tabs follow creation order, and gives -1 when
    // it has none. The index is then used with tabRect, so the bar and its tab control must number
    // alike.
    const auto tabOf = [bar](QMdiSubWindow* window) {
        for (int i = 0; i < bar->GetWindowNum(); ++i) {
            if (bar->GetWindow(i) == window)
                return i;
        }
        return -1;
    };
    const int first = tabOf(editors[0]);
    ASSERT_GE(first, 0);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(first).center());
    EXPECT_TRUE(WaitFor([&] { return area()->activeSubWindow() == editors[0]; }));
    grabToPng(frame, QStringLiteral("window-tabs"));

    // The tab's own menu works on its window, even when another one is active.
    area()->setActiveSubWindow(editors[2]);
    const int middle = tabOf(editors[1]);
    // A QPointer becomes null when its object is deleted, so the wait below sees the window really
    // destroyed. The raw pointer in editors[1] must not be used after that.
    QPointer<QMdiSubWindow> closing = editors[1];
    // The first callback opens the menu by sending the context menu event to the tab control, and
    // the second picks the action to choose from it.
    DrivePopupMenu(
        [&] {
            QContextMenuEvent click(QContextMenuEvent::Mouse, tabs->tabRect(middle).center(),
                                    tabs->mapToGlobal(tabs->tabRect(middle).center()));
            QApplication::sendEvent(tabs, &click);
        },
        [](QMenu& menu) -> QAction* {
            for (QAction* action : menu.actions()) {
                // The ampersand marks the keyboard mnemonic and is dropped before comparing.
                // text() returns a copy, so the action keeps its own.
                if (action->text().remove(u'&').startsWith(QStringLiteral("Close")))
                    return action;
            }
            return nullptr;
        });
    EXPECT_TRUE(WaitFor([&] { return closing.isNull(); })) << "Close on the tab's menu closes its window";
    EXPECT_EQ(windows().size(), 2);
    EXPECT_TRUE(WaitFor([bar] { return bar->GetWindowNum() == 2; }));

    // The bar's own menu, beside the tabs, offers the window commands; Tile Vertically from it
    // puts the two windows side by side.
    QStringList offered;
    // A point 20 pixels past the last tab. The two assertions after it make sure that it is still
    // on the control and on no tab, since otherwise the menu opened would not be the bar's own.
    const QPoint beside(tabs->tabRect(tabs->count() - 1).right() + 20, tabs->height() / 2);
    ASSERT_LT(beside.x(), tabs->width());
    ASSERT_EQ(tabs->tabAt(beside), -1);
    DrivePopupMenu(
        [&] {
            QContextMenuEvent click(QContextMenuEvent::Mouse, beside, tabs->mapToGlobal(beside));
            QApplication::sendEvent(tabs, &click);
        },
        [&offered](QMenu& menu) -> QAction* {
            QAction* tile = nullptr;
            for (QAction* action : menu.actions()) {
                const QString text = action->text().remove(u'&');
                // Disabled entries are left out, so a command that is listed but unavailable fails
                // the check below as well. The loop runs on after finding the tile action in order
                // to collect every name.
                if (action->isEnabled() && !action->isSeparator())
                    offered << text;
                if (text == QStringLiteral("Tile Vertically"))
                    tile = action;
            }
            return tile;
        });
    for (const char* command : {"Close All", "Cascade Windows", "Tile Horizontally", "Tile Vertically",
                                "Arrange Icons", "Next Window", "Previous Window", "Windows..."})
        EXPECT_TRUE(offered.contains(QString::fromLatin1(command)))
            << command << qPrintable(offered.join(u'|'));
    const QList<QMdiSubWindow*> left = windows();
    ASSERT_EQ(left.size(), 2);
    EXPECT_TRUE(WaitFor([&] { return left[0]->height() == left[1]->height() && !overlap(left); }));
    EXPECT_EQ(left[0]->height(), area()->viewport()->height());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(WindowCommandsTest, TheWindowsDialogActivatesTilesAndClosesTheChosenWindows) {
    const QList<QMdiSubWindow*> editors = openEditors(3);
    ASSERT_EQ(editors.size(), 3);
    // Selects exactly the rows whose window is in chosen. Rows are matched through WindowAt, so
    // neither their order nor their titles matter.
    const auto choose = [](CWindowDlg& dialog, const QList<QMdiSubWindow*>& chosen) {
        dialog.GetList()->clearSelection();
        for (int row = 0; row < dialog.GetList()->count(); ++row)
            dialog.GetList()->item(row)->setSelected(chosen.contains(dialog.WindowAt(row)));
    };
    // Runs work on the windows dialog. The callback is set up before the command is given, because
    // the dialog is modal and has to be operated while it is open. Should another modal widget
    // appear, shown stays false and the wait at the end fails.
    const auto inDialog = [this](const std::function<void(CWindowDlg&)>& work) {
        bool shown = false;
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<CWindowDlg*>(modal);
            shown = dialog != nullptr;
            if (dialog != nullptr) {
                work(*dialog);
                // Work may have ended the dialog already, as Activate does; otherwise it is
                // dismissed here so that the test can go on.
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        EXPECT_TRUE(give(CommandId::ManageWindows));
        EXPECT_TRUE(WaitFor([&] { return shown; }));
    };

    // Tiling two of three minimises the third and shares the workspace between the two.
    inDialog([&](CWindowDlg& dialog) {
        EXPECT_EQ(dialog.GetList()->count(), 3);
        choose(dialog, {editors[0], editors[2]});
        // Within a lambda a failed ASSERT_TRUE leaves only the lambda, so inDialog still gets to
        // dismiss the dialog.
        ASSERT_TRUE(dialog.GetButton(CWindowDlg::TileVertically)->isEnabled());
        dialog.GetButton(CWindowDlg::TileVertically)->click();
        grabToPng(&dialog, QStringLiteral("windows-dialog-in-the-program"));
    });
    EXPECT_TRUE(editors[1]->isMinimized());
    EXPECT_FALSE(overlap({editors[0], editors[2]}));
    grabToPng(frame, QStringLiteral("windows-dialog-tiled-two"));

    // Activating the minimised one restores it and ends the dialog.
    inDialog([&](CWindowDlg& dialog) {
        choose(dialog, {editors[1]});
        dialog.GetButton(CWindowDlg::Activate)->click();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_FALSE(editors[1]->isMinimized());
    EXPECT_EQ(area()->activeSubWindow(), editors[1]);

    // Closing the chosen windows leaves the other.
    QPointer<QMdiSubWindow> kept = editors[0];
    inDialog([&](CWindowDlg& dialog) {
        choose(dialog, {editors[1], editors[2]});
        dialog.GetButton(CWindowDlg::CloseWindows)->click();
        // Delivers pending deleteLater requests at once, for all receivers, so that the list is
        // counted after windows waiting for deletion are gone.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(dialog.GetList()->count(), 1);
    });
    EXPECT_TRUE(WaitFor([this] { return windows().size() == 1; }));
    EXPECT_FALSE(kept.isNull());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The Help menu's Tutorials opens the tutorial dialog over the program, its list read from the
// tutorial folder, and Cancel ends it.
TEST_F(WindowCommandsTest, TutorialsOpensTheTutorialDialogAndCancelEndsIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                               QStringLiteral("Viewlet"), folder.path()));
    // Takes the registry value away on every way out, including a failed assertion. Being declared
    // after folder, it runs before the temporary directory is removed, so the value never names a
    // deleted folder.
    const auto forget = qScopeGuard([] {
        const QString viewlet = QStringLiteral("Viewlet");
        RegDelete(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"), &viewlet);
    });
    QFile index(folder.filePath(QStringLiteral("installedviewlet.ivl")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("I2024-01-02connect           How to connect to your first database\n");
    // Closing flushes the entry to disk before the dialog reads the folder. The single line
    // written is why one row is expected.
    index.close();
    bool shown = false;
    // Starts at -1, so a dialog that never opened cannot be mistaken for one with an empty list.
    int rows = -1;
    whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<ATutorial*>(modal);
        shown = dialog != nullptr;
        if (dialog == nullptr)
            return;
        rows = dialog->GetRows().rowCount;
        EXPECT_EQ(dialog->GetStatusText(), QStringLiteral("Ready"));
        grabToPng(dialog, QStringLiteral("tutorials-in-the-program"));
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("2"));
        ASSERT_NE(cancel, nullptr);
        cancel->click();
    });
    ASSERT_TRUE(give(CommandId::Tutorials));
    // Needs both conditions: without shown, the wait would succeed at once if no dialog had ever
    // opened.
    EXPECT_TRUE(WaitFor([&] { return shown && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

} // namespace
