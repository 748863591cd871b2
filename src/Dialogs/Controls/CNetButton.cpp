#include "Dialogs/Controls/CNetButton.h"

#include <QApplication>
#include <QPainter>

CNetButton::CNetButton(QWidget* parent) : QPushButton(parent), m_noteFont(QApplication::font()) {
    m_titleFont = m_noteFont;
    m_titleFont.setWeight(QFont::Bold);
}

void CNetButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    const QString caption = text();
    if (caption.isEmpty()) {
        painter.fillRect(area, palette().color(QPalette::Button));
        return;
    }
    // Each column's components grow from the first colour by (second - first) / width per
    // column, cut to whole numbers.
    const int width = std::max(area.width(), 1);
    const double red = double(SecondColour.red() - FirstColour.red()) / width;
    const double green = double(SecondColour.green() - FirstColour.green()) / width;
    const double blue = double(SecondColour.blue() - FirstColour.blue()) / width;
    for (int column = 0; column < area.width(); ++column) {
        const QColor shade(int(FirstColour.red() + red * column), int(FirstColour.green() + green * column),
                           int(FirstColour.blue() + blue * column));
        painter.fillRect(QRect(area.left() + column, area.top(), 1, area.height()), shade);
    }
    painter.setPen(Qt::white);
    QString title = caption;
    if (const qsizetype tab = caption.indexOf(u'\t'); tab > 0) {
        title = caption.left(tab);
        painter.setFont(m_noteFont);
        const QRect note = area.adjusted(0, 1, -2, 0);
        painter.drawText(note, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, caption.mid(tab + 1));
    }
    painter.setFont(m_titleFont);
    painter.drawText(area.adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title);
}
