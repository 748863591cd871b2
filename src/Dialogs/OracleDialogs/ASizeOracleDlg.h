#pragma once

#include "Charts/SizeChartWnd.h"

#include <QDialog>

class QLabel;
class QScrollArea;

// The tablespace size dialog: one bar per tablespace of the selected node's database with the
// share of its space that segments use. Many tablespaces scroll. When the statement fails (a user
// who may not read the DBA views) the server's text stands above the empty chart. The bars are
// read on the connection's worker: the dialog shows at once and its chart when they come.
class ASizeOracleDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int DialogId = 271;
    static constexpr int ChartId = 1000;

    explicit ASizeOracleDlg(QWidget* parent = nullptr);

    ASizeChartWnd* GetChart() const { return m_chart; }
    QScrollArea* GetScrollArea() const { return m_scroll; }
    const QString& GetHeaderText() const { return m_header; }
    // The server's text of a failed statement; hidden when the chart could be read.
    QLabel* GetFailureLabel() const { return m_failure; }

private:
    void OnInitDialog();
    void ShowChart(const ASizeChartWnd::Rows& read);

    ASizeChartWnd* m_chart;
    QScrollArea* m_scroll;
    QLabel* m_failure;
    QString m_header;
};
