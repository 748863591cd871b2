#include "FakeWorkBar.h"
#include "Settings/ARegKey.h"
#include "Shell/LanguageCommands.h"
#include "Shell/MediaCommands.h"
#include "Shell/ToolStateFlags.h"
#include "Tree/ATreeFile.h"
#include "platform/AppContext.h"
#include "support/MessageRecorder.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands in for the music player and logs what it is asked, up to its release.
class RecordingPlayer : public MediaPlayer {
public:
    explicit RecordingPlayer(QStringList& log) : m_log(log) {}
    ~RecordingPlayer() override { m_log << QStringLiteral("released"); }
    void Play(const QUrl& file) override {
        EXPECT_TRUE(file.isLocalFile());
        m_log << QStringLiteral("play ") + file.toLocalFile();
    }
    void Stop() override { m_log << QStringLiteral("stop"); }

private:
    QStringList& m_log;
};

class MediaCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = MediaCommands::SetPlayerFactory([this] { return std::make_unique<RecordingPlayer>(log); });
        media.SetWorkBar(&workBar);
    }
    void TearDown() override { MediaCommands::SetPlayerFactory(previous); }

    void select(ATreeFile& node, const QString& path) {
        node.SetTitle(path);
        workBar.selected = &node;
    }

    MediaCommands::PlayerFactory previous;
    QStringList log;
    ToolStateFlags flags;
    MediaCommands media{flags};
    FakeWorkBar workBar;
};

TEST_F(MediaCommandsTest, ASecondFileStopsTheFirstAndStopReleasesThePlayer) {
    ATreeFile first;
    ATreeFile second;
    // A double quote and blanks in the path reach the player whole, as one local file.
    const QString quoted = QStringLiteral("/music/a \"b\" type waveaudio alias x.mp3");
    select(first, QStringLiteral("/music/first.mp3"));
    EXPECT_TRUE(media.OnCommand(MediaCommands::PlayMp3));
    select(second, quoted);
    EXPECT_TRUE(media.OnCommand(MediaCommands::PlayMp3));
    EXPECT_TRUE(media.OnCommand(MediaCommands::StopMp3));
    EXPECT_TRUE(media.OnCommand(MediaCommands::StopMp3)) << "stopping with nothing playing is harmless";
    EXPECT_EQ(log, QStringList(
                       {"play /music/first.mp3", "stop", "released", "play " + quoted, "stop", "released"}));
}

TEST_F(MediaCommandsTest, NothingPlaysWithoutASelectedNodeAndTheFlagEnablesBothCommands) {
    EXPECT_TRUE(media.OnCommand(MediaCommands::PlayMp3));
    EXPECT_TRUE(log.isEmpty());
    for (const int on : {1, 0}) {
        flags.Set(ToolFlag::MP3Play, on);
        for (const int command : {MediaCommands::PlayMp3, MediaCommands::StopMp3}) {
            CommandState state;
            ASSERT_TRUE(media.OnUpdateCommand(command, state));
            EXPECT_EQ(state.enabled, on == 1) << command;
        }
    }
}

// The player comes from a module of its own, found in the first folder that holds it; without
// the module nothing plays.
TEST(MediaModuleTest, ThePlayerComesFromTheFirstFolderThatHoldsTheModule) {
    QTemporaryDir empty;
    EXPECT_EQ(FindMediaModule({empty.path()}), nullptr);
    const MakeMediaPlayer make = FindMediaModule({empty.path(), QStringLiteral(KORVANE_MEDIA_MODULE_FOLDER)});
    ASSERT_NE(make, nullptr);
    const std::unique_ptr<MediaPlayer> player(make());
    ASSERT_NE(player, nullptr);
    player->Stop();
}

TEST(LanguageCommandsTest, TheChoiceIsStoredTickedAndAnnouncedWhileBothItemsStayDisabled) {
    ToolStateFlags flags;
    LanguageCommands language{flags};
    MessageRecorder boxes;
    const struct {
        int command;
        const char* stored;
    } cases[] = {{LanguageCommands::German, "GERMAN"}, {LanguageCommands::English, "ENGLISH"}};
    for (const auto& c : cases) {
        boxes.clear();
        EXPECT_TRUE(language.OnCommand(c.command));
        QString stored;
        EXPECT_TRUE(RegReadString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                                  QStringLiteral("Language"), stored));
        EXPECT_EQ(stored, QLatin1String(c.stored));
        EXPECT_EQ(AppContext::GetLanguage(), QLatin1String(c.stored));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes().first().text,
                  QStringLiteral("The new language will be activated after the next start of KorvaneSQL."));
        EXPECT_EQ(boxes.boxes().first().caption, QStringLiteral("KorvaneSQL Information"));
        EXPECT_EQ(boxes.boxes().first().icon, MessageBox::Icon::Information);
        for (const int item : {LanguageCommands::German, LanguageCommands::English}) {
            CommandState state;
            ASSERT_TRUE(language.OnUpdateCommand(item, state));
            EXPECT_FALSE(state.enabled);
            EXPECT_EQ(state.checked, item == c.command) << c.stored << " " << item;
        }
    }
}

} // namespace
