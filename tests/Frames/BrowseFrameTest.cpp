/*
 * Checks an icon that steps through a strip of pictures on its window, and a browse window that
 * lays an editor over a grid row and turns that icon while the editor is busy. The first two tests
 * use the icon and its bitmap alone. The other two build a shown main window with one browse frame
 * in it, because row heights need a real layout and the turning icon needs a running event loop.
 */
#include "Dialogs/Controls/CAnimateIcon.h"
#include "Frames/ASplitterWnd.h"
#include "Frames/AView.h"
#include "Frames/CBrowseChildFrame.h"
#include "Frames/CMDIClient.h"
#include "platform/gui/ProgramBitmaps.h"
#include "support/Screens.h"

#include <QLabel>
#include <QMainWindow>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(AnimateIcon, CyclesThroughTheAnimationPicturesAndRestsOnTheLastOne) {
    QWidget window;
    CAnimateIcon icon(&window);
    EXPECT_EQ(icon.ShowNextImage(), 0) << "no pictures yet";
    icon.ShowRealImage();
    // A refused call returns 0, be it for a count of zero or for an unknown bitmap; the valid call
    // after the two refusals still returns 1.
    EXPECT_EQ(icon.SetImageList(ProgramBitmaps::BusyIcon, 0, 0), 0) << "fewer than one picture";
    EXPECT_EQ(icon.SetImageList(4711, 3, 0), 0) << "no such bitmap";
    ASSERT_EQ(icon.SetImageList(ProgramBitmaps::BusyIcon, ProgramBitmaps::BusyIconPictures, 0), 1);

    QSet<qint64> pictures;
    // The first call shows picture 0, so step and index agree up to BusyIconPictures - 1, and the
    // call after the loop wraps to 0.
    for (int step = 0; step < ProgramBitmaps::BusyIconPictures; ++step) {
        EXPECT_EQ(icon.ShowNextImage(), 1);
        EXPECT_EQ(icon.GetShownIndex(), step);
        pictures.insert(window.windowIcon().pixmap(16, 16).toImage().cacheKey());
        EXPECT_EQ(window.windowIcon().pixmap(16, 16).size(), QSize(16, 16));
    }
    icon.ShowNextImage();
    EXPECT_EQ(icon.GetShownIndex(), 0) << "after the last picture the first comes again";
    icon.ShowRealImage();
    const QImage resting = window.windowIcon().pixmap(16, 16).toImage();
    EXPECT_FALSE(resting.isNull());
    EXPECT_EQ(pictures.size(), ProgramBitmaps::BusyIconPictures);
}

TEST(AnimateIcon, TheBusyStripHoldsThirtySevenDifferentPicturesAndTheRestingIcon) {
    const QImage strip = ProgramBitmaps::Load(ProgramBitmaps::BusyIcon).toImage();
    ASSERT_EQ(strip.size(), QSize(16 * (ProgramBitmaps::BusyIconPictures + 1), 16));
    QSet<QByteArray> distinct;
    // The bound is inclusive because the strip holds one picture more than the animation: the
    // resting icon is the last, at BusyIconPictures * 16.
    for (int picture = 0; picture <= ProgramBitmaps::BusyIconPictures; ++picture) {
        // The copy has its own 16 by 16 buffer, so its bytes are those of one picture and can be
        // the key in the set. Two equal pictures would share a key and lower the count.
        const QImage one = strip.copy(picture * 16, 0, 16, 16);
        distinct.insert(QByteArray(reinterpret_cast<const char*>(one.constBits()), one.sizeInBytes()));
    }
    EXPECT_EQ(distinct.size(), ProgramBitmaps::BusyIconPictures + 1);
    // The strip four times as large, to look at.
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(strip.scaled(strip.size() * 4)));
    shown.resize(strip.size() * 4);
    grabToPng(&shown, QStringLiteral("busy-icon-strip"));
    EXPECT_TRUE(ProgramBitmaps::Load(1).isNull());
}

