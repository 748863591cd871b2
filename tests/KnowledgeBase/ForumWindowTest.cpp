/*
 * Drives the forum window, its account dialog and the information notices as real widgets and
 * checks what they show, store and send. Settings go into the registry first, then the window or a
 * ForumSet reads them and connects, a topic click or command starts a read on a worker, and the
 * test waits for that to end before it looks. The two notice tests stand alone; the others share a
 * fixture whose HandOverState carries the topic and thread from one window to the next. Tests that
 * need a server point both forums at databases on it, and those that check or change rows load the
 * data afresh.
 */
#include "DBUtilities/AUtil.h"
#include "Dialogs/AInformationDlg.h"
#include "Dialogs/Controls/AEdit.h"
#include "Dialogs/Controls/CLabel.h"
#include "Dialogs/Controls/ForumDateSelector.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "Dialogs/InformationDialogNotice.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumClass.h"
#include "KnowledgeBase/AForumEditThreadChildFrame.h"
#include "KnowledgeBase/AForumEditThreadView.h"
#include "KnowledgeBase/AForumRegistrationDlg.h"
#include "KnowledgeBase/AForumThreadChildFrame.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "KnowledgeBase/ForumAccounts.h"
#include "KnowledgeBase/ForumFixture.h"
#include "KnowledgeBase/ForumSet.h"
#include "KnowledgeBase/ForumTopicBar.h"
#include "KnowledgeBase/ForumTurn.h"
#include "KnowledgeBase/ForumWindowSteps.h"
#include "Shell/ForumWindows.h"
#include "Shell/MainFrameCommands.h"
#include "Shell/ToolStateFlags.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "support/ConnectTimeoutSetting.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"
#include "support/SilentListener.h"
#include "support/UnansweredDialogGuard.h"
#include "support/WhenModal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Holds one string value per notice id, such as Dialog_1118. Deleting the whole key makes every
// notice show again, so both notice tests begin with that and do not depend on what ran before.
const QString HiddenKey = QStringLiteral("Software\\Korvane\\HiddenDialogs");

// Reads the raw registry value, so a test can check the stored word itself and not only how
// CheckResourceId judges it.
QString hiddenValue(int id) {
    QString value;
    RegReadString(HKEY_LOCAL_MACHINE, HiddenKey, QStringLiteral("Dialog_%1").arg(id), value);
    return value;
}

// Takes the dialog's place: Show returns at once and keeps the id with the first 20 characters, as
// in "1118:notice". The cut keeps long notices readable in a failed check and still holds "Dear
// knowledgebase", which is 18 characters long.
struct RecordingNotice : InformationNotice {
    void Show(const QString& text, int noticeId) override {
        shown << QStringLiteral("%1:%2").arg(noticeId).arg(text.left(20));
    }
    QStringList shown;
};

// The order of the cases matters, since they share one registry value. Leaving with Escape and
// leaving with the box clear must both be tried before the ticked OK, which writes a value that
// stays.
TEST(InformationDialog, TheTickedBoxHidesTheNoticeOnlyWhenLeftWithOk) {
    RegDelete(HKEY_LOCAL_MACHINE, HiddenKey, nullptr);
    EXPECT_EQ(AInformationDlg::CheckResourceId(1118), 1) << "without the key every notice shows";
    {
        AInformationDlg dialog;
        dialog.SetText(QStringLiteral("AT&T notice"), 1118);
        // The ampersand must come back from the label unchanged, neither dropped nor doubled.
        EXPECT_EQ(dialog.GetMessageLabel()->text(), QStringLiteral("AT&T notice"));
        dialog.GetCheckBox()->SetCheck(1);
        grabToPng(&dialog, QStringLiteral("information-dialog"));
        dialog.reject();
        EXPECT_EQ(AInformationDlg::CheckResourceId(1118), 1) << "Escape stores nothing";
    }
    {
        AInformationDlg dialog;
        dialog.SetText(QStringLiteral("x"), 1118);
        // The same dialog object is accepted twice, first with the box clear and then ticked, so
        // the tick is the one difference between the two results.
        dialog.accept();
        EXPECT_EQ(AInformationDlg::CheckResourceId(1118), 1) << "not ticked";
        dialog.GetCheckBox()->SetCheck(1);
        dialog.accept();
    }
    EXPECT_EQ(hiddenValue(1118), QStringLiteral("hidden"));
    EXPECT_EQ(AInformationDlg::CheckResourceId(1118), 0);
    EXPECT_EQ(AInformationDlg::CheckResourceId(1119), 1);
    // The match is exact: a capital letter, a trailing blank or another word does not hide the
    // notice. Each write replaces the "hidden" stored above, so a result of 1 shows that the new
    // value was read.
    for (const char* other : {"Hidden", "hidden ", "yes"}) {
        RegWriteString(HKEY_LOCAL_MACHINE, HiddenKey, QStringLiteral("Dialog_1118"), QLatin1String(other));
        EXPECT_EQ(AInformationDlg::CheckResourceId(1118), 1) << other;
    }
}

