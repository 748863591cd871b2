#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>

class QChart;
class QGraphicsSimpleTextItem;
class QValueAxis;

// The bottom axis of a chart whose X values are times (milliseconds since the epoch).
//
// A chart's own date axis lays its labels out anew as rich text, measuring and eliding each, on
// every move of its range, and a monitor's range moves every refresh. Here the curves lie on a
// value axis that is hidden, which the chart does no layout work for when it moves. A second
// value axis that never moves draws the axis line, the grid, the ticks and the title, and keeps
// the room beneath the plot that the chart would give time labels. The times themselves are
// plain text items of our own, one under each grid line, kept from one move to the next and
// given a new text only when their time reads differently.
//
// The axis belongs to its chart and goes with it.
class TimeAxis : public QObject {
    Q_OBJECT
public:
    explicit TimeAxis(QChart& chart);
    ~TimeAxis() override;

    // The axis the curves are attached to; its range is the times shown.
    QValueAxis* Values() const { return m_values; }
    // Puts the axis at the bottom of the chart, or takes it away.
    void Show(bool on);

    // A QDateTime format, "HH:mm:ss" for instance.
    void SetFormat(const QString& format);
    QString GetFormat() const { return m_format; }
    void SetTitle(const QString& text);
    QString GetTitle() const;
    // The font of the times and of the title.
    void SetFont(const QFont& font);

private:
    void LeaveRoomForTimes();
    void PlaceLabels();
    bool LabelsFitBeneath(const QRectF& plot) const;
    QString TextAt(double msecs) const;

    QChart& m_chart;
    QValueAxis* m_values;
    QValueAxis* m_frame;
    QString m_format = QStringLiteral("HH:mm:ss");
    QFont m_font;
    bool m_shown = false;
    QList<QGraphicsSimpleTextItem*> m_labels;
};
