#include "AMySql/MySqlCatalogSession.h"

#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/SqlLiteral.h"

#include <vector>

bool MySqlCatalogSession::run(const QString& statement, int columns, const RowSink& sink, QString& error) {
    QString text = statement;
    std::vector<QString> buffers(static_cast<std::size_t>(columns));
    AMySqlCursor cursor(&m_connection, &text, 0);
    cursor.SetDirectAccess(1);
    for (QString& buffer : buffers) {
        cursor.describeSelect(&m_connection, &buffer);
    }
    if (cursor.execute() != 0) {
        error = *cursor.GetErrorText();
        cursor.close();
        return false;
    }
    bool stopped = false;
    while (!stopped && cursor.fetch() == 0) {
        stopped = !sink(QStringList(buffers.begin(), buffers.end()));
    }
    // A row stream broken off by the server (the connection lost, the statement killed) ends with
    // an error of the session.
    const bool failed = !stopped && *cursor.GetErrorCode() != QLatin1String("0");
    if (failed) {
        error = *cursor.GetErrorText();
    }
    cursor.close();
    return !failed;
}

QString MySqlCatalogSession::literal(const QString& value) {
    const QString quoted = SqlLiteral::mySqlQuoted(m_connection, value);
    return quoted.mid(1, quoted.size() - 2);
}

void MySqlCatalogSession::cancel() {
    m_connection.BreakStatement();
}
