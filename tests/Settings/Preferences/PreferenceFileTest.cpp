/*
 * Checks when the store accepts, writes or refuses its preference file and what it then tells the
 * user. Tests put a file in place, disturb it by removing, breaking or locking it or by changing
 * it from outside, and then compare its bytes, the option buffer and the recorded messages.
 * Constructing an APreferences already finds and parses the file named by AppContext, while
 * PreferenceFolder::open also reads the profiles and options into it. Edits in the option buffer
 * stay in memory until a save, and outside changes are noticed when CheckForChange is called.
 */
#include "PreferenceFolder.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "platform/AppContext.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/FileSizeLimit.h"
#include "support/MessageRecorder.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {

class PreferencesFile : public ::testing::Test {
protected:
    static QString missingFileText(const QString& path) {
        return Strings::load(StringId::PreferenceFileMissing) +
               QStringLiteral("\nFile has been searched at : ") + path;
    }
    // Takes the write permission from everyone, the owner included, but leaves the owner able to
    // read, so that a test can still compare the content. A failed ASSERT leaves only this helper,
    // not the test that called it.
    static void makeReadOnly(const QString& path) {
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    // The options dialog's OK: an option changed, then saved.
    static void changeAndSave(APreferences& store) {
        store.GetOptionBuffer()[Option::TabSize] = QStringLiteral("8");
        store.SavePreference();
    }
    void expectNotSaved() const {
        // An ASSERT and not an EXPECT, because front() on an empty list is undefined.
        ASSERT_EQ(m_messages.count(), 1);
        const MessageBox::Request& box = m_messages.boxes().front();
        EXPECT_EQ(box.text, Strings::load(StringId::PreferenceFileNotSaved));
        EXPECT_EQ(box.caption, MessageBox::ApplicationTitle);
        EXPECT_EQ(box.icon, MessageBox::Icon::None);
        EXPECT_EQ(box.buttons, MessageBox::Buttons::Ok);
    }

    MessageRecorder m_messages;
};

} // namespace

TEST_F(PreferencesFile, FolderWithOrWithoutClosingSeparatorIsTheSameFile) {
    PreferenceFolder folder;
    for (const QString& dataFolder : {folder.folder(), folder.folder() + u'/'}) {
        // Must come before the store is made, since the store takes its path from here when it is
        // constructed.
        AppContext::SetXMLPath(dataFolder);
        APreferences store;
        EXPECT_EQ(store.GetPath(), folder.file());
        EXPECT_TRUE(store.IsLoaded());
        EXPECT_EQ(AppContext::GetPreferences(), &store);
    }
    // The stores were local to the loop. Each has to withdraw from AppContext when it is
    // destroyed, or a dangling pointer would be left here.
    EXPECT_EQ(AppContext::GetPreferences(), nullptr);
}

TEST_F(PreferencesFile, FirstStartInstallsTheFileOnce) {
    // The two levels below the fresh folder do not exist yet, so the installation has to create
    // them.
    const QString dataFolder =
        TestEnvironment::freshFolder(QStringLiteral("first-start")) + QStringLiteral("/a/b");
    ASSERT_TRUE(InstallDefaultPreferences(dataFolder));
    const QString path = PreferenceFilePath(dataFolder);
    QFile installed(path);
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), PreferenceFolder::installedFile());
    // The mask keeps just the read bits of group and others, and both must be off. Other bits are
    // not looked at.
    EXPECT_EQ(installed.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
              QFileDevice::Permissions());
    installed.close();

    // Puts in a content that is not a preference file at all. The second installation must still
    // report success and leave it as it is, because what counts is that a file exists.
    ASSERT_TRUE(installed.open(QIODevice::WriteOnly | QIODevice::Truncate));
    installed.write("<mine/>");
    installed.close();
    EXPECT_TRUE(InstallDefaultPreferences(dataFolder));
    ASSERT_TRUE(installed.open(QIODevice::ReadOnly));
    EXPECT_EQ(installed.readAll(), "<mine/>");
    EXPECT_FALSE(InstallDefaultPreferences(QString()));
}

TEST_F(PreferencesFile, MissingFileIsReportedWithItsPath) {
    PreferenceFolder folder;
    // Removed only after the folder has set the path, so the store looks in the right place and
    // finds nothing.
    QFile::remove(folder.file());
    APreferences store;
    EXPECT_FALSE(store.IsFileFound());
    EXPECT_FALSE(store.IsLoaded());
    // A store that did not load does not offer itself through AppContext.
    EXPECT_EQ(AppContext::GetPreferences(), nullptr);
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.boxes().front().text, missingFileText(folder.file()));
    EXPECT_EQ(m_messages.boxes().front().caption, Strings::load(StringId::ErrorCaption));
}

