/*
 * Shows one line of text in a framed window of its own at a point of an owner widget. Create has
 * to come first, because Show refuses without an owner and both measuring and painting use the
 * font made there. SetText has to come before Show too, since the box gets its size only in Show.
 */
#include "Dialogs/Controls/CToolTip2.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

// Room round the text: 3 pixels before it, 4 after, 1 above and 1 below.
constexpr int ExtraWidth = 7;
constexpr int ExtraHeight = 2;
constexpr QPoint TextOrigin(3, 1);

} // namespace

CToolTip2::CToolTip2() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("CToolTip2"));
    setAttribute(Qt::WA_ShowWithoutActivating);
}

bool CToolTip2::Create(QWidget* owner) {
    Q_ASSERT_X(owner != nullptr, "CToolTip2", "a tooltip needs its owner");
    if (owner == nullptr) {
        return false;
    }
    m_owner = owner;
    // The dialog font of the program's windows at a cell height of 15 pixels.
    m_font = QFont(QStringLiteral("MS Sans Serif"));
    m_font.setPixelSize(12);
    m_font.setWeight(QFont::Normal);
    setFont(m_font);
    return true;
}

void CToolTip2::SetText(const QString& text) {
    // Text of nothing but white space ends up empty, and Show then returns 0.
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    m_text = text.left(end);
}

QSize CToolTip2::BoxSize() const {
    const QFontMetrics metrics(m_font);
    return {metrics.horizontalAdvance(m_text) + ExtraWidth, metrics.height() + ExtraHeight};
}

int CToolTip2::Show(const QPoint& point) {
    if (m_text.isEmpty() || m_shown != 0 || m_owner.isNull()) {
        return 0;
    }
    m_point = point;
    m_shown = 1;
    // The owner's point (10, 20) puts the box at the owner's (11, 21), turned into screen
    // coordinates because the tooltip is a top-level window.
    setGeometry(QRect(m_owner->mapToGlobal(point) + QPoint(1, 1), BoxSize()));
    show();
    raise();
    return 1;
}

void CToolTip2::Close() {
    hide();
    m_shown = 0;
}

void CToolTip2::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box(QPoint(0, 0), BoxSize());
    painter.fillRect(box, palette().color(QPalette::ToolTipBase));
    painter.setPen(Qt::black);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setFont(m_font);
    painter.setPen(palette().color(QPalette::ToolTipText));
    const QFontMetrics metrics(m_font);
    // drawText takes the baseline, not the top, hence the ascent.
    painter.drawText(TextOrigin + QPoint(0, metrics.ascent()), m_text);
}
