#include "Tree/AWorkTreeScrollBar.h"

#include <QPaintEvent>
#include <QStyle>
#include <QStyleOptionSlider>

AWorkTreeScrollBar::AWorkTreeScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

AWorkTreeScrollBar::Look AWorkTreeScrollBar::CurrentLook() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
            value() <= minimum(), value() >= maximum()};
}

void AWorkTreeScrollBar::sliderChange(SliderChange change) {
    // A style whose scroll bars show only while they move wants to hear of every change.
    const bool unseen = (change == SliderRangeChange || change == SliderValueChange) &&
                        style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this) == 0 &&
                        m_painted == CurrentLook();
    if (!unseen) {
        QScrollBar::sliderChange(change);
    }
}

void AWorkTreeScrollBar::paintEvent(QPaintEvent* event) {
    m_painted = event->rect().contains(rect()) ? std::optional(CurrentLook()) : std::nullopt;
    QScrollBar::paintEvent(event);
}