TEST(InformationDialog, OnlyAnIdWithTheFlagAsksForTheChoice) {
    RegDelete(HKEY_LOCAL_MACHINE, HiddenKey, nullptr);
    RecordingNotice notice;
    // The installed notice is a local object, so the previous one has to be put back before the
    // test returns. The checks in between are EXPECT and not ASSERT for that reason: an ASSERT
    // would leave early and keep a pointer to a dead object installed.
    InformationNotice* previous = InformationNotice::Install(&notice);
    MessageRecorder boxes;
    const AUtil util;
    // A notice needs both a nonzero id and the flag in the last argument. Id 0 with the flag and
    // id 1118 without it end up in plain message boxes; 1118 with the flag goes to the installed
    // notice.
    util.PrintInformationMessage(QStringLiteral("plain"), 0, 1);
    util.PrintInformationMessage(QStringLiteral("plain too"), 1118, 0);
    util.PrintInformationMessage(QStringLiteral("notice"), 1118, 1);
    EXPECT_EQ(boxes.texts(), (QStringList{"plain", "plain too"}));
    EXPECT_EQ(notice.shown, QStringList{"1118:notice"});

    // The knowledge-base command shows its notice once per run and opens the window each time.
    ToolStateFlags flags;
    MainFrameCommands commands(flags);
    QList<TemplateKind> opened;
    commands.SetOpener([&opened](TemplateKind kind) {
        opened << kind;
        return true;
    });
    commands.OnCommand(CommandId::KnowledgeBase);
    commands.OnCommand(CommandId::KnowledgeBase);
    // One entry comes from the direct call above and one from the first command. The second
    // command adds none, while the opener is still called both times.
    EXPECT_EQ(notice.shown.size(), 2);
    EXPECT_TRUE(notice.shown.last().startsWith(QStringLiteral("1118:Dear knowledgebase")));
    EXPECT_EQ(opened, (QList<TemplateKind>{TemplateKind::Forum, TemplateKind::Forum}));
    InformationNotice::Install(previous);

    // A hidden notice shows nothing at all.
    RegWriteString(HKEY_LOCAL_MACHINE, HiddenKey, QStringLiteral("Dialog_1118"), QStringLiteral("hidden"));
    InformationDialogNotice dialogs;
    UnansweredDialogGuard guard(2000);
    dialogs.Show(QStringLiteral("never"), 1118);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Gives each test its own hand-over state, window area and message recorder, with the forum
// settings cleared. Tests that need a forum write its settings after SetUp and before open(),
// because the forums are connected while the window opens.
class ForumWindow : public ::testing::Test {
protected:
    void SetUp() override {
        HandOverState::SetApplication(&state);
        ForumFixture::forgetSettings();
        const QString dateValue = AForumDateSelector::valueName();
        // Passing a value name deletes just that value and leaves the rest of the key. Without
        // this a period chosen in an earlier test, such as "one day", would still be stored and
        // the list would not start with "one months".
        RegDelete(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"), &dateValue);
        area.resize(1100, 600);
        area.show();
    }
    // GoogleTest runs this before the fixture's members are destroyed, so the windows still held
    // by the area are torn down when no application state is set any more.
    void TearDown() override { HandOverState::SetApplication(nullptr); }

    // Opens a forum window and waits for its headline.
    AForumChildFrame* open() {
        EXPECT_TRUE(ForumWindows::OpenForumWindow(&area));
        // subWindowList gives the windows in the order they were created, so the last one is the
        // window just opened. The cast gives null for any other kind of window, which is why
        // callers assert on the result.
        auto* frame = qobject_cast<AForumChildFrame*>(area.subWindowList().last());
        if (frame != nullptr)
            EXPECT_TRUE(settled(*frame->GetThreadList()));
        return frame;
    }

    // The account dialog's checks have all answered.
    static bool checked(const AForumRegistrationDlg& dialog) {
        // qWaitFor keeps the event loop running between looks at the flag, so answers from the
        // workers can be delivered. It returns false when 60 seconds pass first, so callers have
        // to check the result.
        return QTest::qWaitFor([&dialog] { return !dialog.IsChecking(); }, 60000);
    }

    // What the new-thread command's account check finds, its steps run on the forums' workers.
    static ForumAccounts::Registration registration(const std::shared_ptr<ForumSet>& forums) {
        // The steps write their finding here while they run. It is read after the end callback has
        // set the flag, as an earlier look could see a value that is not final.
        auto found = std::make_shared<ForumAccounts::Registration>();
        QObject context;
        bool ended = false;
        ForumTurn::Run(forums, {&context, nullptr, QStringLiteral("check")},
                       ForumAccounts::RegistrationSteps(*forums, found), [&ended](bool) { ended = true; });
        EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 60000));
        return *found;
    }

    // The list's statements have all answered.
    static bool settled(const AForumThreadList& list) {
        return QTest::qWaitFor([&list] { return !list.IsReading(); }, 60000);
    }

    static QStringList listedIds(AForumThreadList& list) { return ForumWindowSteps::listedIds(list); }

    static void clickTopic(AForumChildFrame& frame, int folder, const QString& caption) {
        // An ASSERT that fails inside chooseTopic leaves that helper and not the test, so the
        // caller carries on with the old list. The wait that follows lets callers read the rows
        // directly after this call.
        ForumWindowSteps::chooseTopic(frame, folder, caption);
        EXPECT_TRUE(settled(*frame.GetThreadList()));
    }

    HandOverState state;
    QMdiArea area;
    // Collects the texts of the message boxes. Many tests end by checking for a count of 0, so an
    // unexpected box fails them even when the rest of the window looks right.
    MessageRecorder boxes;
    UnansweredDialogGuard guard;
};

