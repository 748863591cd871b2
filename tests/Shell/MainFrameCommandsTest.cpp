#include "Shell/MainFrameCommands.h"

#include "FakeWorkBar.h"
#include "Kernel/TraceCapture.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "Shell/ToolStateFlags.h"
#include "platform/AppContext.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

class MainFrameCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        commands.SetWorkBar(&workBar);
        commands.SetOpener([this](TemplateKind kind) {
            opened.push_back(kind);
            return true;
        });
    }

    bool enabled(int id) {
        CommandState state;
        EXPECT_TRUE(commands.OnUpdateCommand(id, state)) << id;
        return state.enabled;
    }

    ToolStateFlags flags;
    MainFrameCommands commands{flags};
    FakeWorkBar workBar;
    std::vector<TemplateKind> opened;
    MessageRecorder boxes;
};

TEST_F(MainFrameCommandsTest, NodeCommandsCallTheSelectedNodesOperation) {
    struct Case {
        int id;
        ToolFlag flag;
        const char* call;
    };
    const Case cases[] = {
        {32848, ToolFlag::Refresh, "RefreshNode"},
        {32840, ToolFlag::Execute, "OnExecute"},
        {32843, ToolFlag::NewObject, "OnNewObject"},
        {32844, ToolFlag::AlterObject, "OnAlterObject"},
        {32846, ToolFlag::ExtractObject, "OnExtractObject"},
        {32862, ToolFlag::MySqlOptimize, "OptimizeTable"},
        {32870, ToolFlag::MySqlCheck, "CheckTable 1"},
        {32873, ToolFlag::MySqlCheck, "CheckTable 4"},
        {32874, ToolFlag::MySqlAnalyze, "AnalyzeTable"},
        {32875, ToolFlag::MySqlRepair, "RepairTable 1"},
        {32876, ToolFlag::MySqlRepair, "RepairTable 4"},
    };
    FakeNode node(300);
    for (const Case& c : cases) {
        workBar.selected = nullptr;
        flags.Set(c.flag, 1);
        EXPECT_FALSE(enabled(c.id)) << c.id << ": no node is selected";
        workBar.selected = &node;
        EXPECT_TRUE(enabled(c.id)) << c.id;
        flags.Set(c.flag, 0);
        EXPECT_FALSE(enabled(c.id)) << c.id << ": its flag is off";
        node.calls.clear();
        EXPECT_TRUE(commands.OnCommand(c.id));
        EXPECT_EQ(node.calls, QStringList{QString::fromLatin1(c.call)}) << c.id;
    }
}

TEST_F(MainFrameCommandsTest, WorkBarCommandsNeedTheWorkBar) {
    EXPECT_TRUE(enabled(32789));
    commands.OnCommand(32789);
    EXPECT_EQ(workBar.calls, QStringList{QStringLiteral("InsertNewFolder")});
    commands.SetWorkBar(nullptr);
    EXPECT_FALSE(enabled(32789));
}

