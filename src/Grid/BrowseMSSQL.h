#pragma once

#include "Grid/BrowseCursorSystem.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MSSQL/AMSSQLCursor.h"

// An MS SQL Server batch on the window's process. A query runs in the editor's database with a
// lock time-out of 1 ms and reads without locks. A break has the waiting call send an attention.
class BrowseMSSQL : public BrowseCursorSystem<AMSSQLConnection, AMSSQLCursor> {
public:
    BrowseMSSQL(AMSSQLConnection* connection, BrowseContext context);
    ~BrowseMSSQL() override;

    bool Prepare(const QString& statement) override;
    Step Fetch() override;
    void Close() override;
    int BreakQuestion() const override;
    int BreakLine() const override;

private:
    void CancelRunning() override;
};
