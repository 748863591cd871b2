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

// What a commit or a rollback came to on a server that says whether a transaction is open.
struct TransactionResult {
    enum class Outcome {
        Ended,       // the open transaction was committed or rolled back as asked
        NothingOpen, // no transaction was open: nothing was committed or rolled back
        RolledBack,  // a commit of a failed transaction, which the server rolled back instead
        Failed,      // the command failed; the text says why
    };
    Outcome outcome = Outcome::Failed;
    // The server's own words: its notice when nothing was open, its error when the command failed.
    QString serverText;
};
