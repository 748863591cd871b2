#include "Kernel/PostgreSQL/APostgreSQLCursor.h"

#include "Kernel/ConnectionIds.h"
#include "Kernel/KernelTrace.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"

namespace {

constexpr const char* DisplayError = "APostgreSQLCursor::display_error";

bool isQuery(const QString& statement) {
    return statement.trimmed().left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0;
}

} // namespace

APostgreSQLCursor::APostgreSQLCursor() = default;

APostgreSQLCursor::APostgreSQLCursor(AConnection* connection, QString* statement, int showErrors) {
    Instantiate(connection, statement, showErrors);
}

APostgreSQLCursor::~APostgreSQLCursor() {
    // A server cursor or transaction left behind would hold locks until the session ends.
    close(1);
}

void APostgreSQLCursor::Instantiate(AConnection* connection, QString* statement, int showErrors) {
    close(1);
    m_showErrors = showErrors;
    m_bindPosition = 1;
    m_columns.clear();
    m_open = 0;
    m_declared = 0;
    m_ticket = 0;
    m_blockRows = FetchBlockRows;
    m_failed = false;
    m_error = {};
    m_affected.reset();
    m_cursorName = QStringLiteral("KORVANE%1").arg(APostgreSQLConnection::GetUnique());
    open(connection, statement);
}

int APostgreSQLCursor::open(AConnection* connection, QString* statement) {
    m_statement = statement ? *statement : QString();
    if (m_open == 1)
        return 1;
    m_connection = connection && connection->GetDBType() == DbType::PostgreSQL
                       ? static_cast<APostgreSQLConnection*>(connection)
                       : nullptr;
    if (!m_connection || !isQuery(m_statement))
        return 1;
    PgResultPtr failure;
    m_ticket = m_connection->transactions().enter(session(), failure);
    if (m_ticket != 0)
        return 0;
    report(failure.get());
    return 1;
}

int APostgreSQLCursor::bindPlaceHolder(AConnection*, QString*) {
    ++m_bindPosition;
    return 1;
}

bool APostgreSQLCursor::busyRefused() const {
    return m_connection && m_connection->busyState().refuseWhileExecuting(StringId::PostgreSQLBusy);
}

int APostgreSQLCursor::describeSelect(AConnection*, QString* buffer) {
    if (busyRefused())
        return 1;
    return m_columns.bind(buffer) ? 0 : 1;
}

int APostgreSQLCursor::execute() {
    if (!m_connection)
        return 1;
    if (busyRefused())
        return 1;
    m_connection->busyState().startStatement();
    PgResultPtr result;
    if (isQuery(m_statement)) {
        // BEGIN failed when the cursor was made; that failure was reported then.
        if (m_ticket == 0)
            return 1;
        // Parsed on its own first, so that an error quotes the statement and counts its position
        // as the user wrote it, not inside the declare statement around it.
        PgResultPtr parsed(PQprepare(session(), "", m_statement.toUtf8().constData(), 0, nullptr));
        if (!parsed || PQresultStatus(parsed.get()) != PGRES_COMMAND_OK)
            return report(parsed.get());
        result = send(QStringLiteral("DECLARE %1 CURSOR FOR %2").arg(m_cursorName, m_statement));
    } else {
        result = send(m_statement);
    }
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (m_ticket == 0 && (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)) {
        bool counted = false;
        const long long rows = QByteArray(PQcmdTuples(result.get())).toLongLong(&counted);
        if (counted)
            m_affected = rows;
    }
    if (status == PGRES_COMMAND_OK) {
        m_declared = m_ticket != 0 ? 1 : 0;
        m_connection->transactions().observe(session());
        return 0;
    }
    if (status == PGRES_TUPLES_OK && m_ticket == 0) {
        m_rows = std::move(result);
        m_nextRow = 0;
        m_rowsFromStatement = true;
        m_connection->transactions().observe(session());
        return 0;
    }
    return report(result.get());
}

int APostgreSQLCursor::fetch() {
    if (!m_connection)
        return 1;
    if (m_rows && m_nextRow < PQntuples(m_rows.get())) {
        deliverRow();
        return 0;
    }
    if (m_rowsFromStatement || !m_declared)
        return 1;
    int asked = 0;
    PgResultPtr result = nextBlock(asked);
    const ExecStatusType status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        m_rows.reset();
        return report(result.get());
    }
    m_rows = std::move(result);
    m_nextRow = 0;
    const int rows = PQntuples(m_rows.get());
    if (rows == 0)
        return 1;
    // A shorter block than asked for was the last one.
    if (m_readAhead && rows == asked)
        askNextBlock();
    deliverRow();
    return 0;
}

QString APostgreSQLCursor::fetchStatement() const {
    return QStringLiteral("FETCH %1 in %2").arg(m_blockRows).arg(m_cursorName);
}

PgResultPtr APostgreSQLCursor::nextBlock(int& asked) {
    settle();
    if (m_nextBlock) {
        PgResultPtr block = std::move(*m_nextBlock);
        m_nextBlock.reset();
        asked = m_aheadRows;
        return block;
    }
    asked = m_blockRows;
    return send(fetchStatement());
}

void APostgreSQLCursor::askNextBlock() {
    PGconn* connection = session();
    m_aheadRows = m_blockRows;
    // When the question cannot be sent, the next fetch asks again and reports why it failed.
    m_blockAsked = connection && PQsendQuery(connection, fetchStatement().toUtf8().constData()) == 1;
}

