/*
 * Exercises the workspace client through real document windows: command states, the tab bar,
 * window order, saving and closing, the remembered window state and the logo. Most tests open
 * TestDocumentFrame windows through WorkspaceFixture, send a command or call the client directly,
 * and then look at which windows remain. Closed windows are deleted later by the event loop, so
 * settle() has to run before a test checks that one is gone. Message boxes are captured by a
 * MessageRecorder, which also supplies the answers. Some tests write to the registry, and that
 * state is shared with whatever client is created next.
 */
#include "Frames/CDocumentList.h"
#include "Frames/KorvaneLogo.h"
#include "Frames/WindowCommandIds.h"
#include "FramesFixture.h"
#include "Settings/ARegKey.h"
#include "TabView/CViewManager.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace W = WindowCommand;

// Also fails the calling test when the client does not know the command, so a default state is not
// mistaken for a real answer.
CommandState stateOf(CMDIClient* client, int id) {
    CommandState state;
    EXPECT_TRUE(client->OnUpdateCommand(id, state)) << id;
    return state;
}

// processEvents alone does not carry out deferred deletes, so they are sent explicitly. Without
// the second call a closed window would still exist and the QPointer checks would fail.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(MDIClient, WindowCommandsNeedAWindowAndTheTabBarComesWithTheFirst) {
    WorkspaceFixture workspace;
    CMDIClient* client = workspace.client;
    CViewManager* tabs = client->GetViewManager();
    ASSERT_NE(tabs, nullptr);
    EXPECT_FALSE(tabs->isVisibleTo(workspace.window.get()));
    // The tab bar command is the exception: it is enabled even with no window open, while the
    // others are not.
    EXPECT_TRUE(stateOf(client, W::FileTabs).enabled);
    for (int id :
         {W::NextWindow, W::PreviousWindow, W::CloseAll, W::SaveAll, W::ManageWindows, W::DestroyAll}) {
        EXPECT_FALSE(stateOf(client, id).enabled) << id;
    }
    CommandState unknown;
    // An id the client does not handle is reported by the return value, not by a disabled state.
    EXPECT_FALSE(client->OnUpdateCommand(32857, unknown));

    // While the window is being built the bar stays hidden; it shows with the window.
    auto* frame = new TestDocumentFrame(QStringLiteral("first"));
    client->addSubWindow(frame);
    // The tab is counted as soon as the window is added, although the bar itself appears only on
    // ActivateFrame.
    EXPECT_EQ(tabs->GetWindowNum(), 1);
    EXPECT_FALSE(tabs->isVisibleTo(workspace.window.get()));
    frame->ActivateFrame();
    EXPECT_TRUE(tabs->isVisibleTo(workspace.window.get()));
    for (int id :
         {W::NextWindow, W::PreviousWindow, W::CloseAll, W::SaveAll, W::ManageWindows, W::DestroyAll}) {
        EXPECT_TRUE(stateOf(client, id).enabled) << id;
    }
    EXPECT_TRUE(stateOf(client, W::FileTabs).checked);

    frame->close();
    settle();
    EXPECT_EQ(tabs->GetWindowNum(), 0);
    EXPECT_FALSE(tabs->isVisibleTo(workspace.window.get()));
}

TEST(MDIClient, FileTabsTurnedOffStayOffUntilTurnedOn) {
    WorkspaceFixture workspace;
    CMDIClient* client = workspace.client;
    CViewManager* tabs = client->GetViewManager();
    QWidget* window = workspace.window.get();
    TestDocumentFrame* first = workspace.open(QStringLiteral("one"));
    ASSERT_TRUE(tabs->isVisibleTo(window));

    // The command toggles. Once it has turned the bar off, neither opening a window nor closing
    // one may bring it back, though both normally update its visibility.
    client->OnCommand(W::FileTabs);
    EXPECT_FALSE(tabs->isVisibleTo(window));
    EXPECT_FALSE(stateOf(client, W::FileTabs).checked);
    workspace.open(QStringLiteral("two"));
    EXPECT_FALSE(tabs->isVisibleTo(window));
    first->close();
    settle();
    EXPECT_FALSE(tabs->isVisibleTo(window));

    client->OnCommand(W::FileTabs);
    EXPECT_TRUE(tabs->isVisibleTo(window));
}

