#include "Charts/TimeAxis.h"

#include <QChart>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Where the chart puts the labels of its own axes: this far below the plot, inside a margin
// of this much around the text.
constexpr double LabelPadding = 4.0;
constexpr double TextMargin = 1.0;

} // namespace

TimeAxis::TimeAxis(QChart& chart)
    : QObject(&chart), m_chart(chart), m_values(new QValueAxis(this)), m_frame(new QValueAxis(this)),
      m_font(chart.font()) {
    // Hidden before the chart first sees it, the axis never gets a place in the chart's layout,
    // and the chart skips the layout of an axis without one.
    m_values->setVisible(false);
    m_frame->setRange(0.0, 1.0);
    // A format without a conversion gives each of the frame's labels an empty text, one line of
    // the labels' font high: the room for a time, and nothing drawn.
    m_frame->setLabelFormat(QStringLiteral(" "));
    LeaveRoomForTimes();
    connect(m_values, &QValueAxis::rangeChanged, this, &TimeAxis::PlaceLabels);
    connect(&m_chart, &QChart::plotAreaChanged, this, &TimeAxis::PlaceLabels);
}

TimeAxis::~TimeAxis() = default;

void TimeAxis::Show(bool on) {
    if (on == m_shown) {
        return;
    }
    if (on) {
        m_chart.addAxis(m_values, Qt::AlignBottom);
        m_chart.addAxis(m_frame, Qt::AlignBottom);
    } else {
        // The chart lets go of an axis it no longer shows: the time axis keeps it.
        m_chart.removeAxis(m_frame);
        m_chart.removeAxis(m_values);
        m_frame->setParent(this);
        m_values->setParent(this);
    }
    m_shown = on;
    PlaceLabels();
}

void TimeAxis::SetFormat(const QString& format) {
    m_format = format;
    LeaveRoomForTimes();
    PlaceLabels();
}

void TimeAxis::SetTitle(const QString& text) {
    m_frame->setTitleText(text);
}

QString TimeAxis::GetTitle() const {
    return m_frame->titleText();
}

void TimeAxis::SetFont(const QFont& font) {
    m_font = font;
    m_frame->setTitleFont(font);
    for (QGraphicsSimpleTextItem* label : m_labels) {
        label->setFont(font);
    }
    LeaveRoomForTimes();
    PlaceLabels();
}

// The chart leaves room right of the plot for half of an axis's widest label, and at least half
// of an ellipsis ("...") in the labels' font. The frame's labels are empty, so a letter spacing
// that makes the ellipsis as wide as the widest time gives the room the chart gives its own time
// labels.
void TimeAxis::LeaveRoomForTimes() {
    const QFontMetricsF metrics(m_font);
    QChar widestDigit = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit)) {
            widestDigit = QLatin1Char(digit);
        }
    }
    QString widest = TextAt(0.0);
    for (QChar& c : widest) {
        if (c.isDigit()) {
            c = widestDigit;
        }
    }
    QFont spaced = m_font;
    spaced.setLetterSpacing(
        QFont::AbsoluteSpacing,
        std::max(0.0, metrics.horizontalAdvance(widest) / 3.0 - metrics.horizontalAdvance(QLatin1Char('.'))));
    m_frame->setLabelsFont(spaced);
}

QString TimeAxis::TextAt(double msecs) const {
    return m_chart.locale().toString(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(msecs)), m_format);
}

// One label under each of the frame's grid lines, which divide the plot evenly, centred and
// elided to its share of the width as the chart does with its own labels, and no wider than the
// room between two grid lines.
void TimeAxis::PlaceLabels() {
    const int count = m_shown ? m_frame->tickCount() : 0;
    while (m_labels.size() < count) {
        auto* label = new QGraphicsSimpleTextItem(&m_chart);
        label->setFont(m_font);
        label->setBrush(m_frame->labelsBrush().color());
        m_labels.append(label);
    }
    const QRectF plot = m_chart.plotArea();
    const double low = m_values->min();
    const double high = m_values->max();
    const bool shown = count > 1 && low < high && !plot.isEmpty() && LabelsFitBeneath(plot);
    // A label never runs into its neighbour: beside a legend right of the plot the grid lines stand
    // closer than the chart's width would give.
    const QMargins margins = m_chart.margins();
    const double share = std::min((m_chart.size().width() - margins.left() - margins.right()) / count,
                                  plot.width() / std::max(1, count - 1)) -
                         2.0 * LabelPadding;
    const double top = std::floor(plot.bottom()) + LabelPadding + TextMargin;
    for (qsizetype i = 0; i < m_labels.size(); ++i) {
        QGraphicsSimpleTextItem* label = m_labels[i];
        if (!shown || i >= count) {
            label->hide();
            continue;
        }
        const double along = static_cast<double>(i) / (count - 1);
        const QString text = TextAt(low + along * (high - low));
        if (label->text() != text) {
            label->setText(text);
        }
        if (label->boundingRect().width() > share) {
            label->setText(QFontMetricsF(m_font).elidedText(text, Qt::ElideRight, share));
        }
        const double centre = plot.left() + along * plot.width();
        const double width = label->boundingRect().width();
        label->setPos(std::round(centre - width / 2.0 - TextMargin) + TextMargin, top);
        label->show();
    }
}

// Whether a line of times fits between the plot and the axis title above the legend.
bool TimeAxis::LabelsFitBeneath(const QRectF& plot) const {
    QLegend* legend = m_chart.legend();
    const double bottom =
        legend->isAttachedToChart() && legend->isVisible() && legend->alignment() == Qt::AlignBottom
            ? legend->geometry().top()
            : m_chart.size().height() - m_chart.margins().bottom();
    const double title = m_frame->titleText().isEmpty() ? 0.0 : QFontMetricsF(m_frame->titleFont()).height();
    return std::floor(plot.bottom()) + LabelPadding + TextMargin + QFontMetricsF(m_font).height() <=
           bottom - title;
}
