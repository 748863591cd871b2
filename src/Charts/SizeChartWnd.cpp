#include "Charts/SizeChartWnd.h"

#include "DBUtilities/OracleTablespaceStatements.h"
#include "DBUtilities/TablespaceBar.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"
#include "platform/gui/ProgramBitmaps.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <algorithm>

namespace {

constexpr int SameTitleMessage = 429;
constexpr int ColumnCount = 4;
const QColor Shadow(170, 170, 170);
const QColor LightShadow(190, 190, 190);

// One colour component of a strip: from the second towards the first as the strips advance.
int Blend(int first, int second, int covered, int length) {
    return second + (first - second) * covered / length;
}

} // namespace

void PaintGradiantRect(QPainter& painter, const QRect& rect, const QColor& first, const QColor& second,
                       bool horizontal, bool direction) {
    const int length = horizontal ? rect.width() : rect.height();
    if (length <= 0) {
        return;
    }
    const int step = std::max(length / 128, 1);
    for (int covered = step; covered - step < length; covered += step) {
        const int done = std::min(covered, length);
        const QColor colour(Blend(first.red(), second.red(), done, length),
                            Blend(first.green(), second.green(), done, length),
                            Blend(first.blue(), second.blue(), done, length));
        const int width = std::min(step, length - (covered - step));
        QRect strip;
        if (horizontal) {
            const int x = direction ? rect.right() + 1 - covered : rect.left() + covered - step;
            strip = QRect(std::max(x, rect.left()), rect.top(), width, rect.height());
        } else {
            const int y = direction ? rect.bottom() + 1 - covered : rect.top() + covered - step;
            strip = QRect(rect.left(), std::max(y, rect.top()), rect.width(), width);
        }
        painter.fillRect(strip, colour);
    }
}

void DrawColorCube(QPainter& painter, QRect rect, const QColor& colour, const QColor& highlight,
                   bool shadow) {
    if (rect.width() < 1) {
        rect.setRight(rect.left() + 2);
    } else if (rect.height() < 1) {
        rect.setTop(rect.top() - 2);
    }
    const int third = rect.width() / 3;
    PaintGradiantRect(painter, QRect(rect.left(), rect.top(), third, rect.height()), colour, highlight, true,
                      true);
    PaintGradiantRect(painter, QRect(rect.left() + third, rect.top(), rect.width() - third, rect.height()),
                      colour, highlight, true, false);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    if (shadow) {
        painter.setPen(QPen(Shadow, 2));
        painter.drawPolyline(
            QPolygon({QPoint(rect.left(), rect.bottom() + 1), QPoint(rect.right() + 1, rect.bottom() + 1),
                      QPoint(rect.right() + 1, rect.top())}));
        painter.setPen(QPen(LightShadow, 2));
        painter.drawPolyline(
            QPolygon({QPoint(rect.left() + 1, rect.bottom() + 2), QPoint(rect.right() + 2, rect.bottom() + 2),
                      QPoint(rect.right() + 2, rect.top() + 1)}));
    }
}

ASizeChartWnd::ASizeChartWnd(QWidget* parent) : QWidget(parent) {
    const QPalette colours = palette();
    m_textColour = colours.color(QPalette::WindowText);
    m_backgroundColour = colours.color(QPalette::Dark);
    m_fixedTextColour = colours.color(QPalette::WindowText);
    m_fixedBackgroundColour = colours.color(QPalette::Button);
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPixelSize(14);
    m_font.setWeight(QFont::Light);
    m_font.setStyleHint(QFont::SansSerif);
    // The chart paints every pixel itself; Qt's backing store buffers it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
}

ASizeChartWnd::~ASizeChartWnd() = default;

ASizeChartWnd::Rows ASizeChartWnd::Read(AConnection* connection) {
    Rows read;
    if (connection == nullptr) {
        return read;
    }
    QString statement = OracleTablespaceStatements::SizeChart();
    AOracleCursor cursor(connection, &statement, 0);
    std::vector<QString> columns(ColumnCount);
    for (QString& column : columns) {
        column = QString(4096, QLatin1Char(' '));
        cursor.describeSelect(connection, &column);
    }
    if (cursor.execute() != 0) {
        // Built without its error box, the cursor writes the server's message to the trace; the
        // dialog shows it.
        cursor.display_error();
        read.failure = *cursor.GetErrorText();
        cursor.close();
        return read;
    }
    int code = 0;
    while ((code = cursor.fetch()) != 1403 && (code == 0 || code == 1405)) {
        read.bars.push_back(TablespaceBar::FromRow(columns[0], columns[1], columns[2], columns[3]));
    }
    if (code != 1403) {
        cursor.display_error();
        read.failure = *cursor.GetErrorText();
        read.bars.clear();
        cursor.close();
        return read;
    }
    cursor.close();
    read.read = true;
    return read;
}

