#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/SqlWindowFixture.h"
#include "Editor/TextViewArea.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumEditThreadChildFrame.h"
#include "KnowledgeBase/AForumEditThreadView.h"
#include "KnowledgeBase/AForumMessage.h"
#include "KnowledgeBase/AForumRegistrationDlg.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "KnowledgeBase/ForumAccounts.h"
#include "KnowledgeBase/ForumFixture.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumSettings.h"
#include "KnowledgeBase/ForumTurn.h"
#include "KnowledgeBase/ForumWindowSteps.h"
#include "Shell/AStatusBar.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"
#include "platform/WaitCursor.h"
#include "support/CuttableProxy.h"
#include "support/Heartbeat.h"
#include "support/Screens.h"
#include "support/UnansweredDialogGuard.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <optional>

namespace {

constexpr int Patience = 60000;
// The longest the window's thread may work between two beats of its heartbeat.
constexpr double LongestGapMs = 50;

bool waitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(condition, Patience);
}

// The started program's forum window on the test server's forums; a second session of the
// administrator locks the forums' tables as another program would.
class ForumWorker : public SqlWindowFixture {
protected:
    void SetUp() override {
        KORVANE_REQUIRE_SERVER(found, "forum");
        server = found;
        ASSERT_TRUE(ForumFixture::reload(server));
        ForumFixture::forgetSettings();
        ForumFixture::pointBothAt(server);
        // The knowledge base's notice was hidden by the user before.
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane\\HiddenDialogs"),
                       QStringLiteral("Dialog_1118"), QStringLiteral("hidden"));
        SqlWindowFixture::SetUp();
        started = true;
        guard.emplace();
        // The guards nest, as the application's override cursors do.
        WaitCursor::setHandler([this](bool on) { waiting += on ? 1 : -1; });
        locker = ForumFixture::administrator();
        admin = ForumFixture::administrator();
        ASSERT_TRUE(locker && admin);
    }
    void TearDown() override {
        // A run skipped for want of the server made no window.
        if (!started)
            return;
        if (locker)
            ForumFixture::run(*locker, QStringLiteral("UNLOCK TABLES"));
        WaitCursor::setHandler(nullptr);
        guard.reset();
        SqlWindowFixture::TearDown();
    }

    QAction* action(int command) const { return frame->GetCommandRouter()->GetAction(command); }

    // The knowledge base opened from the main frame, its headline read.
    AForumChildFrame* openForum() {
        action(CommandId::KnowledgeBase)->trigger();
        auto* forum = qobject_cast<AForumChildFrame*>(activeWindow());
        EXPECT_NE(forum, nullptr);
        if (forum != nullptr)
            EXPECT_TRUE(waitFor([forum] { return !forum->GetThreadList()->IsReading(); }));
        return forum;
    }

    // The forum window's list of the topic "Oracle", chosen while a second session holds the
    // tables locked, with the heartbeat counting from the choice.
    AForumThreadList* listWhileLocked(const QString& tables) {
        AForumChildFrame* forum = openForum();
        if (forum == nullptr || !lock(tables))
            return nullptr;
        heartbeat.emplace();
        ForumWindowSteps::chooseTopic(*forum, 1, QStringLiteral("Oracle"));
        return forum->GetThreadList();
    }

    // The statements of the forum login that the server runs now and that name the table.
    int running(const char* table) {
        return ForumFixture::rows(*admin,
                                  QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE "
                                                 "USER = '%1' AND COMMAND = 'Query' AND INFO LIKE '%%2%'")
                                      .arg(server.user, QLatin1String(table)),
                                  1)
            .value(0)
            .value(0)
            .toInt();
    }

    // The window shows that it waits: the wait cursor, the status bar's text.
    void expectBusy() const {
        EXPECT_GT(waiting, 0);
        EXPECT_TRUE(
            frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: ")))
            << qPrintable(frame->GetStatusBar()->GetPaneText());
    }

    bool lock(const QString& tables) {
        return ForumFixture::run(*locker, QStringLiteral("LOCK TABLES ") + tables);
    }

    ServerSettings server;
    std::unique_ptr<AMySqlConnection> locker;
    std::unique_ptr<AMySqlConnection> admin;
    // Made once the application is there: its timer needs the application's thread.
    std::optional<UnansweredDialogGuard> guard;
    int waiting = 0;
    bool started = false;
    std::optional<Heartbeat> heartbeat;
};

