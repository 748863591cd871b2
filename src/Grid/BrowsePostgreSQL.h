#pragma once

#include "Grid/BrowseCursorSystem.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"

// A PostgreSQL statement on the window's session; a query's rows come from a server cursor. A
// break cancels the statement on the server (the connection's cancel request).
class BrowsePostgreSQL : public BrowseCursorSystem<APostgreSQLConnection, APostgreSQLCursor> {
public:
    BrowsePostgreSQL(APostgreSQLConnection* connection, BrowseContext context);
    ~BrowsePostgreSQL() override;

    bool Prepare(const QString& statement) override;
    Step Fetch() override;
    void Close() override;

private:
    void CancelRunning() override;
};