TEST_F(ForumWindow, WithoutSettingsItSaysWhatToSetUpAndTriesNothing) {
    AForumChildFrame* frame = open();
    ASSERT_NE(frame, nullptr);
    const auto& forums = frame->GetForumClasses();
    for (int i = 0; i < forums->Count(); ++i) {
        // A null connection here means that connecting was not even tried. A forum that was tried
        // and failed keeps a connection object, as the test that stops the connecting shows.
        EXPECT_EQ(forums->Forum(i).GetConnection(), nullptr);
        EXPECT_EQ(forums->ViewConnection(i)->GetStatus(), 0);
    }
    // With no forum to ask, the headline falls back to "unknown" and 0 members.
    EXPECT_EQ(frame->GetWelcomeUser()->text(), QStringLiteral("unknown"));
    EXPECT_EQ(frame->GetRegisteredMember()->text(), QStringLiteral("0"));
    clickTopic(*frame, 1, QStringLiteral("Oracle"));
    EXPECT_EQ(frame->GetThreadList()->GetReportCtrl().GetItemCount(), 0);
    grabToPng(frame, QStringLiteral("forum-window-not-set-up"));
    // Both sides must be the very same set, so windows opened later through the state work on this
    // window's forums and connections.
    EXPECT_EQ(state.GetForumClasses(), forums);
    EXPECT_EQ(boxes.count(), 0);
}

