#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// What a statement gave: whether it ran, and its rows as text, or the server's text when it did not.
struct QueryRows {
    bool executed = false;
    QList<QStringList> rows;
    QString error;
};

// Runs the statement of a cursor the caller has opened: binds `columns` text columns, executes,
// fetches every row and closes the cursor. The per-system helpers share it; the cursor shows
// errors or keeps them as it was made to.
template <class Cursor, class Connection>
QueryRows RunCursorQuery(Cursor& cursor, Connection* connection, int columns) {
    std::vector<QString> buffers(static_cast<std::size_t>(columns));
    for (QString& buffer : buffers)
        cursor.describeSelect(connection, &buffer);
    QueryRows result;
    result.executed = cursor.execute() == 0;
    if (result.executed) {
        while (cursor.fetch() == 0)
            result.rows.append(QStringList(buffers.begin(), buffers.end()));
    } else if (const QString* error = cursor.GetErrorText(); error != nullptr) {
        result.error = *error;
    }
    cursor.close();
    return result;
}

// The error flag of the per-system cursors: show the server's errors to the user, or keep them.
inline constexpr int ShowErrors = 1;
inline constexpr int KeepErrors = 0;

// Makes a cursor of the system on the statement (with the cursor's own flags, such as whether it
// shows errors) and runs it as RunCursorQuery does.
template <class Cursor, class Connection, class... Flags>
QueryRows RunQuery(Connection* connection, const QString& statement, int columns, Flags... flags) {
    QString text = statement;
    Cursor cursor(connection, &text, flags...);
    return RunCursorQuery(cursor, connection, columns);
}
