#include "KnowledgeBase/ForumScrollBar.h"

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

void ForumScrollBar::sliderChange(SliderChange change) {
    const bool onlyTheSliderMoves = change == SliderValueChange && !m_paintedSlider.isNull() &&
                                    !AtAnEnd(value()) && !AtAnEnd(m_paintedValue) &&
                                    style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) == 0;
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
