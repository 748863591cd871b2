#pragma once

#include "DBUtilities/OracleMonitorTable.h"

#include <QString>

// One bar of the tablespace size chart, from a row of its statement: the share of the
// tablespace's space its segments use, coloured by level.
struct TablespaceBar {
    static constexpr int LabelLength = 25;
    static constexpr int Online = 0; // the tick; any other status shows the cross
    static constexpr int NotOnline = 1;

    QString label;      // exactly LabelLength characters: long names lose their figures
    QString wholeLabel; // the label before the cut
    double percentage = 0.0;
    int value = 0; // the percentage truncated, as the bar is drawn
    OracleMonitor::Rgb colour{0, 128, 0};
    int icon = Online;

    static TablespaceBar FromRow(const QString& name, const QString& status, const QString& used,
                                 const QString& total);
};
