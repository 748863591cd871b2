/*
 * Runs a batch on a SQL Server connection and hands its rows out one by one. Prepare rewrites the
 * text, makes the cursor, executes it and binds the columns; Fetch then tells the end from a
 * failure by the message the cursor holds. A break goes to the cursor while there is one,
 * otherwise to the connection.
 */
#include "Grid/BrowseMSSQL.h"

#include "DBUtilities/AMSSQLUtil.h"
#include "Grid/GridStringIds.h"
#include "Grid/StatementText.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/MSSQL/DbLibrary.h"
#include "platform/StringIds.h"

BrowseMSSQL::BrowseMSSQL(AMSSQLConnection* connection, BrowseContext context)
    : BrowseCursorSystem(connection, DbType::MSSQL, GridStringId::MSSQLStatementProcessed,
                         std::move(context)) {}

BrowseMSSQL::~BrowseMSSQL() {
    // Closed here because a virtual call from a base class destructor would no longer reach this
    // Close.
    Close();
}

bool BrowseMSSQL::Prepare(const QString& statement) {
    if (IsCancelled())
        return false;
    const AMSSQLUtil util;
    QString text;
    // Only a statement expected to return rows moves the session to the editor's database; any
    // other runs in the database the session is in.
    if (StatementText::ExpectsRows(DbType::MSSQL, statement)) {
        QString database = Context().database.isEmpty() ? QStringLiteral("master") : Context().database;
        m_connection->setDb(&database);
        text = util.AddWithNoLock(m_connection, &statement, 1);
    } else {
        text = util.AddWithNoLock(m_connection, &statement, 0);
    }
    AMSSQLCursor& cursor =
        MakeCursor([&](AMSSQLCursor& made) { made.Instantiate(m_connection, &text, 0, 0); });
    if (*cursor.getErrorCode() != QLatin1String("0"))
        cursor.display_error();
    // A break that came while the cursor was made keeps the batch from being executed at all.
    if (IsCancelled() || cursor.execute() != 0) {
        Report(cursor.getLastMessage()->isEmpty() ? *cursor.getErrorText() : *cursor.getLastMessage());
        Close();
        return false;
    }
    DescribeColumns(cursor.countFields(), 0, 0,
                    [&](QString* buffer) { cursor.describeSelect(m_connection, buffer); });
    return true;
}

BrowseSystem::Step BrowseMSSQL::Fetch() {
    if (!m_cursor)
        return Step::End;
    // Emptied before each fetch, so that a message found afterwards belongs to this call; an older
    // one would turn the end of the rows into a failure.
    m_cursor->getLastMessage()->clear();
    if (m_cursor->fetch() == 0)
        return Step::Row;
    // The end of the rows reads the rest of the batch; an error there is no end of the data.
    if (m_cursor->getLastMessage()->isEmpty())
        return Step::End;
    Report(*m_cursor->getLastMessage());
    return Step::Failed;
}

void BrowseMSSQL::Close() {
    if (std::unique_ptr<AMSSQLCursor> cursor = TakeCursor())
        cursor->close();
}

int BrowseMSSQL::BreakQuestion() const {
    return GridStringId::MSSQLStopQuestion;
}

int BrowseMSSQL::BreakLine() const {
    return GridStringId::MSSQLQueryStopped;
}

void BrowseMSSQL::CancelRunning() {
    // Without a result cursor the session's own batch (a commit, a count) is broken.
    if (m_cursor)
        m_cursor->cancelQuery();
    else
        DbLibrary::requestAttention(m_connection->GetConnectStructure());
}
