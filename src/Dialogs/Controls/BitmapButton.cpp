/*
 * Loads a picture per state and paints the one that fits the button's present state. AutoLoad
 * fills m_pictures, CurrentPicture chooses from it at each paint, and sizeHint follows the up
 * picture, so the layout does not shift when the state changes.
 */
#include "Dialogs/Controls/BitmapButton.h"

#include <QPainter>

namespace {

// In the order of the State enum, which indexes it: Disabled is 3 and gives x.
constexpr char StateLetters[] = "udfx";

} // namespace

BitmapButton::BitmapButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

QString BitmapButton::PictureFile(const QString& caption, State state) {
    return QStringLiteral(":/icons/buttons/%1%2.svg")
        .arg(caption.toLower(), QChar::fromLatin1(StateLetters[state]));
}

bool BitmapButton::AutoLoad(const QString& caption) {
    setText(caption);
    for (int state = Up; state <= Disabled; ++state) {
        m_pictures[std::size_t(state)] = QPixmap(PictureFile(caption, State(state)));
    }
    updateGeometry();
    update();
    return !m_pictures[Up].isNull();
}

const QPixmap& BitmapButton::CurrentPicture() const {
    State state = Up;
    // The order ranks the states: a disabled button never looks pressed, and a pressed one with
    // the focus shows Down.
    if (!isEnabled()) {
        state = Disabled;
    } else if (isDown() || isChecked()) {
        state = Down;
    } else if (hasFocus()) {
        state = Focused;
    }
    const QPixmap& picture = m_pictures[std::size_t(state)];
    return picture.isNull() ? m_pictures[Up] : picture;
}

QSize BitmapButton::sizeHint() const {
    return m_pictures[Up].isNull() ? QSize(16, 16) : m_pictures[Up].deviceIndependentSize().toSize();
}

void BitmapButton::paintEvent(QPaintEvent*) {
    const QPixmap& picture = CurrentPicture();
    if (picture.isNull()) {
        return;
    }
    QPainter painter(this);
    const QSize size = picture.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size),
                       picture);
}
