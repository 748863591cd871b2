#include "DBUtilities/AUtil.h"
#include "DBUtilities/RecentFileList.h"
#include "Settings/ARegKey.h"
#include "Shell/RecentFileCommands.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override { RegDelete(HKEY_CURRENT_USER, RecentFileList::Key, nullptr); }

    static void Open(const QStringList& paths) {
        for (const QString& path : paths) {
            AUtil().SaveRecentFileInformation(&path);
        }
    }

    static QStringList Stored() {
        QStringList files;
        for (int n = 1; n <= RecentFileList::MaxEntries; ++n) {
            QString path;
            if (RegReadString(HKEY_CURRENT_USER, RecentFileList::Key, QStringLiteral("File%1").arg(n),
                              path)) {
                files << path;
            }
        }
        return files;
    }

    static QStringList Numbered(int count) {
        QStringList paths;
        for (int i = 1; i <= count; ++i) {
            paths << QStringLiteral("/work/file%1.sql").arg(i);
        }
        return paths;
    }
};

TEST_F(RecentFilesTest, NewestFirstAndAKnownPathKeepsItsPlace) {
    Open({QStringLiteral("/a.sql"), QStringLiteral("/b.sql"), QStringLiteral("/a.sql"),
          QStringLiteral("/A.sql")});
    EXPECT_EQ(Stored(),
              (QStringList{QStringLiteral("/A.sql"), QStringLiteral("/b.sql"), QStringLiteral("/a.sql")}));
    EXPECT_EQ(AUtil().GetRecentFile(2), QStringLiteral("/b.sql"));
    EXPECT_EQ(AUtil().GetRecentFile(4), QString());
    EXPECT_EQ(AUtil().GetRecentFile(0), QString());
}

TEST_F(RecentFilesTest, TheEleventhFilePushesTheOldestOut) {
    Open(Numbered(11));
    const QStringList stored = Stored();
    ASSERT_EQ(stored.size(), 10);
    EXPECT_EQ(stored.first(), QStringLiteral("/work/file11.sql"));
    EXPECT_EQ(stored.last(), QStringLiteral("/work/file2.sql"));
}

TEST_F(RecentFilesTest, TheListLivesInTheUsersSettingsFile) {
    const char* path = "/home/me/query one.sql";
    AUtil().SaveRecentFileInformation(path);
    QFile store(Registry::storePath());
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(store.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("Recent Files"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("query one.sql"))) << text.toStdString();
}

TEST_F(RecentFilesTest, TheMenuListsEntriesUpToTheFirstGap) {
    RegWriteString(HKEY_CURRENT_USER, RecentFileList::Key, QStringLiteral("File1"),
                   QStringLiteral("/x & y.sql"));
    RegWriteString(HKEY_CURRENT_USER, RecentFileList::Key, QStringLiteral("File3"), QStringLiteral("/z.sql"));
    QMenu menu;
    menu.addAction(QStringLiteral("Number 1"));
    RecentFileCommands::AttachMenu(&menu);
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions().first()->text(), QStringLiteral("/x && y.sql"));
    EXPECT_EQ(menu.actions().first()->data().toInt(), 8706);

    Open(Numbered(12));
    emit menu.aboutToShow();
    ASSERT_EQ(menu.actions().size(), 10);
    EXPECT_EQ(menu.actions().last()->data().toInt(), 8715);
}

TEST_F(RecentFilesTest, OnlyTheTenEntryCommandsAreHandledAndAlwaysEnabled) {
    RecentFileCommands commands;
    for (int id : {8706, 8715}) {
        CommandState state;
        EXPECT_TRUE(commands.OnUpdateCommand(id, state));
        EXPECT_TRUE(state.enabled);
    }
    CommandState state;
    EXPECT_FALSE(commands.OnUpdateCommand(8705, state));
    EXPECT_FALSE(commands.OnCommand(8716));
}

} // namespace
