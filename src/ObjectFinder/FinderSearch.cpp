#include "ObjectFinder/FinderSearch.h"

#include "ObjectFinder/AObjectFinderListCtrlEx.h"
#include "ObjectFinder/FinderSessions.h"
#include "Tree/CatalogSession.h"

#include <memory>
#include <vector>

FinderSearch::~FinderSearch() {
    if (TreeListingLane* lane = m_running ? TreeListingLane::Find(m_connection.get()) : nullptr;
        lane != nullptr) {
        lane->Forget(this);
    }
}

bool FinderSearch::Start(AConnection* connection, int dbType, const FinderStatement& statement, int columns) {
    Cancel();
    if (connection == nullptr || m_running) {
        return false;
    }
    std::unique_ptr<CatalogSession> session = FinderSessions::Open(dbType, *connection);
    if (!session) {
        return false;
    }
    // The last search's rows are freed on the worker, before its statement: a hundred thousand
    // rows take the window longer to free than a paint may.
    auto previous = std::make_shared<std::vector<AObjectFinderDataItem>>();
    TreeListingLane::Work work = [statement, columns, previous](CatalogSession& on,
                                                                const TreeListingLane::Emit& handOver,
                                                                QString& error) {
        std::vector<AObjectFinderDataItem>().swap(*previous);
        return on.runBound(
            statement.text, statement.binds, columns,
            [&handOver](const QStringList& row) { return handOver(TreeFamilyChild::OfTexts(row)); }, error);
    };
    TreeListingLane& lane = TreeListingLane::Of(connection);
    m_connection = connection;
    if (lane.Busy()) {
        // A tree listing runs on the connection: the search follows it.
        lane.Hold(this, [this, dbType, statement, columns] {
            m_held = m_running = false;
            if (AConnection* held = m_connection.get(); held != nullptr) {
                Start(held, dbType, statement, columns);
            }
        });
        m_held = m_running = true;
        return true;
    }
    *previous = m_rows.TakeRows();
    if (!lane.Start(this, std::move(session), std::move(work))) {
        return false;
    }
    m_running = true;
    return true;
}

void FinderSearch::Cancel() {
    if (!m_running) {
        return;
    }
    if (TreeListingLane* lane = TreeListingLane::Find(m_connection.get()); lane != nullptr) {
        // A held search has nothing at the server yet; the listing it waits for is not its own.
        if (!m_held) {
            lane->Cancel();
        }
        // The rows still on their way are dropped and the list keeps what it shows.
        lane->Forget(this);
    }
    m_held = m_running = false;
}

void FinderSearch::ListingBlock(std::deque<TreeFamilyChild>& rows) {
    m_rows.Append(rows);
}

void FinderSearch::ListingEnded(bool ok, bool cancelled, const QString&) {
    m_running = false;
    // The server's message goes to no box: the finder's searches fail silently, with the list
    // empty and the count as it was.
    if (m_ended) {
        m_ended(m_rows.rowCount(), !ok && !cancelled);
    }
}
