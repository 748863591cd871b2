#pragma once

#include "Grid/BrowseCursorSystem.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Kernel/Velocis/AVelocisCursor.h"

// A Velocis statement through the ODBC driver, every line break a blank. A break cancels the
// statement on its handle (SQLCancel).
class BrowseVelocis : public BrowseCursorSystem<AVelocisConnection, AVelocisCursor> {
public:
    BrowseVelocis(AVelocisConnection* connection, BrowseContext context);
    ~BrowseVelocis() override;

    bool Prepare(const QString& statement) override;
    Step Fetch() override;
    void Close() override;

private:
    void CancelRunning() override;
};