int ASizeChartWnd::Initialize(const Rows& read) {
    m_images = ProgramBitmaps::LoadImages(ProgramBitmaps::TablespaceStatus);
    SetChartFromToValue(0.0F, 100.0F, 4);
    m_failure = read.failure;
    if (!read.read) {
        return 0;
    }
    for (const TablespaceBar& bar : read.bars) {
        AddChartItem(bar.label, bar.value, QColor(bar.colour.red, bar.colour.green, bar.colour.blue),
                     bar.icon);
        m_items.back().toolTip = bar.wholeLabel;
    }
    EnableTitleTips(true);
    return ReCalculating();
}

int ASizeChartWnd::SetChartFromToValue(float from, float to, int steps) {
    m_from = from;
    m_to = to;
    if (to > from) {
        m_scaleSteps = steps;
        return 1;
    }
    qDebug("ASizeChartWnd::SetChartFromToValue: the range is empty");
    return 0;
}

int ASizeChartWnd::AddChartItem(const QString& label, int value, const QColor& colour, int icon) {
    m_items.push_back({label, value, icon, colour, label});
    return 1;
}

int ASizeChartWnd::SetUserColTitle(const QString& title) {
    if (title == m_headerText) {
        MessageBox::showMessage(Strings::load(SameTitleMessage));
        return 0;
    }
    m_headerText = title;
    return 1;
}

void ASizeChartWnd::SetTextBkColor(const QColor& colour) {
    m_textBackgroundColour = colour;
    m_fillBackground = true;
}

int ASizeChartWnd::ReCalculating() {
    if (m_items.empty()) {
        return 1;
    }
    const QFontMetrics metrics(m_font);
    m_rowHeight = std::max(m_rowHeight, metrics.height());
    // Labels of as many characters differ in width: the column takes the widest as it is drawn.
    int widest = 0;
    for (const CChartItemInfo& item : m_items) {
        widest = std::max(widest, metrics.horizontalAdvance(item.label));
    }
    // The label cell holds the icon before the text: it makes room for both.
    const int iconWidth = m_images.isEmpty() ? 0 : ProgramBitmaps::TablespaceStatusSize + m_textMargin;
    m_labelColumnWidth = widest + 4 + iconWidth + 2 * m_textMargin;
    const float range = m_to - m_from;
    m_xScale = static_cast<float>(width() - (m_labelColumnWidth + 24)) / range;
    m_yScale = static_cast<float>(height() - (m_rowHeight + 20)) / range;
    if (!m_images.isEmpty() && m_rowHeight + 2 < ProgramBitmaps::TablespaceStatusSize) {
        m_rowHeight = ProgramBitmaps::TablespaceStatusSize - 2;
    }
    setMinimumHeight(m_scaleRowHeight + static_cast<int>(m_items.size()) * m_rowHeight + 4);
    return 1;
}

void ASizeChartWnd::RefreshWindow() {
    update();
}

void ASizeChartWnd::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ReCalculating();
}

QRect ASizeChartWnd::LabelRect(int row) const {
    QRect cell = QRect(QPoint(4, m_scaleRowHeight + row * m_rowHeight),
                       QPoint(m_labelColumnWidth, m_scaleRowHeight + (row + 1) * m_rowHeight))
                     .adjusted(m_textMargin, 0, -m_textMargin, 0);
    // The label cell holds the status icon before the text.
    if (!m_images.isEmpty()) {
        cell.setLeft(cell.left() + ProgramBitmaps::TablespaceStatusSize + m_textMargin);
    }
    return cell;
}

