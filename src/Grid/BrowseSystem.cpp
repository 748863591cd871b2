/*
 * Holds what the database systems share in a browse run: the row buffer with its column
 * descriptions, the locked break, and the lines written to the output. Cancel and Publish take the
 * same lock, so a break and a change of the cursor never overlap.
 */
#include "Grid/BrowseSystem.h"

#include "Grid/GridStringIds.h"
#include "platform/Strings.h"

void BrowseSystem::Cancel() {
    std::lock_guard lock(m_cancelLock);
    CancelRunning();
}

void BrowseSystem::Publish(const std::function<void()>& change) {
    std::lock_guard lock(m_cancelLock);
    change();
}

void BrowseSystem::Describe(int stored, int hidden,
                            const std::function<void(int i, QString* buffer, BrowseColumn& column)>& each) {
    // With 5 stored and 2 hidden columns 3 are shown; a hidden count of 7 would be cut to 5 and
    // show none.
    m_hidden = std::max(0, std::min(hidden, stored));
    // Sized before the loop because the callback binds the address of each string to the cursor;
    // growing the vector later would leave those addresses dangling.
    m_row.assign(std::size_t(std::max(0, stored)), QString());
    m_columns.clear();
    m_hiddenNames.clear();
    m_columnOwners.clear();
    for (int i = 0; i < stored; ++i) {
        BrowseColumn column;
        each(i, &m_row[std::size_t(i)], column);
        if (i >= m_hidden)
            m_columns.push_back(std::move(column));
        else
            m_hiddenNames.append(column.name);
    }
}

void BrowseSystem::Report(const QString& line) const {
    if (m_context.output && !m_silenced.load())
        m_context.output(line);
}

void BrowseSystem::ReportProcessed() {
    // A statement broken off has not been processed: its break line says what became of it.
    if (IsCancelled())
        return;
    if (const int line = ProcessedLine(); line != 0)
        ReportId(line);
    if (ShownColumns() > 0)
        return;
    if (const std::optional<long long> rows = ChangedRows())
        Report(Strings::fill(Strings::load(GridStringId::RowsChanged), {QString::number(*rows)}));
}

void BrowseSystem::ReportLines(const QString& text) const {
    QStringList lines = text.split(u'\n');
    // Only the end is trimmed: a blank line between two others is still written.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    for (const QString& line : lines)
        Report(line);
}

void BrowseSystem::ReportId(int stringId) const {
    Report(Strings::load(stringId));
}