// The second forum's server, reached through a relay that holds the connect: while it is held the
// window beats, shows the connect message and keeps the list's commands back; once the server
// answers the list is set up on the connection, and a window closed meanwhile drops the answer.
TEST_F(ForumWorker, AConnectHeldByTheServerLeavesTheWindowAnsweringUntilItEnds) {
    enum class End { ServerAnswers, WindowClosed };
    for (const End end : {End::WindowClosed, End::ServerAnswers}) {
        SCOPED_TRACE(end == End::ServerAnswers ? "the server answers" : "the window is closed");
        CuttableProxy relay(server.host, server.port.toInt());
        ASSERT_NE(relay.Port(), 0);
        RegWriteString(HKEY_LOCAL_MACHINE, ForumFixture::registryPath(ForumSettings::secondSubKey()),
                       QStringLiteral("Port"), QString::number(relay.Port()));
        relay.Hold(true);
        heartbeat.emplace();
        action(CommandId::KnowledgeBase)->trigger();
        QPointer<AForumChildFrame> forum = qobject_cast<AForumChildFrame*>(activeWindow());
        ASSERT_FALSE(forum.isNull());
        const auto message = [] {
            auto* shown = qobject_cast<AForumMessage*>(QApplication::activeModalWidget());
            return shown != nullptr && shown->isVisible() ? shown : nullptr;
        };
        ASSERT_TRUE(waitFor([&] { return message() != nullptr && heartbeat->Beats() >= 20; }))
            << "the connect message shows while the window beats";
        EXPECT_LE(heartbeat->LongestCpuMs(), LongestGapMs);
        EXPECT_TRUE(forum->GetThreadList()->IsReading());
        frame->GetCommandRouter()->Refresh();
        EXPECT_FALSE(action(CommandId::Refresh)->isEnabled()) << "no listing before the forums are connected";
        const std::shared_ptr<ForumSet> forums = forum->GetForumClasses();
        if (end == End::WindowClosed) {
            forum->close();
            ASSERT_TRUE(waitFor([&forum] { return forum.isNull(); }));
            EXPECT_EQ(message(), nullptr) << "the message goes with the window";
            // The late answer finds nobody; the set of forums lives on until its worker is done.
            relay.Hold(false);
            EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(QLatin1Char('\n')));
            continue;
        }
        relay.Hold(false);
        ASSERT_TRUE(waitFor([&forum] { return !forum->GetThreadList()->IsReading(); }));
        EXPECT_EQ(message(), nullptr);
        EXPECT_NE(forums->ConnectedConnection(1), nullptr) << "the held forum connected";
        EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(QLatin1Char('\n')));
        EXPECT_EQ(waiting, 0);
        EXPECT_LE(heartbeat->LongestCpuMs(), LongestGapMs);
        forum->close();
        ASSERT_TRUE(waitFor([&forum] { return forum.isNull(); }));
    }
}

