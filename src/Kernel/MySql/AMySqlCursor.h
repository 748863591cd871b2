#pragma once

#include "Kernel/ACursor.h"
#include "Kernel/ColumnBuffers.h"
#include "Kernel/CursorError.h"
#include "Kernel/MySql/MySqlHandles.h"
#include "Kernel/Utf8Row.h"

#include <vector>

class AMySqlConnection;

// One statement on a MySQL session. The statement runs when the cursor is made; execute takes
// its result, buffered as a whole or, with direct access, streamed row by row. Binary values
// (BIT, and strings of the binary character set) arrive in hexadecimal, "0x" and two digits a
// byte, so that a value read can be written back as the same bytes.
class AMySqlCursor : public ACursor {
public:
    static constexpr std::size_t MaxColumns = 10000;

    AMySqlCursor() = default;
    AMySqlCursor(AConnection* connection, QString* statement, int showErrors);
    ~AMySqlCursor() override;

    void Instantiate(AConnection* connection, QString* statement, int showErrors) override;
    // 1 when the statement was sent and ran, 0 on failure.
    int open(AConnection* connection, QString* statement) override;
    // 1 when it was open, 0 when not.
    int close() override;
    int bindPlaceHolder(AConnection* connection, QString* buffer) override;
    int describeSelect(AConnection* connection, QString* buffer) override;
    int countFields(AConnection* connection) override;
    // Columns count from 0.
    void getFieldInfo(int column, QString* name, int* type) override;
    int execute() override;
    // 0 a row, 1 end of the data or an error.
    int fetch() override;
    void display_error() override;
    QString* GetErrorCode() override;
    QString* GetErrorText() override;

    void SetDirectAccess(int direct) { m_directAccess = direct; }
    // From now on fetch puts the row's values into that row as UTF-8 instead of the bound
    // strings (null: into the strings again).
    void DeliverUtf8To(Utf8Row* row) { m_utf8Row = row; }
    int GetStatus() const { return m_status; }

private:
    void takeResult();
    void recordError();
    void discardPendingResults();
    void deliverUtf8(MYSQL_ROW row, const unsigned long* lengths, unsigned int fields);

    AMySqlConnection* m_connection = nullptr;
    MYSQL* m_handle = nullptr;
    MySqlResultPtr m_result;
    std::vector<bool> m_binary; // per column of the result: its values are bytes
    ColumnBuffers m_columns{MaxColumns};
    Utf8Row* m_utf8Row = nullptr;
    int m_resultPending = 1;
    int m_showErrors = 0;
    int m_directAccess = 0;
    int m_open = 0;
    int m_status = 1;
    int m_bindPosition = 1;
    CursorError m_error{QStringLiteral("0"), QString()};
};