// The headline stands right of the forum's bars where the window has room for it, on a line of its
// own below them where it has not; either way each of its texts shows whole.
TEST_F(ForumWindow, TheHeadlineShowsWholeInANarrowWindow) {
    AForumChildFrame* frame = open();
    ASSERT_NE(frame, nullptr);
    const QList<CLabel*> headline = {frame->GetWelcomeLabel(), frame->GetWelcomeUser(),
                                     frame->GetRegisteredLabel(), frame->GetRegisteredMember()};
    EXPECT_EQ(headline.first()->text(), QStringLiteral("Welcome to our newest member,"));
    QToolBar* forumBar = frame->GetForumToolBar();
    ASSERT_NE(forumBar, nullptr);
    const struct {
        int width;
        bool ownLine;
    } widths[] = {{1600, false}, {1000, true}, {1600, false}};
    // The wide size comes twice, so the headline must not only move to its own line at 1000 but
    // also return beside the bars when there is room again.
    for (const auto& w : widths) {
        frame->resize(w.width, 500);
        QWidget* bar = headline.first()->parentWidget();
        EXPECT_TRUE(QTest::qWaitFor([&] {
            QApplication::processEvents();
            // Both bars are measured in the same window: a larger y than the forum bar's means the
            // headline sits on a line below it. The layout follows the resize through events,
            // hence the wait.
            return (bar->y() > forumBar->y()) == w.ownLine;
        })) << w.width;
        for (CLabel* label : headline) {
            EXPECT_TRUE(label->isVisible()) << w.width << " " << qPrintable(label->text());
            // A label narrower than its size hint would cut its text, even though it counts as
            // visible.
            EXPECT_GE(label->width(), label->sizeHint().width())
                << w.width << " " << qPrintable(label->text());
            // The label's corner is mapped into the frame, so its place inside the bar does not
            // matter. QRect::right() is x + width - 1: a label at 900 that is 100 wide ends at
            // 999, which fits a frame of 1000.
            const QRect shown(label->mapTo(frame, QPoint(0, 0)), label->size());
            EXPECT_LE(shown.right(), frame->width()) << w.width << " " << qPrintable(label->text());
        }
        grabToPng(frame, QStringLiteral("forum-window-headline-%1").arg(w.width));
    }
}

TEST_F(ForumWindow, ATopicListsBothForumsAndThePeriodChooserListsAgain) {
    KORVANE_REQUIRE_SERVER(server, "forum");
    ASSERT_TRUE(ForumFixture::reload(server));
    ForumFixture::pointBothAt(server);
    AForumChildFrame* frame = open();
    ASSERT_NE(frame, nullptr);
    AForumThreadList& list = *frame->GetThreadList();
    EXPECT_EQ(frame->GetWelcomeUser()->text(), QStringLiteral("newest maker"));
    EXPECT_TRUE(frame->GetWelcomeUser()->font().bold());
    EXPECT_EQ(frame->GetRegisteredMember()->text(), QStringLiteral("8"));
    EXPECT_EQ(list.GetForumDateSelector(), QStringLiteral("one months"));
    EXPECT_EQ(frame->GetDateSelector()->currentText(), QStringLiteral("one months"));

    clickTopic(*frame, 1, QStringLiteral("Oracle"));
    // Thread ids in the 200s belong to the second forum and those in the 100s to the maker's. They
    // come mixed, 203 before 101 and 204 between 102 and 103, so the rows of both forums are
    // sorted as one list.
    EXPECT_EQ(listedIds(list), (QStringList{"203", "101", "109", "102", "204", "103"}));
    EXPECT_EQ(state.GetActiveForum(), QStringLiteral("Oracle"));
    frame->resize(1000, 500);
    grabToPng(frame, QStringLiteral("forum-window-oracle"));

    // Changing the period reads the current topic again without another click. Index 0 is "one
    // day", which cuts the six rows to two, and the choice is also written to the registry.
    frame->GetDateSelector()->setCurrentIndex(0);
    ASSERT_TRUE(settled(list));
    EXPECT_EQ(listedIds(list), (QStringList{"203", "101"}));
    QString stored;
    RegReadString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"), AForumDateSelector::valueName(),
                  stored);
    EXPECT_EQ(stored, QStringLiteral("one day"));

    clickTopic(*frame, 2, QStringLiteral("Java"));
    EXPECT_EQ(listedIds(list), QStringList{"201"});

    // Opening the thread hands it over and counts a view.
    list.GetReportCtrl().selectionModel()->select(list.GetReportCtrl().model()->index(0, 0),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    // The command works on the selected row, so the selection above has to come first.
    list.OnCommand(CommandId::ForumOpenThread);
    ASSERT_TRUE(settled(list)) << "the view is counted on the forum's worker";
    EXPECT_EQ(state.GetThreadId(), QStringLiteral("201"));
    EXPECT_EQ(state.GetThreadTitle(), QStringLiteral("Java day"));
    EXPECT_EQ(state.GetThreadDatabase(), server.secondDatabase);
    // The second forum has index 0 in the set and the maker's forum index 1. Thread 201 comes from
    // the second one, so both its connection and its forum number are those of index 0.
    EXPECT_EQ(state.GetThreadConnection(), frame->GetForumClasses()->ViewConnection(0));
    EXPECT_EQ(state.GetThreadForum(), 0);
    EXPECT_EQ(state.GetForumClasses(), frame->GetForumClasses());
    // The view count is read from the table through a connection of the test's own, not from the
    // window. The exact figure holds only because reload put known rows there at the start.
    auto admin = ForumFixture::administrator();
    ASSERT_TRUE(admin);
    EXPECT_EQ(ForumFixture::rows(
                  *admin, QStringLiteral("SELECT views FROM korvane_forum2.thread WHERE threadid = 201"), 1),
              QList<QStringList>{{"5"}});
    EXPECT_EQ(boxes.count(), 0);

    // A second window is a forum window of its own; the first keeps its topic.
    AForumChildFrame* second = open();
    EXPECT_NE(second->GetForumClasses(), frame->GetForumClasses());
    EXPECT_EQ(list.GetActualForum(), QStringLiteral("Java"));
    EXPECT_TRUE(second->GetThreadList()->GetActualForum().isEmpty());
}

