/*
 * Drives the forum's reader and editor windows as a user would and checks the message boxes shown,
 * the state of the editor and the rows left in two live forum databases. A fixture reloads those
 * databases, connects a set of both forums and passes topic, thread and forums to the windows
 * through a shared HandOverState, which has to be filled before a window opens. Reading and
 * sending finish later on the event loop, so the helpers wait for them before a test looks at
 * results. The last test also compares what the reader shows with the same area drawn directly
 * from its layout.
 */
#include "DBUtilities/ForumRegistration.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/ASmilyIconListBox.h"
#include "Editor/CCrystalTextBuffer.h"
#include "KnowledgeBase/AForumEditThreadChildFrame.h"
#include "KnowledgeBase/AForumEditThreadView.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadDlg.h"
#include "KnowledgeBase/ForumAccounts.h"
#include "KnowledgeBase/ForumDrawingResources.h"
#include "KnowledgeBase/ForumFixture.h"
#include "KnowledgeBase/ForumIdleTurns.h"
#include "KnowledgeBase/ForumPaintSurface.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumTextLayouts.h"
#include "Shell/ForumWindows.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"
#include "support/UnansweredDialogGuard.h"

#include <QApplication>
#include <QImage>
#include <QMdiArea>
#include <QPainter>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The fixture's account of the user, with its password.
void storeAccount(const QString& alias, const QString& user) {
    // Any user but admin gets the same second password, so a further fixture account needs a
    // branch of its own here.
    const QString password =
        user == QLatin1String("admin") ? QStringLiteral("admin-secret") : QStringLiteral("mod-secret");
    // A failed ASSERT leaves only this helper; the calling test runs on without the account.
    ASSERT_TRUE(ForumAccounts::SaveRegisteredDatas(alias, user, password));
}

// Counts the account dialogs the editor offers instead of running them.
struct CountingRegistration : ForumRegistration {
    // Stores no account, so a forum that lacks one still lacks it when the dialog returns, and the
    // send posts nothing there.
    void RunDialog(const std::shared_ptr<ForumSet>&) override { ++dialogs; }
    int dialogs = 0;
};

// The view's area at the scroll offset as the layout draws it.
QImage drawnAt(AForumThreadDlg& view, const QPoint& offset) {
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&image);
    // Shifts the layout so that the point at offset lands on the image's top left pixel: with an
    // offset of (0, 500), a line at y 500 is drawn in row 0. The area below is therefore given in
    // layout coordinates.
    painter.translate(-offset);
    const QRect area(offset, image.size());
    painter.fillRect(area, view.palette().color(QPalette::Base));
    // The surface gets newly made resources, pictures and text layouts on each call, so they hold
    // nothing from an earlier paint.
    ForumDrawingResources resources;
    ForumPictures pictures;
    ForumTextLayouts texts(resources);
    ForumPaintSurface surface(painter, resources, pictures, texts);
    view.DrawPicture(&surface, 1, area);
    return image;
}

bool sendEnabled(AForumEditThreadView& editor) {
    // The state is read through the editor's command update, so the tests see whether Send is
    // offered rather than an inner flag.
    CommandState state;
    editor.OnUpdateCommand(CommandId::ForumThreadSend, state);
    return state.enabled;
}

// Each test starts with two connected forums, freshly loaded databases and no stored accounts; a
// test adds the accounts its case needs with storeAccount().
class ForumThreadWindow : public ::testing::Test {
protected:
    void SetUp() override {
        KORVANE_REQUIRE_SERVER(found, "forum");
        server = found;
        ASSERT_TRUE(ForumFixture::reload(server));
        admin = ForumFixture::administrator();
        ASSERT_TRUE(admin);
        // Old settings are dropped before the new ones are written, and both steps precede
        // FromSettings(), which builds the set from what is stored by then.
        ForumFixture::forgetSettings();
        ForumFixture::pointBothAt(server);
        // The replaced registration is kept so that TearDown can put it back, since the installed
        // pointer would otherwise outlast this fixture.
        previousRegistration = ForumRegistration::Install(&registration);
        HandOverState::SetApplication(&state);
        forums = ForumSet::FromSettings();
        // A set that comes from FromSettings() alone is unconnected, which later tests use as a
        // case of its own.
        for (int i = 0; i < forums->Count(); ++i)
            ASSERT_TRUE(forums->ConnectForum(i, [] { return 0; }));
        state.SetForumClasses(forums);
        area.resize(1100, 700);
        // The area has to be shown because settled() looks at the visibility of scroll bars, and a
        // widget inside a hidden window counts as not visible.
        area.show();
    }
    void TearDown() override {
        // The windows close while the hand-over state and the counting registration are still
        // installed. The pointer to state is cleared next, because state is a member and dies with
        // the fixture.
        area.closeAllSubWindows();
        HandOverState::SetApplication(nullptr);
        ForumRegistration::Install(previousRegistration);
    }

