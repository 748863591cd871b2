#pragma once

#include "Kernel/ACursor.h"
#include "Kernel/ColumnBuffers.h"
#include "Kernel/CursorError.h"
#include "Kernel/PostgreSQL/PgHandles.h"
#include "Kernel/PostgreSQL/PgTransactionState.h"
#include "Kernel/Utf8Row.h"

#include <QString>
#include <optional>

class APostgreSQLConnection;

// One statement on a PostgreSQL session. A query (a text that begins with SELECT) runs through a
// named server-side cursor inside a transaction (see PgTransactionState: the cursors' own, or the
// user's when one is open); its rows are fetched from the server in blocks and handed out one per
// fetch. Any other statement is sent as it is; when it returns rows anyway (WITH, VALUES, SHOW,
// EXPLAIN, ... RETURNING) they are fetched from its result.
class APostgreSQLCursor : public ACursor {
public:
    // Rows asked of the server per round trip.
    static constexpr int FetchBlockRows = 1000;
    // Rows per round trip once every remaining row is wanted: the round trips, each of which waits
    // for the server and then for the client, cost more than the rows on a fast server.
    static constexpr int FetchToEndBlockRows = 10000;
    // The most columns a cursor takes.
    static constexpr std::size_t MaxColumns = 9999;

    APostgreSQLCursor();
    APostgreSQLCursor(AConnection* connection, QString* statement, int showErrors);
    ~APostgreSQLCursor() override;

    void Instantiate(AConnection* connection, QString* statement, int showErrors) override;
    // 0 when a query's transaction is ready (begun or joined), 1 otherwise.
    int open(AConnection* connection, QString* statement) override;
    int bindPlaceHolder(AConnection* connection, QString* buffer) override;
    int describeSelect(AConnection* connection, QString* buffer) override;
    void getFieldInfo(int column, QString* name, int* type) override;
    int execute() override;
    // 0 a row is in the buffers; 1 end of the data or an error.
    int fetch() override;
    void display_error() override;
    QString* GetErrorCode() override;
    QString* GetErrorText() override;

    // Not virtual: they take other arguments than the base's slots, which stay the base's (through
    // an ACursor, close does nothing and countFields gives 0).
    using ACursor::close;
    using ACursor::countFields;
    int close(int commit);
    int countFields(int move);

    // 0 while the session is good and the cursor's last call did not fail.
    int get_error_code() const;
    int GetStatus() const { return m_open; }
    // Breaks the running statement on the server.
    void cancelQuery();
    int killSession() { return 1; }

    const QString& cursorName() const { return m_cursorName; }
    // The rows the last statement that was no query inserted, changed or deleted, as the server
    // counted them; nothing when it gave no count.
    std::optional<long long> AffectedRows() const { return m_affected; }

    // With read-ahead on, the next block of a query is asked of the server as soon as a full
    // block has come, so that the server produces it while this one is handed out. The session
    // then has a command under way until the rows reach that block or settle() is called: the
    // cursor's owner settles it before anybody else may use the session.
    void setReadAhead(bool on) { m_readAhead = on; }
    // From now on fetch puts the row's values into that row as UTF-8 instead of the bound
    // strings (null: into the strings again); a NULL is an empty text, as in the strings.
    void deliverUtf8To(Utf8Row* row) { m_utf8Row = row; }
    // Waits for the block asked ahead, if any, and keeps it for the next fetch; the session is
    // then free for other statements.
    void settle();
    // From the next round trip on, every remaining row is wanted: larger blocks are asked.
    void fetchToEnd() { m_blockRows = FetchToEndBlockRows; }

private:
    PgResultPtr send(const QString& statement);
    void fail(const PGresult* result);
    int report(const PGresult* result);
    PGconn* session() const;
    bool busyRefused() const;
    void deliverRow();
    QString fetchStatement() const;
    // The next block of the server cursor: the one asked ahead, else one asked now; `asked` is
    // set to the rows its FETCH asked for.
    PgResultPtr nextBlock(int& asked);
    void askNextBlock();

    APostgreSQLConnection* m_connection = nullptr;
    int m_open = 0;
    PgTransactionState::Ticket m_ticket = 0;
    int m_showErrors = 0;
    int m_bindPosition = 1;
    ColumnBuffers m_columns{MaxColumns};
    Utf8Row* m_utf8Row = nullptr;
    PgResultPtr m_described; // the result that describes the columns
    PgResultPtr m_rows;      // the block of rows being handed out
    int m_nextRow = 0;
    bool m_readAhead = false;
    int m_blockRows = FetchBlockRows;       // rows the next FETCH asks for
    bool m_blockAsked = false;              // a FETCH sent whose result is not received yet
    int m_aheadRows = 0;                    // the rows it asked for
    std::optional<PgResultPtr> m_nextBlock; // its result once settled (null: the session broke)
    bool m_rowsFromStatement = false;       // rows came with the statement's own result
    QString m_statement;
    QString m_cursorName;
    int m_declared = 0;
    bool m_failed = false;
    CursorError m_error;
    std::optional<long long> m_affected;
};