TEST_F(ForumWindow, AfterASendTheForumWindowListsTheNewThreadAndTheReplysCount) {
    KORVANE_REQUIRE_SERVER(server, "forum");
    ASSERT_TRUE(ForumFixture::reload(server));
    ForumFixture::pointBothAt(server);
    // A post is sent under the stored account. Here that is md5user, who must later appear as the
    // last poster of thread 101.
    ASSERT_TRUE(ForumAccounts::SaveRegisteredDatas(QStringLiteral("KorvaneSQL"), QStringLiteral("md5user"),
                                                   QStringLiteral("md5-secret")));
    AForumChildFrame* frame = open();
    ASSERT_NE(frame, nullptr);
    AForumThreadList& list = *frame->GetThreadList();
    clickTopic(*frame, 1, QStringLiteral("Oracle"));
    // Finds a row by its thread id and gives null if it is not listed. It is called again for each
    // check because the list is read anew after a send, and the row may then have moved.
    auto rowOf = [&list](const QString& id) -> const ForumThreads::Row* {
        for (int row = 0; row < list.GetReportCtrl().GetItemCount(); ++row) {
            if (list.RowAt(row)->threadId == id)
                return list.RowAt(row);
        }
        return nullptr;
    };
    ASSERT_NE(rowOf(QStringLiteral("101")), nullptr);
    // Remembering the count lets the later check ask for one more, whatever number the loaded data
    // began with.
    const int replies = rowOf(QStringLiteral("101"))->replies.toInt();

    // A reply from the thread's window.
    const int row101 = static_cast<int>(listedIds(list).indexOf(QStringLiteral("101")));
    list.GetReportCtrl().selectionModel()->select(list.GetReportCtrl().model()->index(row101, 0),
                                                  QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    // The thread window is given just the area to open in, so this command has to hand the thread
    // over through the state first.
    list.OnCommand(CommandId::ForumOpenThread);
    ASSERT_TRUE(ForumWindows::OpenThreadWindow(&area));
    auto* thread = qobject_cast<AForumThreadChildFrame*>(area.subWindowList().last());
    ASSERT_NE(thread, nullptr);
    thread->GetTabCtrl()->setCurrentIndex(1);
    auto* reply = qobject_cast<AForumEditThreadView*>(thread->GetViewAt(1));
    ASSERT_NE(reply, nullptr);
    // Send waits for the thread's posts, which tell its board.
    ASSERT_TRUE(QTest::qWaitFor([reply] { return !reply->IsSending(); }, 60000));
    thread->GetThreadHead()->setText(QStringLiteral("Re"));
    reply->PasteGenerated(QStringLiteral("a reply"));
    reply->OnCommand(CommandId::ForumThreadSend);
    ASSERT_TRUE(QTest::qWaitFor([reply] { return !reply->IsSending(); }, 60000));
    // The waits must stay in this order. Before the send has ended the list may not have begun to
    // read again, so settled() would return at once with the old rows.
    ASSERT_TRUE(settled(list)) << "the list reads again after the send";
    ASSERT_EQ(boxes.texts(), QStringList{"Post has been saved into KorvaneSQL forum."});
    ASSERT_NE(rowOf(QStringLiteral("101")), nullptr);
    EXPECT_EQ(rowOf(QStringLiteral("101"))->replies.toInt(), replies + 1);
    EXPECT_EQ(rowOf(QStringLiteral("101"))->lastPoster, QStringLiteral("md5user"));

    // A new thread from the forum window's topic.
    state.SetActiveForum(QStringLiteral("Oracle"));
    ASSERT_TRUE(ForumWindows::OpenNewThreadWindow(&area));
    auto* editFrame = qobject_cast<AForumEditThreadChildFrame*>(area.subWindowList().last());
    ASSERT_NE(editFrame, nullptr);
    auto* editor = qobject_cast<AForumEditThreadView*>(editFrame->GetClient());
    editFrame->GetThreadHead()->setText(QStringLiteral("Fresh thread"));
    editor->PasteGenerated(QStringLiteral("text"));
    // Drops the box from the reply, so the check for a box further down can be met only by the new
    // thread's send.
    boxes.clear();
    editor->OnCommand(CommandId::ForumThreadSend);
    ASSERT_TRUE(QTest::qWaitFor([editor] { return !editor->IsSending(); }, 60000));
    ASSERT_TRUE(settled(list));
    ASSERT_FALSE(boxes.texts().isEmpty());
    // The maker's forum was loaded with ids up to 109 in this topic, so the new thread gets 110.
    // value(0) gives an empty string for an empty list, which makes the check fail instead of
    // reading past the end.
    ASSERT_EQ(listedIds(list).value(0), QStringLiteral("110")) << "the newest thread first";
    EXPECT_EQ(list.RowAt(0)->title, QStringLiteral("Fresh thread"));
}

TEST_F(ForumWindow, StoppingAfterTheFirstForumLeavesTheMakersForumUnconnected) {
    KORVANE_REQUIRE_SERVER(server, "forum");
    ForumFixture::pointBothAt(server);
    // The first forum in the list hangs until its timeout, so Cancel falls into its attempt.
    SilentListener hanging;
    ASSERT_TRUE(hanging.isListening());
    // Only the port of the second forum is changed, and that after pointBothAt, which would
    // otherwise write over it. This forum has index 0 and is therefore tried first.
    RegWriteString(HKEY_LOCAL_MACHINE, ForumFixture::registryPath(ForumSettings::secondSubKey()),
                   QStringLiteral("Port"), hanging.port());
    // With this limit and the connect timeout below both set to 1, the hanging attempt ends soon
    // after Cancel.
    RegWriteNumber(HKEY_LOCAL_MACHINE, ForumSettings::keyName(), QStringLiteral("ReadTimeout"), 1);
    const ConnectTimeoutSetting timeout(1);
    boxes.answer(MessageBox::IdYes);
    // Both the answer and this click are set up before open(), because connecting runs inside that
    // call and the test gets no turn until it returns. The button is found by its object name,
    // "2".
    whenModal([](QWidget* modal) {
        if (auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("2")); cancel != nullptr)
            cancel->click();
    });
    AForumChildFrame* frame = open();
    const auto& forums = frame->GetForumClasses();
    EXPECT_EQ(boxes.texts(),
              (QStringList{"Are you sure you want to stop to connect to the forums ?",
                           "No forum is connected. Check each forum's server in Extras > Knowledge Base "
                           "Servers, then open the knowledge base again."}))
        << "the window that opens empty says why";
    // Three states are told apart here. Forum 0 has a connection object but no live connection, so
    // it was tried and failed; forum 1 has no object at all, so stopping kept it from being tried.
    ASSERT_NE(forums->Forum(0).GetConnection(), nullptr) << "the first forum was tried";
    EXPECT_EQ(forums->ConnectedConnection(0), nullptr);
    EXPECT_EQ(forums->ViewConnection(1), nullptr);
    EXPECT_EQ(forums->Forum(1).GetConnection(), nullptr);
}

