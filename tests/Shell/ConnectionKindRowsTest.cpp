// Each system's descriptor row is all the menus, the tool states and the main frame's commands
// know of it: a row added is a system they serve.
#include "AMenu/MenuCommandTable.h"
#include "FakeWorkBar.h"
#include "Kernel/ConnectionIds.h"
#include "Shell/MainFrameCommands.h"
#include "Shell/MainMenuTable.h"
#include "Shell/ToolStateFlags.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

bool holds(std::span<const int> commands, int id) {
    return std::find(commands.begin(), commands.end(), id) != commands.end();
}

TEST(ConnectionKindRows, EachRowDrivesItsSystemsMenusFlagsAndConnectCommand) {
    ToolStateFlags flags;
    MainFrameCommands commands{flags};
    FakeWorkBar workBar;
    commands.SetWorkBar(&workBar);
    flags.OnNodeFocus();
    for (const ConnectionKind* system : ConnectionKinds::All) {
        SCOPED_TRACE(system->systemName);
        const MenuCommandRow* connect = FindMenuCommand(system->connectCommand);
        ASSERT_NE(connect, nullptr);
        EXPECT_EQ(connect->captionId, system->connectCaption);
        EXPECT_EQ(connect->imageIndex, system->connectImage);
        const MenuCommandRow* editor = FindMenuCommand(system->sqlEditorCommand);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->captionId, system->sqlEditorCaption);

        EXPECT_TRUE(holds(DropDownCommands(CommandId::NewConnection), system->connectCommand));
        EXPECT_TRUE(holds(DropDownCommands(CommandId::SqlWindow), system->sqlEditorCommand));

        EXPECT_EQ(ToolStateFlags::FlagOfCommand(system->connectCommand), system->connectFlag);
        EXPECT_EQ(flags.Get(system->connectFlag), 1) << "a focused node switches every connect flag on";

        CommandState state;
        ASSERT_TRUE(commands.OnUpdateCommand(system->connectCommand, state));
        EXPECT_TRUE(state.enabled);
        workBar.insertedSystem = nullptr;
        ASSERT_TRUE(commands.OnCommand(system->connectCommand));
        EXPECT_EQ(workBar.insertedSystem, system);
        EXPECT_EQ(workBar.insertedTexts, QStringList()) << "the login dialog asks for everything";
    }
}

TEST(ConnectionKindRows, RowsKeepTheirCodesCommandsAndNamesApart) {
    std::set<int> dbTypes, commands, flagsSeen;
    std::set<QString> names;
    for (const ConnectionKind* system : ConnectionKinds::All) {
        SCOPED_TRACE(system->systemName);
        EXPECT_TRUE(dbTypes.insert(system->dbType).second);
        EXPECT_TRUE(commands.insert(system->connectCommand).second);
        EXPECT_TRUE(commands.insert(system->sqlEditorCommand).second);
        EXPECT_TRUE(flagsSeen.insert(static_cast<int>(system->connectFlag)).second);
        EXPECT_TRUE(names.insert(QString::fromLatin1(system->rootClassName)).second);

        EXPECT_EQ(ConnectionKinds::ofDbType(system->dbType), system);
        EXPECT_EQ(ConnectionKinds::ofConnectCommand(system->connectCommand), system);
        EXPECT_EQ(ConnectionKinds::ofSqlEditorCommand(system->sqlEditorCommand), system);
        EXPECT_EQ(ConnectionKinds::ofRootClass(QString::fromLatin1(system->rootClassName)), system);
        EXPECT_EQ(ConnectionKinds::ofStartupName(QString::fromLatin1(system->startupName)), system);
        EXPECT_EQ(ConnectionKinds::ofElementType(system->firstElement), system);
        EXPECT_EQ(ConnectionKinds::ofElementType(system->lastElement), system);
        EXPECT_TRUE(ConnectionKinds::isConnectionNode(system->rootElement));
    }
    EXPECT_EQ(ConnectionKinds::ofConnectCommand(CommandId::NewConnection), nullptr);
}

} // namespace
