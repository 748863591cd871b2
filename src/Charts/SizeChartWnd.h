#pragma once

#include "DBUtilities/TablespaceBar.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>
#include <vector>

class AConnection;
class QPainter;

// One bar of the size chart: its label, value (a percentage), icon and colour; the tool tip
// shows the label whole.
struct CChartItemInfo {
    QString label;
    int value = 0;
    int icon = 0;
    QColor colour;
    QString toolTip;
};

// The program's own horizontal bar chart: a header cell and a value scale along the top, then
// one row per bar with its icon and label, the bar drawn as a shaded cube over a raised grid.
// It grows downwards with its rows, so that a scroll area around it scrolls.
class ASizeChartWnd : public QWidget {
public:
    explicit ASizeChartWnd(QWidget* parent = nullptr);
    ~ASizeChartWnd() override;

    // Every tablespace's bar as the server answered it, or the server's text of the failure.
    struct Rows {
        bool read = false;
        std::vector<TablespaceBar> bars;
        QString failure;
    };
    // Reads the bars from the connection; on the connection's worker, for the window never waits.
    static Rows Read(AConnection* connection);
    // Loads the bars read; 0 when the statement failed, with the server's text in GetFailure().
    int Initialize(const Rows& read);
    const QString& GetFailure() const { return m_failure; }
    int SetChartFromToValue(float from, float to, int steps);
    int AddChartItem(const QString& label, int value, const QColor& colour, int icon);
    // 0, after saying so, when the title is the current one.
    int SetUserColTitle(const QString& title);
    const QString& GetUserColTitle() const { return m_headerText; }
    void SetTextColor(const QColor& colour) { m_textColour = colour; }
    // Also fills the background with it.
    void SetTextBkColor(const QColor& colour);
    void SetBkColor(const QColor& colour) { m_backgroundColour = colour; }
    void SetFixedTextColor(const QColor& colour) { m_fixedTextColour = colour; }
    void SetFixedBkColor(const QColor& colour) { m_fixedBackgroundColour = colour; }
    void SetImageList(const QList<QIcon>& images) { m_images = images; }
    void EnableTitleTips(bool on) { m_titleTips = on; }
    int ReCalculating();
    void RefreshWindow();

    const std::vector<CChartItemInfo>& GetItems() const { return m_items; }
    int GetRowHeight() const { return m_rowHeight; }
    int GetScaleRowHeight() const { return m_scaleRowHeight; }
    int GetLabelColumnWidth() const { return m_labelColumnWidth; }
    const QFont& GetLabelFont() const { return m_font; }
    // The rectangle the row's label text is drawn in, right of its icon.
    QRect LabelRect(int row) const;
    // The bar of the row as it is drawn.
    QRect BarRect(int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void PaintGrid(QPainter& painter) const;
    void PaintScale(QPainter& painter) const;
    void PaintRows(QPainter& painter) const;

    int m_scaleSteps = 4;
    float m_from = 0.0F;
    float m_to = 24.0F;
    float m_xScale = 1.0F;
    float m_yScale = 1.0F;
    int m_labelColumnWidth = 60;
    int m_scaleRowHeight = 24;
    int m_rowHeight = 24;
    int m_gridMode = 2;
    bool m_fillBackground = true;
    bool m_raisedCells = false;
    int m_textMargin = 3;
    QColor m_textColour;
    QColor m_textBackgroundColour{255, 255, 212};
    QColor m_backgroundColour;
    QColor m_fixedTextColour;
    QColor m_fixedBackgroundColour;
    QColor m_gridColour{0, 128, 0};
    bool m_titleTips = false;
    bool m_percentSign = true;
    QString m_headerText = QStringLiteral("User");
    QFont m_font;
    QList<QIcon> m_images;
    std::vector<CChartItemInfo> m_items;
    QString m_failure;
};

// A rectangle painted in strips from the first colour to the second, across (horizontal) or
// down; direction 1 puts the first colour at the left (bottom), 0 at the right (top).
void PaintGradiantRect(QPainter& painter, const QRect& rect, const QColor& first, const QColor& second,
                       bool horizontal, bool direction);
// A bar that runs from its colour at both ends to the highlight at a third of its width, with its
// outline and, on request, a shadow below and right.
void DrawColorCube(QPainter& painter, QRect rect, const QColor& colour, const QColor& highlight, bool shadow);
