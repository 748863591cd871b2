#include "AOracle/OracleCatalogSession.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"

#include <vector>

namespace {

constexpr int Row = 0;
constexpr int RowWithNull = 1405;
constexpr int EndOfData = 1403;
constexpr int ValueCut = 24345;
// The buffer of a column: the cursor reads at most 4000 characters into it.
constexpr int BufferSize = 4096;

} // namespace

OracleCatalogSession::OracleCatalogSession(AOracleConnection& connection)
    : ReservingCatalogSession(connection.busyState()), m_connection(connection) {}

QString OracleCatalogSession::FetchError(int code, const QString& serverText) {
    return code == ValueCut ? QStringLiteral("value cut") : serverText;
}

void OracleCatalogSession::cancel() {
    m_cancelled.store(true);
    // The session's statement, the listing's own or one a command sent with a cursor of its own.
    m_connection.BreakStatement();
}

bool OracleCatalogSession::run(const QString& statement, int columns, const RowSink& sink, QString& error) {
    return runBound(statement, {}, columns, sink, error);
}

bool OracleCatalogSession::runBound(const QString& statement, const QStringList& values, int columns,
                                    const RowSink& sink, QString& error) {
    NextStatement();
    if (m_cancelled.load()) {
        return false;
    }
    QString text = statement;
    std::vector<QString> buffers(static_cast<std::size_t>(columns), QString(BufferSize, u' '));
    // The cursor reads the bound values when it executes: they stay here until then.
    std::vector<QString> bound(values.begin(), values.end());
    AOracleCursor cursor(&m_connection, &text, 0);
    for (QString& value : bound) {
        cursor.bindPlaceHolder(&m_connection, &value);
    }
    for (QString& buffer : buffers) {
        cursor.describeSelect(&m_connection, &buffer);
    }
    // A cancel reaches the statement while it executes too: a slow statement is broken at the
    // server instead of being waited for.
    bool ok = !m_cancelled.load() && cursor.execute() == 0;
    if (!ok) {
        error = *cursor.GetErrorText();
    }
    while (ok && !m_cancelled.load()) {
        const int code = cursor.fetch();
        if (code == EndOfData) {
            break;
        }
        if (code != Row && code != RowWithNull) {
            error = FetchError(code, *cursor.GetErrorText());
            ok = false;
            break;
        }
        if (!sink(QStringList(buffers.begin(), buffers.end()))) {
            break;
        }
    }
    cursor.close();
    return ok && !m_cancelled.load();
}
