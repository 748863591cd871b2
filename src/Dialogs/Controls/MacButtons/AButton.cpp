/*
 * Draws and runs a push button, check box or radio button, chosen by kind and style bits. A paint
 * builds the whole button in an off-screen pixmap, with PlaceContent placing the caption or image
 * and GetCheckRect the check mark. Where OwnHandling allows it, mouse and space key events go
 * through SetPressed and end in Release, which emits clicked; otherwise QAbstractButton handles
 * them. The colours are derived from the palette and kept, so they have to be made again when the
 * palette changes.
 */
#include "Dialogs/Controls/MacButtons/AButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

namespace {

constexpr int GlyphHeight = 12;
constexpr int CheckWidth = 14;
constexpr int RadioWidth = 12;
constexpr int GlyphTextGap = 17;
constexpr int EdgeGap = 5;

// Whole-number halves round down: 200 and 101 give 150.
QColor Average(const QColor& a, const QColor& b) {
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
}

int Clamped(int channel) {
    return std::clamp(channel, 0, 255);
}

// Each channel is limited by itself: 240 raised by 30 stops at 255, and 10 lowered by 30 stops at
// 0. Without the limit QColor would get an invalid channel.
QColor Shift(const QColor& color, int amount) {
    return QColor(Clamped(color.red() + amount), Clamped(color.green() + amount),
                  Clamped(color.blue() + amount));
}

QColor Inverse(const QColor& color) {
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
}

} // namespace

AButton::AButton(QWidget* parent) : AButton(Kind::Push, parent) {}

AButton::AButton(Kind kind, QWidget* parent) : QAbstractButton(parent), m_kind(kind) {
    // Qt no longer clears the background before a paint, so DrawButton has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    MakeColors();
}

QColor AButton::LightenColor(const QColor& color, int amount) {
    return Shift(color, amount);
}

QColor AButton::DarkenColor(const QColor& color, int amount) {
    return Shift(color, -amount);
}

void AButton::MakeColors() {
    const QPalette& colors = palette();
    m_colors.highlight = colors.color(QPalette::Light);
    m_colors.light = colors.color(QPalette::Midlight);
    m_colors.face = colors.color(QPalette::Button);
    m_colors.shadow = colors.color(QPalette::Dark);
    m_colors.darkShadow = colors.color(QPalette::Shadow);
    // The two mixed colours build on the ones read above, so they come last.
    m_colors.mid = Average(m_colors.face, m_colors.shadow);
    m_colors.midDark = Average(m_colors.shadow, m_colors.darkShadow);
}

QColor AButton::WindowColor() const {
    return palette().color(QPalette::Base);
}

QColor AButton::FrameColor() const {
    return palette().color(QPalette::WindowText);
}

void AButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        MakeColors();
        update();
    }
    QAbstractButton::changeEvent(event);
}

void AButton::SetButtonStyle(int bits) {
    m_style = bits;
    update();
}

void AButton::SetCheck(int state) {
    // A push button keeps no check state, and setting the same state again repaints nothing.
    if (m_kind == Kind::Push || state == m_check) {
        return;
    }
    m_check = state;
    RedrawCheck();
}

void AButton::RedrawCheck() {
    // A push-like button shows its state over its whole surface, while the others need only the
    // mark and a small margin repainted.
    if (HasStyle(ButtonStyle::PushLike)) {
        update();
    } else {
        update(GetCheckRect().adjusted(-1, -1, 3, 1));
    }
}

void AButton::SetPressed(int pressed) {
    if (pressed == m_pressed) {
        return;
    }
    m_pressed = pressed;
    RedrawCheck();
}

void AButton::SetBold(int bold) {
    m_bold = bold;
    update();
}

void AButton::SetImageEffect(ImageEffect effect) {
    m_effect = effect;
    update();
}

