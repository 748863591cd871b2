/*
 * Takes one statement through open, bind, execute and close on a local cursor, with the connection
 * marked busy meanwhile. Run and Cancel meet in m_running and m_cancelled, both guarded by m_lock.
 * The lock is not held during execute, otherwise Cancel would wait for the very statement it has
 * to break.
 */
#include "Grid/OracleRowWriter.h"

#include "Kernel/BusyState.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"

#include <deque>

OracleRowWriter::Result OracleRowWriter::Run(AOracleConnection* connection,
                                             const OracleRowStatements::Statement& statement) {
    Result result;
    if (!connection) {
        result.errorText = QStringLiteral("ORA-03114: not connected to ORACLE");
        return result;
    }
    QString sql = statement.sql;
    AOracleCursor cursor;
    // The buffers stay at their addresses until the cursor is closed.
    std::deque<QString> values(statement.binds.cbegin(), statement.binds.cend());
    QString rowid(RowidCapacity, QLatin1Char(' '));
    connection->SetBusy(BusyState::Reserved);
    cursor.Instantiate(connection, &sql, 0);
    bool bound = cursor.IsOpen() && cursor.GetStatus() != 0;
    for (QString& value : values)
        bound = bound && cursor.bindPlaceHolder(connection, &value) == 0;
    // The output goes last, matching its placeholder number after the binds.
    if (bound && statement.returnsRowid)
        bound = cursor.bindOutput(&rowid) == 0;
    bool cancelled = false;
    if (bound) {
        {
            std::lock_guard guard(m_lock);
            // Reading the flag and publishing the cursor under one lock leaves no gap: a Cancel
            // before this point is seen here, and a later one finds the cursor in m_running.
            cancelled = m_cancelled;
            m_running = cancelled ? nullptr : &cursor;
        }
        if (!cancelled)
            result.executed = cursor.execute() == 0;
        std::lock_guard guard(m_lock);
        // The pointer is cleared before the cursor is closed, so Cancel can't reach a closed one.
        m_running = nullptr;
    }
    if (result.executed) {
        result.rows = cursor.GetRowsProcessed();
        if (statement.returnsRowid)
            result.rowid = rowid;
    } else {
        result.errorText = cancelled ? QStringLiteral("ORA-01013: user requested cancel of current operation")
                                     : *cursor.GetErrorText();
    }
    cursor.close();
    connection->SetBusy(BusyState::Free);
    return result;
}

void OracleRowWriter::Cancel() {
    std::lock_guard guard(m_lock);
    m_cancelled = true;
    if (m_running)
        m_running->cancelQuery();
}

void OracleRowWriter::ClearCancel() {
    std::lock_guard guard(m_lock);
    m_cancelled = false;
}
