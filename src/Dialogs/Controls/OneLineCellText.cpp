#include "Dialogs/Controls/OneLineCellText.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <algorithm>

namespace {

constexpr auto PlainFeatures = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::Alternate;
// Enough for every cell of a window full of rows; when full, or when the copies of their ink pass
// the bytes, the kept lines are all dropped.
constexpr qsizetype KeptLines = 2048;
constexpr qsizetype KeptInkBytes = 8 * 1024 * 1024;

// A cell whose only content is one line of left-to-right text, and whose look does not depend on
// the text's size: the style marks a selection behind the text alone unless the whole cell is
// selected, and draws a focus frame around the text.
bool IsOneLineOfText(const QStyleOptionViewItem& cell) {
    const bool markedByText = (cell.state & QStyle::State_HasFocus) ||
                              ((cell.state & QStyle::State_Selected) && !cell.showDecorationSelected);
    return !markedByText && (cell.features & ~PlainFeatures) == QStyleOptionViewItem::None &&
           cell.features.testFlag(QStyleOptionViewItem::HasDisplay) && !cell.text.isEmpty() &&
           cell.direction == Qt::LeftToRight && !(cell.state & QStyle::State_Editing) &&
           !cell.text.contains(u'\n') && !cell.text.contains(QChar::LineSeparator);
}

// Lays the text out as one line, as the style does; answers the line.
QTextLine LayOut(QTextLayout& layout, const QString& text, const QStyleOptionViewItem& cell, int width) {
    QTextOption option;
    option.setWrapMode(QTextOption::ManualWrap);
    option.setTextDirection(cell.direction);
    option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    layout.setText(text);
    layout.setFont(cell.font);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line;
}

} // namespace

struct OneLineCellText::Line {
    QTextLayout layout;
    int height = 0;
    // The line's ink in each colour it has been drawn in.
    std::vector<TextInk> inks;

    TextInk& InkIn(const QColor& colour) {
        const auto kept = std::find_if(inks.begin(), inks.end(),
                                       [&](const TextInk& ink) { return ink.Colour() == colour; });
        return kept != inks.end() ? *kept : inks.emplace_back(colour);
    }
};

OneLineCellText::OneLineCellText() = default;
OneLineCellText::~OneLineCellText() = default;

void OneLineCellText::ForgetLines() {
    m_lines.clear();
    m_inkBytes = 0;
}

OneLineCellText::Line& OneLineCellText::LaidOut(const QStyleOptionViewItem& cell, int width) {
    if (cell.font != m_font) {
        ForgetLines();
        m_font = cell.font;
    }
    const Key key{cell.text, width, cell.displayAlignment.toInt(), int(cell.textElideMode)};
    if (auto kept = m_lines.constFind(key); kept != m_lines.constEnd()) {
        return **kept;
    }
    if (m_lines.size() >= KeptLines) {
        ForgetLines();
    }
    auto line = std::make_shared<Line>();
    const QTextLine laid = LayOut(line->layout, cell.text, cell, width);
    line->height = qRound(laid.height());
    if (laid.naturalTextWidth() > width) {
        LayOut(line->layout, QFontMetrics(cell.font).elidedText(cell.text, cell.textElideMode, width), cell,
               width);
    }
    return **m_lines.insert(key, std::move(line));
}

bool OneLineCellText::Paint(QPainter* painter, const QStyleOptionViewItem& cell, const QStyle* style) {
    if (!IsOneLineOfText(cell)) {
        return false;
    }
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
    const QRect textRect = cell.rect.adjusted(margin, 0, -margin, 0);
    Line& line = LaidOut(cell, textRect.width());
    // The style lays out a line taller than the cell in another way.
    if (line.height > textRect.height()) {
        return false;
    }
    QStyleOptionViewItem bare = cell;
    bare.text.clear();
    if (!m_bareLook.PaintsNothing(bare, style)) {
        style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, cell.widget);
    }
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment,
                                             QSize(textRect.width(), line.height), textRect);
    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    const QColor& colour = cell.palette.color(
        group, cell.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    m_inkBytes +=
        line.InkIn(colour).Draw(painter, line.layout, QPoint(textRect.x(), placed.top()), cell.rect);
    if (m_inkBytes > KeptInkBytes) {
        ForgetLines();
    }
    return true;
}
