#pragma once

#include <QColor>

// The colour shifts of the Mac-look controls: the amount is added to (or taken from) each of the
// red, green and blue channels. These free functions leave a channel that would pass 255 (or
// fall below 0) as it was; AButton's own pair clamps it instead.
QColor LightenColor(const QColor& color, int amount);
QColor DarkenColor(const QColor& color, int amount);
