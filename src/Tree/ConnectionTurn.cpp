#include "Tree/ConnectionTurn.h"

#include "Tree/TreeListingLane.h"

#include <QPointer>

namespace ConnectionTurn {

bool Take(const AConnection* connection, QObject* context, std::function<void()> use) {
    TreeListingLane* lane = TreeListingLane::Find(connection);
    if (lane == nullptr || !lane->Busy()) {
        use();
        return true;
    }
    // Held for no node: no node's going drops it.
    lane->Hold(nullptr, [context = QPointer<QObject>(context), use = std::move(use)] {
        if (!context.isNull()) {
            use();
        }
    });
    return false;
}

void Quiet(const AConnection* connection) {
    if (TreeListingLane* lane = TreeListingLane::Find(connection); lane != nullptr) {
        lane->WaitForWorker();
    }
}

} // namespace ConnectionTurn
