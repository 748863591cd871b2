#include "Frames/ASplitterWnd.h"

#include <algorithm>
#include <numeric>

ASplitterWnd::ASplitterWnd(Qt::Orientation orientation, QWidget* parent) : QSplitter(orientation, parent) {
    setChildrenCollapsible(false);
}

bool ASplitterWnd::IsPaneShown(int row) const {
    const QWidget* pane = widget(row);
    return pane != nullptr && !pane->isHidden();
}

void ASplitterWnd::HidePane(int row) {
    QWidget* pane = widget(row);
    if (pane == nullptr || pane->isHidden()) {
        return;
    }
    // A row that was never laid out has no height to give back.
    const QList<int> heights = sizes();
    m_kept = heights.value(row) > 0 ? heights : QList<int>();
    pane->hide();
}

void ASplitterWnd::ShowPane(int row) {
    QWidget* pane = widget(row);
    if (pane == nullptr || !pane->isHidden()) {
        return;
    }
    pane->show();
    if (m_kept.size() == count()) {
        setSizes(m_kept);
        return;
    }
    // Shown for the first time: the row takes two thirds of the height.
    const QList<int> heights = sizes();
    const int total = std::accumulate(heights.cbegin(), heights.cend(), 0);
    SetRowHeight(row, total * 2 / 3);
}

int ASplitterWnd::GetRowHeight(int row) const {
    if (row < 0 || row >= count()) {
        return 0;
    }
    if (IsPaneShown(row) || m_kept.size() != count()) {
        return sizes().value(row);
    }
    return m_kept.value(row);
}

void ASplitterWnd::SetRowHeight(int row, int height) {
    if (row < 0 || row >= count()) {
        return;
    }
    QList<int> heights = sizes();
    const int total = std::accumulate(heights.cbegin(), heights.cend(), 0);
    height = std::clamp(height, 0, total);
    const int others = count() - 1;
    for (int i = 0; i < count(); ++i) {
        heights[i] = i == row ? height : (others > 0 ? (total - height) / others : 0);
    }
    setSizes(heights);
    m_kept = heights;
}
