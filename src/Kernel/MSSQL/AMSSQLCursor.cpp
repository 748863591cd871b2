#include "Kernel/MSSQL/AMSSQLCursor.h"

#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MSSQL/AMSSQLError.h"
#include "Kernel/MSSQL/DbLibrary.h"
#include "Kernel/MSSQL/MSSQLMessages.h"
#include "Kernel/MSSQL/MSSQLValueText.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"

#include <sybdb.h>
#include <sybfront.h>

namespace {

const QString TooManyColumns = QStringLiteral("Geht nicht!");
const QString NullText = QStringLiteral("NULL");
const QString RowsNotRead = QStringLiteral("The rows could not be read.");

struct Aggregate {
    int op;
    const char* name;
};
constexpr Aggregate Aggregates[] = {
    {SYBAOPCNT, "CNT"}, {SYBAOPSUM, "SUM"}, {SYBAOPAVG, "AVG"}, {SYBAOPMIN, "MIN"}, {SYBAOPMAX, "MAX"}};

} // namespace

AMSSQLCursor::AMSSQLCursor() = default;

AMSSQLCursor::AMSSQLCursor(AMSSQLConnection* connection, QString* statement, int showErrors, int oneRow) {
    Instantiate(connection, statement, showErrors, oneRow);
}

AMSSQLCursor::~AMSSQLCursor() {
    if (!hasProcess())
        return;
    // Nothing of this cursor may be left for the next batch on the process.
    if (m_pending)
        dbcancel(m_connection->GetConnectStructure());
    else if (m_open && !m_executed)
        dbfreebuf(m_connection->GetConnectStructure());
}

AMSSQLError& AMSSQLCursor::errorRecord() const {
    return m_connection ? m_connection->ErrorRecord() : AMSSQLError::of(nullptr);
}

bool AMSSQLCursor::hasProcess() const {
    return m_connection && m_connection->IsConnected() && m_connection->GetConnectStructure();
}

void AMSSQLCursor::Instantiate(AMSSQLConnection* connection, QString* statement, int showErrors, int oneRow) {
    m_open = 0;
    m_columnCount = m_computeCount = m_hasCompute = m_computeRow = 0;
    m_buffers.clear();
    m_executed = m_pending = false;
    m_showErrors = showErrors;
    m_connection = connection;
    m_statement = statement;
    DbLibrary::installHandlers();
    const QString body = statement ? *statement : QString();
    const QString command = oneRow ? QStringLiteral("SET ROWCOUNT 1 %1").arg(body) : body;
    queue(command);
}

bool AMSSQLCursor::queue(const QString& command) {
    // A break asked for before this batch was known is not this batch's: from here on, one is.
    if (hasProcess())
        DbLibrary::forgetAttention(m_connection->GetConnectStructure());
    m_open =
        hasProcess() && dbcmd(m_connection->GetConnectStructure(), command.toUtf8().constData()) == SUCCEED;
    if (!m_open)
        display_error();
    return m_open;
}

int AMSSQLCursor::open(AMSSQLConnection* connection, QString* statement) {
    m_connection = connection;
    m_statement = statement;
    m_showErrors = 0;
    m_buffers.clear();
    m_executed = m_pending = false;
    return queue(statement ? *statement : QString()) ? 1 : 0;
}

int AMSSQLCursor::bindPlaceHolder(AMSSQLConnection*, QString*) {
    return 1;
}

int AMSSQLCursor::describeSelect(AMSSQLConnection*, QString* buffer) {
    if (m_connection && m_connection->busyState().isExecuting()) {
        ShowBusyMessage(StringId::MSSQLBusy);
        return 1;
    }
    if (m_buffers.bind(buffer))
        return 0;
    if (m_showErrors)
        MessageBox::information(TooManyColumns);
    return 1;
}

int AMSSQLCursor::execute() {
    if (m_connection && m_connection->busyState().isExecuting()) {
        ShowBusyMessage(StringId::MSSQLBusy);
        return 1;
    }
    if (m_connection)
        m_connection->busyState().startStatement();
    if (!hasProcess()) {
        m_open = 0;
        display_error();
        return 1;
    }
    DBPROCESS* process = m_connection->GetConnectStructure();
    // What is recorded now belongs to earlier work, not to this batch.
    errorRecord().CleanAll();
    DbLibrary::installHandlers();
    m_executed = true;
    if (dbsqlexec(process) == FAIL) {
        m_open = 0;
        display_error();
        return 1;
    }
    m_pending = true;
    // The first result set with columns; statements without rows before it only report.
    RETCODE result;
    while ((result = dbresults(process)) != NO_MORE_RESULTS) {
        if (result == FAIL) {
            m_open = 0;
            finishBatch(false);
            display_error();
            return 1;
        }
        if (dbnumcols(process) > 0)
            break;
    }
    if (result == NO_MORE_RESULTS)
        m_pending = false;
    m_columnCount = result == NO_MORE_RESULTS ? 0 : dbnumcols(process);
    m_computeCount = result == NO_MORE_RESULTS ? 0 : dbnumcompute(process);
    m_hasCompute = m_computeCount > 0 ? 1 : 0;
    return 0;
}

