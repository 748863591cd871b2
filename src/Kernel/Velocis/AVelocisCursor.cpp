#include "Kernel/Velocis/AVelocisCursor.h"

#include "Kernel/ConnectionIds.h"
#include "Kernel/Velocis/AVelocisConnection.h"

#include <vector>

namespace {

const QString NullText = QStringLiteral("NULL");

// The first read of a value takes up to this many characters; a longer value grows the buffer.
constexpr std::size_t FirstRead = 4096;
// Room for a column name at first; a longer one is asked for again, whole.
constexpr std::size_t NameRoom = 256;
constexpr std::size_t MaxNameRoom = 32767;

} // namespace

AVelocisCursor::AVelocisCursor(AConnection* connection, QString* statement, int show) {
    Instantiate(connection, statement, show);
}

AVelocisCursor::~AVelocisCursor() {
    close();
}

void AVelocisCursor::Instantiate(AConnection* connection, QString* statement, int show) {
    // A cursor given a new statement lets go of the result of its last one.
    close();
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
    SQLRETURN result = SQL_ERROR;
    {
        const AVelocisConnection::RunningStatement running(*m_connection, m_statementHandle.get());
        result = SQLExecDirectW(m_statementHandle.get(), OdbcText(m_statement),
                                OdbcLength<SQLINTEGER>(m_statement));
    }
    // An update or delete that touched no row ends with "no data"; it ran all the same.
    if (!OdbcSucceeded(result) && result != SQL_NO_DATA) {
        display_error();
        return 1;
    }
    m_executed = 1;
    SQLLEN counted = -1;
    if (OdbcSucceeded(SQLRowCount(m_statementHandle.get(), &counted)) && counted >= 0)
        m_affected = counted;
    return describeColumns();
}

int AVelocisCursor::describeColumns() {
    SQLSMALLINT count = 0;
    if (!OdbcSucceeded(SQLNumResultCols(m_statementHandle.get(), &count))) {
        display_error();
        return 1;
    }
    m_columnNames.clear();
    std::vector<SQLWCHAR> name(NameRoom);
    for (SQLUSMALLINT column = 1; column <= SQLUSMALLINT(count); ++column) {
        SQLSMALLINT length = 0, type = 0, scale = 0, nullable = 0;
        SQLULEN size = 0;
        auto describe = [&] {
            return OdbcSucceeded(SQLDescribeColW(m_statementHandle.get(), column, name.data(),
                                                 SQLSMALLINT(name.size()), &length, &type, &size, &scale,
                                                 &nullable));
        };
        bool described = describe();
        // A name that fills the buffer may have been cut, whatever length the driver says:
        // asked for again with more room until it fits.
        while (described && std::size_t(length) + 1 >= name.size() && name.size() < MaxNameRoom) {
            name.resize(std::min(std::max(name.size() * 2, std::size_t(length) + 2), MaxNameRoom));
            described = describe();
        }
        if (!described) {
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
    if (m_read.empty())
        m_read.resize(FirstRead + 1);
    text.truncate(0);
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN result = SQLGetData(m_statementHandle.get(), column, SQL_C_WCHAR, m_read.data(),
                                            SQLLEN(m_read.size() * sizeof(SQLWCHAR)), &indicator);
        if (result == SQL_NO_DATA)
            return true;
        if (!OdbcSucceeded(result))
            return false;
        if (indicator == SQL_NULL_DATA) {
            text = NullText;
            return true;
        }
        // A part of the value fills the buffer but for its terminator; the driver then says how
        // much is left (the length from this part on), and the rest comes in one more read.
        const auto room = SQLLEN(m_read.size() - 1);
        const bool known = indicator != SQL_NO_TOTAL;
        const SQLLEN units = known ? indicator / SQLLEN(sizeof(SQLWCHAR)) : room + 1;
        const bool more = result == SQL_SUCCESS_WITH_INFO && units > room;
        text.append(reinterpret_cast<const QChar*>(m_read.data()), qsizetype(more ? room : units));
        if (!more)
            return true;
        // Grown for the rest, or doubled while the driver cannot say; kept for the next rows.
        const std::size_t wanted = known ? std::size_t(units - room) + 1 : m_read.size() * 2;
        if (m_read.size() < wanted)
            m_read.resize(wanted);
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
    m_read = {}; // the next statement starts with a small buffer again
    SQLFreeStmt(m_statementHandle.get(), SQL_CLOSE);
    const SQLRETURN result = SQLFreeHandle(SQL_HANDLE_STMT, m_statementHandle.release());
    return OdbcSucceeded(result) ? 1 : 0;
}

void AVelocisCursor::display_error() {
    if (m_showErrors && m_connection)
        m_connection->display_error(m_statementHandle.get());
}

QString AVelocisCursor::ErrorBoxText() {
    return m_connection ? m_connection->ErrorBoxText(m_statementHandle.get()) : QString();
}

OdbcDiagnostic AVelocisCursor::readError() {
    OdbcDiagnostic diagnostic = ReadOdbcDiagnostic(SQL_HANDLE_STMT, m_statementHandle.get());
    m_error.text = diagnostic.message;
    return diagnostic;
}

long AVelocisCursor::get_error_code() {
    return readError().native;
}

QString* AVelocisCursor::GetErrorCode() {
    const OdbcDiagnostic diagnostic = readError();
    // A failure without a native code (the driver manager's own, for one) reads as its SQLSTATE.
    m_error.code = diagnostic.native == 0 && diagnostic.isFailure() ? diagnostic.state
                                                                    : QString::number(diagnostic.native);
    return &m_error.code;
}

QString* AVelocisCursor::GetErrorText() {
    const OdbcDiagnostic diagnostic = ReadOdbcDiagnostic(SQL_HANDLE_STMT, m_statementHandle.get());
    if (diagnostic.isFailure())
        m_error.text = diagnostic.message;
    return &m_error.text;
}

void AVelocisCursor::cancelQuery() {
    if (m_statementHandle)
        SQLCancel(m_statementHandle.get());
}