TEST(MDIClient, NewWindowsOpenTheWayTheLastOneClosed) {
    WorkspaceFixture workspace;
    // The sequence covers a change in both directions, so a state that sticks at its first value
    // fails in the second or third round.
    for (bool maximised : {true, false, true}) {
        TestDocumentFrame* last = workspace.open(QStringLiteral("last"));
        if (maximised) {
            last->showMaximized();
        } else {
            last->showNormal();
        }
        last->close();
        settle();
        EXPECT_EQ(workspace.client->GetChildState(), maximised ? 1 : 0);
        // Starts at a value that is neither 0 nor 1, so a read that leaves it untouched is
        // noticed.
        std::uint32_t stored = 9;
        EXPECT_TRUE(RegReadNumber(HKEY_CURRENT_USER, QStringLiteral("Software\\Korvane\\Settings"),
                                  QStringLiteral("TVChildWinState"), stored));
        EXPECT_EQ(stored, maximised ? 1u : 0u);
        TestDocumentFrame* next = workspace.open(QStringLiteral("next"));
        // The new window gets no explicit state here; it must take it from the one closed just
        // before.
        EXPECT_EQ(next->isMaximized(), maximised);
        next->close();
        settle();
    }
}

TEST(MDIClient, NextAndPreviousWindowWalkTheWindows) {
    WorkspaceFixture workspace;
    TestDocumentFrame* frames[] = {workspace.open(QStringLiteral("a")), workspace.open(QStringLiteral("b")),
                                   workspace.open(QStringLiteral("c"))};
    workspace.client->setActiveSubWindow(frames[0]);
    workspace.client->OnCommand(W::NextWindow);
    EXPECT_EQ(workspace.client->activeSubWindow(), frames[1]);
    workspace.client->OnCommand(W::PreviousWindow);
    // Two steps back from b: the first reaches a, the second wraps round to c. The same wrap is
    // what lets the walk go on without an end.
    workspace.client->OnCommand(W::PreviousWindow);
    EXPECT_EQ(workspace.client->activeSubWindow(), frames[2]);
}

TEST(MDIClient, SaveAllSavesOnlyModifiedDocumentsAndClosesNothing) {
    WorkspaceFixture workspace;
    TestDocumentFrame* modified = workspace.open(QStringLiteral("modified"), true);
    TestDocumentFrame* clean = workspace.open(QStringLiteral("clean"));
    // The unmodified document must not be saved at all, which its counter shows; both windows are
    // still listed after settling, so saving did not close them.
    EXPECT_TRUE(workspace.client->OnCommand(W::SaveAll));
    settle();
    EXPECT_EQ(modified->saves, 1);
    EXPECT_EQ(clean->saves, 0);
    EXPECT_EQ(workspace.client->subWindowList().size(), 2);
}

TEST(MDIClient, TheDocumentListWalksTheOpenDocumentsOnce) {
    WorkspaceFixture workspace;
    // With nothing open, the first call already returns null, which is also how a walk ends.
    EXPECT_EQ(CDocumentList(workspace.client).GetNextDocument(), nullptr);

    TestDocumentFrame* first = workspace.open(QStringLiteral("first"));
    TestDocumentFrame* second = workspace.open(QStringLiteral("second"));
    CDocumentList documents(workspace.client);
    EXPECT_EQ(documents.GetNextDocument(), first);
    // A window that goes away during the walk is passed over.
    delete second;
    EXPECT_EQ(documents.GetNextDocument(), nullptr);
}