int AMSSQLCursor::fetch() {
    if (!m_pending || !hasProcess())
        return 1;
    m_lastMessage.clear();
    const STATUS row = dbnextrow(m_connection->GetConnectStructure());
    if (row == NO_MORE_ROWS || row == FAIL) {
        // After a break the rows end by it; whoever broke the batch says so.
        finishBatch(row == FAIL && !DbLibrary::attentionRequested(m_connection->GetConnectStructure()));
        return 1;
    }
    m_computeRow = 0;
    if (row == REG_ROW)
        fillRow();
    else
        fillComputeRow(row);
    return 0;
}

void AMSSQLCursor::fillRow() {
    DBPROCESS* process = m_connection->GetConnectStructure();
    for (std::size_t i = 0; i < m_buffers.size() && int(i) < m_columnCount; ++i) {
        const int column = int(i) + 1;
        QString& target = *m_buffers.at(i);
        const BYTE* data = dbdata(process, column);
        const DBINT length = dbdatlen(process, column);
        if (length == 0 && !data)
            target = NullText;
        else
            MSSQLValueText::assign(process, target, dbcoltype(process, column), data, length);
    }
}

void AMSSQLCursor::fillComputeRow(int computeId) {
    DBPROCESS* process = m_connection->GetConnectStructure();
    m_computeRow = 1;
    m_computeId = computeId;
    m_computeResults.clear();
    // The row shows its aggregates under the columns they summarise and nothing elsewhere.
    for (std::size_t i = 0; i < m_buffers.size(); ++i)
        m_buffers.at(i)->clear();
    const int columns = dbnumalts(process, computeId);
    for (int column = 1; column <= columns; ++column) {
        QString text;
        const DBINT length = dbadlen(process, computeId, column);
        if (length == 0)
            text = NullText;
        else
            MSSQLValueText::assign(process, text, dbalttype(process, computeId, column),
                                   dbadata(process, computeId, column), length);
        m_computeResults << text;
        if (QString* target = m_buffers.at(std::size_t(dbaltcolid(process, computeId, column) - 1)))
            *target = text;
    }
}

void AMSSQLCursor::finishBatch(bool failed) {
    if (!m_pending || !hasProcess())
        return;
    DBPROCESS* process = m_connection->GetConnectStructure();
    RETCODE result;
    while ((result = dbresults(process)) != NO_MORE_RESULTS) {
        if (result == FAIL) {
            failed = true;
            continue;
        }
        STATUS row;
        while ((row = dbnextrow(process)) != NO_MORE_ROWS && row != FAIL) {
        }
    }
    m_pending = false;
    if (failed || errorRecord().GetIsMsgHandlerError())
        display_error();
    // A failure is never taken for the end of the rows, even when the library said nothing.
    if (failed && m_lastMessage.isEmpty())
        m_lastMessage = RowsNotRead;
}

int AMSSQLCursor::close() {
    if (!m_connection || !m_connection->IsConnected())
        return 0;
    DBPROCESS* process = m_connection->GetConnectStructure();
    dbcancel(process);
    m_pending = false;
    dbcmd(process, " ");
    m_executed = true; // the blank is harmless in front of the next batch
    return 1;
}

void AMSSQLCursor::getFieldInfo(int column, QString* name, int* type) {
    if (!hasProcess())
        return;
    DBPROCESS* process = m_connection->GetConnectStructure();
    if (name)
        *name = QString::fromUtf8(dbcolname(process, column + 1));
    if (type)
        *type = dbcoltype(process, column + 1);
}

int AMSSQLCursor::getComputeStatementsColumnQuantity(int computeId) const {
    return hasProcess() ? dbnumalts(m_connection->GetConnectStructure(), computeId) : 0;
}

int AMSSQLCursor::getComputeFieldInfo(int computeId, int column, QString* name, int* type) const {
    if (!hasProcess())
        return 0;
    DBPROCESS* process = m_connection->GetConnectStructure();
    const int op = dbaltop(process, computeId, column);
    for (const Aggregate& aggregate : Aggregates)
        if (aggregate.op == op && name)
            *name = QString::fromLatin1(aggregate.name);
    const int columnType = dbalttype(process, computeId, column);
    if (type)
        *type = columnType;
    return columnType;
}

void AMSSQLCursor::display_error() {
    AMSSQLError& record = errorRecord();
    const QString text = MSSQLMessages::cursorReport(record);
    if (text.isEmpty())
        return;
    if (m_showErrors)
        MessageBox::error(text);
    m_lastMessage = text;
    record.CleanAll();
}

QString* AMSSQLCursor::getErrorCode() {
    m_errorCode = QString::number(errorRecord().GetErrorNumber());
    return &m_errorCode;
}

QString* AMSSQLCursor::getErrorText() {
    const AMSSQLError& record = errorRecord();
    if (record.GetIsErrHandlerError())
        m_lastMessage = record.GetHasOsError() ? record.GetErrorText() + record.GetOsMessageText()
                                               : record.GetDbMessageText();
    else if (record.GetIsMsgHandlerError())
        m_lastMessage = MSSQLMessages::serverMessage(record);
    return &m_lastMessage;
}

void AMSSQLCursor::cancelQuery() {
    if (m_connection)
        DbLibrary::requestAttention(m_connection->GetConnectStructure());
}
