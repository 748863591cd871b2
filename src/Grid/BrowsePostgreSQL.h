#pragma once

#include "Grid/BrowseCursorSystem.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLCursor.h"

// A PostgreSQL statement on the window's session; a query's rows come from a server cursor. A
// break cancels the statement on the server (the connection's cancel request). The rows are read
// ahead: the server produces the next block while the worker hands out the one before.
class BrowsePostgreSQL : public BrowseCursorSystem<APostgreSQLConnection, APostgreSQLCursor> {
public:
    BrowsePostgreSQL(APostgreSQLConnection* connection, BrowseContext context);
    ~BrowsePostgreSQL() override;

    bool Prepare(const QString& statement) override;
    Step Fetch() override;
    void Close() override;
    void Settle() override;
    void FetchToEnd() override;

private:
    void CancelRunning() override;
    // The server's lines as they are, so that the line under the statement points at the fault.
    void ReportError(const QString& text) const override { ReportLines(text); }
};
