#include "DBUtilities/AOracleUtil.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/OracleShellHooks.h"
#include "Tree/HandOverState.h"
#include "platform/OutputWindow.h"

#include <memory>
#include <system_error>

namespace {

// The compile thread's lines go through the Oracle layer's output hook, which the application
// hands to its own thread.
class ThreadOutput : public OutputWindow {
public:
    void ShowOutputLineText(const QString& text) override { OracleShellHooks::writeOutputLine(text); }
    void ClearOutput() override {}
};

} // namespace

CUIThreadOracleExecute*
AOracleUtil::ExecuteThreadStatement(AOracleConnection* connection,
                                    CUIThreadOracleExecute::StatementMaker makeStatement, UnitListNode node,
                                    QObject*, CUIThreadOracleExecute::EndHandler onEnd) const {
    HandOverState* state = HandOverState::Application();
    if (connection == nullptr || state == nullptr) {
        return nullptr;
    }
    auto thread = std::make_unique<CUIThreadOracleExecute>();
    thread->InitThread(
        connection, std::move(makeStatement),
        [node = std::move(node)](AOracleConnection* session) {
            ThreadOutput output;
            return AOracleUtil().PrepareDebugInformation(session, node.type, node.owner, node.name,
                                                         node.debuggerMode, {}, &output);
        },
        std::move(onEnd));
    try {
        thread->Create(0);
    } catch (const std::system_error&) {
        return nullptr;
    }
    state->GetExecuteThreadList().AddHead(thread.get());
    return thread.release();
}

int AOracleUtil::RemoveFinishedExecuteThreads() {
    HandOverState* state = HandOverState::Application();
    if (state == nullptr) {
        return 0;
    }
    SharedList<CUIThreadOracleExecute>& list = state->GetExecuteThreadList();
    // A run always closes its cursor and logs its session off before it ends, so an ended
    // thread holds nothing of the server's any more.
    for (CUIThreadOracleExecute* thread : list.Snapshot()) {
        if (thread != nullptr && thread->IsEndTaken() && !thread->IsRunning() && list.Remove(thread)) {
            delete thread;
        }
    }
    return list.GetCount() > 0 ? 1 : 0;
}
