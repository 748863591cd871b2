#include "platform/gui/CaptionWidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace CaptionWidth {

int Of(const QWidget& window, const QString& caption) {
    const QFontMetrics metrics(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar =
        std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), metrics.height());
    // The icon and the close, maximise and minimise buttons are about a bar's height each.
    constexpr int ControlsBesideTheCaption = 4;
    return metrics.horizontalAdvance(caption) + ControlsBesideTheCaption * bar + 2 * bar;
}

void Fit(QWidget& window) {
    window.setMinimumWidth(std::max(window.minimumWidth(), Of(window, window.windowTitle())));
}

} // namespace CaptionWidth
