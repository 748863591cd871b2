#include "Dialogs/Controls/CTipWnd.h"

#include <QFontMetrics>
#include <QPainter>

CTipWnd::CTipWnd()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void CTipWnd::ShowTips(int x, int y, const QString& name) {
    if (name == m_text)
        return;
    m_text = name;
    m_font = QFont(name);
    m_font.setPixelSize(18);
    const QSize extent = QFontMetrics(m_font).size(Qt::TextSingleLine, name);
    setGeometry(x, y, extent.width() + 8, extent.height() + 8);
    show();
    raise();
    ++m_shown;
    repaint();
}

void CTipWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::ToolTipBase));
    painter.setFont(m_font);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}
