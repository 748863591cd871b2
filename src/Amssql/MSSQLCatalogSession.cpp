#include "Amssql/MSSQLCatalogSession.h"

#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MSSQL/AMSSQLCursor.h"
#include "Kernel/MSSQL/DbLibrary.h"

#include <vector>

MSSQLCatalogSession::MSSQLCatalogSession(AMSSQLConnection& connection, const QString& database)
    : ReservingCatalogSession(connection.busyState()), m_connection(connection), m_database(database) {}

bool MSSQLCatalogSession::run(const QString& statement, int columns, const RowSink& sink, QString& error) {
    NextStatement();
    if (!m_connection.setDb(&m_database, &error)) {
        return false;
    }
    NextStatement();
    QString text = statement;
    std::vector<QString> buffers(static_cast<std::size_t>(columns));
    AMSSQLCursor cursor(&m_connection, &text, 0, 0);
    for (QString& buffer : buffers) {
        cursor.describeSelect(&m_connection, &buffer);
    }
    if (cursor.GetStatus() == 0 || cursor.execute() != 0) {
        error = *cursor.getLastMessage();
        cursor.close();
        return false;
    }
    bool stopped = false;
    while (!stopped && !m_cancelled.load() && cursor.fetch() == 0) {
        stopped = !sink(QStringList(buffers.begin(), buffers.end()));
    }
    // The rows ended with a report: the statement failed after some of them.
    const bool failed = !stopped && !m_cancelled.load() && !cursor.getLastMessage()->isEmpty();
    if (failed) {
        error = *cursor.getLastMessage();
    }
    cursor.close();
    return !failed;
}

void MSSQLCatalogSession::cancel() {
    m_cancelled.store(true);
    DbLibrary::requestAttention(m_connection.GetConnectStructure());
}
