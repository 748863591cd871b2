/*
 * Runs a statement on a PostgreSQL session and hands its rows out one by one, with the server
 * working ahead. Prepare must succeed before the read-ahead and the UTF-8 row are set on the
 * cursor; Fetch, Settle and FetchToEnd do without the server when there is no cursor.
 */
#include "Grid/BrowsePostgreSQL.h"

#include "Grid/GridStringIds.h"
#include "Kernel/ConnectionIds.h"
#include "platform/StringIds.h"

BrowsePostgreSQL::BrowsePostgreSQL(APostgreSQLConnection* connection, BrowseContext context)
    : BrowseCursorSystem(connection, DbType::PostgreSQL, GridStringId::PostgreSQLStatementProcessed,
                         std::move(context)) {}

BrowsePostgreSQL::~BrowsePostgreSQL() {
    Close();
}

bool BrowsePostgreSQL::Prepare(const QString& statement) {
    if (!RunOnce(statement, [](APostgreSQLCursor& cursor) { return cursor.countFields(1); }))
        return false;
    m_cursor->setReadAhead(true);
    m_cursor->deliverUtf8To(RowsAsUtf8());
    return true;
}

BrowseSystem::Step BrowsePostgreSQL::Fetch() {
    if (!m_cursor)
        return Step::End;
    if (m_cursor->fetch() == 0)
        return Step::Row;
    // No row together with error code 0 is the regular end of the data; with another code the text
    // goes out line by line through ReportError.
    if (m_cursor->get_error_code() == 0)
        return Step::End;
    ReportError(*m_cursor->GetErrorText());
    return Step::Failed;
}

void BrowsePostgreSQL::Close() {
    if (std::unique_ptr<APostgreSQLCursor> cursor = TakeCursor())
        cursor->close(1);
}

void BrowsePostgreSQL::Settle() {
    if (m_cursor)
        m_cursor->settle();
}

void BrowsePostgreSQL::FetchToEnd() {
    if (m_cursor)
        m_cursor->fetchToEnd();
}

void BrowsePostgreSQL::CancelRunning() {
    m_connection->cancel();
}
