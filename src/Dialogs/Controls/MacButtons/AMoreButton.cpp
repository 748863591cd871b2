/*
 * Draws and runs a disclosure triangle with an optional caption. A mouse release inside the button
 * flips the shown state and marks it as just toggled; the repaint that follows draws the half-way
 * triangle and starts a single-shot timer, whose timeout clears the mark and repaints the final
 * one. The colours come from a face colour of the button's own, so MakeColors has to run again
 * whenever that colour changes.
 */
#include "Dialogs/Controls/MacButtons/AMoreButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

constexpr int TriangleSize = 11;
constexpr int TextGap = 16;
constexpr int Widening = 12;

} // namespace

AMoreButton::AMoreButton(QWidget* parent) : AButton(Kind::More, parent) {
    m_face = palette().color(QPalette::Button);
    // A virtual call made while the base class is being constructed does not reach this class's
    // override, so the colours are made here, after m_face is set.
    MakeColors();
    setFocusPolicy(Qt::TabFocus);
    m_toggleTimer.setSingleShot(true);
    m_toggleTimer.setInterval(ToggleMs);
    connect(&m_toggleTimer, &QTimer::timeout, this, [this] {
        m_justToggled = 0;
        update();
    });
}

AMoreButton::AMoreButton(const QString& text, QWidget* parent) : AMoreButton(parent) {
    setText(text);
}

void AMoreButton::MakeColors() {
    // A valid m_face takes the place of the palette's button colour, also after a palette change.
    // Passing an invalid colour to SetColor goes back to the base colours.
    if (!m_face.isValid()) {
        AButton::MakeColors();
        return;
    }
    // The highlight and the mid-dark tone keep what they were.
    m_colors.face = m_face;
    m_colors.darkShadow = palette().color(QPalette::WindowText);
    m_colors.shadow = palette().color(QPalette::Dark);
    // Inside the class these names find the static pair of AButton, not the free functions of
    // ColorShift.h.
    m_colors.light = LightenColor(m_face, 51);
    m_colors.mid = DarkenColor(m_face, 51);
}

void AMoreButton::SetColor(const QColor& face) {
    m_face = face;
    MakeColors();
    update();
}

void AMoreButton::SetTextAlign(int align) {
    m_textAlign = align;
    update();
}

QSize AMoreButton::sizeHint() const {
    const QFontMetrics metrics(font());
    // A caption 40 pixels wide asks for 40 + 16 + 11 + 12 = 79 pixels; without a caption the width
    // is 23.
    const int textWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text()) + TextGap;
    return QSize(textWidth + TriangleSize + Widening, std::max(metrics.height() + 4, TriangleSize + 4));
}

QPoint AMoreButton::TriangleAnchor() const {
    // A height of 21 puts the triangle at row 5. At a width of 100, a caption that comes first
    // puts it at column 87, 2 pixels short of the right edge.
    const int top = (height() - TriangleSize) / 2;
    if (text().isEmpty() || m_textAlign == TextAfter) {
        return QPoint(10, top);
    }
    return QPoint(width() - 2 - TriangleSize, top);
}

void AMoreButton::paintEvent(QPaintEvent*) {
    // The pixmap is sized in device pixels, but the ratio set on it lets the drawing below use
    // widget coordinates: at ratio 2, a 100 by 20 button gets 200 by 40 pixels.
    QPixmap offScreen(size() * devicePixelRatioF());
    offScreen.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&offScreen);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    if (!text().isEmpty()) {
        painter.setPen(isEnabled() ? m_colors.darkShadow : m_colors.shadow);
        const int left = m_textAlign == TextAfter ? TriangleAnchor().x() + TextGap : 0;
        painter.drawText(QRect(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }
    DrawTriangle(painter, TriangleAnchor());
    painter.end();
    QPainter(this).drawPixmap(0, 0, offScreen);
    // The half-way triangle stands for a moment; then the final one follows.
    if (m_justToggled != 0 && !m_toggleTimer.isActive()) {
        // Starting the timer here counts the time from the drawing of the half-way triangle, and a
        // further repaint does not prolong it.
        m_toggleTimer.start();
    }
}

void AMoreButton::DrawTriangle(QPainter& painter, QPoint anchor) const {
    const int x = anchor.x();
    const int y = anchor.y();
    const int s = TriangleSize - 1;
    const bool down = m_moreShown != 0;
    QPolygon triangle;
    // The half-way shape goes before either final one. The order of the corners matters in all
    // three, since the shading below runs from corner 0 to 1, 1 to 2 and 2 to 0.
    if (m_justToggled != 0) {
        triangle << QPoint(x + s, y + 1) << QPoint(x + s, y + s) << QPoint(x + 1, y + s);
    } else if (down) {
        triangle << QPoint(x, y + 2) << QPoint(x + s, y + 2) << QPoint(x + s / 2, y + s - 1);
    } else {
        triangle << QPoint(x + 2, y) << QPoint(x + s - 1, y + s / 2) << QPoint(x + 2, y + s);
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!isEnabled()) {
        painter.setPen(m_colors.shadow);
        painter.setBrush(m_colors.shadow);
        painter.drawPolygon(triangle);
        return;
    }
    // While pressed the face is darker for this drawing.
    const QColor face = isDown() ? DarkenColor(m_colors.face, 51) : m_colors.face;
    painter.setPen(m_colors.darkShadow);
    painter.setBrush(face);
    painter.drawPolygon(triangle);
    // The shading: light along the first edge, mid and shadow along the others.
    painter.setPen(m_colors.light);
    painter.drawLine(triangle[0] + QPoint(1, 1), triangle[1] + QPoint(down ? -2 : -2, down ? 1 : 0));
    painter.setPen(m_colors.mid);
    painter.drawLine(triangle[1] + QPoint(-2, down ? 1 : 0), triangle[2] + QPoint(0, down ? -2 : -1));
    painter.setPen(m_colors.shadow);
    painter.drawLine(triangle[2] + QPoint(1, -1), triangle[0] + QPoint(1, 2));
}

void AMoreButton::mousePressEvent(QMouseEvent* event) {
    m_mouseDown = 1;
    QAbstractButton::mousePressEvent(event);
}

void AMoreButton::mouseReleaseEvent(QMouseEvent* event) {
    // The standard handling goes first and emits clicked(), so a slot connected to it still reads
    // the old state from GetMoreShown().
    QAbstractButton::mouseReleaseEvent(event);
    if (m_mouseDown != 0 && rect().contains(event->position().toPoint())) {
        m_moreShown = m_moreShown == 0 ? 1 : 0;
        m_justToggled = 1;
        update();
    }
    m_mouseDown = 0;
}
