/*
 * Checks the dialog that lists the windows of an MDI area and acts on the selected lines. Each
 * test opens document frames through a fixture, builds the dialog on the fixture's client, selects
 * lines and calls the button's handler directly, then looks at the windows themselves. The
 * dialog's lines follow the stacking of the windows, not the order of opening, so lines are
 * matched to frames through WindowAt().
 */
#include "Frames/CWindowDlg.h"
#include "FramesFixture.h"
#include "platform/StringIds.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using C = CWindowDlg::Control;

// Opens five windows; frames keeps them in the order of opening, so frames[1] is "second" wherever
// its line stands in the dialog.
struct WindowsFixture : WorkspaceFixture {
    WindowsFixture() {
        for (const char* title : {"first", "second", "third", "fourth", "fifth"}) {
            frames << open(QString::fromLatin1(title));
        }
    }
    // Selects the lines of the given windows.
    static void select(CWindowDlg& dialog, const QList<QMdiSubWindow*>& windows) {
        dialog.GetList()->clearSelection();
        for (int row = 0; row < dialog.GetList()->count(); ++row) {
            // Sets each line one way or the other, so only the windows given end up selected,
            // whatever was selected before.
            dialog.GetList()->item(row)->setSelected(windows.contains(dialog.WindowAt(row)));
        }
    }
    QList<TestDocumentFrame*> frames;
};

TEST(WindowDlg, ListsTheWindowsTopFirstWithTheActiveOneSelected) {
    WindowsFixture f;
    f.client->setActiveSubWindow(f.frames[1]);
    CWindowDlg dialog(f.client);
    ASSERT_EQ(dialog.GetList()->count(), 5);
    EXPECT_EQ(dialog.WindowAt(0), f.frames[1]) << "the active window is on top";
    EXPECT_EQ(dialog.GetList()->item(0)->text(), QStringLiteral("second"));
    EXPECT_EQ(dialog.GetList()->selectedItems().size(), 1);
    EXPECT_TRUE(dialog.GetList()->item(0)->isSelected());
    dialog.show();
    grabToPng(&dialog, QStringLiteral("frames-windows-dialog"));
}

TEST(WindowDlg, ButtonsFollowTheNumberOfSelectedLines) {
    WindowsFixture f;
    CWindowDlg dialog(f.client);
    struct Case {
        int selected;
        bool activate, single, several;
    };
    // Activate needs exactly one line, closing, saving and minimising at least one, and tiling and
    // cascading at least two.
    const Case cases[] = {{0, false, false, false}, {1, true, true, false}, {2, false, true, true}};
    for (const Case& c : cases) {
        WindowsFixture::select(dialog,
                               QList<QMdiSubWindow*>(f.frames.begin(), f.frames.begin() + c.selected));
        EXPECT_EQ(dialog.GetButton(C::Activate)->isEnabled(), c.activate) << c.selected;
        for (C id : {C::CloseWindows, C::Save, C::Minimize}) {
            EXPECT_EQ(dialog.GetButton(id)->isEnabled(), c.single) << c.selected << " " << id;
        }
        for (C id : {C::TileHorizontally, C::TileVertically, C::Cascade}) {
            EXPECT_EQ(dialog.GetButton(id)->isEnabled(), c.several) << c.selected << " " << id;
        }
    }
}

TEST(WindowDlg, ActivatingAMinimisedWindowRestoresItAndEndsTheDialog) {
    WindowsFixture f;
    f.frames[2]->showMinimized();
    CWindowDlg dialog(f.client);
    WindowsFixture::select(dialog, {f.frames[2]});
    // Called as the button would do it: the window comes back from its minimised state, becomes
    // the active one, and the dialog ends as accepted.
    dialog.OnActivate();
    EXPECT_FALSE(f.frames[2]->isMinimized());
    EXPECT_EQ(f.client->activeSubWindow(), f.frames[2]);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(WindowDlg, TilingArrangesTheSelectionAndMinimisesTheRest) {
    WindowsFixture f;
    CWindowDlg dialog(f.client);
    const QList<QMdiSubWindow*> chosen = {f.frames[0], f.frames[2], f.frames[4]};
    // The area that the tiles share, taken before any window is arranged.
    const QRect space = f.client->viewport()->rect();
    for (bool horizontally : {true, false}) {
        // Selected anew for each direction; the second round starts with the other two windows
        // already minimised and the three chosen ones tiled.
        WindowsFixture::select(dialog, chosen);
        if (horizontally) {
            dialog.OnTileHorz();
        } else {
            dialog.OnTileVert();
        }
        for (TestDocumentFrame* frame : f.frames) {
            EXPECT_EQ(frame->isMinimized(), !chosen.contains(frame)) << frame->windowTitle().toStdString();
        }
        for (QMdiSubWindow* window : chosen) {
            const QSize size = window->geometry().size();
            // Three windows share one side by whole-number division and take the other side in
            // full: at a height of 400 each would be 133 high.
            EXPECT_EQ(size, horizontally ? QSize(space.width(), space.height() / 3)
                                         : QSize(space.width() / 3, space.height()));
        }
    }
}

TEST(WindowDlg, ClosingStopsAtAWindowThatStaysOpen) {
    MessageRecorder boxes;
    WindowsFixture f;
    CWindowDlg dialog(f.client);
    // The lower line is visited first: it refuses, so the upper one is not asked.
    const int upper = 1, lower = 3;
    // A QPointer becomes null when its window is destroyed, so it can be asked safely after the
    // close.
    QPointer<QMdiSubWindow> upperWindow = dialog.WindowAt(upper);
    auto* lowerFrame = static_cast<TestDocumentFrame*>(dialog.WindowAt(lower));
    // A string id makes this frame refuse to close, with one message; 0 further down lets it close
    // again.
    lowerFrame->SetCloseDocument(StringId::SaveRequestCloseRefused);
    WindowsFixture::select(dialog, {upperWindow, lowerFrame});
    dialog.OnClose();
    // A closed window may be deleted only later, through a posted event. Delivering those events
    // here makes a window that was closed by mistake show up as a null pointer, and below it lets
    // the closed one really go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(upperWindow.isNull());
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(dialog.GetList()->count(), 5);

    lowerFrame->SetCloseDocument(0);
    WindowsFixture::select(dialog, {upperWindow, lowerFrame});
    dialog.OnClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(upperWindow.isNull());
    // Both selected windows have closed, and their lines have left the list: five less two.
    EXPECT_EQ(dialog.GetList()->count(), 3);
}

TEST(WindowDlg, SavingAsksOnlyModifiedDocuments) {
    WorkspaceFixture f;
    // The second argument opens the document as modified; the other frame is left unmodified.
    TestDocumentFrame* modified = f.open(QStringLiteral("modified"), true);
    TestDocumentFrame* clean = f.open(QStringLiteral("clean"));
    CWindowDlg dialog(f.client);
    WindowsFixture::select(dialog, {modified, clean});
    dialog.OnSave();
    EXPECT_EQ(modified->saves, 1);
    // Both lines were selected, but the unmodified document is passed over, and saving takes no
    // line off the list.
    EXPECT_EQ(clean->saves, 0);
    EXPECT_EQ(dialog.GetList()->count(), 2);
}

} // namespace
