/*
 * Runs catalog statements on one attachment and passes each fetched row to the caller's sink. A
 * caller reserves the attachment, runs its statements one after another and then releases it;
 * m_reserved carries that state between the calls. Failures come back as text and a false result.
 */
#include "AInterbase/InterbaseCatalogSession.h"

#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "platform/StringIds.h"

#include <vector>

namespace {

// The error output of the attachment kept for the text while the session works.
constexpr int KeepErrors = 0;

} // namespace

bool InterbaseCatalogSession::run(const QString& statement, int columns, const RowSink& sink,
                                  QString& error) {
    return runBound(statement, {}, columns, sink, error);
}

bool InterbaseCatalogSession::runBound(const QString& statement, const QStringList& values, int columns,
                                       const RowSink& sink, QString& error) {
    // An execute takes a reserved attachment to executing; the worker's statements follow each
    // other on its reservation.
    if (m_reserved) {
        m_connection.SetBusy(BusyState::Reserved);
    }
    QString text = statement;
    // Sized once and never resized, because the cursor is given the address of each element and
    // fetch fills them in place.
    std::vector<QString> buffers(static_cast<std::size_t>(columns));
    AInterbaseCursor cursor(&m_connection, &text, KeepErrors);
    if (cursor.GetStatus() == 0) {
        error = *cursor.GetErrorText();
        return false;
    }
    for (QString& buffer : buffers) {
        cursor.describeSelect(&m_connection, &buffer);
    }
    std::vector<QString> bound(values.begin(), values.end());
    for (QString& value : bound) {
        cursor.bindPlaceHolder(&m_connection, &value);
    }
    if (cursor.execute() != 0) {
        error = *cursor.GetErrorText();
        return false;
    }
    bool stopped = false;
    while (!stopped && cursor.fetch() == 0) {
        // Each row is copied out of the buffers, which the next fetch overwrites. A sink that
        // returns false ends the loop early.
        stopped = !sink(QStringList(buffers.begin(), buffers.end()));
    }
    // The loop also ends when fetch fails, so the error code has to tell the end of the data from
    // a real error. A stop by the sink counts as success.
    const bool failed = !stopped && *cursor.GetErrorCode() != QString::number(AInterbaseCursor::EndOfData);
    if (failed) {
        error = *cursor.GetErrorText();
    }
    cursor.close();
    return !failed;
}

QString InterbaseCatalogSession::literal(const QString& value) {
    QString escaped = value;
    return escaped.replace(u'\'', QStringLiteral("''"));
}

bool InterbaseCatalogSession::reserve() {
    m_reserved = m_connection.busyState().reserve();
    if (!m_reserved) {
        ShowBusyMessage(StringId::InterbaseBusy);
    }
    return m_reserved;
}

void InterbaseCatalogSession::release() {
    // Without this check, a session whose reserve was refused would free the attachment under the
    // window that holds it.
    if (m_reserved) {
        m_connection.SetBusy(BusyState::Free);
        m_reserved = false;
    }
}

void InterbaseCatalogSession::cancel() {
    m_connection.cancel();
}

bool InterbaseCatalogSession::commit(QString& error) {
    // No cursor is involved here, so the error output is set on the connection itself.
    m_connection.SetErrorOutput(KeepErrors);
    if (m_connection.CommitTransaction()) {
        return true;
    }
    error = *m_connection.GetErrorText();
    return false;
}
