/*
 * Sends one statement to a MySQL session and hands its rows out as text. Instantiate resets the
 * cursor and sends the statement through open; the result then waits on the session until
 * takeResult, reached from execute or getFieldInfo, collects it whole or as a stream. Each fetch
 * converts one row into the bound strings or into a Utf8Row, guided by the per-column binary flags
 * that takeResult worked out. close reads off whatever is left, because the session handle is
 * shared and refuses a new statement while a result is outstanding.
 */
#include "Kernel/MySql/AMySqlCursor.h"

#include "Kernel/ConnectionIds.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/MySqlErrorBox.h"

namespace {

// Stands for NULL in both forms of delivery, so a column that holds these very characters reads
// the same as a NULL.
constexpr std::string_view NullUtf8 = "(null)";
const QString NullText = QString::fromLatin1(NullUtf8);

// The character set number of binary strings.
constexpr unsigned int BinaryCharacterSet = 63;

// Bytes rather than text: BIT values, and strings and blobs of the binary character set (numbers
// and dates carry that character set as well, but arrive as text).
bool isBinary(const MYSQL_FIELD& field) {
    switch (field.type) {
    case MYSQL_TYPE_BIT:
    case MYSQL_TYPE_GEOMETRY:
        return true;
    // The type alone does not decide here: a TEXT column is also reported as a blob type, but with
    // the character set of its text, so it stays text, while a BLOB carries 63 and counts as
    // bytes.
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
        return field.charsetnr == BinaryCharacterSet;
    default:
        return false;
    }
}

} // namespace

AMySqlCursor::AMySqlCursor(AConnection* connection, QString* statement, int showErrors) {
    Instantiate(connection, statement, showErrors);
}

AMySqlCursor::~AMySqlCursor() {
    close();
}

void AMySqlCursor::Instantiate(AConnection* connection, QString* statement, int showErrors) {
    close();
    // Back to buffered mode. A caller that wants streaming has to call SetDirectAccess after this
    // and before the first execute or getFieldInfo, since takeResult looks at the mode only once.
    m_directAccess = 0;
    m_showErrors = showErrors;
    m_bindPosition = 1;
    m_resultPending = 1;
    m_columns.clear();
    m_result.reset();
    m_status = open(connection, statement) == 1 ? 1 : 0;
    if (m_status == 0)
        display_error();
}

int AMySqlCursor::open(AConnection* connection, QString* statement) {
    // The kind is checked before the cast. Null or a connection of another kind leaves no handle,
    // and the open fails with code -1 and an empty text.
    m_connection = connection && connection->GetDBType() == DbType::MySql
                       ? static_cast<AMySqlConnection*>(connection)
                       : nullptr;
    m_handle = m_connection ? m_connection->GetMySqlConnection() : nullptr;
    if (!m_handle) {
        m_error = {QStringLiteral("-1"), QString()};
        return 0;
    }
    // Set before the statement is sent, so that close also tidies up after one that failed.
    m_open = 1;
    // Without this wait, a kill meant for the previous statement could arrive late and stop this
    // one.
    m_connection->AwaitBreaks();
    // The text is sent with its length, so a zero byte inside it does not cut the statement short.
    const QByteArray text = statement ? statement->toUtf8() : QByteArray();
    const int rc = mysql_real_query(m_handle, text.constData(), static_cast<unsigned long>(text.size()));
    recordError();
    return rc == 0 ? 1 : 0;
}

void AMySqlCursor::recordError() {
    m_error.code = QString::number(mysql_errno(m_handle));
    m_error.text = QString::fromUtf8(mysql_error(m_handle));
}

// Collects the result once; the pending flag turns later calls into no-ops, so getFieldInfo may
// come before execute and both work on the same result. After a failed open it leaves the session
// alone and keeps the error recorded there.
void AMySqlCursor::takeResult() {
    if (!m_resultPending)
        return;
    m_resultPending = 0;
    if (!m_handle || m_status == 0)
        return;
    // Storing reads all rows into memory now; using leaves them on the connection, to be read one
    // by one in fetch. Both give null for a statement that has no result set.
    m_result.reset(m_directAccess == 1 ? mysql_use_result(m_handle) : mysql_store_result(m_handle));
    recordError();
    m_binary.clear();
    if (m_result) {
        const unsigned int fields = mysql_num_fields(m_result.get());
        const MYSQL_FIELD* described = mysql_fetch_fields(m_result.get());
        for (unsigned int i = 0; i < fields; ++i)
            m_binary.push_back(isBinary(described[i]));
    }
}

