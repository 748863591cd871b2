/*
 * Holds a colour value, draws it as a framed swatch in the button's icon, and reports changes. A
 * click and a caller both end in SetColor, which redraws the swatch before it emits colorChanged.
 */
#include "Dialogs/Controls/CColorBtn.h"

#include "Dialogs/Controls/ColorValue.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace {

const QSize swatchSize(40, 14);

} // namespace

CColorBtn::CColorBtn(QWidget* parent) : QPushButton(parent) {
    setIconSize(swatchSize);
    UpdateSwatch();
    connect(this, &QPushButton::clicked, this, &CColorBtn::ChooseColor);
}

void CColorBtn::SetColor(quint32 color) {
    if (color == m_color)
        return;
    m_color = color;
    UpdateSwatch();
    emit colorChanged(m_color);
}

void CColorBtn::ChooseColor() {
    const QColor chosen = QColorDialog::getColor(ColorValue::toQColor(m_color), this);
    // Cancelling the dialog yields an invalid colour.
    if (chosen.isValid())
        SetColor(ColorValue::fromQColor(chosen));
}

void CColorBtn::UpdateSwatch() {
    QPixmap swatch(swatchSize);
    swatch.fill(ColorValue::toQColor(m_color));
    QPainter painter(&swatch);
    painter.setPen(palette().color(QPalette::Shadow));
    // A one-pixel outline reaches one pixel past its rectangle's width and height, hence 39 by 13
    // for a swatch of 40 by 14.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
}
