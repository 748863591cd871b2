#include "ObjectFinder/FinderSearch.h"

#include "ObjectFinder/AObjectFinderListCtrlEx.h"
#include "ObjectFinder/FinderSessions.h"
#include "ObjectFinder/FoundRowBlocks.h"
#include "Tree/CatalogSession.h"

#include <memory>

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
    TreeListingLane::Work work = [statement, columns](CatalogSession& on,
                                                      const TreeListingLane::Emit& handOver, QString& error) {
        FoundRowBlocks blocks(columns, handOver);
        const bool ok = on.runBound(
            statement.text, statement.binds, columns,
            [&blocks](const QStringList& row) { return blocks.Add(row); }, error);
        // The rows fetched before a failure are listed as well.
        blocks.HandOver();
        return ok;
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
    m_rows.Clear();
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

void FinderSearch::ListingEnded(bool ok, bool cancelled, const QString& error) {
    m_running = false;
    if (m_ended) {
        m_ended(m_rows.rowCount(), !ok && !cancelled, error);
    }
}
