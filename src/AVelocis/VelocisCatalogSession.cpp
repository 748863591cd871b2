#include "AVelocis/VelocisCatalogSession.h"

#include "Kernel/Velocis/AVelocisConnection.h"
#include "Kernel/Velocis/AVelocisCursor.h"

#include <sql.h>
#include <vector>

VelocisCatalogSession::VelocisCatalogSession(AVelocisConnection& connection)
    : ReservingCatalogSession(connection.busyState()), m_connection(connection) {}

bool VelocisCatalogSession::run(const QString& statement, int columns, const RowSink& sink, QString& error) {
    QString text = statement;
    std::vector<QString> buffers(static_cast<std::size_t>(columns));
    AVelocisCursor cursor(&m_connection, &text, 0);
    for (QString& buffer : buffers) {
        cursor.describeSelect(&m_connection, &buffer);
    }
    {
        const std::lock_guard guard(m_lock);
        m_running = &cursor;
    }
    bool ok = cursor.execute() == 0;
    int fetched = SQL_SUCCESS;
    bool stopped = false;
    while (ok && !stopped && (fetched = cursor.fetch()) == SQL_SUCCESS) {
        stopped = !sink(QStringList(buffers.begin(), buffers.end()));
    }
    ok = ok && (stopped || fetched == SQL_NO_DATA);
    if (!ok) {
        error = *cursor.GetErrorText();
    }
    {
        const std::lock_guard guard(m_lock);
        m_running = nullptr;
    }
    cursor.close();
    return ok;
}

void VelocisCatalogSession::cancel() {
    {
        const std::lock_guard guard(m_lock);
        if (m_running != nullptr) {
            m_running->cancelQuery();
        }
    }
    // A command's own cursor on the connection (a drop) is broken through the connection.
    m_connection.BreakStatement();
}
