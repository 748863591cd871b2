// The SQL window on an Oracle login of the work bar, and the main frame's commands around it, in
// the started program against the stand-in's HR schema.
#include "OracleSqlWindowFixture.h"
#include "platform/CommandIds.h"

#include <QAction>

namespace {

class OracleSqlWindowTest : public OracleSqlWindowFixture {};

// The tools a logged-on Oracle connection node offers in the main frame.
struct NodeTool {
    int command;
    const char* name;
};

constexpr NodeTool connectedNodeTools[] = {
    {CommandId::ExplainPlan, "Explainplan"},         {CommandId::LockManager, "Lockmanager"},
    {CommandId::SessionManager, "Sessionmanager"},   {CommandId::InstanceManager, "Instancemanager"},
    {CommandId::DatabaseMonitor, "Databasemonitor"}, {CommandId::DatabaseSize, "Database size"},
    {CommandId::Disconnect, "Disconnect database"},
};

TEST_F(OracleSqlWindowTest, ANewConnectionNodeOffersItsToolsOnceLoggedOnAndWhileItsSqlWindowIsActive) {
    // The node the connect command made stays the current one while it logs on; the user does
    // not select it again.
    root = Unit("HR", "hr", {});
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(bar->GetCurrentElement(), root);
    frame->GetCommandRouter()->Refresh();
    for (const NodeTool& tool : connectedNodeTools) {
        EXPECT_TRUE(Action(tool.command)->isEnabled()) << tool.name << " is greyed for the logged-on node";
    }
    ASSERT_TRUE(Trigger(CommandId::SqlWindow));
    ASSERT_NE(loggedOnGrid(activeEditor()), nullptr);
    frame->GetCommandRouter()->Refresh();
    for (const NodeTool& tool : connectedNodeTools) {
        EXPECT_TRUE(Action(tool.command)->isEnabled()) << tool.name << " is greyed in the node's SQL window";
    }
}

} // namespace
