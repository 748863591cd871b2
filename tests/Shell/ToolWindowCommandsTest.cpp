/*
 * Checks how the main frame and the macro manager dialog work together, on a frame created
 * directly rather than through a started application. The manager does not exist until a command
 * asks for it, so each test first brings it up through the frame and then works with the pointer
 * that GetMacroManager returns.
 */
#include "Makro/CHookManagerDlg.h"
#include "Makro/JournalHooks.h"
#include "Shell/CMainFrame.h"
#include "ShellFixture.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ToolWindowCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->Create());
    }

    // Declared ahead of the frame, so it exists before SetUp creates the frame and is still there
    // while the frame is destroyed.
    MessageRecorder boxes;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(ToolWindowCommandsTest, TheEditorsPlayCommandBeforeTheManagerExistsOnlyOpensIt) {
    ToolWindowCommands& commands = frame->GetToolWindowCommands();
    EXPECT_EQ(commands.GetMacroManager(), nullptr);
    frame->PlayMacro();
    CHookManagerDlg* manager = commands.GetMacroManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_FALSE(IsMacroPlaying());
    for (const int command : {ToolWindowCommands::MacroManager, ToolWindowCommands::PlayMacroCommand}) {
        CommandState state;
        ASSERT_TRUE(frame->OnUpdateCommand(command, state));
        EXPECT_TRUE(state.enabled) << command;
    }
    // The same manager serves every later call.
    manager->hide();
    EXPECT_TRUE(frame->OnCommand(ToolWindowCommands::MacroManager));
    EXPECT_EQ(commands.GetMacroManager(), manager);
    EXPECT_TRUE(manager->isVisible());
}

TEST_F(ToolWindowCommandsTest, ARecordingSwitchesTheFramesRecordingFlag) {
    // Opening the manager comes first, because GetMacroManager returns null until then.
    frame->GetToolWindowCommands().OnMakromanager();
    CHookManagerDlg* manager = frame->GetToolWindowCommands().GetMacroManager();
    manager->StartRecorder();
    EXPECT_EQ(frame->GetMacroRecording(), 1);
    EXPECT_FALSE(manager->isVisible());
    manager->Stop_Recorder();
    EXPECT_EQ(frame->GetMacroRecording(), 0);
    EXPECT_FALSE(IsMacroRecording());
}

} // namespace
