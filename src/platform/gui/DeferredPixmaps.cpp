#include "platform/gui/DeferredPixmaps.h"

void DeferredPixmaps::append(const QIcon& icon) {
    m_icons.append(icon);
    m_drawn.append(QPixmap());
}

const QPixmap& DeferredPixmaps::at(qsizetype index) const {
    QPixmap& drawn = m_drawn[index];
    if (drawn.isNull()) {
        drawn = m_draw(m_icons.at(index));
    }
    return drawn;
}
