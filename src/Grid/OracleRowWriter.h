#pragma once

#include "Grid/OracleRowStatements.h"

#include <QString>
#include <mutex>

class AOracleConnection;
class AOracleCursor;

// Runs the statements that write edited rows on the result's session, one at a time, on a
// temporary cursor each: the binds go to their placeholders, the processed rows and a returned
// row id come back. Nothing is committed. Run belongs to one thread (the result's worker);
// Cancel comes from the user-interface thread while Run waits for the server.
class OracleRowWriter {
public:
    struct Result {
        bool executed = false; // the server ran the statement
        unsigned rows = 0;     // rows it inserted, updated or deleted
        QString rowid;         // the new row's id, for a statement that returns one
        QString errorText;     // the server's text when it did not run
    };

    // The most characters a returned row id may have.
    static constexpr int RowidCapacity = 4096;

    Result Run(AOracleConnection* connection, const OracleRowStatements::Statement& statement);
    // Breaks the statement that waits at the server; one that has not reached it yet, and every
    // one after it until ClearCancel, is not sent and fails as a broken one does (ORA-01013).
    void Cancel();
    // Before the next statements, once none of the cancelled ones is left to run.
    void ClearCancel();

private:
    std::mutex m_lock;
    AOracleCursor* m_running = nullptr;
    bool m_cancelled = false;
};
