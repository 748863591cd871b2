#include "Shell/GradientProgressBar.h"

#include <QLinearGradient>
#include <QPainter>

GradientProgressBar::GradientProgressBar(QWidget* parent) : QProgressBar(parent) {
    setTextVisible(false);
}

int GradientProgressBar::DoneWidth(int innerWidth) const {
    const qint64 span = qint64(maximum()) - minimum();
    if (span <= 0 || innerWidth <= 0) {
        return 0;
    }
    const qint64 done = qBound(qint64(0), qint64(value()) - minimum(), span);
    return int(innerWidth * done / span);
}

void GradientProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect groove = rect();
    painter.fillRect(groove, palette().base());
    painter.setPen(palette().dark().color());
    painter.drawLine(groove.topLeft(), groove.topRight());
    painter.drawLine(groove.topLeft(), groove.bottomLeft());
    painter.setPen(palette().light().color());
    painter.drawLine(groove.bottomLeft(), groove.bottomRight());
    painter.drawLine(groove.topRight(), groove.bottomRight());

    const QRect inner = groove.adjusted(1, 1, -1, -1);
    const int done = DoneWidth(inner.width());
    if (done > 0) {
        const QRect chunk(inner.left(), inner.top(), done, inner.height());
        QLinearGradient colours(chunk.topLeft(), chunk.topRight());
        colours.setColorAt(0, Qt::white);
        colours.setColorAt(1, Qt::blue);
        painter.fillRect(chunk, colours);
    }
}
