#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <array>

// A scroll bar that keeps the images of its last paints and shows one again while nothing the
// style draws the bar from has changed: its size, look and state, and where its slider lies. The
// style fills a tall bar's groove and slider with gradients, which the painter splits over worker
// threads and waits for: a list whose bar goes and comes back each time it is emptied and filled
// would pay that on every refill, and a list filling block by block on every block. Under the
// mouse, while a button is down, or in a style whose bars fade in and out, the style draws the
// bar on every paint, as a plain scroll bar does.
class CachedScrollBar : public QScrollBar {
public:
    explicit CachedScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the style draws the bar from.
    struct Look {
        QSize size;
        qreal pixelRatio = 0;
        const QStyle* style = nullptr;
        qint64 palette = 0;
        QFont font;
        Qt::Orientation orientation = Qt::Vertical;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QStyle::State state;
        // Where the style puts the slider, and the ends it is at: a bar whose range grows while
        // its slider stays where it was drawn looks the same.
        QRect slider;
        bool nothingToScroll = false;
        bool atStart = false;
        bool atEnd = false;
        bool upsideDown = false;
        friend bool operator==(const Look&, const Look&) = default;
    };
    struct Kept {
        Look look;
        QImage image;
    };

    // The bar as the style draws it with no part hovered or pressed.
    QImage Drawn(const QStyleOptionSlider& option) const;

    // The two last looks: a list's bar when it is emptied and when it is full again.
    std::array<Kept, 2> m_kept;
    std::size_t m_oldest = 0;
};
