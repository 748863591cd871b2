#pragma once

#include "Kernel/ACursor.h"
#include "Kernel/CursorError.h"
#include "Kernel/Oracle/OracleCallLayer.h"

#include <QString>
#include <deque>
#include <memory>

class AOracleConnection;

// One statement on an Oracle session: opened and parsed (deferred) by Instantiate, columns
// attached with describeSelect, placeholders with bindPlaceHolder, then execute, fetch, close.
// Return codes: 0 success; fetch 1403 after the last row, 1405 for a row with a NULL column and
// 24345 for a row with a value cut to its buffer; countFields stops at 1007, the position past
// the last column. A statement that succeeded with information (a PL/SQL unit created with
// compile errors) executes with 0 while get_error_code and GetErrorText hold the information.
class AOracleCursor : public ACursor {
public:
    AOracleCursor();
    AOracleCursor(AConnection* connection, QString* statement, int showErrors);
    ~AOracleCursor() override;

    void Instantiate(AConnection* connection, QString* statement, int showErrors) override;
    int open(AConnection* connection, QString* statement) override;
    int close() override;
    int bindPlaceHolder(AConnection* connection, QString* buffer) override;
    int describeSelect(AConnection* connection, QString* buffer) override;
    int countFields(AConnection* connection) override;
    void getFieldInfo(int column, QString* name, int* type) override;
    int execute() override;
    int fetch() override;
    void display_error() override;
    QString* GetErrorCode() override;
    QString* GetErrorText() override;
    int MakeSQLStatementUpdateable(AConnection* connection, QString* result, QString* statement,
                                   int* tables) override;

    // Binds an output placeholder: it starts as NULL, with room for as many characters as the
    // buffer holds now, and receives the value the statement assigns (empty for NULL).
    int bindOutput(QString* buffer);

    // Thin wrappers of the calls.
    int parse(const QString& statement);
    int bind_by_position(int position, OracleValue& value);
    int describe(int position, OracleColumn& column);
    int define_by_position(int position, OracleValue& value);

    // Breaks the statement that runs on the cursor's session; for the user-interface thread
    // while a worker waits in execute or fetch.
    void cancelQuery();
    // Ends another session by its sid (this session's when none is given). 1 when it was killed.
    int killSession(AOracleConnection* connection, QString* sid);
    void GetActiveSession(QString* result);

    int get_error_code() const { return m_cda->rc; }
    // The rows the last execute inserted, updated or deleted.
    unsigned GetRowsProcessed() const;
    int GetStatus() const { return m_status; }
    void SetOpenStateToNotOpened() { m_open = 0; }
    int IsOpen() const { return m_open; }

private:
    struct Attached {
        OracleValue value;
        QString* buffer = nullptr;
    };

    int bind(QString* buffer, bool output);
    QString errorMessage() const;
    void failWith(int code, const QString& message);
    // Reports the other cursor's error as this cursor's own.
    void takeErrorOf(const AOracleCursor& other);
    // Shows the busy box when another statement runs on the connection.
    bool refusedAsBusy() const;
    // Tells the connection what a call on its session answered; the code.
    int noted(int code) const;
    void copyBindsBack();
    void copyColumns();

    std::unique_ptr<OracleCursorArea> m_cda;
    OracleColumn m_column;
    int m_showErrors = 0;
    AOracleConnection* m_connection = nullptr;
    int m_open = 0;
    int m_status = 1;
    int m_bindPosition = 1;
    int m_definePosition = 1;
    // Whether this cursor's execute moved the busy state from reserved to 2; only then does its
    // close free the connection. Another thread's reservation or statement stays.
    bool m_ownsExecution = false;
    // The last error was not this cursor's own call (killSession): its message stands even
    // though the cursor is not open.
    bool m_keepsMessage = false;
    std::deque<Attached> m_binds;
    std::deque<Attached> m_columns;
    CursorError m_error;
};
