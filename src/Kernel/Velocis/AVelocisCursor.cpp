#include "Kernel/Velocis/AVelocisCursor.h"

#include "Kernel/ConnectionIds.h"
#include "Kernel/Velocis/AVelocisConnection.h"

#include <vector>

namespace {

const QString NullText = QStringLiteral("NULL");

// Characters read from the driver per call; longer values take several calls.
constexpr std::size_t ReadChunk = 4096;

} // namespace

AVelocisCursor::AVelocisCursor(AConnection* connection, QString* statement, int show) {
    Instantiate(connection, statement, show);
}

AVelocisCursor::~AVelocisCursor() {
    close();
}

void AVelocisCursor::Instantiate(AConnection* connection, QString* statement, int show) {
    m_showErrors = show;
    m_columns.clear();
    m_statement = statement ? *statement : QString();
    if (open(connection, statement) == 0)
        display_error();
}

int AVelocisCursor::open(AConnection* connection, QString*) {
    m_status = 0;
    m_executed = 0;
    m_columnNames.clear();
    m_connection = connection && connection->GetDBType() == DbType::Velocis
                       ? static_cast<AVelocisConnection*>(connection)
                       : nullptr;
    if (m_statementHandle)
        return 0;
    if (m_connection && m_connection->GetConnectionHandle()) {
        m_statementHandle = AllocOdbcHandle(SQL_HANDLE_STMT, m_connection->GetConnectionHandle());
        m_status = m_statementHandle ? 1 : 0;
    }
    return 1;
}

int AVelocisCursor::bindPlaceHolder(AConnection*, QString*) {
    return 1;
}

int AVelocisCursor::describeSelect(AConnection*, QString* buffer) {
    m_columns.bind(buffer);
    return 0;
}

int AVelocisCursor::execute() {
    if (m_executed)
        return 0;
    if (!m_statementHandle)
        return 1;
    const SQLRETURN result = SQLExecDirectW(m_statementHandle.get(), OdbcText(m_statement), SQL_NTS);
    // An update or delete that touched no row ends with "no data"; it ran all the same.
    if (!OdbcSucceeded(result) && result != SQL_NO_DATA) {
        display_error();
        return 1;
    }
    m_executed = 1;
    return describeColumns();
}

int AVelocisCursor::describeColumns() {
    SQLSMALLINT count = 0;
    if (!OdbcSucceeded(SQLNumResultCols(m_statementHandle.get(), &count))) {
        display_error();
        return 1;
    }
    m_columnNames.clear();
    for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(count); ++column) {
        std::vector<SQLWCHAR> name(256);
        SQLSMALLINT length = 0, type = 0, scale = 0, nullable = 0;
        SQLULEN size = 0;
        if (!OdbcSucceeded(SQLDescribeColW(m_statementHandle.get(), column, name.data(),
                                           SQLSMALLINT(name.size()), &length, &type, &size, &scale,
                                           &nullable))) {
            display_error();
            return 1;
        }
        m_columnNames.append(
            FromOdbcText(name.data(), std::min<qsizetype>(length, qsizetype(name.size()) - 1)));
    }
    return 0;
}

int AVelocisCursor::countFields(AConnection*) {
    if (!m_executed && execute() != 0)
        return 0;
    SQLSMALLINT count = 0;
    if (!OdbcSucceeded(SQLNumResultCols(m_statementHandle.get(), &count))) {
        display_error();
        return 0;
    }
    return count;
}

void AVelocisCursor::getFieldInfo(int column, QString* name, int* type) {
    if (column >= 0 && column < m_columnNames.size() && name)
        *name = m_columnNames[column];
    if (type)
        *type = 0;
}

bool AVelocisCursor::readColumn(SQLUSMALLINT column, QString& text) {
    std::vector<SQLWCHAR> chunk(ReadChunk + 1);
    text.truncate(0);
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN result = SQLGetData(m_statementHandle.get(), column, SQL_C_WCHAR, chunk.data(),
                                            SQLLEN(chunk.size() * sizeof(SQLWCHAR)), &indicator);
        if (result == SQL_NO_DATA)
            return true;
        if (!OdbcSucceeded(result))
            return false;
        if (indicator == SQL_NULL_DATA) {
            text = NullText;
            return true;
        }
        // A part of the value fills the chunk but for its terminator; the last part says its length.
        const bool more =
            result == SQL_SUCCESS_WITH_INFO &&
            (indicator == SQL_NO_TOTAL || std::size_t(indicator) >= ReadChunk * sizeof(SQLWCHAR));
        const qsizetype units = more ? qsizetype(ReadChunk) : qsizetype(indicator / SQLLEN(sizeof(SQLWCHAR)));
        text += FromOdbcText(chunk.data(), units);
        if (!more)
            return true;
    }
}

int AVelocisCursor::fetch() {
    if (!m_statementHandle)
        return SQL_INVALID_HANDLE;
    SQLRETURN result = SQLFetch(m_statementHandle.get());
    if (result == SQL_SUCCESS_WITH_INFO)
        result = SQL_SUCCESS;
    if (result != SQL_SUCCESS && result != SQL_NO_DATA) {
        if (get_error_code() == RowWithNotice)
            result = SQL_SUCCESS;
        else
            display_error();
    }
    if (result != SQL_SUCCESS)
        return result;
    for (int i = 0; i < m_columnNames.size(); ++i) {
        QString* buffer = m_columns.at(std::size_t(i));
        if (buffer && !readColumn(SQLUSMALLINT(i + 1), *buffer)) {
            display_error();
            return SQL_ERROR;
        }
    }
    return SQL_SUCCESS;
}

int AVelocisCursor::close() {
    if (!m_statementHandle)
        return 0;
    m_columnNames.clear();
    SQLFreeStmt(m_statementHandle.get(), SQL_CLOSE);
    const SQLRETURN result = SQLFreeHandle(SQL_HANDLE_STMT, m_statementHandle.release());
    return OdbcSucceeded(result) ? 1 : 0;
}

void AVelocisCursor::display_error() {
    if (m_showErrors && m_connection)
        m_connection->display_error(m_statementHandle.get());
}

long AVelocisCursor::get_error_code() {
    const OdbcDiagnostic diagnostic = ReadOdbcDiagnostic(SQL_HANDLE_STMT, m_statementHandle.get());
    m_error.text = diagnostic.message;
    return diagnostic.native;
}

QString* AVelocisCursor::GetErrorCode() {
    m_error.code = QString::number(get_error_code());
    return &m_error.code;
}

QString* AVelocisCursor::GetErrorText() {
    const OdbcDiagnostic diagnostic = ReadOdbcDiagnostic(SQL_HANDLE_STMT, m_statementHandle.get());
    if (diagnostic.native != 0)
        m_error.text = diagnostic.message;
    return &m_error.text;
}

void AVelocisCursor::cancelQuery() {
    if (m_statementHandle)
        SQLCancel(m_statementHandle.get());
}
