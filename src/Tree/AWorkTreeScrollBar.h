#pragma once

#include <QRect>
#include <QScrollBar>
#include <optional>

// The work tree's vertical scroll bar. It paints again when its slider moves or its range reaches
// or leaves an end, and not when its range or value change without that: a tree of thousands of
// rows grows by a few rows at a time (a node opened, a folder's children put in) without moving
// the slider by a pixel, and painting the scroll bar anew each time cost the window as much as
// painting the rows.
class AWorkTreeScrollBar : public QScrollBar {
public:
    explicit AWorkTreeScrollBar(QWidget* parent = nullptr);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What a change of range or value can alter in the picture.
    struct Look {
        QRect slider;
        bool atMinimum;
        bool atMaximum;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;

    // The look the whole scroll bar was last painted with; none after a partial paint.
    std::optional<Look> m_painted;
};
