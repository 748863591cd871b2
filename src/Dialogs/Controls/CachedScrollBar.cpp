/*
 * Paints a scroll bar from a small store of finished images. A paint collects what the style draws
 * from into a Look, searches the kept entries for an equal one and calls Drawn only when there is
 * none. Bars that are hovered, pressed or fading go round the store to QScrollBar.
 */
#include "Dialogs/Controls/CachedScrollBar.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleOptionSlider>
#include <algorithm>

CachedScrollBar::CachedScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

QImage CachedScrollBar::Drawn(const QStyleOptionSlider& option) const {
    const qreal ratio = devicePixelRatioF();
    // The image is counted in device pixels: a bar of 16 by 200 at ratio 2 needs 32 by 400.
    // Setting the ratio lets the painter go on in widget coordinates.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The state a painter on the widget starts in.
    painter.setPen(QPen(palette().brush(foregroundRole()), 1));
    painter.setBackground(palette().brush(backgroundRole()));
    painter.setFont(font());
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
    return image;
}

void CachedScrollBar::paintEvent(QPaintEvent* event) {
    QStyleOptionSlider option;
    initStyleOption(&option);
    const bool plain = !underMouse() && !isSliderDown() && QGuiApplication::mouseButtons() == Qt::NoButton &&
                       style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this) == 0;
    if (!plain) {
        QScrollBar::paintEvent(event);
        return;
    }
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    const Look look{size(),
                    devicePixelRatioF(),
                    style(),
                    option.palette.cacheKey(),
                    font(),
                    option.orientation,
                    option.direction,
                    option.state,
                    style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
                    option.minimum == option.maximum,
                    option.sliderPosition == option.minimum,
                    option.sliderPosition == option.maximum,
                    option.upsideDown};
    auto kept = std::find_if(m_kept.begin(), m_kept.end(), [&look](const Kept& entry) {
        // An entry not filled yet has a null image and must not match.
        return !entry.image.isNull() && entry.look == look;
    });
    if (kept == m_kept.end()) {
        kept = m_kept.begin() + std::ptrdiff_t(m_oldest);
        // The index runs 0, 1, 0, so the entry filled first is replaced first, even if it was
        // shown last.
        m_oldest = (m_oldest + 1) % m_kept.size();
        *kept = Kept{look, Drawn(option)};
    }
    QPainter painter(this);
    painter.drawImage(0, 0, kept->image);
}