TEST_F(MainFrameCommandsTest, ConnectCommandsInsertTheirSystemsNodeWithoutLogin) {
    struct Case {
        int id;
        ToolFlag flag;
        const char* call;
    };
    const Case cases[] = {
        {32787, ToolFlag::OracleConnect, "InsertNewOracleRoot"},
        {32826, ToolFlag::MySqlConnect, "InsertNewMySqlRoot"},
        {32898, ToolFlag::InterbaseConnect, "InsertNewInterbaseRoot"},
        {32892, ToolFlag::VelocisConnect, "InsertNewVelocisRoot"},
        {32983, ToolFlag::PostgreSQLConnect, "InsertNewPostgreSQLRoot"},
        {33007, ToolFlag::MSSQLServerConnect, "InsertNewMSSQLRoot"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(enabled(c.id)) << c.id << ": its flag is off";
        flags.Set(c.flag, 1);
        EXPECT_TRUE(enabled(c.id)) << c.id;
        workBar.calls.clear();
        EXPECT_TRUE(commands.OnCommand(c.id));
        EXPECT_EQ(workBar.calls, QStringList{QString::fromLatin1(c.call)}) << c.id;
    }
    commands.SetWorkBar(nullptr);
    EXPECT_FALSE(enabled(32787));
    EXPECT_TRUE(commands.OnCommand(32787)) << "without the work bar nothing happens";
}

TEST_F(MainFrameCommandsTest, TheConnectButtonConnectsToThePreferredSystemOrTheMenusFirst) {
    for (ToolFlag flag :
         {ToolFlag::OracleConnect, ToolFlag::MySqlConnect, ToolFlag::InterbaseConnect,
          ToolFlag::VelocisConnect, ToolFlag::PostgreSQLConnect, ToolFlag::MSSQLServerConnect}) {
        flags.Set(flag, 1);
    }
    EXPECT_TRUE(enabled(32899));
    commands.OnCommand(32899);
    EXPECT_EQ(workBar.calls, QStringList{QStringLiteral("InsertNewOracleRoot")}) << "no preferences";

    AppContext::ReadRegistryValues();
    InstallDefaultPreferences(AppContext::GetXMLPath());
    APreferences preferences;
    ASSERT_TRUE(preferences.IsLoaded());
    const std::pair<const char*, const char*> cases[] = {{"<none>", "InsertNewOracleRoot"},
                                                         {"PostgreSQL", "InsertNewPostgreSQLRoot"},
                                                         {"MSSQLServer", "InsertNewMSSQLRoot"},
                                                         {"Birdstep(Velocis)", "InsertNewVelocisRoot"}};
    for (const auto& [preferred, call] : cases) {
        preferences.GetDialogOptions()[Option::StartupDatabase] = QString::fromLatin1(preferred);
        workBar.calls.clear();
        EXPECT_TRUE(commands.OnCommand(32899));
        EXPECT_EQ(workBar.calls, QStringList{QString::fromLatin1(call)}) << preferred;
    }
}

TEST_F(MainFrameCommandsTest, TheVelocisConnectIsTracedOnBothSidesOfTheInsertion) {
    const TraceCapture trace;
    commands.OnCommand(32892);
    EXPECT_EQ(trace.text().count(QStringLiteral("CMainFrame::OnVelocisConnect -> Start OnVelocisConnect\n")),
              2)
        << trace.text().toStdString();
}

TEST_F(MainFrameCommandsTest, ToolsOpenTheirKindWithTheNodeHandedOver) {
    FakeNode node(100);
    workBar.selected = &node;
    commands.OnCommand(32834);
    commands.OnCommand(32847);
    EXPECT_EQ(opened, (std::vector{TemplateKind::Lock, TemplateKind::ObjectFinder}));
    EXPECT_EQ(node.calls.count(QStringLiteral("MakeNodeOfNextView")), 2);
}

TEST_F(MainFrameCommandsTest, DbTypeCommandsChooseTheirWindowOrSaySo) {
    struct Case {
        int id;
        int elementType;
        std::optional<TemplateKind> kind;
        int message; // 0: none
    };
    const Case cases[] = {
        {32854, 100, TemplateKind::ExplainPlan, 0},
        {32854, 300, std::nullopt, StringId::ExplainPlanMySql},
        {32854, 400, std::nullopt, StringId::ExplainPlanVelocis},
        {32854, 500, std::nullopt, StringId::ExplainPlanInterbase},
        {32854, 600, std::nullopt, StringId::ExplainPlanNoConnection},
        {32854, 700, std::nullopt, StringId::ExplainPlanNoConnection},
        {32934, 100, TemplateKind::OracleSession, 0},
        {32934, 300, TemplateKind::MySqlSession, 0},
        {32934, 500, std::nullopt, 0},
        {32953, 300, TemplateKind::MySqlUsermanager, 0},
        {32953, 100, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        FakeNode node(c.elementType);
        workBar.selected = &node;
        opened.clear();
        boxes.clear();
        commands.OnCommand(c.id);
        if (c.kind) {
            EXPECT_EQ(opened, std::vector{*c.kind}) << c.id << " " << c.elementType;
        } else {
            EXPECT_TRUE(opened.empty()) << c.id << " " << c.elementType;
        }
        const QStringList expected = c.message != 0 ? QStringList{Strings::load(c.message)} : QStringList{};
        EXPECT_EQ(boxes.texts(), expected) << c.id << " " << c.elementType;
    }
}

TEST_F(MainFrameCommandsTest, CommandsOfOtherHandlersAreLeftToThem) {
    CommandState state;
    for (int id : {32771, 32932, 32845, 828}) {
        EXPECT_FALSE(commands.OnUpdateCommand(id, state)) << id;
        EXPECT_FALSE(commands.OnCommand(id)) << id;
    }
}

} // namespace
