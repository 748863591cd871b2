#pragma once

#include <QRect>
#include <QScrollBar>

// The thread view's vertical scroll bar. A new value repaints only the stretch from the slider's
// painted place to its new one, not the whole bar: the style fills the groove of a tall bar line
// by line, which costs a page step more than copying its page. Whatever else a value changes (an
// arrow at either end, a bar that fades in) repaints the whole bar, as any other change does.
// When its style covers every pixel of it, the bar is opaque: a repaint of the bar then leaves
// the widgets beneath it, the window's frame and title bar among them, unpainted.
class ForumScrollBar : public QScrollBar {
public:
    explicit ForumScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect SliderRect() const;
    // From the slider's painted place to its new one.
    QRect MovedStretch() const;
    bool AtAnEnd(int position) const { return position <= minimum() || position >= maximum(); }
    bool Fades() const;
    // Drawn over two different backgrounds, the bar looks the same.
    bool CoversItsArea();
    void UpdateOpaque();

    QRect m_paintedSlider;
    int m_paintedValue = 0;
};
