#pragma once

#include <QRect>
#include <QScrollBar>

// The thread view's vertical scroll bar. A new value repaints only the stretch from the slider's
// painted place to its new one, not the whole bar: the style fills the groove of a tall bar line
// by line, which costs a page step more than copying its page. Whatever else a value changes (an
// arrow at either end, a bar that fades in) repaints the whole bar, as any other change does.
class ForumScrollBar : public QScrollBar {
public:
    explicit ForumScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect SliderRect() const;
    // From the slider's painted place to its new one.
    QRect MovedStretch() const;
    bool AtAnEnd(int position) const { return position <= minimum() || position >= maximum(); }

    QRect m_paintedSlider;
    int m_paintedValue = 0;
};