TEST_F(PreferencesFile, FileThatIsNotWellFormedIsNotLoaded) {
    // Dialog is still open when Preferences ends, so the parser rejects the text. The file counts
    // as found all the same: found and loaded are separate states.
    PreferenceFolder folder("<Preferences><Dialog></Preferences>");
    APreferences store;
    EXPECT_TRUE(store.IsFileFound());
    EXPECT_FALSE(store.IsLoaded());
    EXPECT_EQ(m_messages.texts(), QStringList{Strings::load(StringId::PreferenceFileMalformed)});
}

TEST_F(PreferencesFile, AFileWithoutTheProgramsSectionsIsRefusedLikeOneNotWellFormed) {
    // All three are well formed. The second has Dialog without Connections and the third
    // Connections without Dialog, so neither section is enough alone.
    for (const char* content :
         {"<Foo/>", "<Preferences><Dialog/></Preferences>", "<Preferences><Connections/></Preferences>"}) {
        m_messages.clear();
        PreferenceFolder folder(content);
        APreferences store;
        EXPECT_TRUE(store.IsFileFound()) << content;
        EXPECT_FALSE(store.IsLoaded()) << content;
        EXPECT_EQ(m_messages.texts(), QStringList{Strings::load(StringId::PreferenceFileMalformed)})
            << content;
    }
}

TEST_F(PreferencesFile, EverySaveThatDropsOptionsSaysSo) {
    QByteArray file = PreferenceFolder::installedFile();
    PreferenceFolder folder(file.replace("<MAC>0</MAC>", ""));
    const auto store = folder.open();
    const QString dropped = Strings::fill(Strings::load(StringId::PreferencesNotAllSaved), {folder.file()});
    // Two rounds, because the first save may also report the missing element itself, while the
    // second has only the dropped options left to report.
    for (int save = 1; save <= 2; ++save) {
        m_messages.clear();
        changeAndSave(*store);
        ASSERT_FALSE(m_messages.texts().isEmpty()) << save;
        // The last message is the one compared, since on the first save the report on the missing
        // element can come before it.
        EXPECT_EQ(m_messages.texts().constLast(), dropped) << save;
        EXPECT_EQ(m_messages.boxes().constLast().icon, MessageBox::Icon::Error);
    }
    // The messages were cleared at the start of the second round, so this counts the second save
    // alone.
    EXPECT_EQ(m_messages.count(), 1) << "the missing element itself is reported once a run";
    EXPECT_TRUE(folder.read().contains("<Size>8</Size>")) << "the options that have a place are saved";
}

TEST_F(PreferencesFile, ReadOnlyFileKeepsItsContent) {
    PreferenceFolder folder;
    const auto store = folder.open();
    makeReadOnly(folder.file());
    const QString user = QStringLiteral("scott");
    // Storing a connection saves the file by itself, so the refused write is reported without a
    // call to SavePreference.
    store->SetNewOracleConnection(&user, &user, &user);
    expectNotSaved();
    EXPECT_EQ(folder.read(), PreferenceFolder::installedFile());
    EXPECT_EQ(store->GetLastOracleConnectionIndex(), 0) << "the store keeps the change";
}

TEST_F(PreferencesFile, AFailingWriteKeepsTheFile) {
    PreferenceFolder folder;
    const auto store = folder.open();
    {
        // 16 bytes are far fewer than the file needs, so the write fails partway. The old content
        // must survive that, so it may not be given up before the new content is complete. The
        // block confines the limit to the save.
        const FileSizeLimit limit(16);
        changeAndSave(*store);
    }
    expectNotSaved();
    EXPECT_EQ(folder.read(), PreferenceFolder::installedFile());
}

TEST_F(PreferencesFile, NothingIsWrittenAtDestruction) {
    PreferenceFolder folder;
    {
        const auto store = folder.open();
        // Changed but not saved. The store is destroyed at the end of the block, and the change
        // must be lost with it.
        store->GetOptionBuffer()[Option::TabSize] = QStringLiteral("8");
    }
    EXPECT_EQ(folder.read(), PreferenceFolder::installedFile());
}

TEST_F(PreferencesFile, FailedReloadKeepsOptionsAndProfiles) {
    PreferenceFolder folder;
    const auto store = folder.open();
    int activations = 0;
    store->SetActivateHandler([&activations] { ++activations; });
    const QString user = QStringLiteral("scott"), password = QStringLiteral("tiger"),
                  db = QStringLiteral("orcl");
    // Gives the store a profile and an option that differ from the installed file, so that a
    // reload which emptied or reset them would show.
    store->SetNewOracleConnection(&user, &password, &db);
    changeAndSave(*store);

    folder.write("<Preferences><Dialog></Preferences>");
    store->ReloadPreferences();
    EXPECT_EQ(m_messages.texts(), QStringList{Strings::load(StringId::PreferenceFileMalformed)});
    EXPECT_EQ(store->GetOptionBuffer()[Option::TabSize], "8");
    // This test did not set FirstTime, so it shows that options which were only read are kept as
    // well.
    EXPECT_EQ(store->GetOptionBuffer()[Option::FirstTime], "1");
    ASSERT_EQ(store->GetLastOracleConnectionIndex(), 0);
    EXPECT_EQ(*store->GetOraclePassword(0), password);
    // The handler was in place before the connection, the save and the reload, and these three
    // calls together may activate only once.
    EXPECT_EQ(activations, 1);
}