void AButton::SetIcon(const QIcon& icon) {
    m_icon = icon;
    // Image and icon exclude each other: setting one empties the other, so that DrawImage has a
    // single source.
    m_bitmap = QPixmap();
    const QList<QSize> sizes = icon.availableSizes();
    // The first size the icon lists counts; an icon that lists none is taken as 16 by 16.
    m_imageSize = sizes.isEmpty() ? QSize(16, 16) : sizes.first();
    setIcon(icon);
    update();
}

void AButton::SetBitmap(const QPixmap& bitmap) {
    m_bitmap = bitmap;
    m_icon = QIcon();
    // The size is kept in widget coordinates: a bitmap 64 pixels wide at ratio 2 takes 32.
    m_imageSize = bitmap.size() / std::max<qreal>(1.0, bitmap.devicePixelRatio());
    setIcon(QIcon(bitmap));
    update();
}

QSize AButton::sizeHint() const {
    const QFontMetrics metrics(CaptionFont());
    // An image replaces the caption, so only one of them is measured.
    const QSize content = m_imageSize.isValid() ? m_imageSize : metrics.size(Qt::TextSingleLine, text());
    if (m_kind == Kind::Push || HasStyle(ButtonStyle::PushLike)) {
        // A caption of 60 by 14 asks for 80 by 24; the height does not go below 23.
        return QSize(content.width() + 4 * EdgeGap, std::max(content.height() + 2 * EdgeGap, 23));
    }
    // The same caption beside a check mark asks for 82 by 18, with 17 pixels reserved for the mark
    // and its gap.
    return QSize(content.width() + GlyphTextGap + EdgeGap, std::max(content.height() + 4, 16));
}

QFont AButton::CaptionFont() const {
    QFont caption = font();
    // Bold is applied here for measuring and drawing alike, so that the size hint fits the drawn
    // text.
    caption.setBold(m_bold != 0);
    return caption;
}

void AButton::mousePressEvent(QMouseEvent* event) {
    if (!OwnHandling()) {
        QAbstractButton::mousePressEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        // An ignored event goes on to the parent widget.
        event->ignore();
        return;
    }
    // The press grabs the mouse until the release.
    setFocus(Qt::MouseFocusReason);
    SetPressed(1);
    event->accept();
}

void AButton::mouseMoveEvent(QMouseEvent* event) {
    if (!OwnHandling()) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    if (event->buttons() & Qt::LeftButton) {
        // With the button held, dragging off the widget lifts it and dragging back presses it
        // again.
        SetPressed(rect().contains(event->position().toPoint()) ? 1 : 0);
    }
    event->accept();
}

