#pragma once

#include <QColor>
#include <QImage>

// The product logo of the empty workspace: 236 by 142 pixels, red on a white ground.
QImage LoadKorvaneLogo();

// The logo in the tint of the workspace colour: every pixel that is not pure white takes the
// colour's channels scaled by alpha percent, white becomes transparent. Null when the tint equals
// the workspace colour (alpha 100, or a black workspace): nothing would show.
QImage TintKorvaneLogo(const QImage& logo, const QColor& background, int alpha);