    // Hands a thread of the maker's forum over, as the thread list does, and opens it.
    AForumThreadChildFrame*
    openThread(const QString& id = QStringLiteral("101"),
               const QString& title = QStringLiteral("Oracle day & night, all the week long")) {
        // The connection and the forum index must name the same forum, here index 1, and all of it
        // is set before the window opens, because the window takes its thread from the state.
        state.SetThreadId(id);
        state.SetThreadTitle(title);
        state.SetThreadDatabase(server.makerDatabase);
        state.SetThreadConnection(forums->ViewConnection(1));
        state.SetThreadForum(1);
        EXPECT_TRUE(ForumWindows::OpenThreadWindow(&area));
        // QMdiArea lists its windows in order of creation by default, so the last one is the
        // window just opened; the cast gives null if it is of another kind.
        auto* frame = qobject_cast<AForumThreadChildFrame*>(area.subWindowList().last());
        if (frame != nullptr)
            EXPECT_TRUE(settled(qobject_cast<AForumThreadDlg*>(frame->GetViewAt(0))));
        return frame;
    }

    // The reader has its posts, and its scroll bars have taken their place for them.
    static bool settled(const AForumThreadDlg* thread) {
        // A bar belongs on screen exactly when it has a range. While a bar with maximum 0 still
        // shows, the view has not caught up, and a picture taken then would have another viewport
        // size.
        const auto placed = [thread] {
            for (const QScrollBar* bar : {thread->horizontalScrollBar(), thread->verticalScrollBar()}) {
                if (bar->isVisible() != (bar->maximum() > 0))
                    return false;
            }
            return true;
        };
        // Null is ruled out first. The posts are awaited before the bars, as the ranges depend on
        // them, and qWaitFor runs the event loop so that the answers can come in.
        return thread != nullptr && QTest::qWaitFor([thread] { return !thread->IsReading(); }, 60000) &&
               QTest::qWaitFor(placed, 60000);
    }

    // Send, as the editor's command gives it, and its answers from the forums.
    static void send(AForumEditThreadView& editor) {
        // The command returns while sending may still be under way, so boxes, rows and the
        // editor's state can be checked only after IsSending() turns false.
        editor.OnCommand(CommandId::ForumThreadSend);
        EXPECT_TRUE(QTest::qWaitFor([&editor] { return !editor.IsSending(); }, 60000));
    }

    // A thread of topic 4 with the posts the statement inserts, opened; its reader, or null.
    AForumThreadDlg* openNewThread(int id, const QString& title, const QString& insertPosts) {
        // The row names three columns and leaves the others to their defaults. The title goes
        // between the quotes unchanged, so it must not contain one.
        EXPECT_TRUE(ForumFixture::run(*admin, QStringLiteral("INSERT INTO korvane_forum.thread (threadid, "
                                                             "title, forumid) VALUES (%1, '%2', 4)")
                                                  .arg(id)
                                                  .arg(title)));
        EXPECT_TRUE(ForumFixture::run(*admin, insertPosts));
        // Kept in the fixture because the caller gets the reader alone, and some tests need its
        // frame too.
        opened = openThread(QString::number(id), title);
        return opened != nullptr ? qobject_cast<AForumThreadDlg*>(opened->GetViewAt(0)) : nullptr;
    }

    // Gives the first column of the first row. Without a row it is an empty string, which differs
    // from a count of "0".
    QString value(const QString& statement) {
        return ForumFixture::rows(*admin, statement, 1).value(0).value(0);
    }
    // The count includes the status query that fetches it, so two calls in a row on one session
    // differ by 1.
    long questions(AMySqlConnection& session) {
        return ForumFixture::rows(session, QStringLiteral("SHOW SESSION STATUS LIKE 'Questions'"), 2)
            .value(0)
            .value(1)
            .toLong();
    }

    ServerSettings server;
    std::unique_ptr<AMySqlConnection> admin;
    HandOverState state;
    std::shared_ptr<ForumSet> forums;
    // Members are destroyed last to first, so the area and any window left in it go before the
    // forums, the state and the administrator's session.
    QMdiArea area;
    MessageRecorder boxes;
    UnansweredDialogGuard guard;
    CountingRegistration registration;
    ForumRegistration* previousRegistration = nullptr;
    // Not owned here: the area owns its subwindows. Null until openNewThread() has run.
    AForumThreadChildFrame* opened = nullptr;
};

