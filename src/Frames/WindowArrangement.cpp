#include "Frames/WindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRect>
#include <QStyle>
#include <algorithm>

namespace WindowArrangement {

void Tile(QMdiArea& area, const QList<QMdiSubWindow*>& windows, Qt::Orientation stacking) {
    if (windows.isEmpty()) {
        return;
    }
    const QRect space = area.viewport()->rect();
    const auto count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        if (windows[i]->isMaximized()) {
            windows[i]->showNormal();
        }
        QRect cell;
        if (stacking == Qt::Vertical) {
            const int height = space.height() / count;
            cell = QRect(0, i * height, space.width(), height);
        } else {
            const int width = space.width() / count;
            cell = QRect(i * width, 0, width, space.height());
        }
        windows[i]->setGeometry(cell);
    }
}

void Cascade(QMdiArea& area, const QList<QMdiSubWindow*>& windows) {
    if (windows.isEmpty()) {
        return;
    }
    const QRect space = area.viewport()->rect();
    const int step = std::max(
        1, windows.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.first()));
    const int offsets = static_cast<int>(windows.size()) - 1;
    for (int i = 0; i <= offsets; ++i) {
        QMdiSubWindow* window = windows[i];
        if (window->isMaximized()) {
            window->showNormal();
        }
        const QSize size = QSize(space.width() - offsets * step, space.height() - offsets * step)
                               .expandedTo(window->minimumSizeHint());
        window->setGeometry(QRect(QPoint(i * step, i * step), size));
        window->raise();
    }
}

QList<QMdiSubWindow*> Shown(const QMdiArea& area) {
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized() && !window->isHidden()) {
            shown << window;
        }
    }
    return shown;
}

void ArrangeIcons(QMdiArea& area) {
    const QRect space = area.viewport()->rect();
    int left = 0;
    int bottom = space.bottom() + 1;
    int rowHeight = 0;
    for (QMdiSubWindow* window : area.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized() || window->isHidden()) {
            continue;
        }
        const QSize size = window->size();
        if (left > 0 && left + size.width() > space.width()) {
            left = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        window->move(left, bottom - size.height());
        left += size.width();
        rowHeight = std::max(rowHeight, size.height());
    }
}

} // namespace WindowArrangement
