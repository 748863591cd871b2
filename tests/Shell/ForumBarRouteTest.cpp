#include "Dialogs/Controls/ModalDriver.h"
#include "Editor/SqlWindowFixture.h"
#include "KnowledgeBase/AForumChildFrame.h"
#include "KnowledgeBase/AForumThreadList.h"
#include "KnowledgeBase/ForumSettings.h"
#include "KnowledgeBase/ForumTopicBar.h"
#include "Shell/CommandRouter.h"
#include "Shell/ForumWindows.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QTest>

namespace {

// The forum window in the started program: its bar's commands go through the main frame's
// actions whichever pane has the focus.
class ForumBarRouteTest : public SqlWindowFixture {
protected:
    void SetUp() override {
        // No forum is set up: the window lists nothing and asks nobody's server.
        RegDelete(HKEY_LOCAL_MACHINE, ForumSettings::keyName(), nullptr);
        RegDelete(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane\\KnowledgeBase"), nullptr);
        SqlWindowFixture::SetUp();
        ASSERT_TRUE(ForumWindows::OpenForumWindow(frame->GetMdiArea()));
        forum = qobject_cast<AForumChildFrame*>(activeWindow());
        ASSERT_NE(forum, nullptr);
        // Its commands wait while the forums connect.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !forum->GetThreadList()->IsReading(); }));
    }
    QAction* Action(int command) const { return frame->GetCommandRouter()->GetAction(command); }
    // A click on the topic, which leaves the focus in the topic bar.
    void ClickTopic(int folder, const QString& caption) {
        forum->GetTopicBar()->setCurrentIndex(folder);
        QListWidget* list = forum->GetTopicBar()->GetFolder(folder);
        const auto items = list->findItems(caption, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        list->setFocus();
        emit list->itemClicked(items.first());
        QApplication::processEvents();
    }

    AForumChildFrame* forum = nullptr;
};

TEST_F(ForumBarRouteTest, AfterATopicClickTheBarsCommandsReachTheThreadList) {
    ClickTopic(1, QStringLiteral("Oracle"));
    ASSERT_TRUE(forum->GetTopicBar()->isAncestorOf(forum->focusWidget()));
    frame->GetCommandRouter()->Refresh();
    for (int command : {CommandId::ForumNewThread, CommandId::ForumRegister, CommandId::Refresh}) {
        EXPECT_TRUE(Action(command)->isEnabled()) << command;
    }
    EXPECT_FALSE(Action(CommandId::ForumMarkAllRead)->isEnabled());
    // The list is empty: no thread is selected that Open thread could open.
    EXPECT_FALSE(Action(CommandId::ForumOpenThread)->isEnabled());

    // Register opens the registration; New thread, without an account, asks for one.
    for (int command : {CommandId::ForumRegister, CommandId::ForumNewThread}) {
        QString opened;
        whenModalOpens<QDialog>([&opened](QDialog* dialog) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        });
        boxes->clear();
        Action(command)->trigger();
        EXPECT_TRUE(!opened.isEmpty() || boxes->count() > 0) << command;
        if (command == CommandId::ForumRegister) {
            EXPECT_EQ(opened, QStringLiteral("AForumRegistrationDlg"));
        }
    }
}

TEST_F(ForumBarRouteTest, EveryFolderShowsItsTopicsInOneColumn) {
    // A window too low for the topics of the largest folder.
    forum->resize(800, 420);
    ForumTopicBar* topics = forum->GetTopicBar();
    for (const bool big : {true, false}) {
        topics->SetBigIcons(big);
        for (int folder = 0; folder < topics->count(); ++folder) {
            topics->setCurrentIndex(folder);
            QListWidget* list = topics->GetFolder(folder);
            list->doItemsLayout();
            for (int row = 1; row < list->count(); ++row) {
                EXPECT_GE(list->visualItemRect(list->item(row)).top(),
                          list->visualItemRect(list->item(row - 1)).bottom())
                    << qPrintable(list->item(row)->text()) << " below the one before, big icons " << big;
            }
        }
    }
}

} // namespace
