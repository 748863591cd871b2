#include "Dialogs/Controls/CLabel.h"

#include "Dialogs/Controls/ColorValue.h"

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void CLabel::SetTextColor(quint32 color) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, ColorValue::toQColor(color));
    setPalette(colours);
}
