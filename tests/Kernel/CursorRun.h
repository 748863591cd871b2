#pragma once

#include "Kernel/AConnection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// What a statement gave through the common cursor protocol: describe, execute, fetch until the
// cursor says no more, close.
struct CursorRun {
    int executeResult = -1;
    int lastFetch = -1;
    QList<QStringList> rows;
};

template <class Cursor> void closeCursor(Cursor& cursor) {
    if constexpr (requires { cursor.close(1); })
        cursor.close(1);
    else
        cursor.close();
}

// Fetches at most maxRows rows, so that a cursor that never ends cannot hang a test.
template <class Cursor>
CursorRun runCursor(Cursor& cursor, AConnection* connection, int columns, int maxRows = 1000) {
    std::vector<QString> buffers(std::size_t(columns), QString(4096, QLatin1Char(' ')));
    for (QString& buffer : buffers)
        cursor.describeSelect(connection, &buffer);
    CursorRun run;
    run.executeResult = cursor.execute();
    if (run.executeResult == 0) {
        while ((run.lastFetch = cursor.fetch()) == 0 && run.rows.size() < maxRows)
            run.rows.append(QStringList(buffers.begin(), buffers.end()));
    }
    closeCursor(cursor);
    return run;
}

template <class Cursor>
CursorRun runStatement(AConnection* connection, const QString& statement, int columns, int showErrors = 0) {
    QString text = statement;
    Cursor cursor(connection, &text, showErrors);
    return runCursor(cursor, connection, columns);
}
