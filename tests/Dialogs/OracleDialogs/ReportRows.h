#pragma once

#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"

#include <QItemSelectionModel>
#include <QList>

// Selects exactly the rows of the report, as the user's clicks do.
inline void selectReportRows(CReportCtrl& report, const QList<int>& rows) {
    report.clearSelection();
    for (int row : rows)
        report.selectionModel()->select(report.model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
