#pragma once

#include "Kernel/ACursor.h"
#include "Kernel/ColumnBuffers.h"
#include "Kernel/CursorError.h"
#include "Kernel/Velocis/OdbcHandle.h"

#include <QStringList>
#include <optional>
#include <vector>

class AVelocisConnection;

// One statement on a Velocis session, run once by execute (or countFields). Each fetched value
// is read whole from the driver into the caller's text; a NULL value reads "NULL".
class AVelocisCursor : public ACursor {
public:
    static constexpr std::size_t MaxColumns = 2047;
    // The native code that a fetch counts as a row.
    static constexpr long RowWithNotice = 1002;

    AVelocisCursor() = default;
    AVelocisCursor(AConnection* connection, QString* statement, int show);
    ~AVelocisCursor() override;

    void Instantiate(AConnection* connection, QString* statement, int show) override;
    int open(AConnection* connection, QString* statement) override;
    // 1 when the statement handle was freed, 0 when nothing was allocated.
    int close() override;
    int bindPlaceHolder(AConnection* connection, QString* buffer) override;
    int describeSelect(AConnection* connection, QString* buffer) override;
    int countFields(AConnection* connection) override;
    void getFieldInfo(int column, QString* name, int* type) override;
    int execute() override;
    // 0 a row, 100 end of the data, otherwise the failing result of the fetch.
    int fetch() override;
    void display_error() override;
    // The text display_error shows, for a cursor whose errors are shown by the window's thread.
    QString ErrorBoxText();
    // The native code as text; a failure without one gives its SQLSTATE.
    QString* GetErrorCode() override;
    QString* GetErrorText() override;

    // The native code of the statement's last error (0 when none); keeps its message.
    long get_error_code();
    int GetStatus() const { return m_status; }
    // The rows the executed statement inserted, changed or deleted, as the driver counted them;
    // nothing when it gave no count.
    std::optional<long long> AffectedRows() const { return m_affected; }
    // Breaks the running statement, from any thread.
    void cancelQuery();

private:
    int describeColumns();
    bool readColumn(SQLUSMALLINT column, QString& text);
    OdbcDiagnostic readError();

    OdbcHandle m_statementHandle{nullptr, OdbcHandleDeleter{SQL_HANDLE_STMT}};
    std::optional<long long> m_affected;
    int m_showErrors = 0;
    AVelocisConnection* m_connection = nullptr;
    int m_status = 1;
    ColumnBuffers m_columns{MaxColumns};
    QString m_statement;
    int m_executed = 0;
    QStringList m_columnNames;
    std::vector<SQLWCHAR> m_read; // what a value is read into, grown with the longest one
    CursorError m_error;
};
