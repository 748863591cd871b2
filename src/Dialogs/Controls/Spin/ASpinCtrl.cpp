/*
 * Draws two arrow halves and steps a number held between two limits, optionally shown in a buddy
 * line edit. A mouse press steps at once and a timer repeats it while the button is held. Step has
 * three ways: an unbounded control only calls the filter, one with greying arrows goes through
 * OnDeltapos, and the plain one wraps or stops at the limits itself. Text changes in the buddy
 * come back through OnBuddyText, so the position follows typing as well as clicks.
 */
#include "Dialogs/Controls/Spin/ASpinCtrl.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace {

// The longer first wait lets a short click make a single step; after it a held button steps 20
// times a second.
constexpr int FirstRepeatMs = 400;
constexpr int RepeatMs = 50;

// The number at the start of a typed text, the no-break spaces of thousands groups left out;
// 0 when it starts with none.
int TypedNumber(QString text) {
    text.remove(QChar(0xA0));
    text = text.trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == QLatin1Char('-') || text[end] == QLatin1Char('+'))) {
        ++end;
    }
    while (end < text.size() && text[end].isDigit()) {
        ++end;
    }
    bool ok = false;
    // A lone sign, or a number too long for 64 bits, fails here and gives 0. One that only exceeds
    // an int is held at its limit: 3000000000 gives 2147483647.
    const qlonglong value = text.left(end).toLongLong(&ok);
    if (!ok) {
        return 0;
    }
    return static_cast<int>(std::clamp<qlonglong>(value, INT_MIN, INT_MAX));
}

// A triangle pointing up, down, left or right, centred in the rectangle.
QPolygon Arrow(const QRect& area, Qt::ArrowType direction) {
    const QPoint centre = area.center();
    // Half the length of the triangle's base, never under 2: an area of 17 by 11 gives 11 / 4 = 2.
    const int size = std::max(2, std::min(area.width(), area.height()) / 4);
    QPolygon triangle;
    switch (direction) {
    case Qt::UpArrow:
        triangle << centre + QPoint(-size, size / 2) << centre + QPoint(size, size / 2)
                 << centre + QPoint(0, -size / 2 - 1);
        break;
    case Qt::DownArrow:
        triangle << centre + QPoint(-size, -size / 2) << centre + QPoint(size, -size / 2)
                 << centre + QPoint(0, size / 2 + 1);
        break;
    case Qt::LeftArrow:
        triangle << centre + QPoint(size / 2, -size) << centre + QPoint(size / 2, size)
                 << centre + QPoint(-size / 2 - 1, 0);
        break;
    default:
        triangle << centre + QPoint(-size / 2, -size) << centre + QPoint(-size / 2, size)
                 << centre + QPoint(size / 2 + 1, 0);
        break;
    }
    return triangle;
}

} // namespace

ASpinCtrl::ASpinCtrl(QWidget* parent, int style) : QWidget(parent), m_style(style) {
    // paintEvent covers the whole widget with its pixmap, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    m_repeat.setInterval(FirstRepeatMs);
    connect(&m_repeat, &QTimer::timeout, this, [this] {
        // Ends the long first wait; later timeouts set the same short interval again.
        m_repeat.setInterval(RepeatMs);
        Step(m_repeatDirection);
    });
    Init();
}

ASpinCtrl::~ASpinCtrl() {
    disconnect(m_buddyConnection);
}

void ASpinCtrl::Init() {
    // With wrapping, a step at a limit still leads somewhere, so no arrow may grey. As
    // SetAutoDisable ends in Init, it cannot turn greying on for this style.
    if ((m_style & SpinStyle::Wrap) != 0) {
        m_autoDisable = false;
    }
    UpdateArrows();
    update();
}

void ASpinCtrl::SetBuddy(QLineEdit* buddy) {
    disconnect(m_buddyConnection);
    // The text already in the buddy is not read here; the position follows from its next change
    // on.
    m_buddy = buddy;
    if (buddy != nullptr) {
        // Each spin follows its own buddy: closing another dialog does not touch this one.
        m_buddyConnection = connect(buddy, &QLineEdit::textChanged, this, &ASpinCtrl::OnBuddyText);
    }
    Init();
}

void ASpinCtrl::SetRange(int lower, int upper) {
    // The limits are stored in order and the flag remembers the direction: SetRange(10, 0) keeps 0
    // to 10, and the up arrow then lowers the number.
    m_rangeReversed = !(lower < upper);
    m_lower = std::min(lower, upper);
    m_upper = std::max(lower, upper);
    m_position = std::clamp(m_position, m_lower, m_upper);
    Init();
}

// Moves the position silently: the buddy's text is not written and positionChanged is not emitted.
void ASpinCtrl::SetPos(int position) {
    m_position = std::clamp(position, m_lower, m_upper);
    Init();
}

bool ASpinCtrl::SetAutoDisable(bool on) {
    const bool previous = m_autoDisable;
    m_autoDisable = on;
    Init();
    return previous;
}

