#pragma once

#include "Kernel/ACursor.h"
#include "Kernel/ColumnBuffers.h"
#include "Kernel/CursorError.h"
#include "Kernel/Interbase/IbStatus.h"
#include "Kernel/Interbase/XsqlDa.h"

#include <QStringList>
#include <optional>

class AInterbaseConnection;

// One dynamic SQL statement, prepared on the connection's shared transaction when the cursor is
// made. DDL runs immediately and is committed at once; statements without parameters and
// columns run immediately from their text; queries and statements with parameters run through
// the prepared handle.
class AInterbaseCursor : public ACursor {
public:
    static constexpr std::size_t MaxColumns = 10000;
    // What GetErrorCode reads at the end of the data.
    static constexpr long EndOfData = 100;

    AInterbaseCursor() = default;
    AInterbaseCursor(AConnection* connection, QString* statement, int show);
    ~AInterbaseCursor() override;

    void Instantiate(AConnection* connection, QString* statement, int show) override;
    int open(AConnection* connection, QString* statement) override;
    int close() override;
    int bindPlaceHolder(AConnection* connection, QString* value) override;
    int describeSelect(AConnection* connection, QString* buffer) override;
    // The number of output columns; the smallest int when not open.
    int countFields(AConnection* connection) override;
    void getFieldInfo(int column, QString* name, int* type) override;
    int execute() override;
    // 0 a row; 1 end of the data (GetErrorCode "100") or an error.
    int fetch() override;
    void display_error() override;
    QString* GetErrorCode() override;
    QString* GetErrorText() override;

    int GetStatus() const { return m_open; }
    // The rows an executed insert, update or delete touched, as the server counted them; nothing
    // for any other statement.
    std::optional<long long> AffectedRows();
    void SetAutoDDL(bool on) { m_autoDDL = on; }
    bool GetAutoDDL() const { return m_autoDDL; }
    // Breaks the call that runs on the cursor's attachment.
    void cancelQuery();

private:
    // The answer to one item of the prepared statement's information, into the buffer.
    bool statementInfo(char item, char* buffer, short size);
    int statementType();
    bool fitAreas();
    bool ensureTransaction();
    bool check(ISC_STATUS result);
    int executeImmediately();
    int failExecute();
    bool busyRefused() const;

    int m_open = 0;
    bool m_endOfData = true;
    bool m_autoDDL = true;
    AInterbaseConnection* m_connection = nullptr;
    isc_stmt_handle m_statementHandle = 0;
    ColumnBuffers m_columns{MaxColumns};
    QStringList m_inputs;
    QString m_statement;
    IbStatusVector m_status{};
    ISC_STATUS m_lastResult = 0;
    XsqlDa m_input;
    XsqlDa m_output;
    int m_type = 0;
    CursorError m_error;
};
