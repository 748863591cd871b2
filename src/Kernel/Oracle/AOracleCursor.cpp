#include "Kernel/Oracle/AOracleCursor.h"

#include "Kernel/BusyState.h"
#include "Kernel/ColumnBuffers.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/KernelTrace.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/OracleFetchSize.h"
#include "Kernel/Oracle/RowidRewrite.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"

#include <cstring>

namespace {

constexpr int AlreadyOpen = -3;
constexpr int NotOpen = -4;
constexpr int NotInSelectList = 1007;
constexpr int RowWithInformation = 2;
constexpr int RowWithNull = 1405;
constexpr int RowWithCutValue = 24345;

OracleCallLayer& calls() {
    return OracleCallLayer::instance();
}

AOracleConnection* asOracle(AConnection* connection) {
    return connection && connection->GetDBType() == DbType::Oracle
               ? static_cast<AOracleConnection*>(connection)
               : nullptr;
}

void assignValue(QString& target, const OracleValue& value) {
    if (value.indicator == -1) {
        target.clear();
        return;
    }
    const char* data = value.bytes.constData();
    AssignUtf8(target, data, strnlen(data, std::size_t(value.bytes.size())));
}

} // namespace

AOracleCursor::AOracleCursor() : m_cda(calls().newCursorArea()) {}

AOracleCursor::AOracleCursor(AConnection* connection, QString* statement, int showErrors) : AOracleCursor() {
    Instantiate(connection, statement, showErrors);
}

AOracleCursor::~AOracleCursor() {
    if (m_open && close() != 0)
        display_error();
}

void AOracleCursor::Instantiate(AConnection* connection, QString* statement, int showErrors) {
    // A cursor given its next statement lets go of the previous one first.
    if (m_open)
        close();
    m_showErrors = showErrors;
    m_bindPosition = 1;
    m_definePosition = 1;
    m_open = 0;
    if (connection && open(connection, statement) != 0) {
        display_error();
        return;
    }
    if (m_status == 0)
        display_error();
}

int AOracleCursor::open(AConnection* connection, QString* statement) {
    if (m_open)
        return AlreadyOpen;
    AOracleConnection* oracle = asOracle(connection);
    if (!oracle) {
        m_status = 0;
        failWith(1012, QStringLiteral("ORA-01012: not logged on\n"));
        return m_cda->rc;
    }
    m_cda = calls().newCursorArea();
    m_keepsMessage = false;
    m_binds.clear();
    m_columns.clear();
    const int code = calls().openCursor(*m_cda, oracle->logonArea());
    if (code != 0) {
        m_status = 0;
        return code;
    }
    m_open = 1;
    m_connection = oracle;
    m_status = parse(statement ? *statement : QString()) == 0 ? 1 : 0;
    return 0;
}

int AOracleCursor::close() {
    if (!m_open)
        return NotOpen;
    const int result = calls().closeCursor(*m_cda);
    if (result == 0)
        m_open = 0;
    if (m_connection && m_ownsExecution)
        m_connection->busyState().set(BusyState::Free);
    m_ownsExecution = false;
    return result;
}

int AOracleCursor::parse(const QString& statement) {
    return calls().parse(*m_cda, statement);
}

int AOracleCursor::bind_by_position(int position, OracleValue& value) {
    return calls().bindByNumber(*m_cda, position, value);
}

int AOracleCursor::describe(int position, OracleColumn& column) {
    return noted(calls().describe(*m_cda, position, column));
}

int AOracleCursor::define_by_position(int position, OracleValue& value) {
    return calls().define(*m_cda, position, value);
}

int AOracleCursor::bindPlaceHolder(AConnection*, QString* buffer) {
    return bind(buffer, false);
}

int AOracleCursor::bindOutput(QString* buffer) {
    return bind(buffer, true);
}

int AOracleCursor::bind(QString* buffer, bool output) {
    Attached& bind = m_binds.emplace_back();
    bind.buffer = buffer;
    const QString text = buffer ? *buffer : QString();
    if (output) {
        bind.value.bytes = QByteArray(text.size() * OracleFetchSize::BytesPerCharacter + 1, '\0');
        bind.value.indicator = -1;
    } else {
        // Room for the whole text as UTF-8.
        bind.value.assign(text, text.toUtf8().size() + 1);
    }
    if (bind_by_position(m_bindPosition, bind.value) != 0) {
        m_binds.pop_back();
        display_error();
        return 1;
    }
    ++m_bindPosition;
    return 0;
}

