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

void Run(const AConnection* connection, TreeListingLane::Command command) {
    TreeListingLane::Of(connection).Run(std::move(command));
}

bool Runs(const AConnection* connection, const QObject* context) {
    const TreeListingLane* lane = TreeListingLane::Find(connection);
    return lane != nullptr && lane->HasCommandOf(context);
}

void Quiet(const AConnection* connection) {
    if (TreeListingLane* lane = TreeListingLane::Find(connection); lane != nullptr) {
        lane->WaitForWorker();
    }
}

} // namespace ConnectionTurn
