/*
 * Runs one SQL statement through the Firebird client's dynamic SQL calls and hands result rows
 * back as text. Instantiate prepares the statement and sizes its parameter and column areas; then
 * callers bind parameter values and column buffers, execute, and fetch until it returns 1.
 * Statement, areas and error state belong to the cursor, while attachment, transaction and busy
 * state are the connection's and shared with its other cursors. Client calls leave their outcome
 * in m_status, m_lastResult and m_endOfData, from which the error getters answer, also after
 * close.
 */
#include "Kernel/Interbase/AInterbaseCursor.h"

#include "Kernel/ConnectionIds.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/IbValueText.h"
#include "platform/StringIds.h"

#include <climits>

namespace {

// In SQL dialect 3 double quotes enclose identifiers, not strings.
constexpr unsigned short Dialect = 3;
constexpr char CursorName[] = "cu";

} // namespace

AInterbaseCursor::AInterbaseCursor(AConnection* connection, QString* statement, int show) {
    Instantiate(connection, statement, show);
}

AInterbaseCursor::~AInterbaseCursor() {
    close();
}

// Success leaves m_endOfData alone, so GetErrorCode goes on reading 100 after Instantiate until a
// fetch brings a row or a call fails.
bool AInterbaseCursor::check(ISC_STATUS result) {
    m_lastResult = result;
    // After a failure the code is the failure's, not the end of the data.
    if (result != 0)
        m_endOfData = false;
    return result == 0;
}

bool AInterbaseCursor::ensureTransaction() {
    if (m_connection->ensureTransaction(m_status.data()))
        return true;
    // The connection returns only a bool here, but the client puts the error code in the second
    // element of the status vector.
    check(m_status[1]);
    display_error();
    return false;
}

void AInterbaseCursor::Instantiate(AConnection* connection, QString* statement, int show) {
    close();
    m_autoDDL = true;
    m_endOfData = true;
    m_columns.clear();
    m_inputs.clear();
    m_statementHandle = 0;
    m_lastResult = 0;
    m_status = {};
    m_statement = statement ? *statement : QString();
    // The kind is tested before the cast; for another kind or a null connection the cursor stays
    // closed, and execute and fetch return 1.
    m_connection = connection && connection->GetDBType() == DbType::Interbase
                       ? static_cast<AInterbaseConnection*>(connection)
                       : nullptr;
    if (!m_connection)
        return;
    // The setting lives on the connection, so it also governs the errors of its other cursors
    // until it is set again.
    m_connection->SetErrorOutput(show);
    m_input.allocate(1);
    m_output.allocate(1);
    m_open = 1; // so that a failure below closes what was made
    const QByteArray text = m_statement.toUtf8();
    const bool prepared =
        check(isc_dsql_allocate_statement(m_status.data(), m_connection->GetConnection(),
                                          &m_statementHandle)) &&
        ensureTransaction() &&
        check(isc_dsql_prepare(m_status.data(), m_connection->GetTransaction(), &m_statementHandle, 0,
                               text.constData(), Dialect, m_output.get()));
    m_type = prepared ? statementType() : 0;
    // Prepare has already described the output columns. Parameters need a describe of their own,
    // which DDL skips.
    const bool described =
        prepared &&
        (m_type == isc_info_sql_stmt_ddl ||
         check(isc_dsql_describe_bind(m_status.data(), &m_statementHandle, Dialect, m_input.get())));
    // Areas made for one entry are made again for what the statement has, so that nothing reads
    // past their end before execute.
    const bool complete = described && fitAreas();
    if (!complete) {
        display_error();
        close();
    }
}

// With five columns the first describe reports 5 used against 1 allocated, so the area is made for
// five and described again to fill them all. Areas that already fit are left alone, which makes
// the repeated call in execute cheap.
bool AInterbaseCursor::fitAreas() {
    if (m_input.used() > m_input.allocated()) {
        m_input.allocate(m_input.used());
        if (!check(isc_dsql_describe_bind(m_status.data(), &m_statementHandle, Dialect, m_input.get())))
            return false;
    }
    if (m_output.used() > m_output.allocated()) {
        m_output.allocate(m_output.used());
        if (!check(isc_dsql_describe(m_status.data(), &m_statementHandle, Dialect, m_output.get())))
            return false;
    }
    return true;
}