QRect ASizeChartWnd::BarRect(int row) const {
    const CChartItemInfo& item = m_items[static_cast<std::size_t>(row)];
    const int left = m_labelColumnWidth + 5;
    const int right =
        static_cast<int>((static_cast<float>(item.value) - m_from) * m_xScale) + m_labelColumnWidth + 4;
    const int top = m_scaleRowHeight + row * m_rowHeight + 4;
    const int bottom = m_scaleRowHeight + (row + 1) * m_rowHeight - 4;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void ASizeChartWnd::paintEvent(QPaintEvent* event) {
    if (event->rect().isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setFont(m_font);
    if (m_fillBackground) {
        painter.fillRect(rect(), m_textBackgroundColour);
    } else {
        painter.fillRect(rect(), m_backgroundColour);
    }
    if (m_raisedCells) {
        painter.fillRect(QRect(0, 0, width(), m_scaleRowHeight), m_fixedBackgroundColour);
        painter.fillRect(QRect(0, 0, m_labelColumnWidth, height()), m_fixedBackgroundColour);
    }
    if (!m_items.empty()) {
        painter.setPen(m_textColour);
        const QRect header = QRect(QPoint(4, 0), QPoint(m_labelColumnWidth, m_scaleRowHeight))
                                 .adjusted(m_textMargin, 0, -m_textMargin, 0);
        painter.drawText(header, Qt::AlignCenter | Qt::TextSingleLine, m_headerText);
        PaintScale(painter);
        if (m_gridMode == 2) {
            PaintGrid(painter);
        }
        PaintRows(painter);
        if (m_gridMode != 2) {
            PaintGrid(painter);
        }
    }
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.lineWidth = 2;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
}

void ASizeChartWnd::PaintScale(QPainter& painter) const {
    painter.setPen(m_textColour);
    const float range = m_to - m_from;
    for (int i = 0; i <= m_scaleSteps; ++i) {
        const int value =
            static_cast<int>(range * static_cast<float>(i) / static_cast<float>(m_scaleSteps) + m_from);
        const QString label = QString::number(value) + (m_percentSign ? QStringLiteral("%") : QString());
        const int x =
            m_labelColumnWidth +
            static_cast<int>(m_xScale * static_cast<float>(i) * range / static_cast<float>(m_scaleSteps)) + 4;
        painter.drawText(QRect(QPoint(x - 46, 2), QPoint(x + 50, 30)), Qt::AlignHCenter | Qt::AlignTop,
                         label);
    }
}

// Raised lines at the scale's marks: light on the mark, the grid's colour either side, a shadow.
void ASizeChartWnd::PaintGrid(QPainter& painter) const {
    const float range = m_to - m_from;
    const int top = m_scaleRowHeight - 4;
    const int bottom = height() - 1;
    for (int i = 0; i <= m_scaleSteps; ++i) {
        const int x =
            m_labelColumnWidth +
            static_cast<int>(m_xScale * static_cast<float>(i) * range / static_cast<float>(m_scaleSteps)) + 4;
        const std::pair<int, QColor> lines[] = {
            {x, Qt::white}, {x - 1, m_gridColour}, {x + 1, m_gridColour}, {x + 2, Shadow}};
        for (const auto& [at, colour] : lines) {
            painter.setPen(colour);
            painter.drawLine(at, top, at, bottom);
        }
    }
}

void ASizeChartWnd::PaintRows(QPainter& painter) const {
    for (int row = 0; row < static_cast<int>(m_items.size()); ++row) {
        const CChartItemInfo& item = m_items[static_cast<std::size_t>(row)];
        const QRect text = LabelRect(row);
        if (!m_images.isEmpty()) {
            const int index = item.icon >= 0 && item.icon < m_images.size() ? item.icon : 0;
            const int size = ProgramBitmaps::TablespaceStatusSize;
            m_images[index].paint(
                &painter, QRect(text.left() - size - m_textMargin, text.center().y() - size / 2, size, size));
        }
        painter.setPen(m_textColour);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item.label);
        DrawColorCube(painter, BarRect(row), item.colour, Qt::white, true);
    }
}

bool ASizeChartWnd::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && m_titleTips) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int row = (help->pos().y() - m_scaleRowHeight) / std::max(m_rowHeight, 1);
        if (help->pos().y() >= m_scaleRowHeight && row < static_cast<int>(m_items.size())) {
            QToolTip::showText(help->globalPos(), m_items[static_cast<std::size_t>(row)].toolTip, this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}
