#include "KnowledgeBase/ForumScrollBar.h"

#include <QEvent>
#include <QImage>
#include <QStyleOptionSlider>

ForumScrollBar::ForumScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {}

QRect ForumScrollBar::SliderRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

QRect ForumScrollBar::MovedStretch() const {
    // The style draws the slider's frame and shade a little outside its rect; a bar's thickness
    // around it takes them in.
    const int margin = orientation() == Qt::Vertical ? width() : height();
    return m_paintedSlider.united(SliderRect()).adjusted(-margin, -margin, margin, margin) & rect();
}

bool ForumScrollBar::Fades() const {
    return style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) != 0;
}

void ForumScrollBar::sliderChange(SliderChange change) {
    const bool onlyTheSliderMoves = change == SliderValueChange && !m_paintedSlider.isNull() &&
                                    !AtAnEnd(value()) && !AtAnEnd(m_paintedValue) && !Fades();
    if (onlyTheSliderMoves)
        update(MovedStretch());
    else
        QScrollBar::sliderChange(change);
}

void ForumScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    m_paintedSlider = SliderRect();
    m_paintedValue = value();
}

bool ForumScrollBar::CoversItsArea() {
    const qreal ratio = devicePixelRatioF();
    QImage drawn[2] = {QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32),
                       QImage((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32)};
    const QColor backgrounds[2] = {QColor(255, 0, 255), QColor(0, 255, 0)};
    // These pictures are not the window's: what the window shows of the slider stays noted.
    const QRect paintedSlider = m_paintedSlider;
    const int paintedValue = m_paintedValue;
    for (int i = 0; i < 2; ++i) {
        drawn[i].setDevicePixelRatio(ratio);
        drawn[i].fill(backgrounds[i]);
        render(&drawn[i], QPoint(), QRegion(), RenderFlags());
    }
    m_paintedSlider = paintedSlider;
    m_paintedValue = paintedValue;
    return drawn[0] == drawn[1];
}

void ForumScrollBar::UpdateOpaque() {
    // A hidden bar is looked at again when it shows.
    if (isVisible())
        setAttribute(Qt::WA_OpaquePaintEvent, !size().isEmpty() && !Fades() && CoversItsArea());
}

void ForumScrollBar::changeEvent(QEvent* event) {
    QScrollBar::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::EnabledChange)
        UpdateOpaque();
}

void ForumScrollBar::showEvent(QShowEvent* event) {
    QScrollBar::showEvent(event);
    UpdateOpaque();
}

void ForumScrollBar::resizeEvent(QResizeEvent* event) {
    QScrollBar::resizeEvent(event);
    UpdateOpaque();
}
