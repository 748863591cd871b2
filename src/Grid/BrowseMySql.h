#pragma once

#include "Grid/BrowseCursorSystem.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"

// A MySQL statement on the window's session, its rows streamed from the server. The session
// stays open between statements, so USE, session variables, temporary tables and an open
// transaction carry over; it is opened again only when it has been closed. A break stops the
// statement on the server (KILL QUERY over a second session).
class BrowseMySql : public BrowseCursorSystem<AMySqlConnection, AMySqlCursor> {
public:
    BrowseMySql(AMySqlConnection* connection, BrowseContext context);
    ~BrowseMySql() override;

    bool Prepare(const QString& statement) override;
    Step Fetch() override;
    void Close() override;
    int BreakQuestion() const override;
    int BreakLine() const override;

private:
    void CancelRunning() override;
    bool EnsureSession();
    void ReportCursorError();

    bool m_streaming = false; // rows of the result wait to be read
};
