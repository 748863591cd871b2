/*
 * Shifts each channel on its own, so the hue can change: lightening by 51 turns 200 into 251 but
 * leaves 230 alone. The result is opaque.
 */
#include "Dialogs/Controls/MacButtons/ColorShift.h"

namespace {

int Shifted(int channel, int amount) {
    const int shifted = channel + amount;
    return shifted > 255 || shifted < 0 ? channel : shifted;
}

} // namespace

QColor LightenColor(const QColor& color, int amount) {
    return QColor(Shifted(color.red(), amount), Shifted(color.green(), amount),
                  Shifted(color.blue(), amount));
}

QColor DarkenColor(const QColor& color, int amount) {
    return QColor(Shifted(color.red(), -amount), Shifted(color.green(), -amount),
                  Shifted(color.blue(), -amount));
}
