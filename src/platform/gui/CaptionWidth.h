#pragma once

class QString;
class QWidget;

// A window is at least as wide as its caption needs in the title bar, with room for the window's
// icon and buttons, so that the window manager does not cut the caption.
namespace CaptionWidth {

// The width the caption needs.
int Of(const QWidget& window, const QString& caption);
// Raises the window's minimum width to that.
void Fit(QWidget& window);

} // namespace CaptionWidth
