#pragma once

#include <QString>

// Runs "commit" or "rollback" (or another statement without rows) through a cursor of the
// connection's system with show-errors 0. 1 when it executed; 0 after the cursor's own error
// report. Extra constructor arguments of a cursor class follow the show-errors flag.
template <class Cursor, class Connection, class... Extra>
int RunTransactionCommand(Connection* connection, const QString& statement, Extra... extra) {
    QString text = statement;
    Cursor cursor(connection, &text, 0, extra...);
    const bool executed = cursor.execute() == 0;
    if (!executed)
        cursor.display_error();
    cursor.close();
    return executed ? 1 : 0;
}
