#include "Shell/MainMenuTable.h"

#include "AMenu/CommandTable.h"
#include "AMenu/MenuCommandTable.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<int> mainMenuCommands() {
    std::vector<int> ids;
    for (const MainMenuPopup& popup : MainMenuPopups()) {
        for (const MainMenuEntry& entry : popup.entries) {
            if (entry.kind == MainMenuEntry::Kind::Command) {
                ids.push_back(entry.commandId);
            }
            for (int id : entry.commands) {
                if (id != 0) {
                    ids.push_back(id);
                }
            }
        }
    }
    return ids;
}

TEST(MainMenuTable, EveryCommandHasOneCaption) {
    for (const CommandRow& row : CommandRows()) {
        // A command the popup menus know is captioned by them alone.
        EXPECT_NE(FindMenuCommand(row.id) != nullptr, row.caption != nullptr) << row.id;
    }
    for (int id : mainMenuCommands()) {
        EXPECT_FALSE(CommandCaption(id).isEmpty()) << id;
        EXPECT_FALSE(CommandCaption(id).contains(u'\t')) << id;
    }
}

TEST(MainMenuTable, TheProjectMenuHoldsTheRecentFilesAtPosition13) {
    const MainMenuPopup& project = MainMenuPopups().front();
    EXPECT_STREQ(project.title, "&Project");
    ASSERT_GT(project.entries.size(), 13u);
    EXPECT_EQ(project.entries[13].kind, MainMenuEntry::Kind::RecentFiles);
}

TEST(MainMenuTable, TheDropDownButtonsOpenTheirSixCommandsInOrder) {
    const std::vector<int> connect(DropDownCommands(32899).begin(), DropDownCommands(32899).end());
    const std::vector<int> sqlWindows(DropDownCommands(32900).begin(), DropDownCommands(32900).end());
    EXPECT_EQ(connect, (std::vector<int>{32787, 32826, 32898, 32892, 32983, 33007}));
    EXPECT_EQ(sqlWindows, (std::vector<int>{32913, 32914, 32916, 32915, 32984, 32951}));
    EXPECT_TRUE(DropDownCommands(32837).empty());
}

} // namespace