TEST_F(ForumWorker, AListingHeldByALockLeavesTheWindowAnsweringAndEscapeStopsItAtTheServer) {
    AForumThreadList* listed =
        listWhileLocked(QStringLiteral("korvane_forum2.thread WRITE, korvane_forum.thread WRITE"));
    ASSERT_NE(listed, nullptr);
    AForumThreadList& list = *listed;
    ASSERT_TRUE(waitFor([this] { return running("thread") == 2; }))
        << "both forums' listings wait for the lock, side by side";
    // The window goes on beating while the server holds the statements.
    ASSERT_TRUE(waitFor([this] { return heartbeat->Beats() >= 20; }));
    EXPECT_EQ(running("thread"), 2);
    EXPECT_TRUE(list.IsReading());
    expectBusy();
    EXPECT_EQ(list.GetReportCtrl().GetEmptyText(), QStringLiteral("Reading the threads of Oracle ..."));
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(action(CommandId::Refresh)->isEnabled()) << "no second listing while one runs";
    EXPECT_FALSE(action(CommandId::ForumOpenThread)->isEnabled());
    grabToPng(frame, QStringLiteral("forum-list-held"));
    heartbeat->Skip();

    QTest::keyClick(&list.GetReportCtrl(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&list] { return !list.IsReading(); }));
    EXPECT_TRUE(waitFor([this] { return running("thread") == 0; }))
        << "both statements are gone at the server";
    EXPECT_EQ(list.GetReportCtrl().GetEmptyText(), ForumTurn::CancelledText()) << "the window says so";
    EXPECT_EQ(list.GetReportCtrl().GetItemCount(), 0);
    grabToPng(frame, QStringLiteral("forum-list-stopped"));
    heartbeat->Skip();
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(QLatin1Char('\n')));
    EXPECT_EQ(waiting, 0);
    EXPECT_GT(heartbeat->Beats(), 0);
    EXPECT_LE(heartbeat->LongestCpuMs(), LongestGapMs);

    // Once the lock is gone the same command lists what it listed before.
    ASSERT_TRUE(ForumFixture::run(*locker, QStringLiteral("UNLOCK TABLES")));
    frame->GetCommandRouter()->Refresh();
    ASSERT_TRUE(action(CommandId::Refresh)->isEnabled());
    action(CommandId::Refresh)->trigger();
    ASSERT_TRUE(waitFor([&list] { return !list.IsReading(); }));
    EXPECT_EQ(ForumWindowSteps::listedIds(list), (QStringList{"203", "101", "109", "102", "204", "103"}));
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ForumWorker, AListingGoesOnWhenItsWindowIsMaximisedAndStopsWhenItCloses) {
    AForumThreadList* list = listWhileLocked(QStringLiteral("korvane_forum2.thread WRITE"));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([this] { return running("thread") == 1; }));
    QPointer<AChildFrm> window = AChildFrm::FrameOf(list);
    ASSERT_FALSE(window.isNull());
    window->showMaximized();
    ASSERT_TRUE(waitFor([this] { return heartbeat->Beats() >= 20; }));
    EXPECT_EQ(running("thread"), 1) << "a maximised window keeps its listing";
    EXPECT_TRUE(list->IsReading());

    window->close();
    ASSERT_TRUE(waitFor([&window] { return window.isNull(); }));
    EXPECT_TRUE(waitFor([this] { return running("thread") == 0; }))
        << "the closed window's statement is gone";
    ASSERT_TRUE(ForumFixture::run(*locker, QStringLiteral("UNLOCK TABLES")));
    EXPECT_TRUE(waitFor([this] { return waiting == 0; }));
    EXPECT_EQ(boxes->count(), 0) << "its answer is dropped: "
                                 << qPrintable(boxes->texts().join(QLatin1Char('\n')));
    EXPECT_LE(heartbeat->LongestCpuMs(), LongestGapMs);
}

TEST_F(ForumWorker, AReadTimeoutShowsTheServersTextAndTheOtherForumStillLists) {
    RegWriteNumber(HKEY_LOCAL_MACHINE, ForumSettings::keyName(), QStringLiteral("ReadTimeout"), 1);
    AForumThreadList* listed = listWhileLocked(QStringLiteral("korvane_forum2.thread WRITE"));
    ASSERT_NE(listed, nullptr);
    AForumThreadList& list = *listed;
    ASSERT_TRUE(waitFor([&list] { return !list.IsReading(); }));
    ASSERT_EQ(boxes->count(), 1);
    const QString failure = boxes->texts().first();
    EXPECT_TRUE(failure.startsWith(QStringLiteral("SecondForum forum: "))) << qPrintable(failure);
    EXPECT_TRUE(failure.contains(QStringLiteral("timed out"), Qt::CaseInsensitive))
        << "with the client library's text of the read timeout: " << qPrintable(failure);
    EXPECT_EQ(ForumWindowSteps::listedIds(list), (QStringList{"101", "109", "102", "103"}))
        << "the maker's forum answered";
    EXPECT_LE(heartbeat->LongestCpuMs(), LongestGapMs);
}