TEST(MDIClient, CloseAllKeepsWhatCouldNotBeSavedOrRefusesToClose) {
    MessageRecorder boxes;
    WorkspaceFixture workspace;
    // A QPointer turns null when its window is deleted, so the test can ask about closed windows
    // without touching freed memory.
    QPointer<TestDocumentFrame> saved = workspace.open(QStringLiteral("saved"), true);
    QPointer<TestDocumentFrame> cancelled = workspace.open(QStringLiteral("cancelled"), true);
    cancelled->saveSucceeds = false;
    QPointer<TestDocumentFrame> running = workspace.open(QStringLiteral("running"));
    running->SetCloseDocument(StringId::BrowserCloseRefused);
    // The two windows that stay lie between the two that close, so whichever end the walk starts
    // from, a refusal must not stop it.
    QPointer<TestDocumentFrame> clean = workspace.open(QStringLiteral("clean"));

    // The result is false because windows remain: one whose save fails and one that refuses to
    // close although it is unmodified.
    EXPECT_FALSE(workspace.client->CloseAll());
    settle();
    EXPECT_TRUE(saved.isNull());
    EXPECT_TRUE(clean.isNull());
    ASSERT_FALSE(cancelled.isNull()) << "a document whose save was cancelled stays open";
    EXPECT_EQ(cancelled->saves, 1);
    ASSERT_FALSE(running.isNull()) << "a running statement keeps its window";
    // Only the refusal puts up a box; the failed save adds none, since the document handles that
    // itself.
    EXPECT_EQ(boxes.texts(), QStringList{Strings::load(StringId::BrowserCloseRefused)});
    EXPECT_EQ(workspace.client->GetViewManager()->GetWindowNum(), 2);
}

TEST(MDIClient, DestroyAllAsksAndClosesWithoutSaving) {
    MessageRecorder boxes;
    WorkspaceFixture workspace;
    QPointer<TestDocumentFrame> modified = workspace.open(QStringLiteral("modified"), true);
    QPointer<TestDocumentFrame> debugging = workspace.open(QStringLiteral("debugging"));
    debugging->SetCloseDocument(StringId::DebugDocumentCloseRefused);

    // The answer has to be set before the command, because the question is asked while the command
    // runs.
    boxes.answer(MessageBox::IdNo);
    workspace.client->OnCommand(W::DestroyAll);
    settle();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, Strings::load(StringId::DestroyAllQuestion));
    EXPECT_EQ(boxes.boxes()[0].caption, Strings::load(StringId::QuestionCaption));
    EXPECT_EQ(boxes.boxes()[0].buttons, MessageBox::Buttons::YesNo);
    EXPECT_FALSE(modified.isNull());

    // Drops the first question, so the comparison below sees only the boxes of the second attempt.
    boxes.clear();
    boxes.answer(MessageBox::IdYes);
    // Yes discards the modified document, but a window that refuses to close still stays, so the
    // result is false and its refusal follows the question.
    EXPECT_FALSE(workspace.client->DestroyAll());
    settle();
    EXPECT_TRUE(modified.isNull());
    ASSERT_FALSE(debugging.isNull()) << "a debugger session keeps its window";
    EXPECT_EQ(boxes.texts(), (QStringList{Strings::load(StringId::DestroyAllQuestion),
                                          Strings::load(StringId::DebugDocumentCloseRefused)}));
}

TEST(MDIClient, LogoTintFollowsTheAlpha) {
    const QImage logo = LoadKorvaneLogo();
    ASSERT_EQ(logo.size(), QSize(236, 142));
    const QColor background(200, 100, 50);
    // A pixel of the logo and one of its white ground.
    QPoint inked(-1, -1);
    // The break leaves only the inner loop; the test on inked.x() ends the outer one. The mask
    // ignores alpha, so any pixel that is not pure white counts, and (-1, -1) means none was
    // found.
    for (int y = 0; y < logo.height() && inked.x() < 0; ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            if ((logo.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                inked = {x, y};
                break;
            }
        }
    }
    ASSERT_GE(inked.x(), 0);

    struct Case {
        int alpha;
        QColor tint;
    };
    // Each channel is the background's times the percentage, rounded down: at 33, (200, 100, 50)
    // gives 66, 33 and 16, the last from 16.5.
    const Case cases[] = {{60, QColor(120, 60, 30)}, {0, QColor(0, 0, 0)}, {33, QColor(66, 33, 16)}};
    for (const Case& c : cases) {
        const QImage tinted = TintKorvaneLogo(logo, background, c.alpha);
        ASSERT_FALSE(tinted.isNull()) << c.alpha;
        EXPECT_EQ(tinted.pixel(inked), c.tint.rgb()) << c.alpha;
        EXPECT_EQ(qAlpha(tinted.pixel(0, 0)), 0) << "the white ground is transparent";
    }
    // At 100 percent, or on black, the tint would equal the background and the logo could not be
    // seen, so no image is returned.
    EXPECT_TRUE(TintKorvaneLogo(logo, background, 100).isNull());
    EXPECT_TRUE(TintKorvaneLogo(logo, QColor(Qt::black), 60).isNull());
}

