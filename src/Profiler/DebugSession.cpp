/*
 * Opens the workers' debugging session with the target's own logon data and attaches it by session
 * id, and passes error codes to the application state.
 */
#include "Profiler/DebugSession.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Profiler/DebugBlockCall.h"
#include "Profiler/DebugBlocks.h"
#include "Tree/HandOverState.h"

namespace DebugSession {

std::unique_ptr<AOracleConnection> Attach(AOracleConnection* target, const QString& sessionId,
                                          QString& error) {
    // A null target returns null with the error text untouched.
    if (target == nullptr) {
        return nullptr;
    }
    auto debug = std::make_unique<AOracleConnection>();
    if (debug->connect(*target->GetUser(), *target->GetPassword(), *target->GetDatabase()) != 0) {
        error = debug->GetError();
        return nullptr;
    }
    // The logon alone is not enough: if the attach fails, the new session is closed again.
    DebugBlockCall attach(debug.get(), DebugBlocks::Attach, {sessionId}, {});
    if (!attach.Executed()) {
        error = attach.Error();
        debug->disconnect();
        return nullptr;
    }
    return debug;
}

void StoreLastError(int code) {
    // Without an application state the code is dropped.
    if (HandOverState* state = HandOverState::Application()) {
        state->SetProfilerDebugError(code);
    }
}

} // namespace DebugSession
