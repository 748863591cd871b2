#include "OracleProgramFixture.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"

#include <QAction>

namespace {

// The Oracle tools as a user reaches them from the tree of the started program, logged on
// through the work bar.
class OracleToolsFromTheTreeTest : public OracleProgramFixture {};

// The new connection node has the focus while it logs on; once the server has let it in, the
// commands of its connection are offered without the user having to click it again.
TEST_F(OracleToolsFromTheTreeTest, TheNodeJustLoggedOnOffersItsConnectionsCommands) {
    ATreeElement* root = Unit("SYSTEM", "manager", {});
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(bar->GetCurrentElement(), root);
    frame->GetCommandRouter()->Refresh();
    for (int command : {CommandId::SessionManager, CommandId::LockManager, CommandId::InstanceManager,
                        CommandId::DatabaseMonitor, CommandId::ExplainPlan, CommandId::DatabaseSize,
                        CommandId::Disconnect, CommandId::Debugger, CommandId::Profiler}) {
        EXPECT_TRUE(Action(command)->isEnabled()) << command;
    }
}

} // namespace