TEST_F(ForumThreadWindow, AReplyGoesIntoTheThreadsForumAndShowsAtTheEndOfThePosts) {
    AForumThreadChildFrame* frame = openThread();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetTabCtrl()->tabText(0), QStringLiteral("Posted messages"));
    EXPECT_EQ(frame->GetTabCtrl()->tabText(1), QStringLiteral("Post reply"));
    // The title is cut after 25 characters, "Oracle day & night, all t", and " ..." is added; the
    // full one has 37.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Thread: Oracle day & night, all t ..."));
    auto* thread = qobject_cast<AForumThreadDlg*>(frame->GetViewAt(0));
    ASSERT_NE(thread, nullptr);
    QStringList posters;
    for (const AForumPostDataClass& post : thread->GetPosts())
        posters << post.userName;
    EXPECT_EQ(posters, (QStringList{"admin", "clearuser", "md5user", "o'brien\\"}));
    // Four posts give five blocks, so the two counts must not be taken for each other.
    EXPECT_EQ(thread->GetLayout().Blocks().size(), 5u);
    EXPECT_FALSE(frame->GetThreadHead()->isEnabled());
    frame->resize(1000, 650);
    grabToPng(frame, QStringLiteral("forum-thread-window"));

    // The forum window may go meanwhile: the thread window keeps the forums.
    state.SetForumClasses(nullptr);
    // With the state's and the test's shared pointers gone, the set lives on only if the window
    // holds one of its own, and the reply below needs it.
    forums.reset();
    storeAccount(QStringLiteral("KorvaneSQL"), QStringLiteral("admin"));
    frame->GetTabCtrl()->setCurrentIndex(1);
    auto* editor = qobject_cast<AForumEditThreadView*>(frame->GetViewAt(1));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsReply());
    EXPECT_TRUE(frame->GetThreadHead()->isEnabled());
    // The quotes need escaping for the forum, the backslash for SQL, and the last character takes
    // four bytes in UTF-8, which the session's character set has to carry.
    const QString headline = QStringLiteral("Re: it's \"quoted\" \\ 😀");
    frame->GetThreadHead()->setText(headline);
    frame->GetThreadIcon()->setCurrentIndex(7);
    // Put into a query unescaped, this text would end the string and start another statement. The
    // row must hold it unchanged, but for LF becoming CR LF.
    editor->PasteGenerated(QStringLiteral("first line\nsecond '; DROP TABLE post; --"));
    send(*editor);
    EXPECT_EQ(boxes.texts(), QStringList{"Post has been saved into KorvaneSQL forum."});
    EXPECT_EQ(
        ForumFixture::rows(*admin,
                           QStringLiteral("SELECT username, title, pagetext, iconid FROM korvane_forum.post "
                                          "WHERE threadid = 101 ORDER BY postid DESC LIMIT 1"),
                           4),
        (QList<QStringList>{{"admin", QStringLiteral("Re: it's &quot;quoted&quot; \\ 😀"),
                             "first line\r\nsecond '; DROP TABLE post; --", "7"}}))
        << "the title as the forum keeps titles";
    // A reply adds one to the reply counts of the thread and of the forum, the latter going from
    // 10 to 11, and leaves the forum's thread count at 3. The second forum keeps its single post.
    EXPECT_EQ(value(QStringLiteral("SELECT replycount FROM korvane_forum.thread WHERE threadid = 101")), "3");
    EXPECT_EQ(value(QStringLiteral("SELECT replycount FROM korvane_forum.forum WHERE forumid = 4")), "11");
    EXPECT_EQ(value(QStringLiteral("SELECT threadcount FROM korvane_forum.forum WHERE forumid = 4")), "3");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM korvane_forum2.post")), "1");
    // Nothing is left to send once the thread's forum has the reply, so the editor locks and the
    // same text cannot be posted twice.
    EXPECT_FALSE(sendEnabled(*editor));
    EXPECT_TRUE(editor->GetTextBuffer()->GetReadOnly());

    // "Posted messages" reads the thread again, once.
    frame->GetTabCtrl()->setCurrentIndex(0);
    ASSERT_TRUE(settled(thread));
    ASSERT_EQ(thread->GetPosts().size(), 5u);
    EXPECT_EQ(thread->GetPosts().back().pageText,
              QStringLiteral("first line\r\nsecond '; DROP TABLE post; --"));
    EXPECT_EQ(thread->GetPosts().back().title, headline) << "and shown as typed";
    // The expected height is the fixed start value plus the block of each post, and the scroll
    // height is 500 more. A change to the layout's sums has to keep all three in step.
    int height = AForumThreadDlg::InitialTotalHeight;
    for (const AForumPostDataClass& post : thread->GetPosts())
        height += post.BlockHeight();
    EXPECT_EQ(thread->GetTotalHeight(), height);
    EXPECT_EQ(thread->GetLayout().TotalHeight(), height);
    EXPECT_EQ(thread->GetScrollHeight(), height + 500);
    // Both counts come from the reader's own connection. No 1 is subtracted here, so a difference
    // of 1 means that going to the reply tab and back read nothing.
    const long before = questions(*thread->GetConnection());
    frame->GetTabCtrl()->setCurrentIndex(1);
    frame->GetTabCtrl()->setCurrentIndex(0);
    ASSERT_TRUE(settled(thread));
    EXPECT_EQ(questions(*thread->GetConnection()) - before, 1) << "only the status query itself";
    EXPECT_EQ(registration.dialogs, 0);
}

