/*
 * Turns a saved layout text into columns and widths, all or nothing: one bad entry rejects the
 * whole text.
 */
#include "Dialogs/Controls/ReportCtrl/ReportLayout.h"

#include <QStringList>
#include <algorithm>

namespace ReportLayout {

std::optional<std::vector<ReportLayoutColumn>> Parse(const QString& text, int columns) {
    // Empty pieces are dropped, so "0:30,,1:100," still gives two columns.
    const QStringList entries = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (entries.isEmpty())
        return std::nullopt;
    std::vector<ReportLayoutColumn> layout;
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        bool columnOk = false, widthOk = false;
        // An entry without exactly one colon leaves both flags false and is rejected below. A
        // width of 0 passes.
        const int column = parts.size() == 2 ? parts[0].trimmed().toInt(&columnOk) : -1;
        const int width = parts.size() == 2 ? parts[1].trimmed().toInt(&widthOk) : -1;
        if (!columnOk || !widthOk || column < 0 || column >= columns || width < 0)
            return std::nullopt;
        if (std::any_of(layout.begin(), layout.end(),
                        [column](const ReportLayoutColumn& c) { return c.column == column; }))
            return std::nullopt;
        layout.push_back({column, width});
    }
    return layout;
}

} // namespace ReportLayout
