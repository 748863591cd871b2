#include "Grid/BrowseMySql.h"

#include "Grid/GridStringIds.h"
#include "Kernel/ConnectionIds.h"
#include "platform/StringIds.h"

BrowseMySql::BrowseMySql(AMySqlConnection* connection, BrowseContext context)
    : BrowseCursorSystem(connection, DbType::MySql, GridStringId::MySqlStatementProcessed,
                         std::move(context)) {}

BrowseMySql::~BrowseMySql() {
    Close();
}

bool BrowseMySql::EnsureSession() {
    if (m_connection->GetStatus() == 1)
        return true;
    QString host = *m_connection->GetHost(), user = *m_connection->GetUser();
    QString password = *m_connection->GetPassword(), port = *m_connection->GetPort();
    const QString database = *m_connection->GetDatabase();
    if (!m_connection->connect(&host, &user, &password, &port) &&
        (database.isEmpty() || m_connection->SelectDatabase(database)))
        return true;
    Report(m_connection->GetError());
    return false;
}

void BrowseMySql::ReportCursorError() {
    Report(QStringLiteral("MySql %1 - %2").arg(*m_cursor->GetErrorCode(), *m_cursor->GetErrorText()));
}

bool BrowseMySql::Prepare(const QString& statement) {
    if (IsCancelled() || !EnsureSession())
        return false;
    QString text = statement;
    AMySqlCursor& cursor = MakeCursor([&](AMySqlCursor& made) { made.Instantiate(m_connection, &text, 0); });
    if (cursor.GetStatus() == 0) {
        ReportCursorError();
        Close();
        return false;
    }
    cursor.SetDirectAccess(1);
    cursor.DeliverUtf8To(RowsAsUtf8());
    const int columns = cursor.countFields(m_connection);
    cursor.execute();
    m_streaming = columns > 0;
    // A statement without result columns (an UPDATE, a USE) ran: it succeeds without rows.
    DescribeColumns(columns, 0, 0, [&](QString* buffer) { cursor.describeSelect(m_connection, buffer); });
    return true;
}

BrowseSystem::Step BrowseMySql::Fetch() {
    if (!m_cursor)
        return Step::End;
    if (m_cursor->fetch() == 0)
        return Step::Row;
    m_streaming = false;
    if (*m_cursor->GetErrorCode() == QLatin1String("0"))
        return Step::End;
    ReportCursorError();
    return Step::Failed;
}

void BrowseMySql::Close() {
    std::unique_ptr<AMySqlCursor> cursor = TakeCursor();
    if (!cursor)
        return;
    // Freeing a streamed result reads the rest of it, until the server stops sending. The kill
    // that stops it logs in on a thread of its own; the session's next statement waits until it
    // has reached the server, so that it stops no later one.
    if (m_streaming)
        m_connection->BreakStatement();
    m_streaming = false;
    cursor->close();
}

int BrowseMySql::BreakQuestion() const {
    return GridStringId::MySqlStopQuestion;
}

int BrowseMySql::BreakLine() const {
    return GridStringId::MySqlQueryStopped;
}

void BrowseMySql::CancelRunning() {
    m_connection->BreakStatement();
}