// A shown main window with one browse frame, editor over grid. Only the main window is a value
// here; the other members are plain pointers to objects handed on to the frame or the client, so a
// test must not delete them.
struct BrowseWindow {
    BrowseWindow() {
        main.resize(700, 500);
        client = CMDIClient::Install(&main);
        editor = new AView;
        editor->setObjectName(QStringLiteral("Editor"));
        grid = new QLabel(QStringLiteral("rows"));
        frame = new CBrowseChildFrame;
        // The checks are EXPECTs because gtest's ASSERT macros return from the function and cannot
        // stand in a constructor.
        EXPECT_TRUE(frame->OnCreateClient(editor, grid));
        frame->SetEditView(editor);
        client->addSubWindow(frame);
        main.show();
        frame->resize(600, 400);
        frame->ActivateFrame();
        // The tests measure panes and icons, so the constructor waits until the frame is really on
        // the screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(frame));
    }

    QMainWindow main;
    CMDIClient* client = nullptr;
    AView* editor = nullptr;
    QLabel* grid = nullptr;
    CBrowseChildFrame* frame = nullptr;
};

TEST(BrowseFrame, TheEditorSitsAboveAHiddenGridRowThatKeepsTheEditorsHeight) {
    BrowseWindow window;
    ASplitterWnd* splitter = window.frame->GetSplitter();
    EXPECT_EQ(window.frame->GetSplitterEnabled(), 1);
    EXPECT_TRUE(window.frame->IsBarShown(AChildFrm::Bar::BrowseEdit));
    EXPECT_NE(window.frame->GetConnectionSwitcher(), nullptr);
    EXPECT_NE(window.frame->GetUpdatable(), nullptr);
    EXPECT_EQ(splitter->widget(CBrowseChildFrame::EditorRow), window.editor);
    EXPECT_FALSE(splitter->IsPaneShown(CBrowseChildFrame::GridRow));
    EXPECT_GT(window.editor->height(), 250) << "the editor fills the window";
    grabToPng(window.frame, QStringLiteral("browse-window-empty-grid-row"));

    splitter->ShowPane(CBrowseChildFrame::GridRow);
    // The wait runs the event loop, so that the new layout is done before heights are read; the
    // later waits serve the same end.
    QTest::qWait(20);
    EXPECT_TRUE(window.grid->isVisible());
    EXPECT_GT(window.grid->height(), 50) << "a row hidden before its first layout gets room when shown";
    // 120 is set while both rows show. Hiding the grid row and showing it again must bring back
    // 120, not a fresh division of the space.
    splitter->SetRowHeight(CBrowseChildFrame::EditorRow, 120);
    QTest::qWait(20);
    EXPECT_EQ(splitter->GetRowHeight(CBrowseChildFrame::EditorRow), 120);
    splitter->HidePane(CBrowseChildFrame::GridRow);
    QTest::qWait(20);
    EXPECT_FALSE(window.grid->isVisible());
    splitter->ShowPane(CBrowseChildFrame::GridRow);
    QTest::qWait(20);
    EXPECT_EQ(window.editor->height(), 120) << "the editor's height was kept across the hidden row";
    EXPECT_EQ(window.frame->GetActiveView(), window.editor);
}

TEST(BrowseFrame, TheIconTurnsWhileTheEditorIsBusyAndRestsAfterwards) {
    BrowseWindow window;
    // Taken before the editor gets busy, as the picture the last check compares with, pixel by
    // pixel.
    const QImage resting = window.frame->windowIcon().pixmap(16, 16).toImage();
    const CAnimateIcon& icon = window.frame->GetAnimatedIcon();
    window.editor->SetBusy(1);
    // The pictures follow the frame's timer, which a busy machine delays: wait for each change.
    EXPECT_TRUE(QTest::qWaitFor([&icon] { return icon.GetShownIndex() >= 1; }, 10000)) << "the icon turns";
    // The next wait asks for a different index, not a higher one, since the index falls back to 0
    // after the last picture.
    const int shown = icon.GetShownIndex();
    grabToPng(window.frame, QStringLiteral("browse-window-icon-turning"));
    EXPECT_TRUE(QTest::qWaitFor([&icon, shown] { return icon.GetShownIndex() != shown; }, 10000))
        << "it goes on turning";
    window.editor->SetBusy(0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&window, &resting] { return window.frame->windowIcon().pixmap(16, 16).toImage() == resting; },
        10000))
        << "the resting icon is back";
}

} // namespace
