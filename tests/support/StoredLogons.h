#pragma once

#include "Tree/ATreeElement.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/LoginAgainNode.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <functional>

// A connection node made with stored values logs on on a worker: these wait for the answers,
// never for a time.
namespace StoredLogons {

// A tree item without a node (a placeholder) has no logon.
inline bool LogsOn(const CWorkBar& bar, ATreeElement* node) {
    if (node == nullptr || bar.FindRegisteredEntry(node) == nullptr) {
        return false;
    }
    const auto* logon = dynamic_cast<const LoginAgainNode*>(node);
    return logon != nullptr && logon->LogsOn();
}

// True once the node's logon has answered and the node stays in the tree with its connection;
// false when the logon failed or the node left the tree.
inline bool Connected(const CWorkBar& bar, ATreeElement* node, int timeoutMs = 30000) {
    if (!QTest::qWaitFor([&bar, node] { return !LogsOn(bar, node); }, timeoutMs)) {
        return false;
    }
    return node != nullptr && bar.FindRegisteredEntry(node) != nullptr && node->GetConnection() != nullptr;
}

// No connection node of the tree logs on any more: a project's read has made every node.
inline bool AllAnswered(CWorkBar& bar, int timeoutMs = 30000) {
    return QTest::qWaitFor(
        [&bar] {
            for (QTreeWidgetItemIterator it(bar.GetTreeCtrl()); *it != nullptr; ++it) {
                if (LogsOn(bar, bar.FindElementByItem(*it))) {
                    return false;
                }
            }
            return true;
        },
        timeoutMs);
}

// Gives the work; the step runs on the window's thread every few milliseconds until the work and
// the logons it started have ended. False when a logon did not answer.
inline bool GiveWhile(CWorkBar& bar, const std::function<void()>& give, const std::function<void()>& step) {
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, step);
    ticks.start();
    give();
    return AllAnswered(bar);
}

// Chooses the file in the file dialog that is open, as the user does; false when none is open.
inline bool ChooseFile(const QString& file) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
        return false;
    }
    dialog->selectFile(file);
    QMetaObject::invokeMethod(dialog, "accept");
    return true;
}

} // namespace StoredLogons
