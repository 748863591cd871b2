#pragma once

#include <QProgressBar>

// The splash's progress bar: the part done as a gradient from white to blue in a sunken groove,
// drawn by the bar itself rather than by the style, whose bar (a style sheet's gradient, the busy
// bar's animated stripes) cost the start several milliseconds to draw. A bar with no range yet
// shows an empty groove.
class GradientProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit GradientProgressBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The width of the part done, in pixels, inside a groove of the given inner width.
    int DoneWidth(int innerWidth) const;
};
