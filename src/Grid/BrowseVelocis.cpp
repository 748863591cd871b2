/*
 * Runs a statement on a Velocis cursor and hands its rows out one by one, judging each fetch by
 * its ODBC return code. Prepare flattens the text and leaves making and running the cursor to
 * RunOnce; Close gives the cursor up.
 */
#include "Grid/BrowseVelocis.h"

#include "Grid/GridStringIds.h"
#include "Grid/StatementText.h"
#include "Kernel/ConnectionIds.h"
#include "platform/StringIds.h"

#include <sql.h>

BrowseVelocis::BrowseVelocis(AVelocisConnection* connection, BrowseContext context)
    : BrowseCursorSystem(connection, DbType::Velocis, GridStringId::VelocisStatementProcessed,
                         std::move(context)) {}

BrowseVelocis::~BrowseVelocis() {
    Close();
}

bool BrowseVelocis::Prepare(const QString& statement) {
    // The filter changes the text in place, so it works on a copy of the caller's statement.
    QString text = statement;
    StatementText::FilterAllString(&text);
    return RunOnce(text, [this](AVelocisCursor& cursor) { return cursor.countFields(m_connection); });
}

BrowseSystem::Step BrowseVelocis::Fetch() {
    if (!m_cursor)
        return Step::End;
    const int result = m_cursor->fetch();
    if (result == SQL_SUCCESS)
        return Step::Row;
    if (result == SQL_NO_DATA)
        return Step::End;
    // Neither a row nor SQL_NO_DATA: the cursor's error text is written before the run is told
    // that it failed.
    Report(*m_cursor->GetErrorText());
    return Step::Failed;
}

void BrowseVelocis::Close() {
    if (std::unique_ptr<AVelocisCursor> cursor = TakeCursor())
        cursor->close();
}

void BrowseVelocis::CancelRunning() {
    // Without a result cursor the session's own statement (a commit, say) is broken.
    if (m_cursor)
        m_cursor->cancelQuery();
    else
        m_connection->BreakStatement();
}
