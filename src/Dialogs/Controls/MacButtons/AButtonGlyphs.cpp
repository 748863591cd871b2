/*
 * Paints the two kinds of check glyph: a square box with a tick, cross or bar, and a rounded radio
 * shape with a dot. Both methods read the button's enabled, pressed and check state together with
 * its stored colours, and change none of them. They work from the back forward, with frame and
 * face first, then the bevel, then the mark, so a later step may overwrite pixels of an earlier
 * one. Both leave the painter's pen, brush and antialiasing hint as they last set them.
 */
#include "Dialogs/Controls/MacButtons/AButton.h"

#include <QPainter>

// The check box and radio glyphs of AButton::DrawButton.

namespace {

void Line(QPainter& painter, const QColor& color, int x1, int y1, int x2, int y2) {
    painter.setPen(color);
    painter.drawLine(x1, y1, x2, y2);
}

// The tick: a short stroke down to the right, then the long one up past the box's right edge.
void DrawTick(QPainter& painter, const QRect& box, const QColor& stroke, const QColor& shade, bool thin) {
    // With the box at 0,0 the first pass runs from 3,5 to 5,7 and up to 12,0, and the second ends
    // at 13,0. The box's last column is 11, so the mark uses both spare columns of the 14 pixel
    // wide glyph.
    const int x = box.left();
    const int y = box.top();
    Line(painter, stroke, x + 3, y + 5, x + 5, y + 7);
    Line(painter, stroke, x + 5, y + 7, x + 12, y);
    // The second pass repeats the tick one pixel lower to thicken it. The thin form, used for a
    // disabled flat box, goes without it.
    if (!thin) {
        Line(painter, stroke, x + 3, y + 6, x + 5, y + 8);
        Line(painter, stroke, x + 5, y + 8, x + 13, y);
    }
    Line(painter, shade, x + 3, y + 7, x + 5, y + 9);
    Line(painter, shade, x + 6, y + 9, x + 13, y + 2);
}

// Both diagonals keep 3 pixels clear of the edge: in a 12 pixel box they span columns 3 to 8. The
// shade repeats them one column to the right, and is drawn last, so it wins where the lines cross.
void DrawCross(QPainter& painter, const QRect& box, const QColor& stroke, const QColor& shade) {
    Line(painter, stroke, box.left() + 3, box.top() + 3, box.right() - 3, box.bottom() - 3);
    Line(painter, stroke, box.left() + 3, box.bottom() - 3, box.right() - 3, box.top() + 3);
    Line(painter, shade, box.left() + 4, box.top() + 3, box.right() - 2, box.bottom() - 3);
    Line(painter, shade, box.left() + 4, box.bottom() - 3, box.right() - 2, box.top() + 3);
}

// In a 12 pixel box the middle comes out as row 5, so the bar fills rows 5 and 6 and the shade
// takes row 7. A caller that passes the same colour twice gets a bar 3 pixels thick.
void DrawBar(QPainter& painter, const QRect& box, const QColor& stroke, const QColor& shade) {
    const int middle = box.top() + box.height() / 2 - 1;
    painter.fillRect(QRect(box.left() + 3, middle, box.width() - 6, 2), stroke);
    Line(painter, shade, box.left() + 3, middle + 2, box.right() - 3, middle + 2);
}

} // namespace

void AButton::DrawCheckBox(QPainter& painter, const QRect& glyph) const {
    // The box itself is 12 by 12; the marks may reach 2 pixels beyond it on the right.
    const QRect box(glyph.left(), glyph.top(), glyph.width() - 2, glyph.height());
    const QRect inner = box.adjusted(1, 1, -1, -1);
    const bool enabled = isEnabled();
    const bool pressed = IsPressed() != 0;
    const bool flat = HasStyle(ButtonStyle::Flat);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (flat) {
        painter.fillRect(box, WindowColor());
        QPen frame(FrameColor());
        if (!enabled) {
            frame.setStyle(Qt::DotLine);
        }
        painter.setPen(frame);
        painter.setBrush(Qt::NoBrush);
        // drawRect with a one pixel pen covers one pixel more than the rectangle's width and
        // height. Taking 1 off both keeps the outline on the edge pixels of the box; the calls
        // below do the same.
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        if (pressed) {
            painter.drawRect(inner.adjusted(0, 0, -1, -1));
        }
    } else {
        painter.setPen(enabled ? FrameColor() : m_colors.shadow);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        painter.fillRect(inner, pressed ? m_colors.mid : m_colors.face);
        // An enabled box looks raised and a pressed one sunken, by swapping which sides are dark.
        // A disabled box that is not pressed gets no bevel and stays flat inside its frame.
        if (pressed || enabled) {
            const QColor topLeft = pressed ? m_colors.shadow : m_colors.highlight;
            const QColor bottomRight = pressed ? m_colors.light : m_colors.shadow;
            Line(painter, topLeft, inner.left(), inner.top(), inner.right(), inner.top());
            Line(painter, topLeft, inner.left(), inner.top(), inner.left(), inner.bottom());
            Line(painter, bottomRight, inner.left(), inner.bottom(), inner.right(), inner.bottom());
            Line(painter, bottomRight, inner.right(), inner.top(), inner.right(), inner.bottom());
        }
        // The light and dark sides meet at these two corners, where the later line would win. The
        // face colour is put there instead, so this has to follow the bevel lines.
        painter.setPen(m_colors.face);
        painter.drawPoint(inner.topRight());
        painter.drawPoint(inner.bottomLeft());
    }
    // A flat box uses one colour for stroke and shade, enabled or not; its disabled look comes
    // from the dotted frame and the thin tick. A 3D box goes one tone lighter in both when
    // disabled.
    const QColor stroke = flat ? m_colors.darkShadow : (enabled ? m_colors.darkShadow : m_colors.shadow);
    const QColor shade = flat ? m_colors.darkShadow : (enabled ? m_colors.shadow : m_colors.mid);
    // State 1 draws the cross for style 1 and the tick for any other style; state 2 draws the bar
    // whatever the style. Any other state leaves the box empty.
    if (GetCheck() == 1) {
        if (m_checkStyle == 1) {
            DrawCross(painter, box, stroke, flat ? stroke : shade);
        } else {
            DrawTick(painter, box, stroke, flat ? stroke : shade, flat && !enabled);
        }
    } else if (GetCheck() == 2) {
        DrawBar(painter, box, stroke, flat ? stroke : m_colors.mid);
    }
}

