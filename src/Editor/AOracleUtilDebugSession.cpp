#include "DBUtilities/AOracleUtil.h"
#include "Frames/AChildFrm.h"
#include "Frames/AView.h"
#include "Frames/AViewContainer.h"
#include "Grid/CMyGridView.h"
#include "Tree/HandOverState.h"

// The debugger services that reach the running debug run's grid and the editors' frames.

namespace {

// Editors the debugger locks: a unit's editor opened while debugging, and the call stub.
constexpr int LockedUnitString = 355;
constexpr int LockedStubString = 356;

CUIThreadOracleDebugger* runningDebugger() {
    HandOverState* state = HandOverState::Application();
    auto* grid = state != nullptr ? static_cast<CMyGridView*>(state->GetTheGrid()) : nullptr;
    return grid != nullptr ? grid->GetTheDebuggerThread() : nullptr;
}

} // namespace

int AOracleUtil::CheckAutoskip() {
    CUIThreadOracleDebugger* debugger = runningDebugger();
    return debugger != nullptr && debugger->GetAutoSkip() != 0 ? 1 : 0;
}

void AOracleUtil::SetAutoskipOff() {
    CUIThreadOracleDebugger* debugger = runningDebugger();
    if (debugger == nullptr) {
        return;
    }
    debugger->SetAutoSkip(0);
    if (auto* stub = qobject_cast<AView*>(HandOverState::Application()->GetOracleStub())) {
        stub->SetBusy(0);
    }
}

bool AOracleUtil::WithRunningWorker(const std::function<void(AOracleDebuggerDebug&)>& fn) {
    CUIThreadOracleDebugger* debugger = runningDebugger();
    bool reached = false;
    if (debugger != nullptr) {
        debugger->WithWorker([&](AOracleDebuggerDebug& worker) {
            fn(worker);
            reached = true;
        });
    }
    return reached;
}

void AOracleUtil::UnlockDocuments() {
    HandOverState* state = HandOverState::Application();
    if (state == nullptr) {
        return;
    }
    for (AViewContainer* container : state->GetViewContainerList().Snapshot()) {
        if (container == nullptr) {
            break;
        }
        AChildFrm* frame = nullptr;
        for (QWidget* parent = container->GetView(); frame == nullptr && parent != nullptr;
             parent = parent->parentWidget()) {
            frame = qobject_cast<AChildFrm*>(parent);
        }
        if (frame != nullptr && (frame->GetCloseDocument() == LockedUnitString ||
                                 frame->GetCloseDocument() == LockedStubString)) {
            frame->SetCloseDocument(0);
        }
    }
}