void ASpinCtrl::UpdateArrows() {
    if (m_position == m_lower) {
        m_arrows = Arrows::AtLower;
    } else if (m_position == m_upper) {
        m_arrows = Arrows::AtUpper;
    } else {
        m_arrows = Arrows::Both;
    }
}

bool ASpinCtrl::IsUpGreyed() const {
    if (!m_autoDisable) {
        return false;
    }
    // In a reversed range the up arrow counts down, so it has nowhere to go at the lower limit:
    // after SetRange(10, 0) it greys at 0.
    return m_arrows == (m_rangeReversed ? Arrows::AtLower : Arrows::AtUpper);
}

bool ASpinCtrl::IsDownGreyed() const {
    if (!m_autoDisable) {
        return false;
    }
    return m_arrows == (m_rangeReversed ? Arrows::AtUpper : Arrows::AtLower);
}

void ASpinCtrl::SetUnbounded(bool on) {
    m_unbounded = on;
    // Turning unbounded off again does not bring greying back; SetAutoDisable has to be called for
    // that.
    m_autoDisable = m_autoDisable && !on;
    update();
}

void ASpinCtrl::Step(int rawDelta) {
    if (m_unbounded) {
        // The step is left wholly to the filter: m_position stays, and the filter's answer is not
        // used.
        if (m_filter) {
            m_filter(m_position, rawDelta);
        }
        return;
    }
    if (m_autoDisable) {
        OnDeltapos(m_position, rawDelta);
        return;
    }
    // The plain control: one at a time, round at the limits with the wrap style.
    int next = m_position + rawDelta;
    if ((m_style & SpinStyle::Wrap) != 0) {
        // With limits 0 to 9, a step up from 9 reaches 10 and goes to 0, and a step down from 0
        // goes to 9.
        next = next > m_upper ? m_lower : next < m_lower ? m_upper : next;
    } else {
        next = std::clamp(next, m_lower, m_upper);
    }
    // The filter is asked only when the number would change, and its false stops the step before
    // anything is stored.
    if (next == m_position || (m_filter && !m_filter(m_position, rawDelta))) {
        return;
    }
    m_position = next;
    if (m_buddy != nullptr && (m_style & SpinStyle::SetBuddyInt) != 0) {
        m_buddy->setText(QString::number(next));
    }
    update();
    emit positionChanged(next);
}

// Serves clicks, with the current position and a direction, and typing, with the typed number and
// a delta of 0. Answers whether the position changed.
bool ASpinCtrl::OnDeltapos(int position, int delta) {
    const int current = m_position;
    delta *= m_delta;
    const int next = std::clamp(position + delta, m_lower, m_upper);
    // Compared with the stored position, not the argument: at 100 with limits 0 to 100, typing 250
    // gives 100 again and changes nothing.
    if (next == current) {
        return false;
    }
    // The filter gets the delta already multiplied by m_delta. For typing it gets 0 and the typed
    // number, which may lie outside the limits.
    if (m_filter && !m_filter(position, delta)) {
        return false;
    }
    // Must be stored before the buddy is written: setText calls OnBuddyText at once, and that
    // nested call has to find its number already current, or the change would be filtered and
    // emitted twice.
    m_position = next;
    UpdateArrows();
    // A typed number stays as typed; a step writes plain digits, never thousands groups.
    if (delta != 0 && m_buddy != nullptr && (m_style & SpinStyle::SetBuddyInt) != 0) {
        m_buddy->setText(QString::number(next));
    }
    update();
    emit positionChanged(next);
    return true;
}

void ASpinCtrl::OnBuddyText(const QString& text) {
    // A text without a leading number counts as 0 and is then held in range, so with limits 5 to
    // 10 it stands for 5.
    const int typed = TypedNumber(text);
    if (m_autoDisable) {
        OnDeltapos(typed, 0);
        return;
    }
    // The plain control steps from the number in its buddy.
    m_position = std::clamp(typed, m_lower, m_upper);
}

QSize ASpinCtrl::sizeHint() const {
    return (m_style & SpinStyle::Horz) != 0 ? QSize(32, 18) : QSize(17, 22);
}

QRect ASpinCtrl::ArrowArea() const {
    QRect area = rect();
    // Leaves two pixels on the three sides where paintEvent draws the border.
    if ((m_style & SpinStyle::AlignRight) != 0) {
        area.adjust(0, 2, -2, -2);
    } else if ((m_style & SpinStyle::AlignLeft) != 0) {
        area.adjust(2, 2, 0, -2);
    }
    return area;
}

QRect ASpinCtrl::UpHalf() const {
    const QRect area = ArrowArea();
    if ((m_style & SpinStyle::Horz) != 0) {
        // The up half takes the odd pixel so that the halves meet without a gap: a width of 17
        // gives 8 to down and 9 to up.
        return QRect(area.left() + area.width() / 2, area.top(), area.width() - area.width() / 2,
                     area.height());
    }
    return QRect(area.left(), area.top(), area.width(), area.height() / 2);
}

