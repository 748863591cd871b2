#include "Grid/BrowseOracle.h"

#include "Grid/GridStringIds.h"
#include "Grid/OracleColumnOwners.h"
#include "Grid/OracleRowStatements.h"
#include "Kernel/ConnectionIds.h"
#include "platform/StringIds.h"

namespace {

// Fetch results that deliver a row: a NULL column, a value cut to its buffer.
constexpr int NullColumn = 1405;
constexpr int ValueCut = 24345;
constexpr int NoMoreRows = 1403;
// The longest error text of a run.
constexpr int ErrorTextLength = 512;

} // namespace

BrowseOracle::BrowseOracle(AOracleConnection* connection, BrowseContext context)
    : BrowseCursorSystem(connection, DbType::Oracle, GridStringId::OracleStatementProcessed,
                         std::move(context)) {}

BrowseOracle::~BrowseOracle() {
    Close();
}

QString BrowseOracle::ErrorText() {
    if (!m_cursor || !m_cursor->IsOpen())
        return QStringLiteral("Fatal Error %1").arg(m_cursor ? m_cursor->get_error_code() : 0);
    return m_cursor->GetErrorText()->left(ErrorTextLength);
}

bool BrowseOracle::Prepare(const QString& statement) {
    m_connection->SetOutputEnable();
    m_connection->SetBusy(BusyState::Reserved);
    if (IsCancelled())
        return false;
    QString text = statement;
    QString updateable;
    int hidden = 0;
    AOracleCursor& cursor = MakeCursor([&](AOracleCursor& made) {
        made.SetUpdateable(made.MakeSQLStatementUpdateable(m_connection, &updateable, &text, &hidden));
        made.Instantiate(m_connection, &updateable, 0);
    });
    SetUpdateable(cursor.GetUpdateable());
    if (cursor.get_error_code() != 0)
        cursor.display_error();
    // The select list of the statement that runs: the hidden row ids, then the statement's own.
    const int stored = cursor.IsOpen() ? cursor.countFields(m_connection) : 0;
    DescribeColumns(stored, hidden, 1, [&](QString* buffer) { cursor.describeSelect(m_connection, buffer); });
    if (IsCancelled() || cursor.execute() != 0) {
        Report(ErrorText());
        Close();
        return false;
    }
    if (HiddenColumns() > 1)
        FindColumnOwners(updateable);
    return true;
}

void BrowseOracle::FindColumnOwners(const QString& updateable) {
    // A table's columns are counted from a describe of all of them; nothing is run.
    SetColumnOwners(
        OracleColumnOwners::Find(updateable, HiddenNames(), ShownColumns(), [this](const QString& table) {
            QString probe = QStringLiteral("SELECT * FROM ") + OracleRowStatements::QuotedTable(table);
            AOracleCursor described(m_connection, &probe, 0);
            const int columns = described.IsOpen() ? described.countFields(m_connection) : 0;
            described.close();
            return columns > 0 ? columns : -1;
        }));
}

BrowseSystem::Step BrowseOracle::Fetch() {
    if (!m_cursor)
        return Step::End;
    const int result = m_cursor->fetch();
    if (result == 0 || result == NullColumn || result == ValueCut)
        return Step::Row;
    if (result == NoMoreRows)
        return Step::End;
    Report(ErrorText());
    return Step::Failed;
}

void BrowseOracle::Finish(bool ok) {
    m_connection->SetBusy(BusyState::Free);
    if (ok)
        m_connection->ShowOutput();
}

void BrowseOracle::Close() {
    if (std::unique_ptr<AOracleCursor> cursor = TakeCursor())
        cursor->close();
}

void BrowseOracle::CancelRunning() {
    // Without a result cursor the session's own statement (a commit, say) is broken.
    if (m_cursor)
        m_cursor->cancelQuery();
    else
        m_connection->BreakStatement();
}