TEST_F(ForumThreadWindow, ANewThreadGoesToItsTopicInEveryForumOnceEvenWhenSentAgain) {
    // The window takes its topic from the state as it opens, so this has to come first.
    state.SetActiveForum(QStringLiteral("Oracle"));
    ASSERT_TRUE(ForumWindows::OpenNewThreadWindow(&area));
    auto* frame = qobject_cast<AForumEditThreadChildFrame*>(area.subWindowList().last());
    ASSERT_NE(frame, nullptr);
    auto* editor = qobject_cast<AForumEditThreadView*>(frame->GetClient());
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->IsReply());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("New thread in Oracle"));
    // Index -1 means that no icon is chosen; it is stored as iconid 0, as the rows show further
    // down. With 19 entries the valid indexes run from 0 to 18.
    EXPECT_EQ(frame->GetThreadIcon()->currentIndex(), -1);
    EXPECT_EQ(frame->GetThreadIcon()->count(), 19);
    EXPECT_EQ(frame->GetThreadHead()->maxLength(), 100);
    // A topic chosen later in the forum window does not move the thread.
    state.SetActiveForum(QStringLiteral("Java"));

    // The editor's database commands do nothing; it stores no unit.
    for (int id : {CommandId::Commit, CommandId::Rollback, CommandId::SaveObject}) {
        CommandState command;
        // Starts as enabled, so a handler that leaves the state alone fails the test.
        command.enabled = true;
        editor->OnUpdateCommand(id, command);
        EXPECT_FALSE(command.enabled) << id;
    }
    for (int id : {CommandId::Execute, CommandId::ExecuteStatement, CommandId::ExecuteCurrentLine})
        EXPECT_TRUE(editor->OnCommand(id));

    // No text has been pasted yet, so the editor refuses with a notice and lets the user go on.
    send(*editor);
    EXPECT_EQ(boxes.texts(), QStringList{"Please enter your threadtext before posting."});
    EXPECT_TRUE(sendEnabled(*editor));

    // Without accounts each forum is offered the account dialog and gets nothing.
    boxes.clear();
    frame->GetThreadHead()->setText(QStringLiteral("Fresh"));
    editor->PasteGenerated(QStringLiteral("new thread text"));
    send(*editor);
    // One dialog serves the whole send, although two forums lack an account.
    EXPECT_EQ(registration.dialogs, 1);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM korvane_forum.thread WHERE title = 'Fresh'")), "0");
    EXPECT_TRUE(sendEnabled(*editor));

    // With the maker's account only, the maker's forum gets it; then the second forum alone.
    storeAccount(QStringLiteral("KorvaneSQL"), QStringLiteral("admin"));
    // Send stays enabled afterwards, because one of the two forums still lacks the thread.
    send(*editor);
    EXPECT_EQ(boxes.texts(), QStringList{"Thread has been posted into KorvaneSQL forum."});
    EXPECT_TRUE(sendEnabled(*editor));
    storeAccount(QStringLiteral("SecondForum"), QStringLiteral("moderator"));
    boxes.clear();
    // A single box shows that the editor remembers which forum already has the thread and does not
    // post there again. With both served it locks.
    send(*editor);
    EXPECT_EQ(boxes.texts(), QStringList{"Thread has been posted into SecondForum forum."});
    EXPECT_FALSE(sendEnabled(*editor));
    EXPECT_TRUE(editor->GetTextBuffer()->GetReadOnly());

    for (const QString& database : {QStringLiteral("korvane_forum"), QStringLiteral("korvane_forum2")}) {
        const auto threads = ForumFixture::rows(
            *admin,
            QStringLiteral(
                "SELECT threadid, forumid, iconid, replycount FROM %1.thread WHERE title = 'Fresh'")
                .arg(database),
            4);
        ASSERT_EQ(threads.size(), 1) << qPrintable(database);
        // mid(1) drops the thread id, which the test does not predict. What remains is forum 4,
        // icon 0 for no choice, and no replies yet.
        EXPECT_EQ(threads[0].mid(1), (QStringList{"4", "0", "0"})) << qPrintable(database);
        EXPECT_EQ(value(QStringLiteral("SELECT pagetext FROM %1.post WHERE threadid = %2")
                            .arg(database, threads[0][0])),
                  QStringLiteral("new thread text"));
        // Unlike a reply, a new thread raises both counts: in the maker's forum 3/10 becomes 4/11,
        // as the first post is counted as well.
        EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(threadcount, '/', replycount) FROM %1.forum "
                                       "WHERE forumid = 4")
                            .arg(database)),
                  QStringLiteral("4/11"))
            << qPrintable(database);
    }
    frame->resize(900, 400);
    grabToPng(frame, QStringLiteral("forum-new-thread-window"));
}