// Uses a status vector of its own, so that a failed question does not replace the error in
// m_status. An answer that does not begin with the item asked for, such as a truncation mark,
// counts as none.
bool AInterbaseCursor::statementInfo(char item, char* buffer, short size) {
    const char items[] = {item};
    IbStatusVector status{};
    return isc_dsql_sql_info(status.data(), &m_statementHandle, sizeof items, items, size, buffer) == 0 &&
           buffer[0] == item;
}

int AInterbaseCursor::statementType() {
    char buffer[20] = {};
    if (!statementInfo(isc_info_sql_stmt_type, buffer, short(sizeof buffer)))
        return 0;
    // The answer is the item byte, a two-byte length with the low byte first, then the value:
    // length bytes 4 0 give 4, and value bytes 1 0 0 0 read as 1, a select.
    const short length = short(isc_vax_integer(buffer + 1, 2));
    return int(isc_vax_integer(buffer + 3, length));
}

std::optional<long long> AInterbaseCursor::AffectedRows() {
    if (m_open == 0 || (m_type != isc_info_sql_stmt_insert && m_type != isc_info_sql_stmt_update &&
                        m_type != isc_info_sql_stmt_delete))
        return std::nullopt;
    char buffer[64] = {};
    if (!statementInfo(isc_info_sql_records, buffer, short(sizeof buffer)))
        return std::nullopt;
    // One count per kind of row operation; the statement's own kind is the one that counts.
    const char wanted = m_type == isc_info_sql_stmt_insert   ? char(isc_info_req_insert_count)
                        : m_type == isc_info_sql_stmt_update ? char(isc_info_req_update_count)
                                                             : char(isc_info_req_delete_count);
    // The counts are nested entries behind the outer three-byte header, each with a code, a
    // two-byte length and a value. With four-byte counts they start at 3, 10, 17 and so on.
    const int end = 3 + int(isc_vax_integer(buffer + 1, 2));
    for (int at = 3; at + 3 <= end && at + 3 <= int(sizeof buffer) && buffer[at] != isc_info_end;) {
        const short length = short(isc_vax_integer(buffer + at + 1, 2));
        // A length that would reach past the buffer ends the search without a count.
        if (at + 3 + length > int(sizeof buffer))
            break;
        if (buffer[at] == wanted)
            return isc_vax_integer(buffer + at + 3, length);
        at += 3 + length;
    }
    return std::nullopt;
}

// Nothing is left to do here, as Instantiate has already prepared the statement.
int AInterbaseCursor::open(AConnection*, QString*) {
    return 1;
}

int AInterbaseCursor::bindPlaceHolder(AConnection*, QString* value) {
    // The values keep the order of the calls and stay until close or Instantiate; execute hands
    // them to the parameter area.
    m_inputs.append(value ? *value : QString());
    return 0;
}

bool AInterbaseCursor::busyRefused() const {
    return m_connection && m_connection->busyState().refuseWhileExecuting(StringId::InterbaseBusy);
}

// Returns 0 when the buffer is bound. Fetch writes through the pointer, so the string must outlive
// the fetches.
int AInterbaseCursor::describeSelect(AConnection*, QString* buffer) {
    if (busyRefused())
        return 1;
    return m_columns.bind(buffer) ? 0 : 1;
}

int AInterbaseCursor::countFields(AConnection*) {
    return m_open ? m_output.used() : INT_MIN;
}

void AInterbaseCursor::getFieldInfo(int column, QString* name, int* type) {
    // A column out of range leaves name and type untouched.
    if (!m_open || column < 0 || column >= m_output.used() || column >= m_output.allocated())
        return;
    const XSQLVAR& var = m_output.at(column);
    // The alias where the statement gives one, otherwise the column's own name.
    if (name)
        *name = var.aliasname_length > 0 ? QString::fromUtf8(var.aliasname, var.aliasname_length)
                                         : QString::fromUtf8(var.sqlname, var.sqlname_length);
    if (type)
        *type = var.sqltype & ~1;
}

// A failed execute closes the cursor, so it must go through Instantiate before it can run again.
int AInterbaseCursor::failExecute() {
    display_error();
    close();
    return 1;
}

int AInterbaseCursor::executeImmediately() {
    if (!ensureTransaction())
        return failExecute();
    const QByteArray text = m_statement.toUtf8();
    // The transaction handle goes by address: a COMMIT or ROLLBACK clears it, and the next
    // ensureTransaction starts a new one.
    if (!check(isc_dsql_execute_immediate(m_status.data(), m_connection->GetConnection(),
                                          m_connection->GetTransaction(), 0, text.constData(), Dialect,
                                          nullptr)))
        return failExecute();
    return 0;
}

