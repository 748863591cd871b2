/*
 * Checks the child windows of the MDI client: their first size and place, refusal to close, the
 * docking and naming of their bars, and the panes of an editor frame. Tests on the workspace
 * fixture open their frames through it, while the last three build a frame directly and give it
 * its view through OnCreateClient. Where an option matters, the test sets it in local preferences
 * before it opens a window, and takes them out of the application context at the end.
 */
#include "Dialogs/Controls/AConnectionSwitcher.h"
#include "Dialogs/Controls/CLabel.h"
#include "Frames/AChildStoredUnitFrame.h"
#include "Frames/CChildFrame.h"
#include "FramesFixture.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/ShellFixture.h"
#include "platform/AppContext.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

TEST(ChildFrame, AlwaysMaximizedViewsMaximisesOnlyTheFirstActivation) {
    InstallTestPreferences();
    APreferences preferences;
    ASSERT_TRUE(preferences.IsLoaded());
    // The context is given the address of a local object, so the test sets it back to null before
    // that object goes out of scope.
    AppContext::SetPreferences(&preferences);
    WorkspaceFixture workspace;

    for (const char* value : {"0", "1"}) {
        // The option is a text, "0" or "1", and has to be set before the windows are opened, as
        // their first activation depends on it.
        preferences.GetDialogOptions()[Option::AlwaysMaximizedViews] = QString::fromLatin1(value);
        TestDocumentFrame* restored = workspace.open(QStringLiteral("restored"));
        // Qt may maximise a newly activated window when the one before it was maximised. With the
        // first window at normal size, the state of the second comes from the option alone.
        restored->showNormal();
        TestDocumentFrame* frame = workspace.open(QStringLiteral("new"));
        // One side is a std::string so that the texts are compared and not the addresses of two
        // literals.
        EXPECT_EQ(frame->isMaximized(), value == std::string("1")) << value;
        // Later activations keep what the user chose.
        frame->showNormal();
        frame->ActivateFrame();
        EXPECT_FALSE(frame->isMaximized()) << value;
        // The next round then starts with an empty area and no window left from this one.
        workspace.client->closeAllSubWindows();
    }
    AppContext::SetPreferences(nullptr);
}

TEST(ChildFrame, NewWindowsOpenAtTwoThirdsOfTheAreaCascaded) {
    InstallTestPreferences();
    APreferences preferences;
    ASSERT_TRUE(preferences.IsLoaded());
    AppContext::SetPreferences(&preferences);
    // With the option on, the first activation would maximise the windows and there would be no
    // size or cascade to measure.
    preferences.GetDialogOptions()[Option::AlwaysMaximizedViews] = QStringLiteral("0");
    WorkspaceFixture workspace;
    // Measured while no window is open, so it is the larger of the two heights the first window
    // may have been sized from.
    const QSize before = workspace.client->viewport()->size();
    std::vector<TestDocumentFrame*> frames;
    for (const char* title : {"first", "second", "third"}) {
        frames.push_back(workspace.open(QString::fromLatin1(title)));
    }
    // The window tabs, which show once a window is open, may take their row from the area after
    // the first window was placed.
    const QSize after = workspace.client->viewport()->size();
    // The tabs take height but no width, so the width is exact while the height lies between two
    // bounds. With an area 500 high before and 480 after, a height from 320 to 333 passes.
    for (TestDocumentFrame* frame : frames) {
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_EQ(frame->width(), after.width() * 2 / 3);
        EXPECT_GE(frame->height(), after.height() * 2 / 3);
        EXPECT_LE(frame->height(), before.height() * 2 / 3);
    }
    // The cascade starts at the corner and goes down the diagonal: x and y grow by the same
    // amount, and the third window is as far from the second as the second from the first.
    const QPoint step = frames[1]->pos() - frames[0]->pos();
    EXPECT_EQ(frames[0]->pos(), QPoint(0, 0));
    EXPECT_GT(step.x(), 0);
    EXPECT_EQ(step.x(), step.y());
    EXPECT_EQ(frames[2]->pos() - frames[1]->pos(), step);
    grabToPng(workspace.window.get(), QStringLiteral("child-windows-cascaded"));
    workspace.client->closeAllSubWindows();
    AppContext::SetPreferences(nullptr);
}