TEST_F(ForumThreadWindow, AForumThatRefusesThePostKeepsNothingAndGetsItOnTheNextSend) {
    storeAccount(QStringLiteral("KorvaneSQL"), QStringLiteral("admin"));
    storeAccount(QStringLiteral("SecondForum"), QStringLiteral("moderator"));
    // The trigger refuses rows of post only, so the thread row itself is accepted and has to be
    // taken back when its post fails.
    ASSERT_TRUE(
        ForumFixture::run(*admin, QStringLiteral("CREATE TRIGGER korvane_forum.refuse BEFORE INSERT ON "
                                                 "korvane_forum.post FOR EACH ROW SIGNAL SQLSTATE '45000' "
                                                 "SET MESSAGE_TEXT = 'posting refused'")));
    state.SetActiveForum(QStringLiteral("Oracle"));
    ASSERT_TRUE(ForumWindows::OpenNewThreadWindow(&area));
    auto* frame = qobject_cast<AForumEditThreadChildFrame*>(area.subWindowList().last());
    auto* editor = qobject_cast<AForumEditThreadView*>(frame->GetClient());
    frame->GetThreadHead()->setText(QStringLiteral("Refused"));
    frame->GetThreadIcon()->setCurrentIndex(18);
    editor->PasteGenerated(QStringLiteral("text"));
    send(*editor);
    // Another count must stop the test, since both texts are indexed below. The refusal in the
    // first forum does not keep the second from getting the thread.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("KorvaneSQL forum: ")))
        << qPrintable(boxes.texts()[0]);
    EXPECT_TRUE(boxes.texts()[0].contains(QStringLiteral("posting refused")));
    EXPECT_EQ(boxes.texts()[1], QStringLiteral("Thread has been posted into SecondForum forum."));
    const QString refused = QStringLiteral("SELECT COUNT(*) FROM %1.thread WHERE title = 'Refused'");
    EXPECT_EQ(value(refused.arg(QStringLiteral("korvane_forum"))), "0") << "the thread row is rolled back";
    // The counters still hold their loaded values: a refused post must leave them alone, just as
    // it leaves no thread row.
    EXPECT_EQ(value(QStringLiteral("SELECT CONCAT(threadcount, '/', replycount) FROM korvane_forum.forum "
                                   "WHERE forumid = 4")),
              QStringLiteral("3/10"));
    EXPECT_EQ(value(QStringLiteral("SELECT iconid FROM korvane_forum2.thread WHERE title = 'Refused'")),
              "18");
    // One forum still lacks the thread, so the text and Send have to stay usable for another try.
    EXPECT_TRUE(sendEnabled(*editor));
    EXPECT_FALSE(editor->GetTextBuffer()->GetReadOnly());

    ASSERT_TRUE(ForumFixture::run(*admin, QStringLiteral("DROP TRIGGER korvane_forum.refuse")));
    boxes.clear();
    // Only the forum that failed gets the thread now; a repeated post into the second one would
    // show up as 2 below.
    send(*editor);
    EXPECT_EQ(boxes.texts(), QStringList{"Thread has been posted into KorvaneSQL forum."});
    EXPECT_EQ(value(refused.arg(QStringLiteral("korvane_forum"))), "1");
    EXPECT_EQ(value(refused.arg(QStringLiteral("korvane_forum2"))), "1") << "the second forum got it once";
    EXPECT_FALSE(sendEnabled(*editor));
}