int AInterbaseCursor::execute() {
    if (!m_open)
        return 1;
    if (busyRefused())
        return 1;
    const int parameters = m_input.used();
    const int columns = m_output.used();
    m_type = statementType();
    if (m_type == isc_info_sql_stmt_ddl) {
        if (executeImmediately() != 0)
            return 1;
        // With automatic commit off, the DDL stays in the shared transaction until something else
        // commits it.
        if (m_autoDDL)
            m_connection->CommitTransaction();
        return 0;
    }
    // An insert, update or delete runs as prepared, so that the server's count of its rows
    // stays with the statement.
    const bool counted = m_type == isc_info_sql_stmt_insert || m_type == isc_info_sql_stmt_update ||
                         m_type == isc_info_sql_stmt_delete;
    if (m_type == isc_info_sql_stmt_commit || m_type == isc_info_sql_stmt_rollback ||
        (parameters == 0 && columns == 0 && !counted))
        return executeImmediately();

    // Another cursor may have ended the shared transaction since the prepare, so it is started
    // again where needed.
    if (!ensureTransaction() || !fitAreas())
        return failExecute();
    m_input.bindTexts(m_inputs);
    if (!check(isc_dsql_execute(m_status.data(), m_connection->GetTransaction(), &m_statementHandle, Dialect,
                                parameters > 0 ? m_input.get() : nullptr)))
        return failExecute();
    // Only an insert, update or delete without parameters and columns gets here; it has no rows to
    // fetch and does not mark the connection busy.
    if (parameters == 0 && columns == 0)
        return 0;
    // Fetch returns 1 while these buffers are missing, so it cannot run before a successful
    // execute.
    if (columns > 0)
        m_output.prepareBuffers();
    m_connection->busyState().startStatement();
    return 0;
}

int AInterbaseCursor::fetch() {
    if (!m_open || !m_output.hasBuffers())
        return 1;
    // The type execute asked for: an information call between fetches would take the error that
    // the client keeps for the next fetch and leave the fetch a different one.
    if (m_type == isc_info_sql_stmt_select_for_upd &&
        !check(isc_dsql_set_cursor_name(m_status.data(), &m_statementHandle, CursorName, 0))) {
        display_error();
        return 1;
    }
    const ISC_STATUS result = isc_dsql_fetch(m_status.data(), &m_statementHandle, Dialect, m_output.get());
    // The end of the data is a return value of its own, not an error, so it is sorted out before
    // check. Fetch returns 1 for both; GetErrorCode tells them apart.
    if (result == EndOfData) {
        m_endOfData = true;
        return 1;
    }
    if (!check(result)) {
        // A failure is no end of the data, also when it comes before the first row.
        m_endOfData = false;
        return 1;
    }
    m_endOfData = false;
    const int columns = m_output.used();
    for (int i = 0; i < columns; ++i) {
        // Columns without a bound buffer are skipped.
        if (QString* buffer = m_columns.at(std::size_t(i)))
            IbColumnToText(m_output.at(i), *buffer);
    }
    return 0;
}

int AInterbaseCursor::close() {
    if (!m_open)
        return 1;
    if (m_statementHandle) {
        // A local status vector keeps the error that led to the close readable afterwards.
        IbStatusVector status{};
        // DSQL_drop frees the statement itself, not just its open result set. The shared
        // transaction stays open for the other cursors.
        isc_dsql_free_statement(status.data(), &m_statementHandle, DSQL_drop);
        m_statementHandle = 0;
    }
    m_input.release();
    m_output.release();
    m_inputs.clear();
    m_open = 0;
    return 1;
}

void AInterbaseCursor::display_error() {
    m_error.text = IbStatusText(m_status.data());
    // The connection copies the status into its own vector and shows a box if its error boxes are
    // on.
    if (m_connection)
        m_connection->display_error(m_status.data());
}

QString* AInterbaseCursor::GetErrorCode() {
    m_error.code = QString::number(m_endOfData ? EndOfData : long(m_lastResult));
    return &m_error.code;
}

QString* AInterbaseCursor::GetErrorText() {
    // The text is made afresh from m_status, and this reports the error through the connection
    // again.
    display_error();
    return &m_error.text;
}

// Meant for another thread while execute or fetch waits. It acts on the whole attachment, so it
// can also break a call made by another cursor there.
void AInterbaseCursor::cancelQuery() {
    if (m_connection)
        m_connection->cancel();
}