void APostgreSQLCursor::settle() {
    if (!m_blockAsked)
        return;
    m_blockAsked = false;
    PGconn* connection = session();
    PgResultPtr block(PQgetResult(connection));
    // The command is complete only once libpq has no further result for it.
    while (PGresult* more = PQgetResult(connection))
        PQclear(more);
    m_nextBlock = std::move(block);
}

void APostgreSQLCursor::deliverRow() {
    const PGresult* rows = m_rows.get();
    const int row = m_nextRow++;
    const int fields = PQnfields(rows);
    if (m_utf8Row) {
        m_utf8Row->resize(std::size_t(fields));
        // libpq ends a NULL's value with an empty text.
        for (int i = 0; i < fields; ++i)
            m_utf8Row->set(std::size_t(i), std::string_view(PQgetvalue(rows, row, i),
                                                            std::size_t(PQgetlength(rows, row, i))));
        return;
    }
    for (int i = 0; i < fields; ++i) {
        QString* buffer = m_columns.at(std::size_t(i));
        if (!buffer)
            continue;
        if (PQgetisnull(rows, row, i))
            buffer->truncate(0);
        else
            AssignUtf8(*buffer, PQgetvalue(rows, row, i), std::size_t(PQgetlength(rows, row, i)));
    }
}

int APostgreSQLCursor::countFields(int move) {
    if (!m_connection)
        return 0;
    if (move == 1 && m_declared) {
        // The server keeps the unquoted cursor name in lower case.
        PgResultPtr described(PQdescribePortal(session(), m_cursorName.toLower().toUtf8().constData()));
        if (!described || PQresultStatus(described.get()) != PGRES_COMMAND_OK) {
            report(described.get());
            return 0;
        }
        m_described = std::move(described);
        return PQnfields(m_described.get());
    }
    if (m_described)
        return PQnfields(m_described.get());
    return m_rows ? PQnfields(m_rows.get()) : 0;
}

void APostgreSQLCursor::getFieldInfo(int column, QString* name, int* type) {
    const PGresult* result = m_described ? m_described.get() : m_rows.get();
    if (!result || column < 0 || column >= PQnfields(result))
        return;
    if (name)
        *name = QString::fromUtf8(PQfname(result, column));
    if (type)
        *type = int(PQftype(result, column));
}

int APostgreSQLCursor::close(int commit) {
    settle();
    const bool blockFailed =
        m_nextBlock && (!*m_nextBlock || PQresultStatus(m_nextBlock->get()) != PGRES_TUPLES_OK);
    m_nextBlock.reset();
    m_described.reset();
    m_rows.reset();
    m_nextRow = 0;
    m_rowsFromStatement = false;
    if (!m_connection)
        return 1;
    PgTransactionState& transactions = m_connection->transactions();
    // A block asked ahead that failed (a Break, a fault in a later row) aborted the transaction.
    if (blockFailed)
        transactions.recover(session());
    // A server cursor whose transaction has ended is gone; closing it again would fail and
    // abort the transaction that is open now.
    if (m_declared && transactions.alive(session(), m_ticket))
        send(QStringLiteral("CLOSE %1").arg(m_cursorName));
    transactions.leave(session(), m_ticket, commit == 1);
    m_declared = 0;
    m_ticket = 0;
    return 1;
}

PGconn* APostgreSQLCursor::session() const {
    return m_connection ? m_connection->GetPGConnection() : nullptr;
}

PgResultPtr APostgreSQLCursor::send(const QString& statement) {
    PGconn* connection = session();
    if (!connection)
        return nullptr;
    return PgResultPtr(PQexec(connection, statement.toUtf8().constData()));
}

int APostgreSQLCursor::report(const PGresult* result) {
    fail(result);
    if (m_connection)
        m_connection->transactions().recover(session());
    display_error();
    return 1;
}

void APostgreSQLCursor::fail(const PGresult* result) {
    m_failed = true;
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* message = result ? PQresultErrorMessage(result) : nullptr;
    m_error.code =
        state ? QString::fromLatin1(state) : QString::number(m_connection ? m_connection->status() : 1);
    m_error.text = message && *message ? QString::fromUtf8(message)
                                       : (m_connection ? m_connection->GetError() : QString());
}

void APostgreSQLCursor::display_error() {
    const QString message = m_failed ? m_error.text : (m_connection ? m_connection->GetError() : QString());
    KernelTrace::write(DisplayError, QStringLiteral("DISPLAY_ERROR has been called"));
    KernelTrace::write(DisplayError, message);
    if (m_showErrors == 1)
        MessageBox::error(message);
    else
        KernelTrace::write(DisplayError, QStringLiteral("no error was displayed cause nodisplay=TRUE"));
}

QString* APostgreSQLCursor::GetErrorCode() {
    if (!m_failed)
        m_error.code =
            QString::number(m_connection ? m_connection->status() : APostgreSQLConnection::StatusBad);
    return &m_error.code;
}

QString* APostgreSQLCursor::GetErrorText() {
    if (!m_failed)
        m_error.text = m_connection ? m_connection->GetError() : QString();
    return &m_error.text;
}

int APostgreSQLCursor::get_error_code() const {
    const int status = m_connection ? m_connection->status() : APostgreSQLConnection::StatusBad;
    if (status != APostgreSQLConnection::StatusOk)
        return status;
    return m_failed ? 1 : 0;
}

void APostgreSQLCursor::cancelQuery() {
    if (m_connection)
        m_connection->cancel();
}