TEST_F(ForumWorker, AReplyHeldByALockIsStoppedWithEscapeAndSentOnceTheLockIsGone) {
    ASSERT_TRUE(ForumAccounts::SaveRegisteredDatas(QStringLiteral("KorvaneSQL"), QStringLiteral("md5user"),
                                                   QStringLiteral("md5-secret")));
    AForumChildFrame* forum = openForum();
    ASSERT_NE(forum, nullptr);
    AForumThreadList& list = *forum->GetThreadList();
    ForumWindowSteps::chooseTopic(*forum, 1, QStringLiteral("Oracle"));
    ASSERT_TRUE(waitFor([&list] { return !list.IsReading(); }));
    const int row = static_cast<int>(ForumWindowSteps::listedIds(list).indexOf(QStringLiteral("101")));
    ASSERT_GE(row, 0);
    list.GetReportCtrl().selectionModel()->select(list.GetReportCtrl().model()->index(row, 0),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    list.setFocus();
    frame->GetCommandRouter()->Refresh();
    action(CommandId::ForumOpenThread)->trigger();
    auto* thread = qobject_cast<AForumThreadChildFrame*>(activeWindow());
    ASSERT_NE(thread, nullptr);
    thread->GetTabCtrl()->setCurrentIndex(1);
    auto* reply = qobject_cast<AForumEditThreadView*>(thread->GetViewAt(1));
    ASSERT_NE(reply, nullptr);
    ASSERT_TRUE(waitFor([reply] { return !reply->IsSending(); })) << "the thread's posts are read";
    thread->GetThreadHead()->setText(QStringLiteral("Held reply"));
    reply->PasteGenerated(QStringLiteral("a reply behind a lock"));
    reply->setFocus();
    const QString sentRows =
        QStringLiteral("SELECT COUNT(*) FROM korvane_forum.post WHERE title = 'Held reply'");

    ASSERT_TRUE(lock(QStringLiteral("korvane_forum.thread WRITE")));
    heartbeat.emplace();
    frame->GetCommandRouter()->Refresh();
    ASSERT_TRUE(action(CommandId::ForumThreadSend)->isEnabled());
    action(CommandId::ForumThreadSend)->trigger();
    ASSERT_TRUE(waitFor([this] { return running("thread") == 1; })) << "the send waits for the lock";
    ASSERT_TRUE(waitFor([this] { return heartbeat->Beats() >= 20; }));
    expectBusy();
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(action(CommandId::ForumThreadSend)->isEnabled()) << "no second send while one runs";
    const auto shown = [reply] { return reply->GetTextBuffer()->GetLineString(0); };
    const QString typed = shown();
    QTest::keyClicks(reply->GetArea(), QStringLiteral("x"));
    EXPECT_EQ(shown(), typed) << "the text on its way is not edited";
    grabToPng(frame, QStringLiteral("forum-reply-held"));
    heartbeat->Skip();
    QTest::keyClick(reply, Qt::Key_Escape);
    ASSERT_TRUE(waitFor([reply] { return !reply->IsSending(); }));
    EXPECT_EQ(shown(), typed) << "the stopped reply keeps its text";
    QTest::keyClicks(reply->GetArea(), QStringLiteral("!"));
    EXPECT_NE(shown(), typed) << "and may be changed again";
    EXPECT_TRUE(waitFor([this] { return running("thread") == 0; }));
    EXPECT_EQ(boxes->texts(), QStringList{ForumTurn::CancelledText()});
    EXPECT_LE(heartbeat->LongestCpuMs(), LongestGapMs);
    ASSERT_TRUE(ForumFixture::run(*locker, QStringLiteral("UNLOCK TABLES")));
    EXPECT_EQ(ForumFixture::rows(*admin, sentRows, 1).value(0).value(0), QStringLiteral("0"))
        << "nothing of the stopped reply stays";

    boxes->clear();
    frame->GetCommandRouter()->Refresh();
    ASSERT_TRUE(action(CommandId::ForumThreadSend)->isEnabled()) << "the reply may be sent again";
    action(CommandId::ForumThreadSend)->trigger();
    ASSERT_TRUE(waitFor([reply] { return !reply->IsSending(); }));
    EXPECT_EQ(boxes->texts(), QStringList{"Post has been saved into KorvaneSQL forum."});
    EXPECT_EQ(ForumFixture::rows(*admin, sentRows, 1).value(0).value(0), QStringLiteral("1"));
}

TEST_F(ForumWorker, NewThreadChecksTheAccountOnTheWorkerAndEscapeStopsTheCheckAtTheServer) {
    const QString maker = QStringLiteral("KorvaneSQL");
    ASSERT_TRUE(
        ForumAccounts::SaveRegisteredDatas(maker, QStringLiteral("md5user"), QStringLiteral("md5-secret")));
    AForumChildFrame* forum = openForum();
    ASSERT_NE(forum, nullptr);
    AForumThreadList& list = *forum->GetThreadList();
    ForumWindowSteps::chooseTopic(*forum, 1, QStringLiteral("Oracle"));
    ASSERT_TRUE(waitFor([&list] { return !list.IsReading(); }));
    const auto newThread = [this, &list] {
        list.setFocus();
        frame->GetCommandRouter()->Refresh();
        ASSERT_TRUE(action(CommandId::ForumNewThread)->isEnabled());
        action(CommandId::ForumNewThread)->trigger();
    };

    ASSERT_TRUE(lock(QStringLiteral("korvane_forum.user WRITE")));
    heartbeat.emplace();
    newThread();
    ASSERT_TRUE(waitFor([this] { return running("user") == 1; })) << "the account check waits for the lock";
    ASSERT_TRUE(waitFor([this] { return heartbeat->Beats() >= 20; }));
    expectBusy();
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(action(CommandId::ForumNewThread)->isEnabled()) << "no second check while one runs";
    QTest::keyClick(&list.GetReportCtrl(), Qt::Key_Escape);
    ASSERT_TRUE(waitFor([&list] { return !list.IsReading(); }));
    EXPECT_TRUE(waitFor([this] { return running("user") == 0; })) << "the check is gone at the server";
    EXPECT_EQ(boxes->texts(), QStringList{ForumTurn::CancelledText()});
    EXPECT_EQ(activeWindow(), forum) << "no new-thread window after a stopped check";
    EXPECT_EQ(waiting, 0);
    EXPECT_LE(heartbeat->LongestCpuMs(), LongestGapMs);

    // Once the lock is gone the command opens the new-thread window.
    ASSERT_TRUE(ForumFixture::run(*locker, QStringLiteral("UNLOCK TABLES")));
    boxes->clear();
    newThread();
    ASSERT_TRUE(waitFor([&list] { return !list.IsReading(); }));
    QPointer<AChildFrm> opened = qobject_cast<AForumEditThreadChildFrame*>(activeWindow());
    ASSERT_FALSE(opened.isNull());
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(QLatin1Char('\n')));
    opened->close();
    ASSERT_TRUE(waitFor([&opened] { return opened.isNull(); }));

    // An account the forum does not know asks for one instead.
    ASSERT_TRUE(
        ForumAccounts::SaveRegisteredDatas(maker, QStringLiteral("md5user"), QStringLiteral("wrong")));
    frame->GetMdiArea()->setActiveSubWindow(forum);
    QString dialog;
    whenModal([&dialog](QWidget* modal) {
        dialog = QString::fromLatin1(modal->metaObject()->className());
        qobject_cast<QDialog*>(modal)->reject();
    });
    newThread();
    ASSERT_TRUE(waitFor([&dialog] { return !dialog.isEmpty(); }));
    EXPECT_EQ(dialog, QStringLiteral("AForumRegistrationDlg"));
    EXPECT_EQ(activeWindow(), forum);
}

} // namespace
