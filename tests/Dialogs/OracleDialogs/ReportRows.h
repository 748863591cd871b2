#pragma once

#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
#include "Frames/AConnectionReportView.h"

#include <QItemSelectionModel>
#include <QList>
#include <QStringList>

// Selects exactly the rows of the report, as the user's clicks do.
inline void selectReportRows(CReportCtrl& report, const QList<int>& rows) {
    report.clearSelection();
    for (int row : rows)
        report.selectionModel()->select(report.model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The texts of the column, top to bottom.
inline QStringList columnTexts(AConnectionReportView& view, int column) {
    QStringList texts;
    for (int row = 0; row < view.GetReportCtrl().GetItemCount(); ++row)
        texts << view.CellText(row, column);
    return texts;
}
