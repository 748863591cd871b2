#include "Profiler/TargetStatement.h"

#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"

bool TargetStatement::Run(AOracleConnection* connection, const QString& statement, QString& errorText) {
    QString text = statement;
    AOracleCursor cursor(connection, &text, 1);
    {
        std::lock_guard lock(m_lock);
        m_running = &cursor;
    }
    const bool executed = cursor.execute() == 0;
    {
        std::lock_guard lock(m_lock);
        m_running = nullptr;
    }
    errorText = *cursor.GetErrorText();
    cursor.close();
    return executed;
}

void TargetStatement::Cancel() {
    std::lock_guard lock(m_lock);
    if (m_running != nullptr) {
        m_running->cancelQuery();
    }
}
