#pragma once

#include "Kernel/ConnectionHandle.h"
#include "ObjectFinder/FinderStatement.h"
#include "Tree/TreeListingLane.h"

#include <functional>

class AObjectFinderRows;

// One page's catalog search on the connection's listing lane: the statement runs on the lane's
// worker, so it never overlaps a tree listing on the same connection, and its rows go into the
// page's list block by block while the window paints. Escape, Cancel or a new search break it at
// the server.
class FinderSearch : public TreeListingLane::Listener {
public:
    // Told on the user-interface thread when the last block is in, or when the search was broken
    // off (Escape): the rows listed, whether the statement failed, and the server's text when it
    // did.
    using Ended = std::function<void(int rows, bool failed, const QString& error)>;

    FinderSearch(AObjectFinderRows& rows, Ended ended) : m_rows(rows), m_ended(std::move(ended)) {}
    ~FinderSearch() override;
    FinderSearch(const FinderSearch&) = delete;
    FinderSearch& operator=(const FinderSearch&) = delete;

    // Empties the list and starts the statement with the system's session; false when nothing
    // started (no connection any more, no session, the connection busy elsewhere).
    bool Start(AConnection* connection, int dbType, const FinderStatement& statement, int columns);
    bool Running() const { return m_running; }
    void Cancel();

    void ListingBlock(std::deque<TreeFamilyChild>& rows) override;
    void ListingEnded(bool ok, bool cancelled, const QString& error) override;

private:
    AObjectFinderRows& m_rows;
    Ended m_ended;
    ConnectionHandle m_connection;
    bool m_running = false;
    // Waiting for a tree listing on the connection to end.
    bool m_held = false;
};