TEST(ChildFrame, CloseRefusalShowsItsMessageAndKeepsTheWindow) {
    MessageRecorder boxes;
    WorkspaceFixture workspace;
    TestDocumentFrame* frame = workspace.open(QStringLiteral("grid"));
    ASSERT_NE(frame, nullptr);
    // A QPointer turns null when its object is deleted, so the last check can ask about the frame
    // without touching freed memory.
    QPointer<TestDocumentFrame> alive(frame);
    frame->SetCloseDocument(StringId::BrowserCloseRefused);

    EXPECT_FALSE(frame->close());
    // Closing without saving is no way round the refusal: it shows the message a second time,
    // hence the two boxes.
    EXPECT_FALSE(frame->CloseWithoutSaving());
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].text, Strings::load(StringId::BrowserCloseRefused));
    EXPECT_EQ(boxes.boxes()[0].caption, Strings::load(StringId::InformationCaption));

    // Zero takes the refusal away, and the same frame can then be closed.
    frame->SetCloseDocument(0);
    EXPECT_TRUE(frame->close());
    // The closed window is deleted by a deferred event. No event loop runs here to deliver it, so
    // it is sent by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

TEST(ChildFrame, OptionalBarsDockRightOfTheirLeftBar) {
    WorkspaceFixture workspace;
    TestDocumentFrame* alone = workspace.open(QStringLiteral("help only"));
    // Without an edit bar the context help bar goes where bars go by default.
    EXPECT_EQ(alone->AddContextHelpToolBar(), 1);
    ASSERT_NE(alone->GetContextToolBar(), nullptr);
    EXPECT_FALSE(alone->IsEditToolbarActive());

    TestDocumentFrame* frame = workspace.open(QStringLiteral("bars"));
    EXPECT_EQ(frame->AddEditToolBar(), 1);
    EXPECT_EQ(frame->AddContextHelpToolBar(), 1);
    // The argument is the bar to dock beside. Here it is the context help bar, which stays hidden,
    // so the browse bar ends up next to the edit bar.
    EXPECT_EQ(frame->AddBrowseEditToolBar(frame->GetContextToolBar()), 1);
    EXPECT_EQ(frame->AddPlusMinusToolBar(), 1);
    // The positions compared below are valid only after the bars have been laid out, which needs
    // the resize and its events processed.
    frame->resize(700, 300);
    QCoreApplication::processEvents();

    EXPECT_TRUE(frame->IsEditToolbarActive());
    QToolBar* edit = frame->GetBar(AChildFrm::Bar::Edit);
    QToolBar* help = frame->GetContextToolBar();
    QToolBar* browse = frame->GetBar(AChildFrm::Bar::BrowseEdit);
    ASSERT_TRUE(edit && help && browse);
    // The context help bar has no button: it keeps its place beside the edit bar unseen, and
    // the bar docked beside it follows the edit bar.
    auto* body = qobject_cast<QMainWindow*>(help->parentWidget());
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->toolBarArea(help), body->toolBarArea(edit));
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(help->toggleViewAction()->isVisible()) << "not offered in the bars' menu";
    // The same y with a larger x means the same row, further right.
    EXPECT_EQ(browse->y(), edit->y());
    EXPECT_GT(browse->x(), edit->x());
    EXPECT_FALSE(edit->actions().isEmpty());

    ASSERT_NE(frame->GetConnectionSwitcher(), nullptr);
    ASSERT_NE(frame->GetUpdatable(), nullptr);
    EXPECT_EQ(frame->GetConnectionSwitcher()->width(), 160);
    // A hundred pixels, or what the longer of its bold texts needs in the platform's font, within
    // the place of its button.
    EXPECT_GE(frame->GetUpdatable()->width(), 100);
    EXPECT_LE(frame->GetUpdatable()->width(), 160);
    EXPECT_EQ(frame->GetUpdatable()->alignment(), Qt::AlignCenter);
    grabToPng(frame, QStringLiteral("frames-child-bars"));
}

// The menu a right click on a window's bar opens names each bar it offers, and no two alike.
TEST(ChildFrame, TheBarsMenuNamesEveryBarItOffers) {
    WorkspaceFixture workspace;
    TestDocumentFrame* frame = workspace.open(QStringLiteral("all bars"));
    frame->AddEditToolBar();
    frame->AddContextHelpToolBar();
    frame->AddPlusMinusToolBar();
    frame->AddBrowseEditToolBar();
    frame->AddForumToolBar();
    frame->AddForumInformationToolBar();
    frame->AddEditThreadToolBar();
    auto* body = qobject_cast<QMainWindow*>(frame->GetBar(AChildFrm::Bar::Edit)->parentWidget());
    ASSERT_NE(body, nullptr);
    // The bars belong to a QMainWindow inside the frame, and its createPopupMenu builds the menu.
    // The caller owns what it returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(body->createPopupMenu());
    ASSERT_NE(menu, nullptr);
    QStringList offered;
    for (const QAction* entry : menu->actions())
        if (entry->isVisible() && !entry->isSeparator())
            offered << entry->text();
    EXPECT_EQ(offered.size(), 6) << "all but the empty context help bar: " << qPrintable(offered.join(u'|'));
    EXPECT_FALSE(offered.contains(QString())) << qPrintable(offered.join(u'|'));
    // removeDuplicates returns how many entries it took out, so 0 means that no two names are
    // alike. It changes the list and therefore comes last.
    EXPECT_EQ(offered.removeDuplicates(), 0);
}