TEST_F(ForumWindow, AForumThatCannotBeConnectedSaysWhyAndTheOtherOneStillServes) {
    KORVANE_REQUIRE_SERVER(server, "forum");
    ForumFixture::pointBothAt(server);
    // Comes after pointBothAt to replace the second forum's password alone. The maker's forum
    // keeps its good settings and must still connect.
    ForumFixture::pointAt(ForumSettings::secondSubKey(), server, server.secondDatabase,
                          QStringLiteral("wrong"));
    AForumChildFrame* frame = open();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(boxes.count(), 1);
    const QString failure = boxes.texts().first();
    EXPECT_TRUE(failure.startsWith(
        QStringLiteral("The SecondForum forum at %1 could not be connected: ").arg(server.host)))
        << qPrintable(failure);
    EXPECT_TRUE(failure.contains(QStringLiteral("Access denied"))) << qPrintable(failure);
    // The password used is the word "wrong" itself, so a plain text search is enough to show that
    // the message does not repeat it.
    EXPECT_FALSE(failure.contains(QStringLiteral("wrong"))) << "never the password";
    EXPECT_NE(frame->GetForumClasses()->ConnectedConnection(1), nullptr);
}

TEST_F(ForumWindow, AForumWithoutAnAliasCannotBeChosenAndGetsNoAccountRow) {
    KORVANE_REQUIRE_SERVER(server, "forum");
    ASSERT_TRUE(ForumFixture::reload(server));
    ForumFixture::pointBothAt(server);
    const QString alias = QStringLiteral("Alias");
    // The alias has to go before FromSettings reads the settings. Server and login stay valid, so
    // the missing alias is the only thing that can bar this forum.
    RegDelete(HKEY_LOCAL_MACHINE, ForumFixture::registryPath(ForumSettings::secondSubKey()), &alias);
    auto forums = ForumSet::FromSettings();
    for (int i = 0; i < forums->Count(); ++i)
        forums->ConnectForum(i, [] { return 0; });
    AForumRegistrationDlg dialog;
    dialog.SetForums(forums);
    dialog.show();
    ASSERT_TRUE(checked(dialog));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled()) << "nothing chosen yet";
    dialog.GetForumList()->selectionModel()->select(dialog.GetForumList()->model()->index(0, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    // Row 0 is now chosen and OK is still off, this time for the missing alias and not for want of
    // a selection.
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_FALSE(dialog.GetField(AForumRegistrationDlg::UserName)->isEnabled());
    EXPECT_EQ(dialog.GetMessage(),
              QStringLiteral("This forum has no alias: give it one in Extras > Knowledge Base "
                             "Servers before making an account there."));
    // Even when asked directly, nothing reaches the forum.
    dialog.SetNewAccount(QStringLiteral("nameless"), QStringLiteral("pw"), QStringLiteral("pw"),
                         QStringLiteral("n@example.invalid"));
    EXPECT_EQ(dialog.GetMessage(),
              QStringLiteral("This forum has no alias: give it one in Extras > Knowledge Base "
                             "Servers before making an account there."));
    auto admin = ForumFixture::administrator();
    ASSERT_TRUE(admin);
    EXPECT_EQ(ForumFixture::rows(
                  *admin,
                  QStringLiteral("SELECT COUNT(*) FROM korvane_forum2.user WHERE username = 'nameless'"), 1),
              QList<QStringList>{{"0"}});

    dialog.GetForumList()->selectionModel()->select(dialog.GetForumList()->model()->index(1, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
    EXPECT_TRUE(ok->isEnabled()) << "the maker's forum has its alias";
    EXPECT_TRUE(dialog.GetMessage().isEmpty()) << "no call to select a forum while one is selected";
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ForumWindow, TheAccountDialogConfirmsAndCreatesAccounts) {
    KORVANE_REQUIRE_SERVER(server, "forum");
    ASSERT_TRUE(ForumFixture::reload(server));
    ForumFixture::pointBothAt(server);
    auto forums = ForumSet::FromSettings();
    for (int i = 0; i < forums->Count(); ++i)
        forums->ConnectForum(i, [] { return 0; });
    AForumRegistrationDlg dialog;
    dialog.SetForums(forums);
    dialog.show();
    ASSERT_TRUE(checked(dialog));
    auto field = [&dialog](AForumRegistrationDlg::Control id) { return dialog.GetField(id); };
    // Fills the four fields, accepts, waits for the checks and returns the dialog's message. It
    // calls accept() directly, so it also works where the OK button is disabled, as in the first
    // call with no forum selected.
    auto fill = [&](const QString& user, const QString& password, const QString& confirmation,
                    const QString& email) {
        field(AForumRegistrationDlg::UserName)->setText(user);
        field(AForumRegistrationDlg::Password)->setText(password);
        field(AForumRegistrationDlg::Confirmation)->setText(confirmation);
        field(AForumRegistrationDlg::Email)->setText(email);
        dialog.accept();
        EXPECT_TRUE(checked(dialog));
        return dialog.GetMessage();
    };
    // Replaces the selection with this one row, so exactly one forum is chosen afterwards.
    auto select = [&dialog](int row) {
        dialog.GetForumList()->selectionModel()->select(dialog.GetForumList()->model()->index(row, 0),
                                                        QItemSelectionModel::ClearAndSelect |
                                                            QItemSelectionModel::Rows);
    };
    ASSERT_EQ(dialog.Rows().size(), 2u);
    EXPECT_EQ(dialog.GetForumList()->GetItemCount(), 2);
    EXPECT_FALSE(field(AForumRegistrationDlg::UserName)->isEnabled());
    EXPECT_EQ(fill("clearuser", "clear-secret", "", ""),
              QStringLiteral("Please select a forum in the forum listbox."));

    select(1);
    EXPECT_TRUE(field(AForumRegistrationDlg::UserName)->isEnabled());
    // With confirmation and e-mail both empty, the dialog looks for an existing account. Once a
    // confirmation is given, as in the "newbie" calls below, it makes a new one and then insists
    // on an e-mail address.
    EXPECT_EQ(fill("clearuser", "wrong", "", ""), QStringLiteral("User or password not found at KorvaneSQL"));
    EXPECT_TRUE(AUtil().GetForumUser(QStringLiteral("KorvaneSQL")).isEmpty()) << "nothing stored";
    EXPECT_EQ(fill("md5user", "md5-secret", "", ""),
              QStringLiteral("User found and registered at KorvaneSQL"));
    EXPECT_EQ(AUtil().GetForumUser(QStringLiteral("KorvaneSQL")), QStringLiteral("md5user"));
    EXPECT_EQ(dialog.Rows()[1].registered, QStringLiteral("registered"));
    EXPECT_EQ(dialog.Rows()[0].registered, QStringLiteral("not registered"));

    select(0);
    EXPECT_EQ(fill("newbie", "pw", "pw", ""), QStringLiteral("Please enter a valid e-mail address"));
    // "px" differs from "pw", so this call must fail on the confirmation, with all other fields
    // acceptable.
    EXPECT_EQ(fill("newbie", "pw", "px", "n@example.invalid"),
              QStringLiteral("The password has not been confirmed correctly"));
    EXPECT_EQ(fill("", "pw", "pw", "n@example.invalid"), QStringLiteral("Please enter a user name."));
    EXPECT_EQ(fill("javafan", "pw", "pw", "n@example.invalid"),
              QStringLiteral("User javafan already exists. Please try another one ..."));
    // Quotes and backslashes would break or change an SQL statement if they went in unescaped. In
    // the source each double backslash is one character, so the name is new'bie followed by a
    // single backslash, and the row must show it exactly so.
    EXPECT_EQ(fill("new'bie\\", "p'w\\", "p'w\\", "n'@example.invalid"),
              QStringLiteral("You are now registered at SecondForum."));
    EXPECT_EQ(dialog.Rows()[0].registered, QStringLiteral("registered"));
    EXPECT_EQ(dialog.Rows()[0].user, QStringLiteral("new'bie\\"));
    grabToPng(&dialog, QStringLiteral("forum-accounts"));
    auto admin = ForumFixture::administrator();
    ASSERT_TRUE(admin);
    // The message for the empty name is not proof enough; this makes sure that no row was written
    // for it either.
    EXPECT_EQ(ForumFixture::rows(
                  *admin, QStringLiteral("SELECT COUNT(*) FROM korvane_forum2.user WHERE username = ''"), 1),
              QList<QStringList>{{"0"}});
    EXPECT_EQ(boxes.count(), 0);

    // OK stays off for a forum that is not connected, whatever its fields kept.
    forums->ConnectedConnection(0)->disconnect();
    dialog.RefreshForumList();
    ASSERT_TRUE(checked(dialog));
    // Qt reports no change when the selected row is selected again. Going to row 1 first makes the
    // choice of row 0 a real change, so the dialog has to work out its buttons and fields anew.
    select(1);
    select(0);
    EXPECT_FALSE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_FALSE(field(AForumRegistrationDlg::UserName)->isEnabled());

    // With a valid stored account the new-thread check finds it on the forums' workers; without
    // one it finds none.
    EXPECT_EQ(registration(forums), ForumAccounts::Registration::Registered);
    // Clears the stored accounts but leaves the set of forums as it is, so the changed answer
    // comes from the missing account and not from new connections.
    ForumFixture::forgetSettings();
    EXPECT_EQ(registration(forums), ForumAccounts::Registration::NotRegistered);
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
