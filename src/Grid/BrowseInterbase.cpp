/*
 * Runs a statement once on an InterBase cursor and hands its rows out one by one. Prepare flattens
 * the text and has RunOnce set the cursor up, Fetch turns each cursor result into a row, the end
 * or a reported failure, and Close gives the cursor up.
 */
#include "Grid/BrowseInterbase.h"

#include "Grid/GridStringIds.h"
#include "Grid/StatementText.h"
#include "Kernel/ConnectionIds.h"
#include "platform/StringIds.h"

namespace {

// An error code of the cursor: 1 or more, and not the end of the data.
bool isError(const QString* code) {
    // A text that is no number converts to 0, so it counts as no error and Fetch takes it as the
    // end of the rows.
    const long value = code->toLong();
    return value >= 1 && value != AInterbaseCursor::EndOfData;
}

} // namespace

BrowseInterbase::BrowseInterbase(AInterbaseConnection* connection, BrowseContext context)
    : BrowseCursorSystem(connection, DbType::Interbase, GridStringId::InterbaseStatementProcessed,
                         std::move(context)) {}

BrowseInterbase::~BrowseInterbase() {
    Close();
}

bool BrowseInterbase::Prepare(const QString& statement) {
    QString text = statement;
    StatementText::FilterAllString(&text);
    return RunOnce(text, [this](AInterbaseCursor& cursor) { return cursor.countFields(m_connection); });
}

BrowseSystem::Step BrowseInterbase::Fetch() {
    if (!m_cursor)
        return Step::End;
    if (m_cursor->fetch() == 0)
        return Step::Row;
    if (!isError(m_cursor->GetErrorCode()))
        return Step::End;
    Report(*m_cursor->GetErrorText());
    return Step::Failed;
}

void BrowseInterbase::Close() {
    if (std::unique_ptr<AInterbaseCursor> cursor = TakeCursor())
        cursor->close();
}

void BrowseInterbase::CancelRunning() {
    m_connection->cancel();
}