int AMySqlCursor::execute() {
    takeResult();
    // A missing result is a failure only together with an error code: an UPDATE has no result and
    // code 0, which gives 0, while a result that broke off during storing has a nonzero code and
    // gives 1.
    return !m_result && m_error.code != QLatin1String("0") ? 1 : 0;
}

int AMySqlCursor::describeSelect(AConnection*, QString* buffer) {
    m_columns.bind(buffer);
    return 0;
}

int AMySqlCursor::bindPlaceHolder(AConnection*, QString*) {
    ++m_bindPosition;
    return 1;
}

int AMySqlCursor::countFields(AConnection* connection) {
    // A MySQL connection passed in takes precedence over the cursor's own. The count belongs to
    // the latest statement of that session and is 0 when it had no result set.
    MYSQL* handle = m_handle;
    if (connection && connection->GetDBType() == DbType::MySql)
        handle = static_cast<AMySqlConnection*>(connection)->GetMySqlConnection();
    return handle ? int(mysql_field_count(handle)) : 0;
}

void AMySqlCursor::getFieldInfo(int column, QString* name, int* type) {
    takeResult();
    if (!m_result || column < 0 || unsigned(column) >= mysql_num_fields(m_result.get()))
        return;
    const MYSQL_FIELD* field = mysql_fetch_field_direct(m_result.get(), unsigned(column));
    if (name)
        *name = QString::fromUtf8(field->name, int(field->name_length));
    if (type)
        *type = int(field->type);
}

int AMySqlCursor::fetch() {
    if (!m_result)
        return 1;
    // The session's error may be another cursor's (one refused while this result streams); only
    // an error that this read raises is this cursor's.
    const unsigned int before = m_directAccess == 1 ? mysql_errno(m_handle) : 0;
    MYSQL_ROW row = mysql_fetch_row(m_result.get());
    if (!row) {
        // A streamed result reports a broken read here; it ends the data like the end does.
        if (m_directAccess == 1 && mysql_errno(m_handle) != before)
            recordError();
        return 1;
    }
    const unsigned int fields = mysql_num_fields(m_result.get());
    // Values may contain zero bytes, so their ends come from these lengths, which hold only for
    // the row just fetched.
    const unsigned long* lengths = mysql_fetch_lengths(m_result.get());
    if (m_utf8Row) {
        deliverUtf8(row, lengths, fields);
        return 0;
    }
    for (unsigned int i = 0; i < fields; ++i) {
        QString* buffer = m_columns.at(i);
        if (!buffer)
            continue;
        if (!row[i])
            AssignText(*buffer, NullText);
        else if (m_binary[i])
            AssignHex(*buffer, row[i], lengths[i]);
        else
            AssignUtf8(*buffer, row[i], lengths[i]);
    }
    return 0;
}

// Fills all columns, bound or not, by the same rules that fetch applies to the strings: the NULL
// text first, then hexadecimal for binary columns, otherwise the bytes as they came.
void AMySqlCursor::deliverUtf8(MYSQL_ROW row, const unsigned long* lengths, unsigned int fields) {
    Utf8Row& out = *m_utf8Row;
    out.resize(fields);
    for (unsigned int i = 0; i < fields; ++i) {
        if (!row[i])
            out.set(i, NullUtf8);
        else if (m_binary[i])
            out.setHex(i, row[i], lengths[i]);
        else
            out.set(i, std::string_view(row[i], lengths[i]));
    }
}

void AMySqlCursor::discardPendingResults() {
    // A result nobody took, or further results of a procedure call, would leave the session
    // out of step for its next statement.
    if (m_resultPending && m_status == 1)
        MySqlResultPtr(mysql_use_result(m_handle));
    m_resultPending = 0;
    // mysql_next_result gives 0 for a further result, -1 for none and a positive number for an
    // error, so an error ends the loop too. Each temporary owner frees its result at once, which
    // reads the rows off the connection.
    while (mysql_more_results(m_handle) && mysql_next_result(m_handle) == 0)
        MySqlResultPtr(mysql_use_result(m_handle));
}

int AMySqlCursor::close() {
    if (!m_open)
        return 0;
    m_open = 0;
    // Freeing a streamed result reads its remaining rows, so the session can run the next statement.
    m_result.reset();
    if (m_handle)
        discardPendingResults();
    // From here on takeResult finds no handle and fetch no result, so neither touches the session;
    // the last error stays readable.
    m_connection = nullptr;
    m_handle = nullptr;
    return 1;
}

void AMySqlCursor::display_error() {
    if (m_showErrors == 1)
        ShowMySqlError(m_error.text);
}

QString* AMySqlCursor::GetErrorCode() {
    return &m_error.code;
}

QString* AMySqlCursor::GetErrorText() {
    return &m_error.text;
}
