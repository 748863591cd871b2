#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>

// The fonts of the thread view, by what they draw.
enum class ForumFont { Small, Regular, SmallBold, Bold, Italic, Underlined, LargeBold };
// The thread view's picture sets: the rank stars (10 by 10), the post icons and the smilies (20
// by 20).
enum class ForumImageList { Stars, PostIcons, Smilies };

// What the thread view draws with: the screen paints through it, and the tests record it.
class ForumDrawSurface {
public:
    virtual ~ForumDrawSurface() = default;
    // Fills the rectangle and outlines it with the pen.
    virtual void Rectangle(const QRect& rect, const QColor& fill, const QColor& outline) = 0;
    virtual void Line(const QPoint& from, const QPoint& to, const QColor& colour) = 0;
    // The text exactly as it is (no mnemonics), left and top aligned in the rectangle and clipped
    // to it, on the background colour (none: on what is there); a line break inside the text starts
    // a new line.
    virtual void Text(const QRect& rect, const QString& text, ForumFont font, const QColor& colour,
                      const QColor& background) = 0;
    virtual void Image(ForumImageList list, int index, const QPoint& at) = 0;
};