// The stored account is checked against the forum before the window's first post and again after
// a failed one: a name alone, or a password the forum no longer has, posts nothing.
TEST_F(ForumThreadWindow, APostCarriesItsAuthorsCheckedAccountOnly) {
    storeAccount(QStringLiteral("KorvaneSQL"), QStringLiteral("admin"));
    // Changes the password in the forum alone, so the account stored above no longer matches it.
    ASSERT_TRUE(
        ForumFixture::run(*admin, QStringLiteral("UPDATE korvane_forum.`user` SET password = "
                                                 "MD5('changed elsewhere') WHERE username = 'admin'")));
    // A name copied into the settings, with no password.
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane\\KnowledgeBase\\SecondForum"),
                   QStringLiteral("Username"), QStringLiteral("moderator"));
    state.SetActiveForum(QStringLiteral("Oracle"));
    ASSERT_TRUE(ForumWindows::OpenNewThreadWindow(&area));
    auto* frame = qobject_cast<AForumEditThreadChildFrame*>(area.subWindowList().last());
    auto* editor = qobject_cast<AForumEditThreadView*>(frame->GetClient());
    frame->GetThreadHead()->setText(QStringLiteral("Unchecked"));
    editor->PasteGenerated(QStringLiteral("text"));
    send(*editor);
    EXPECT_EQ(registration.dialogs, 1) << "the account dialog is offered once";
    // Adds the rows of both databases into one number: 0 means that neither forum took the thread,
    // 1 that exactly one did.
    const QString sent = QStringLiteral("SELECT (SELECT COUNT(*) FROM korvane_forum.thread WHERE title = "
                                        "'Unchecked') + (SELECT COUNT(*) FROM korvane_forum2.thread WHERE "
                                        "title = 'Unchecked')");
    EXPECT_EQ(value(sent), QStringLiteral("0"));
    EXPECT_TRUE(sendEnabled(*editor));

    // The user stores the account that holds now: the next send posts as that member.
    ASSERT_TRUE(ForumAccounts::SaveRegisteredDatas(QStringLiteral("KorvaneSQL"), QStringLiteral("admin"),
                                                   QStringLiteral("changed elsewhere")));
    boxes.clear();
    send(*editor);
    // SecondForum still has a name without a password, so only one box appears and the sum below
    // is 1, not 2.
    EXPECT_EQ(boxes.texts(), QStringList{"Thread has been posted into KorvaneSQL forum."});
    EXPECT_EQ(
        value(QStringLiteral("SELECT postusername FROM korvane_forum.thread WHERE title = 'Unchecked'")),
        QStringLiteral("admin"));
    EXPECT_EQ(value(sent), QStringLiteral("1"));
}

// When no forum may get a new thread the editor says why, sends nothing and stays editable: its
// topic has no board in any forum, or the forums with a board are not connected.
TEST_F(ForumThreadWindow, ANewThreadNoForumMayGetSaysWhyAndStaysEditable) {
    // Both accounts are valid, so the missing board or connection is the only reason left for not
    // sending, and no account dialog may appear.
    storeAccount(QStringLiteral("KorvaneSQL"), QStringLiteral("admin"));
    storeAccount(QStringLiteral("SecondForum"), QStringLiteral("moderator"));
    // Built from the same settings but without ConnectForum(), so the set knows its forums while
    // none of them is connected.
    const std::shared_ptr<ForumSet> unconnected = ForumSet::FromSettings();
    struct Case {
        const char* topic;
        std::shared_ptr<ForumSet> forums;
        const char* notice;
    };
    const Case cases[] = {
        {"No such topic", forums, "No forum has a board for the topic No such topic."},
        {"Oracle", unconnected, "No forum with a board for the topic Oracle is connected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topic);
        boxes.clear();
        state.SetForumClasses(c.forums);
        state.SetActiveForum(QString::fromLatin1(c.topic));
        ASSERT_TRUE(ForumWindows::OpenNewThreadWindow(&area));
        auto* frame = qobject_cast<AForumEditThreadChildFrame*>(area.subWindowList().last());
        ASSERT_NE(frame, nullptr);
        auto* editor = qobject_cast<AForumEditThreadView*>(frame->GetClient());
        ASSERT_NE(editor, nullptr);
        frame->GetThreadHead()->setText(QStringLiteral("Nowhere"));
        editor->PasteGenerated(QStringLiteral("a text for no forum"));
        send(*editor);
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromLatin1(c.notice)});
        EXPECT_EQ(registration.dialogs, 0);
        EXPECT_TRUE(sendEnabled(*editor));
        EXPECT_FALSE(editor->GetTextBuffer()->GetReadOnly());
        area.closeAllSubWindows();
    }
    EXPECT_EQ(
        value(QStringLiteral("SELECT (SELECT COUNT(*) FROM korvane_forum.thread WHERE title = 'Nowhere') + "
                             "(SELECT COUNT(*) FROM korvane_forum2.thread WHERE title = 'Nowhere')")),
        QStringLiteral("0"));
}