TEST(ChildFrame, EditorFrameSplitsIntoAtMostFourPanesOfThirtyPixels) {
    CChildFrame frame;
    int made = 0;
    ASSERT_TRUE(frame.OnCreateClient(new QPlainTextEdit, [&made] {
        ++made;
        return new QPlainTextEdit;
    }));
    QWidget* first = frame.GetPane(0, 0);
    ASSERT_NE(first, nullptr);

    struct Case {
        int rows, columns, wantRows, wantColumns;
    };
    // Requests are held between one and two in each direction: 3 by 5 becomes 2 by 2, and 0 by 0
    // becomes 1 by 1.
    const Case cases[] = {{2, 2, 2, 2}, {3, 5, 2, 2}, {1, 2, 1, 2}, {1, 1, 1, 1}, {0, 0, 1, 1}};
    for (const Case& c : cases) {
        frame.SplitPanes(c.rows, c.columns);
        EXPECT_EQ(frame.GetRowCount(), c.wantRows) << c.rows << "x" << c.columns;
        EXPECT_EQ(frame.GetColumnCount(), c.wantColumns) << c.rows << "x" << c.columns;
        EXPECT_EQ(frame.GetPane(0, 0), first) << "the first view stays";
        for (int r = 0; r < frame.GetRowCount(); ++r) {
            for (int col = 0; col < c.wantColumns; ++col) {
                ASSERT_NE(frame.GetPane(r, col), nullptr);
                EXPECT_EQ(frame.GetPane(r, col)->minimumSize(), QSize(30, 30));
            }
        }
    }
    // The first 2 by 2 split needs three views beside the given one. 3 by 5 is the same grid again
    // and the later cases need fewer panes, so the factory is not called any more.
    EXPECT_EQ(made, 3);

    // The view commands go to the pane that has the focus.
    frame.SplitPanes(2, 1);
    frame.show();
    frame.GetPane(1, 0)->setFocus();
    EXPECT_EQ(frame.GetActiveView(), frame.GetPane(1, 0));
    frame.GetPane(0, 0)->setFocus();
    EXPECT_EQ(frame.GetActiveView(), first);
}

TEST(ChildFrame, EditorFrameKeepsOnePaneWhenNoViewCanBeMade) {
    CChildFrame frame;
    ASSERT_TRUE(frame.OnCreateClient(new QPlainTextEdit, [] { return nullptr; }));
    // The factory gives null, so the split is given up as a whole and the frame goes back to one
    // row and one column, without empty panes.
    frame.SplitPanes(2, 2);
    EXPECT_EQ(frame.GetRowCount(), 1);
    EXPECT_EQ(frame.GetColumnCount(), 1);
    EXPECT_FALSE(frame.OnCreateClient(new QPlainTextEdit, {})) << "the client is made once";
}

TEST(ChildFrame, StoredUnitFrameHasItsToolBarAboveTheView) {
    // The frame is never shown in this test. That is why isVisibleTo is asked below: isVisible
    // would be false for any bar of a hidden frame.
    AChildStoredUnitFrame frame;
    // A null view is refused, and the refusal does not use up the one creation: the next call with
    // a view succeeds.
    EXPECT_FALSE(frame.OnCreateClient(nullptr));
    auto* view = new QPlainTextEdit;
    ASSERT_TRUE(frame.OnCreateClient(view));
    ASSERT_NE(frame.GetUnitToolBar(), nullptr);
    EXPECT_EQ(frame.GetUnitToolBar()->objectName(), QStringLiteral("ToolBar357"));
    // Its bar holds no button: no empty strip over the view, no entry in the bars' menu.
    EXPECT_FALSE(frame.GetUnitToolBar()->isVisibleTo(&frame));
    EXPECT_FALSE(frame.GetUnitToolBar()->toggleViewAction()->isVisible());
    EXPECT_EQ(frame.GetClient(), view);
    EXPECT_EQ(frame.GetActiveView(), view);
    // The way back from a view to the frame that holds it.
    EXPECT_EQ(AChildFrm::FrameOf(view), &frame);
}

} // namespace
