#pragma once

#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "Tree/LoginAgainNode.h"

#include <QCoreApplication>

namespace TreeBench {

// A connection node made with stored values logs on on the connection's worker: turns the event
// loop until its logon has answered. True when the node stays in the tree with its connection.
inline bool LoggedOn(const CWorkBar& bar, ATreeElement* root) {
    const auto* logon = dynamic_cast<const LoginAgainNode*>(root);
    while (bar.FindRegisteredEntry(root) != nullptr && logon != nullptr && logon->LogsOn()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return bar.FindRegisteredEntry(root) != nullptr && root->GetConnection() != nullptr;
}

// Registers the connection node below the project and waits for its logon (LoggedOn).
inline bool RegisterAndLogOn(CWorkBar& bar, ATreeElement* root) {
    return bar.CreateAndRegister(root, bar.GetProjectRoot()) && LoggedOn(bar, root);
}

} // namespace TreeBench