int AOracleCursor::describeSelect(AConnection* connection, QString* buffer) {
    if (!connection || !m_connection)
        return 1;
    if (refusedAsBusy())
        return 1;
    if (describe(m_definePosition, m_column) != 0) {
        display_error();
        return 1;
    }
    Attached& column = m_columns.emplace_back();
    column.buffer = buffer;
    column.value.bytes = QByteArray(OracleFetchSize::bytesFor(m_column), '\0');
    if (define_by_position(m_definePosition, column.value) != 0) {
        m_columns.pop_back();
        display_error();
        return 1;
    }
    ++m_definePosition;
    return 0;
}

int AOracleCursor::countFields(AConnection*) {
    OracleColumn column;
    int position = 1;
    while (describe(position, column) == 0)
        ++position;
    if (m_cda->rc == NotInSelectList)
        return position - 1;
    display_error();
    return 0;
}

void AOracleCursor::getFieldInfo(int column, QString* name, int* type) {
    OracleColumn described;
    if (describe(column, described) != 0)
        return;
    if (name)
        *name = described.name;
    if (type)
        *type = described.type;
}

int AOracleCursor::execute() {
    if (refusedAsBusy())
        return 1;
    if (m_connection && m_connection->busyState().startStatement())
        m_ownsExecution = true;
    const int result = calls().execute(*m_cda);
    copyBindsBack();
    noted(result);
    return result;
}

unsigned AOracleCursor::GetRowsProcessed() const {
    return m_open ? calls().rowsProcessed(*m_cda) : 0;
}

int AOracleCursor::fetch() {
    const int result = noted(calls().fetch(*m_cda));
    if (result == 0 || result == RowWithNull || result == RowWithCutValue)
        copyColumns();
    return result == RowWithInformation ? 0 : result;
}

int AOracleCursor::noted(int code) const {
    if (code != 0 && m_connection)
        m_connection->NoteCallResult(code);
    return code;
}

bool AOracleCursor::refusedAsBusy() const {
    // The statement another thread runs on the connection; this cursor's own may go on.
    if (!m_connection || !m_connection->busyState().isExecuting() || m_ownsExecution)
        return false;
    ShowBusyMessage(StringId::OracleBusy);
    return true;
}

void AOracleCursor::copyBindsBack() {
    for (const Attached& bind : m_binds)
        if (bind.buffer)
            assignValue(*bind.buffer, bind.value);
}

void AOracleCursor::copyColumns() {
    for (const Attached& column : m_columns)
        if (column.buffer)
            assignValue(*column.buffer, column.value);
}

void AOracleCursor::failWith(int code, const QString& message) {
    m_cda->rc = code;
    m_cda->message = message;
}

void AOracleCursor::takeErrorOf(const AOracleCursor& other) {
    failWith(other.m_cda->rc, calls().errorMessage(*other.m_cda, other.m_cda->rc));
    m_keepsMessage = true;
}

QString AOracleCursor::errorMessage() const {
    const int code = m_cda->rc;
    if (!m_open && !m_keepsMessage)
        return QStringLiteral("Fatal Error %1").arg(code);
    return calls().errorMessage(*m_cda, code);
}

void AOracleCursor::display_error() {
    KernelTrace::write("AOracleCursor::display_error", QStringLiteral("DISPLAY_ERROR has been called"));
    if (m_cda->rc == 0)
        return;
    const QString text = errorMessage();
    if (m_showErrors == 1) {
        MessageBox::error(text);
        return;
    }
    KernelTrace::write("AOracleCursor::display_error", QStringLiteral("OUTPUT OFF"));
    KernelTrace::write("AOracleCursor::display_error", text);
}

QString* AOracleCursor::GetErrorCode() {
    m_error.code = QString::number(m_cda->rc);
    return &m_error.code;
}

QString* AOracleCursor::GetErrorText() {
    m_error.text = errorMessage();
    if (!m_error.text.isEmpty() && m_error.text.back().unicode() < 15)
        m_error.text.chop(1);
    return &m_error.text;
}

void AOracleCursor::cancelQuery() {
    calls().cancel(*m_cda);
}
