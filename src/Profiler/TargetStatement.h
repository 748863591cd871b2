#pragma once

#include <QString>
#include <mutex>

class AOracleConnection;
class AOracleCursor;

// The user's statement of a debugged or profiled run, executed in the target session on the run's
// thread: it returns when the program has ended or was aborted. Break on the user-interface thread
// cancels it at the server while it runs, so a line stuck in a long statement is interrupted too.
class TargetStatement {
public:
    // Executes the statement; true when it executed, else false with the cursor's error text.
    bool Run(AOracleConnection* connection, const QString& statement, QString& errorText);
    // Breaks the statement at the server while it runs; nothing before or after.
    void Cancel();

private:
    std::mutex m_lock;
    AOracleCursor* m_running = nullptr;
};