void AButton::mouseReleaseEvent(QMouseEvent* event) {
    if (!OwnHandling()) {
        QAbstractButton::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // Letting go outside cancels the press: the button is lifted and clicked is not emitted.
    if (rect().contains(event->position().toPoint())) {
        Release();
    } else {
        SetPressed(0);
    }
}

void AButton::keyPressEvent(QKeyEvent* event) {
    if (!OwnHandling() || event->key() != Qt::Key_Space) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // A held key repeats its press and release events; leaving the repeats out makes one long
    // press a single click.
    if (!event->isAutoRepeat()) {
        SetPressed(1);
    }
    event->accept();
}

void AButton::keyReleaseEvent(QKeyEvent* event) {
    if (!OwnHandling() || event->key() != Qt::Key_Space) {
        QAbstractButton::keyReleaseEvent(event);
        return;
    }
    if (!event->isAutoRepeat()) {
        Release();
    }
    event->accept();
}

void AButton::Release() {
    // OnReleased runs first, so a check state it changes is already the one that clicked reports.
    // The signal comes last, when the button is no longer pressed.
    OnReleased();
    SetPressed(0);
    update();
    emit clicked(GetCheck() == 1);
}

void AButton::paintEvent(QPaintEvent*) {
    // The pixmap is sized in device pixels: 100 by 24 at ratio 2 becomes 200 by 48.
    QPixmap offScreen(size() * devicePixelRatioF());
    offScreen.setDevicePixelRatio(devicePixelRatioF());
    QPainter painter(&offScreen);
    DrawButton(painter);
    // The painter has to let go of the pixmap before it is drawn to the widget.
    painter.end();
    QPainter(this).drawPixmap(0, 0, offScreen);
}

void AButton::DrawButton(QPainter& painter) {
    painter.fillRect(rect(), m_colors.face);
    const bool pushLike = m_kind != Kind::Push && HasStyle(ButtonStyle::PushLike);
    if (m_kind == Kind::Push) {
        DrawStandardButton(painter);
    } else if (pushLike) {
        DrawPushLikeButton(painter);
    }
    const bool image = !m_icon.isNull() || !m_bitmap.isNull();
    // An image wins over the caption. The rectangle returned is where the content lies, which the
    // focus mark below is drawn around.
    const QRect content = image ? DrawImage(painter) : DrawButtonText(painter);
    if (hasFocus()) {
        QRect mark;
        if (m_kind == Kind::Push || pushLike) {
            // On a button surface the mark follows the edge, 4 pixels inside, whatever the
            // content's size.
            mark = rect().adjusted(4, 4, -4, -4);
        } else if (image) {
            mark = content.adjusted(-1, -1, 1, 1);
        } else {
            // A caption may reach the widget's edge, so its mark is cut to the widget.
            mark = content.adjusted(-1, -1, 1, 2).intersected(rect());
        }
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = mark;
        option.backgroundColor = m_colors.face;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    if ((m_kind == Kind::CheckBox || m_kind == Kind::Radio) && !pushLike) {
        if (m_kind == Kind::CheckBox) {
            DrawCheckBox(painter, GetCheckRect());
        } else {
            DrawRadioButton(painter, GetCheckRect());
        }
    }
}

QRect AButton::GetCheckRect() const {
    const int width = m_kind == Kind::Radio ? RadioWidth : CheckWidth;
    int left = m_kind == Kind::Radio ? 1 : 0;
    if (HasStyle(ButtonStyle::LeftText)) {
        // Text on the left sends the mark to the right edge: in a width of 100 a check box starts
        // at 86.
        left = this->width() - width;
    }
    // A height of 24 gives top 5 when centred, while bottom placing gives 9 and leaves 3 rows free
    // below the mark.
    int top = (height() - GlyphHeight) / 2 - 1;
    if (!HasStyle(ButtonStyle::VCenter) && HasStyle(ButtonStyle::Top)) {
        top = 1;
    } else if (!HasStyle(ButtonStyle::VCenter) && HasStyle(ButtonStyle::Bottom)) {
        top = height() - 15;
    }
    return QRect(left, top, width, GlyphHeight);
}

QRect AButton::PlaceContent(QSize size, bool image) const {
    const bool glyph =
        (m_kind == Kind::CheckBox || m_kind == Kind::Radio) && !HasStyle(ButtonStyle::PushLike);
    const bool leftText = HasStyle(ButtonStyle::LeftText);
    // The left bit is asked first: centre (both bits) places as left.
    const bool left = (m_style & ButtonStyle::Left) != 0;
    const bool right = !left && (m_style & ButtonStyle::Right) != 0;
    const bool vCenter = HasStyle(ButtonStyle::VCenter);
    const bool top = !vCenter && (m_style & ButtonStyle::Top) != 0;
    const bool bottom = !vCenter && (m_style & ButtonStyle::Bottom) != 0;
    int x = 0;
    int y = 0;
    if (glyph) {
        if (right) {
            // In a width of 100, a caption 40 wide starts at 55. With the mark on the right it
            // starts at 38 and ends before 78, clear of the check box at 86.
            x = width() - size.width() - (image ? (leftText ? 19 : 2) : (leftText ? 22 : EdgeGap));
        } else {
            // The check box covers columns 0 to 13, so content starting at 17 leaves three free.
            x = leftText ? 2 : GlyphTextGap;
        }
        y = (height() - size.height()) / 2 - (image ? 0 : 1);
        if (top) {
            y = image ? 1 : 0;
        } else if (bottom) {
            y = height() - size.height() - (image ? 1 : 3);
        }
    } else {
        // An image effect draws a line one pixel outside the image, so left or right placing moves
        // the image in by one.
        const int shift = image && m_effect != ImageEffect::None ? 1 : 0;
        x = left    ? EdgeGap + shift
            : right ? width() - size.width() - EdgeGap - shift
                    : (width() - size.width()) / 2;
        y = (height() - size.height()) / 2;
        if (top) {
            y = image ? 4 : (m_kind == Kind::Radio ? 4 : EdgeGap);
        } else if (bottom) {
            y = height() - size.height() - (image ? 4 : EdgeGap);
        }
    }
    return QRect(QPoint(x, y), size);
}

QRect AButton::DrawButtonText(QPainter& painter) const {
    // The font is set before measuring, as the painter's metrics follow it.
    painter.setFont(CaptionFont());
    const QRect place = PlaceContent(painter.fontMetrics().size(Qt::TextSingleLine, text()), false);
    const bool pushLike = m_kind != Kind::Push && HasStyle(ButtonStyle::PushLike);
    QColor color = palette().color(QPalette::ButtonText);
    // A push button takes its pressed look from isDown() of the base class, the other kinds from
    // m_pressed. The tests below override this colour, and being disabled comes last and so wins.
    if ((m_kind == Kind::Push && isDown()) ||
        (pushLike && (m_pressed != 0 || (HasStyle(ButtonStyle::Flat) && m_check == 1)))) {
        color = m_colors.highlight;
    }
    if (pushLike && m_kind == Kind::CheckBox && m_check == 2) {
        color = m_colors.shadow;
    }
    if (!isEnabled()) {
        color = m_colors.shadow;
    }
    painter.setPen(color);
    painter.drawText(place, Qt::AlignCenter, text());
    return place;
}

QRect AButton::DrawImage(QPainter& painter) const {
    const QRect place = PlaceContent(m_imageSize, true);
    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    // Wrapping the bitmap in a QIcon gives it a disabled look as well.
    const QIcon image = m_icon.isNull() ? QIcon(m_bitmap) : m_icon;
    image.paint(&painter, place, Qt::AlignCenter, mode);
    if (m_effect != ImageEffect::None) {
        const bool raised = m_effect == ImageEffect::Raised;
        // The frame starts one pixel above and left of the image but ends on its last row and
        // column: an image from 10 to 25 is framed from 9 to 25.
        const QRect frame = place.adjusted(-1, -1, 0, 0);
        painter.setPen(raised ? m_colors.highlight : m_colors.shadow);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(raised ? m_colors.shadow : m_colors.highlight);
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
    return place;
}

void AButton::DrawStandardButton(QPainter& painter) const {
    // A pen one pixel wide draws one pixel beyond the rectangle's size, so 100 by 24 is passed as
    // 99 by 23 to stay inside.
    const QRect shape = rect().adjusted(0, 0, -1, -1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (HasStyle(ButtonStyle::Flat)) {
        painter.setBrush(isDown() ? Inverse(WindowColor()) : WindowColor());
        painter.setPen(isEnabled() ? Inverse(WindowColor()) : m_colors.shadow);
        painter.drawRoundedRect(shape, 3, 3);
        return;
    }
    painter.setBrush(isDown() ? m_colors.mid : m_colors.face);
    painter.setPen(isEnabled() ? FrameColor() : m_colors.shadow);
    painter.drawRoundedRect(shape, 3, 3);
    // A disabled button keeps its flat face and grey outline, without a bevel.
    if (!isEnabled()) {
        return;
    }
    if (isDown()) {
        DrawPressedBevel(painter, false);
    } else {
        DrawUnpressedBevel(painter, false);
    }
}

void AButton::DrawPushLikeButton(QPainter& painter) const {
    const QRect shape = rect().adjusted(0, 0, -1, -1);
    const bool checked = m_check == 1;
    if (HasStyle(ButtonStyle::Flat)) {
        QBrush fill(WindowColor());
        if (m_pressed != 0) {
            fill = QBrush(Inverse(WindowColor()), Qt::Dense4Pattern);
            // The pattern brush leaves gaps, so the window colour is laid under it first. Pressed
            // is tested before checked and hides it.
            painter.fillRect(shape, WindowColor());
        } else if (checked) {
            fill = QBrush(Inverse(WindowColor()));
        }
        painter.setBrush(fill);
        painter.setPen(!isEnabled()                  ? m_colors.midDark
                       : (checked || m_pressed != 0) ? WindowColor()
                                                     : Inverse(WindowColor()));
        painter.drawRoundedRect(shape, 3, 3);
        return;
    }
    if (m_pressed != 0) {
        painter.setBrush(m_colors.mid);
    } else if (checked) {
        // A checkerboard of highlight and face.
        painter.setBrush(m_colors.face);
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(shape, 3, 3);
        painter.setBrush(QBrush(m_colors.highlight, Qt::Dense4Pattern));
    } else {
        painter.setBrush(m_colors.face);
    }
    painter.setPen(isEnabled() ? FrameColor() : m_colors.shadow);
    painter.drawRoundedRect(shape, 3, 3);
    if (!isEnabled()) {
        return;
    }
    if (m_pressed != 0 || checked) {
        // The lighter sunken bevel is for a button that is checked but not held down; a press gets
        // the darker one.
        DrawPressedBevel(painter, checked && m_pressed == 0);
    } else {
        DrawUnpressedBevel(painter, false);
    }
}

void AButton::DrawUnpressedBevel(QPainter& painter, bool) const {
    // These are the last column and row: a width of 100 gives 99, with the outline there and the
    // bevel at 97 and 98.
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(m_colors.highlight);
    painter.drawLine(2, 2, right - 2, 2);
    painter.drawLine(2, 2, 2, bottom - 2);
    // Drawn after the highlight, these lines take over the two corner pixels they share with it.
    painter.setPen(m_colors.mid);
    painter.drawLine(2, bottom - 2, right - 2, bottom - 2);
    painter.drawLine(right - 2, 2, right - 2, bottom - 2);
    painter.setPen(m_colors.shadow);
    painter.drawLine(3, bottom - 1, right - 3, bottom - 1);
    painter.drawLine(right - 1, 3, right - 1, bottom - 3);
    painter.setPen(m_colors.midDark);
    painter.drawPoint(right - 1, bottom - 2);
    painter.drawPoint(right - 2, bottom - 1);
    painter.setPen(m_colors.mid);
    painter.drawPoint(1, bottom - 2);
    painter.drawPoint(right - 2, 1);
}

void AButton::DrawPressedBevel(QPainter& painter, bool checkedNotPressed) const {
    const int right = width() - 1;
    const int bottom = height() - 1;
    // Dark lines at the top and left and light ones opposite make the surface look sunken; the
    // checked state uses a lighter colour for each pair of lines.
    painter.setPen(checkedNotPressed ? m_colors.shadow : m_colors.midDark);
    painter.drawLine(1, 2, 1, bottom - 2);
    painter.drawLine(2, 1, right - 2, 1);
    painter.setPen(checkedNotPressed ? m_colors.mid : m_colors.shadow);
    painter.drawLine(2, 2, 2, bottom - 2);
    painter.drawLine(2, 2, right - 2, 2);
    painter.setPen(checkedNotPressed ? m_colors.highlight : m_colors.light);
    painter.drawLine(2, bottom - 1, right - 2, bottom - 1);
    painter.drawLine(right - 1, 2, right - 1, bottom - 2);
    painter.setPen(checkedNotPressed ? m_colors.light : m_colors.face);
    painter.drawLine(3, bottom - 2, right - 3, bottom - 2);
    painter.drawLine(right - 2, 3, right - 2, bottom - 3);
    painter.setPen(m_colors.midDark);
    // The points fill corners that the outer lines leave open, as those start at 2.
    painter.drawPoint(1, 1);
    painter.drawPoint(right - 1, 1);
    painter.drawPoint(1, bottom - 1);
}
