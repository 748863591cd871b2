#pragma once

#include "Grid/BrowseCursorSystem.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"

// An InterBase statement on the window's attachment, every line break a blank. A break cancels
// the call that runs on the attachment (fb_cancel_operation).
class BrowseInterbase : public BrowseCursorSystem<AInterbaseConnection, AInterbaseCursor> {
public:
    BrowseInterbase(AInterbaseConnection* connection, BrowseContext context);
    ~BrowseInterbase() override;

    bool Prepare(const QString& statement) override;
    Step Fetch() override;
    void Close() override;

private:
    void CancelRunning() override;
};