// A reply no forum may get says so naming the thread's topic (the one whose threads were listed
// when the window opened, whatever the forum window shows since), sends nothing and stays
// editable: the thread's board is unknown, or the thread's forum is not connected.
TEST_F(ForumThreadWindow, AReplyNoForumMayGetNamesTheThreadsTopic) {
    storeAccount(QStringLiteral("KorvaneSQL"), QStringLiteral("admin"));
    const std::shared_ptr<ForumSet> unconnected = ForumSet::FromSettings();
    struct Case {
        const char* name;
        const char* beforehand;
        std::shared_ptr<ForumSet> forums;
        const char* notice;
    };
    // DO 0 evaluates an expression and changes nothing, so both cases can run a statement
    // beforehand. With the thread's row gone its board cannot be found, while the window still
    // opens from the id and title handed over.
    const Case cases[] = {
        {"the thread's row is gone", "DELETE FROM korvane_forum.thread WHERE threadid = 101", forums,
         "No forum has a board for the topic Oracle."},
        {"the forum is not connected", "DO 0", unconnected,
         "No forum with a board for the topic Oracle is connected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case deletes a row that the second one needs, so each case starts from loaded
        // databases.
        ASSERT_TRUE(ForumFixture::reload(server));
        ASSERT_TRUE(ForumFixture::run(*admin, QString::fromLatin1(c.beforehand)));
        boxes.clear();
        state.SetForumClasses(c.forums);
        state.SetActiveForum(QStringLiteral("Oracle"));
        // openThread() hands over a connection of the connected set in both cases, so the posts
        // can be read and only the reply meets the unconnected set.
        AForumThreadChildFrame* frame = openThread();
        ASSERT_NE(frame, nullptr);
        // Has to come after the window is open: the notice must still name Oracle, not News.
        state.SetActiveForum(QStringLiteral("News"));
        frame->GetTabCtrl()->setCurrentIndex(1);
        auto* editor = qobject_cast<AForumEditThreadView*>(frame->GetViewAt(1));
        ASSERT_NE(editor, nullptr);
        frame->GetThreadHead()->setText(QStringLiteral("Nowhere"));
        editor->PasteGenerated(QStringLiteral("a reply for no forum"));
        send(*editor);
        EXPECT_EQ(boxes.texts(), QStringList{QString::fromLatin1(c.notice)});
        EXPECT_TRUE(sendEnabled(*editor));
        EXPECT_FALSE(editor->GetTextBuffer()->GetReadOnly());
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM korvane_forum.post WHERE title = 'Nowhere'")),
                  QStringLiteral("0"));
        area.closeAllSubWindows();
    }
}

// With a selection in the editor only the selection goes into the forum, its lines joined by
// CR LF as the forum stores them.
TEST_F(ForumThreadWindow, OnlyTheSelectionIsSent) {
    storeAccount(QStringLiteral("KorvaneSQL"), QStringLiteral("admin"));
    AForumThreadChildFrame* frame = openThread();
    ASSERT_NE(frame, nullptr);
    frame->GetTabCtrl()->setCurrentIndex(1);
    auto* editor = qobject_cast<AForumEditThreadView*>(frame->GetViewAt(1));
    ASSERT_NE(editor, nullptr);
    frame->GetThreadHead()->setText(QStringLiteral("Selected"));
    editor->PasteGenerated(QStringLiteral("first line\nsecond line\nthird line"));
    // Points are column and line. From column 6 of "first line" to column 6 of "second line" the
    // selection holds "line" and "second"; the third line is left out.
    editor->SetSelection(QPoint(6, 0), QPoint(6, 1));
    send(*editor);
    EXPECT_EQ(boxes.texts(), QStringList{"Post has been saved into KorvaneSQL forum."});
    EXPECT_EQ(value(QStringLiteral("SELECT pagetext FROM korvane_forum.post WHERE title = 'Selected'")),
              QStringLiteral("line\r\nsecond"));
}