QRect ASpinCtrl::DownHalf() const {
    const QRect area = ArrowArea();
    if ((m_style & SpinStyle::Horz) != 0) {
        return QRect(area.left(), area.top(), area.width() / 2, area.height());
    }
    return QRect(area.left(), area.top() + area.height() / 2, area.width(),
                 area.height() - area.height() / 2);
}

void ASpinCtrl::paintEvent(QPaintEvent*) {
    const QPalette& colors = palette();
    const QColor face = colors.color(QPalette::Button);
    const QColor light = colors.color(QPalette::Midlight);
    const QColor highlight = colors.color(QPalette::Light);
    const QColor shadow = colors.color(QPalette::Dark);
    const QColor darkShadow = colors.color(QPalette::Shadow);
    // Sized in device pixels, while the ratio set next keeps the drawing in widget coordinates: 17
    // by 22 at a ratio of 2 makes 34 by 44.
    QPixmap offScreen(size() * devicePixelRatioF());
    offScreen.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&offScreen);
    painter.fillRect(rect(), face);
    const bool horizontal = (m_style & SpinStyle::Horz) != 0;
    const struct {
        QRect area;
        Qt::ArrowType arrow;
        bool greyed;
    } halves[] = {
        {UpHalf(), horizontal ? Qt::RightArrow : Qt::UpArrow, IsUpGreyed()},
        {DownHalf(), horizontal ? Qt::LeftArrow : Qt::DownArrow, IsDownGreyed()},
    };
    for (const auto& half : halves) {
        // A greyed half is not drawn pressed even while the mouse button is held on it.
        const bool pressed = half.area == m_pressedRect && !half.greyed;
        const QRect frame = half.area.adjusted(0, 0, -1, -1);
        // Light edges at the top and left look raised; swapping light and dark makes the half look
        // sunken.
        painter.setPen(pressed ? shadow : highlight);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(pressed ? highlight : darkShadow);
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
        painter.setPen(pressed ? darkShadow : shadow);
        if (!pressed) {
            painter.drawLine(frame.bottomLeft() + QPoint(1, -1), frame.bottomRight() + QPoint(-1, -1));
            painter.drawLine(frame.topRight() + QPoint(-1, 1), frame.bottomRight() + QPoint(-1, -1));
        }
        const QRect glyph = pressed ? half.area.translated(1, 1) : half.area;
        // Smooths only the triangles; it is switched off again so that the one-pixel frame lines
        // stay sharp.
        painter.setRenderHint(QPainter::Antialiasing, true);
        if (half.greyed) {
            // Embossed: a highlight copy one pixel down and right under the shadow glyph.
            painter.setPen(Qt::NoPen);
            painter.setBrush(highlight);
            painter.drawPolygon(Arrow(glyph.translated(1, 1), half.arrow));
            painter.setBrush(shadow);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(isEnabled() ? colors.color(QPalette::ButtonText) : shadow);
        }
        painter.drawPolygon(Arrow(glyph, half.arrow));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // The buddy's sunken border goes on round the arrows.
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Later lines overwrite the ends of earlier ones, so their order decides the corner pixels:
    // the top right one ends up in the highlight colour here.
    if ((m_style & SpinStyle::AlignRight) != 0) {
        painter.setPen(shadow);
        painter.drawLine(0, 0, right, 0);
        painter.setPen(darkShadow);
        painter.drawLine(0, 1, right - 1, 1);
        painter.setPen(highlight);
        painter.drawLine(right, 0, right, bottom);
        painter.drawLine(0, bottom, right, bottom);
        painter.setPen(light);
        painter.drawLine(right - 1, 1, right - 1, bottom - 1);
        painter.drawLine(0, bottom - 1, right - 1, bottom - 1);
    } else if ((m_style & SpinStyle::AlignLeft) != 0) {
        painter.setPen(shadow);
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, 0, 0, bottom);
        painter.setPen(darkShadow);
        painter.drawLine(1, 1, right, 1);
        painter.drawLine(1, 1, 1, bottom - 1);
        painter.setPen(highlight);
        painter.drawLine(0, bottom, right, bottom);
    }
    // Painting on the pixmap has to end before the pixmap itself is drawn.
    painter.end();
    QPainter(this).drawPixmap(0, 0, offScreen);
}

void ASpinCtrl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    const bool up = UpHalf().contains(point);
    // A press on the border strip outside both halves steps nothing.
    if (!up && !DownHalf().contains(point)) {
        return;
    }
    m_pressedRect = up ? UpHalf() : DownHalf();
    // Up gives 1 and down -1; a reversed range swaps them.
    m_repeatDirection = up == m_rangeReversed ? -1 : 1;
    Step(m_repeatDirection);
    // An earlier hold may have left the short interval, so the long first wait is set anew.
    m_repeat.setInterval(FirstRepeatMs);
    m_repeat.start();
    update();
}

void ASpinCtrl::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing any mouse button ends the repeat, not just the left one.
    m_repeat.stop();
    m_pressedRect = QRect();
    update();
    QWidget::mouseReleaseEvent(event);
}
