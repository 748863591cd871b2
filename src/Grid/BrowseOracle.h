#pragma once

#include "Grid/BrowseCursorSystem.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"

// An Oracle statement on the window's session, made updateable where it can be: the row ids of
// its tables come first as hidden columns. The session is reserved while the run lasts, and the
// statement's server output is shown when it ends. A break breaks the running call.
class BrowseOracle : public BrowseCursorSystem<AOracleConnection, AOracleCursor> {
public:
    BrowseOracle(AOracleConnection* connection, BrowseContext context);
    ~BrowseOracle() override;

    bool Prepare(const QString& statement) override;
    Step Fetch() override;
    void Close() override;
    void Finish(bool ok) override;

private:
    void CancelRunning() override;
    // Which table of a join each shown column belongs to.
    void FindColumnOwners(const QString& updateable);
    QString ErrorText();
};