// The keys go to the posts as soon as the window is open: the reader has the focus, and End and
// Home go to the last and the first post.
TEST_F(ForumThreadWindow, TheReaderHasTheFocusAndScrollsByTheKeys) {
    // Forty posts of one line at a block height of 200 make 8000, far more than the area's 700, so
    // there is something to scroll. The dateline grows with seq, which fixes the posting order.
    AForumThreadDlg* thread = openNewThread(
        111, QStringLiteral("Many posts"),
        QStringLiteral("INSERT INTO korvane_forum.post (postid, threadid, username, userid, title, dateline, "
                       "pagetext, iconid) SELECT 20000 + seq, 111, 'clearuser', 2, CONCAT('Post ', seq), "
                       "1200000000 + seq, 'a post', 0 FROM korvane_forum.seq_1_to_2000 WHERE seq <= 40"));
    ASSERT_NE(thread, nullptr);
    AForumThreadChildFrame* frame = opened;
    // Keyboard focus needs an active window, and processEvents() lets pending focus changes arrive
    // before they are checked.
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    QApplication::processEvents();
    QWidget* focus = frame->focusWidget();
    ASSERT_TRUE(focus == thread || thread->isAncestorOf(focus))
        << (focus != nullptr ? focus->metaObject()->className() : "no focus");
    QScrollBar* bar = thread->verticalScrollBar();
    // Without a range, End and Home would both leave the bar at 0 and the checks below would prove
    // nothing.
    ASSERT_GT(bar->maximum(), 0);
    QTest::keyClick(focus, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(focus, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), bar->maximum() - bar->pageStep());
    QTest::keyClick(focus, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);

    // Back from the reply tab, the keys scroll the posts again.
    frame->GetTabCtrl()->setCurrentIndex(1);
    frame->GetTabCtrl()->setCurrentIndex(0);
    QApplication::processEvents();
    ASSERT_EQ(frame->focusWidget(), thread);
    QTest::keyClick(thread, Qt::Key_End);
    EXPECT_EQ(bar->value(), bar->maximum());
}

// A thread of 2,000 posts opens in the window and pages down to its end with the key: each step
// goes one page on and shows the posts there, the view having laid out that page ahead while the
// event loop was idle.
TEST_F(ForumThreadWindow, AThreadOfTwoThousandPostsOpensAndPagesDownToItsEnd) {
    // A post gets seq MOD 13 further lines, so post 12 has 13 lines and post 13 has one. Blocks of
    // differing height would expose a wrong sum of the heights above a post.
    AForumThreadDlg* thread = openNewThread(
        110, QStringLiteral("Two thousand posts"),
        QStringLiteral("INSERT INTO korvane_forum.post (postid, threadid, username, userid, title, "
                       "dateline, pagetext, iconid) SELECT 10000 + seq, 110, 'clearuser', 2, "
                       "CONCAT('Post ', seq), 1200000000 + seq, CONCAT('[B]post[/B] ', seq, ' :)', "
                       "REPEAT(CONCAT(CHAR(13), CHAR(10), '[I]a line[/I] of the post'), seq MOD 13)), "
                       "seq MOD 15 FROM korvane_forum.seq_1_to_2000"));
    ASSERT_NE(thread, nullptr);
    AForumThreadChildFrame* frame = opened;
    ASSERT_EQ(thread->GetPosts().size(), 2000u);
    EXPECT_EQ(thread->GetPosts().front().title, QStringLiteral("Post 1"));
    EXPECT_EQ(thread->GetPosts().back().title, QStringLiteral("Post 2000"));
    QScrollBar* bar = thread->verticalScrollBar();
    // At the one-line height of 200, 2000 posts already make 400000, and the longer ones push the
    // range beyond that.
    ASSERT_GT(bar->maximum(), 2000 * 200);
    const QPoint start(thread->horizontalScrollBar()->value(), 0);
    // The grabbed picture is converted to RGB32, the format drawnAt() uses, because QImage
    // compares as equal only images of the same format.
    EXPECT_TRUE(thread->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
                drawnAt(*thread, start));
    for (int step = 1; bar->value() < bar->maximum(); ++step) {
        // The last step may be shorter than a page: with a maximum of 1000, a value of 700 and a
        // page of 500, the target is 1000, not 1200.
        const QPoint next(start.x(), std::min(bar->maximum(), bar->value() + bar->pageStep()));
        // Checked before the key is pressed: afterwards, painting the page would need its layout
        // anyway, and work done ahead could not be told from it.
        ASSERT_TRUE(LaidOutAheadAfterIdleTurns(*thread, next)) << "step " << step;
        QTest::keyClick(thread, Qt::Key_PageDown);
        // The ASSERT also ends the loop: a bar that does not move would keep the loop's condition
        // true for good.
        ASSERT_EQ(bar->value(), next.y()) << "step " << step;
        // The position is checked at every step, the picture at each hundredth and at the end,
        // where the short last step can occur.
        if (step % 100 == 0 || next.y() == bar->maximum()) {
            const QImage shown = thread->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(shown == drawnAt(*thread, next)) << "step " << step;
        }
        if (step == 500)
            grabToPng(frame, QStringLiteral("forum-thread-2000-posts"));
    }
}

} // namespace