TEST_F(PreferencesFile, ChangeByAnotherProgramIsAskedAboutOnce) {
    PreferenceFolder folder;
    const auto store = folder.open();
    changeAndSave(*store);
    // After its own save the store has to take the file's new state as the known one, or the user
    // would be asked after every save.
    store->CheckForChange();
    EXPECT_EQ(m_messages.count(), 0) << "the store's own save is no change";

    // Another program: a different size. No keeps the options in force and is not asked again.
    QByteArray other = folder.read();
    // replace edits other itself, which is why the second write below can look for 16 and not for
    // 8.
    folder.write(other.replace("<Size>8</Size>", "<Size>16</Size>"));
    // The answer is set in advance, because the question is raised and answered inside
    // CheckForChange.
    m_messages.answer(MessageBox::IdNo);
    store->CheckForChange();
    ASSERT_EQ(m_messages.count(), 1);
    EXPECT_EQ(m_messages.boxes().front().text, Strings::load(StringId::PreferenceFileChanged));
    EXPECT_EQ(m_messages.boxes().front().caption, Strings::load(StringId::QuestionCaption));
    EXPECT_EQ(m_messages.boxes().front().buttons, MessageBox::Buttons::YesNo);
    EXPECT_EQ(store->GetOptionBuffer()[Option::TabSize], "8");
    store->CheckForChange();
    EXPECT_EQ(m_messages.count(), 1);

    // Yes reloads.
    folder.write(other.replace("<Size>16</Size>", "<Size>2</Size>"));
    // An earlier No covers only the state of the file at that time, so this further change brings
    // up the question again.
    m_messages.answer(MessageBox::IdYes);
    store->CheckForChange();
    EXPECT_EQ(m_messages.count(), 2);
    EXPECT_EQ(store->GetOptionBuffer()[Option::TabSize], "2");
    // The reloaded state is now the known one, so a further check stays silent.
    store->CheckForChange();
    EXPECT_EQ(m_messages.count(), 2);
}

TEST_F(PreferencesFile, DeletedFileIsReportedOnceUntilItIsBackAndNothingIsAsked) {
    PreferenceFolder folder;
    const auto store = folder.open();
    const QByteArray installed = folder.read();
    QFile::remove(folder.file());
    store->CheckForChange();
    store->CheckForChange();
    // Two checks give one message, and comparing the whole list also shows that the question about
    // a changed file was not raised.
    EXPECT_EQ(m_messages.texts(), QStringList{missingFileText(folder.file())});
    EXPECT_FALSE(store->IsFileFound());

    // Back as it was, then gone again: the loss is news once more.
    folder.write(installed);
    // The check that finds the file again also ends the silence about its loss. Without a check at
    // this point the store would not know that it had been back.
    store->CheckForChange();
    EXPECT_TRUE(store->IsFileFound());
    m_messages.clear();
    QFile::remove(folder.file());
    store->CheckForChange();
    store->CheckForChange();
    EXPECT_EQ(m_messages.texts(), QStringList{missingFileText(folder.file())});
}

TEST_F(PreferencesFile, FirstStartWritesTheFileOnlyOnce) {
    PreferenceFolder folder;
    {
        const auto store = folder.open();
        store->CompleteFirstStart();
        EXPECT_EQ(store->GetOptionBuffer()[Option::FirstTime], "0");
    }
    const QByteArray written = folder.read();
    EXPECT_TRUE(written.contains("<FirstTime>0</FirstTime>"));
    // A second start leaves the file alone; a write would be refused and say so.
    makeReadOnly(folder.file());
    // The option is already "0" in the file, so there is nothing to complete and no reason to
    // write. The store is a temporary that lives until the end of this statement.
    folder.open()->CompleteFirstStart();
    EXPECT_EQ(m_messages.count(), 0);
    EXPECT_EQ(folder.read(), written);
}

TEST_F(PreferencesFile, StatusOfAnotherFile) {
    PreferenceFolder folder;
    const auto store = folder.open();
    const AFileStatus found = store->GetFileStatus(folder.file());
    EXPECT_EQ(found.fullPath, folder.file());
    EXPECT_EQ(found.size, PreferenceFolder::installedFile().size());
    EXPECT_EQ(m_messages.count(), 0);

    const AFileStatus missing = store->GetFileStatus(folder.folder() + QStringLiteral("/gone.txt"));
    // A failed query gives an empty path and size 0 along with the message, so the empty path
    // tells a caller that there is no such status.
    EXPECT_TRUE(missing.fullPath.isEmpty());
    EXPECT_EQ(missing.size, 0);
    EXPECT_EQ(m_messages.texts(), QStringList{Strings::load(StringId::FileStatusUnreadable)});
}
