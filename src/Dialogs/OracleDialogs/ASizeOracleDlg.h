#pragma once

#include <QDialog>

class ASizeChartWnd;
class QScrollArea;

// The tablespace size dialog: one bar per tablespace of the selected node's database with the
// share of its space that segments use. Many tablespaces scroll.
class ASizeOracleDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int DialogId = 271;
    static constexpr int ChartId = 1000;

    explicit ASizeOracleDlg(QWidget* parent = nullptr);

    ASizeChartWnd* GetChart() const { return m_chart; }
    QScrollArea* GetScrollArea() const { return m_scroll; }
    const QString& GetHeaderText() const { return m_header; }

private:
    void OnInitDialog();

    ASizeChartWnd* m_chart;
    QScrollArea* m_scroll;
    QString m_header;
};