TEST(MDIClient, AlphaComesFromTheRegistryAndStaysAPercentage) {
    const QString key = QStringLiteral("Software\\Korvane");
    const QString name = QStringLiteral("AlphaBlending");
    struct Case {
        const char* stored;
        int alpha;
    };
    // A missing or empty value gives the default of 60. Otherwise the leading digits count: 42x
    // reads as 42, abc as 0, and anything above 100 is capped, even a number too large for 32
    // bits.
    const Case cases[] = {{nullptr, 60}, {"", 60},     {"35", 35},          {"42x", 42},
                          {"abc", 0},    {"250", 100}, {"99999999999", 100}};
    for (const Case& c : cases) {
        if (c.stored == nullptr) {
            RegDelete(HKEY_CURRENT_USER, key, &name);
        } else {
            RegWriteString(HKEY_CURRENT_USER, key, name, QString::fromLatin1(c.stored));
        }
        // A new client for each case, so that nothing read in the previous round can carry over.
        CMDIClient client;
        EXPECT_EQ(client.GetKorvaneColor(), c.alpha) << (c.stored ? c.stored : "missing");
    }
    // Removes the last stored value, so the client below starts from the default of 60.
    RegDelete(HKEY_CURRENT_USER, key, &name);

    CMDIClient client;
    // The setter ignores a value out of range and keeps the old one, unlike the registry path,
    // which caps it. The bounds are tested just outside, at -1 and 101, and 100 itself is accepted
    // below.
    for (int ignored : {-1, 101}) {
        client.SetKorvaneColor(ignored);
        EXPECT_EQ(client.GetKorvaneColor(), 60) << ignored;
    }
    client.SetKorvaneColor(100);
    EXPECT_EQ(client.GetKorvaneColor(), 100);
}

TEST(MDIClient, LogoSitsInTheBottomRightCorner) {
    WorkspaceFixture workspace;
    CMDIClient* client = workspace.client;
    QCoreApplication::processEvents();
    const QImage empty = client->viewport()->grab().toImage();
    const QPoint corner = client->LogoCorner();
    // The corner lies on the bottom edge of the viewport and less than 20 pixels in from the right
    // edge. It is measured against the viewport, not the window, so the menu and the tab bar do
    // not shift it.
    EXPECT_EQ(corner.y(), client->viewport()->height());
    EXPECT_LT(corner.x(), client->viewport()->width());
    EXPECT_GT(corner.x(), client->viewport()->width() - 20);
    grabToPng(workspace.window.get(), QStringLiteral("frames-workspace-empty"));

    // The logo follows the corner when the window grows.
    workspace.window->resize(1100, 700);
    // The new size reaches the viewport through layout events, so they are processed before the
    // corner is compared again.
    QCoreApplication::processEvents();
    EXPECT_EQ(client->LogoCorner().y(), client->viewport()->height());
    EXPECT_FALSE(empty.isNull());

    workspace.open(QStringLiteral("SCOTT.EMP"));
    workspace.open(QStringLiteral("SCOTT.DEPT"));
    TestDocumentFrame* third = workspace.open(QStringLiteral("emtpy document"));
    client->GetViewManager()->OnUpdateCmdUI();
    third->move(300, 150);
    QCoreApplication::processEvents();
    grabToPng(workspace.window.get(), QStringLiteral("frames-workspace-windows"));
}

} // namespace