void AButton::DrawRadioButton(QPainter& painter, const QRect& glyph) const {
    const bool enabled = isEnabled();
    const bool pressed = IsPressed() != 0;
    // Unlike the check box, a checked radio button keeps the sunken bevel after it is released;
    // the darker shading still belongs to the press alone.
    const bool sunken = pressed || GetCheck() == 1;
    const QRect shape = glyph.adjusted(0, 0, -1, -1);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (HasStyle(ButtonStyle::Flat)) {
        painter.setPen(FrameColor());
        painter.setBrush(WindowColor());
        painter.drawRoundedRect(shape, 5, 5);
        if (pressed) {
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(shape.adjusted(1, 1, -1, -1), 4, 4);
        }
    } else {
        // While pressed the shading is darker; the stored colours stay as they are.
        const int darken = pressed ? 40 : 0;
        const QColor light = DarkenColor(m_colors.light, darken);
        const QColor highlight = DarkenColor(m_colors.highlight, darken);
        const QColor mid = DarkenColor(m_colors.mid, darken);
        const QColor shadow = DarkenColor(m_colors.shadow, darken);
        painter.setPen(enabled ? FrameColor() : m_colors.shadow);
        painter.setBrush(DarkenColor(m_colors.face, darken));
        painter.drawRoundedRect(shape, 5, 5);
        if (enabled) {
            // The bevel is made of single pixel lines and points, which antialiasing would blur.
            // The rounded outline before it needs the smoothing, so the hint is switched between
            // the two.
            painter.setRenderHint(QPainter::Antialiasing, false);
            const QRect inner = shape.adjusted(2, 2, -2, -2);
            // Raised: light at the top left; sunken: the same turned by half a turn.
            const QColor first = sunken ? shadow : highlight;
            const QColor second = sunken ? mid : light;
            const QColor third = sunken ? light : mid;
            const QColor fourth = sunken ? highlight : shadow;
            Line(painter, first, inner.left() + 1, inner.top(), inner.right() - 1, inner.top());
            Line(painter, first, inner.left(), inner.top() + 1, inner.left(), inner.bottom() - 1);
            Line(painter, second, inner.left() + 1, inner.top() + 1, inner.right() - 2, inner.top() + 1);
            Line(painter, third, inner.left() + 2, inner.bottom() - 1, inner.right() - 1, inner.bottom() - 1);
            Line(painter, fourth, inner.left() + 1, inner.bottom(), inner.right() - 1, inner.bottom());
            Line(painter, fourth, inner.right(), inner.top() + 1, inner.right(), inner.bottom() - 1);
            painter.setPen(m_colors.midDark);
            painter.drawPoint(shape.left() + 1, shape.top() + 1);
            painter.drawPoint(shape.right() - 1, shape.top() + 1);
            painter.drawPoint(shape.left() + 1, shape.bottom() - 1);
            painter.drawPoint(shape.right() - 1, shape.bottom() - 1);
        }
        painter.setPen(enabled ? m_colors.shadow : m_colors.mid);
        for (const QPoint& point :
             {QPoint(shape.left() + 3, shape.top()), QPoint(shape.right() - 3, shape.top()),
              QPoint(shape.left(), shape.top() + 3), QPoint(shape.right(), shape.top() + 3),
              QPoint(shape.left(), shape.bottom() - 3), QPoint(shape.right(), shape.bottom() - 3),
              QPoint(shape.left() + 3, shape.bottom()), QPoint(shape.right() - 3, shape.bottom())}) {
            painter.drawPoint(point);
        }
    }
    if (GetCheck() == 1) {
        const QColor dot = !HasStyle(ButtonStyle::Flat) && !enabled ? m_colors.shadow : m_colors.darkShadow;
        // The bevel of an enabled 3D button has turned smoothing off, so the dot has to turn it on
        // again.
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(dot);
        painter.setBrush(dot);
        // A 12 pixel glyph leaves a rectangle 5 wide, which the pen widens to 6: columns 3 to 8,
        // with 3 free on either side.
        painter.drawRoundedRect(glyph.adjusted(3, 3, -4, -4), 1, 1);
    }
}
