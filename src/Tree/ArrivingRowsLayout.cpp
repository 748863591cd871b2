#include "Tree/ArrivingRowsLayout.h"

#include <QScrollBar>
#include <QTreeView>
#include <algorithm>

void ArrivingRowsLayout::Hold(const QModelIndex& parent, const void* key) {
    if (!parent.isValid() || Find(parent) != nullptr) {
        return;
    }
    // Items gone since leave an invalid index behind.
    std::erase_if(m_held, [](const Held& held) { return !held.parent.isValid(); });
    m_held.push_back({QPersistentModelIndex(parent), key, m_view.model()->rowCount(parent), 0});
    if (!m_sinceLayout.isValid()) {
        m_sinceLayout.start();
    }
}

bool ArrivingRowsLayout::Release(const void* key) {
    bool waiting = false;
    std::erase_if(m_held, [&](const Held& held) {
        if (held.parent.isValid() && held.key != key) {
            return false;
        }
        waiting = waiting || (held.parent.isValid() && held.waiting > 0);
        return true;
    });
    return waiting;
}

ArrivingRowsLayout::Held* ArrivingRowsLayout::Find(const QModelIndex& parent) {
    const auto found = std::find_if(m_held.begin(), m_held.end(),
                                    [&parent](const Held& held) { return held.parent == parent; });
    return found != m_held.end() ? &*found : nullptr;
}

int ArrivingRowsLayout::RowsInWindow() const {
    // No row is lower than the font's line.
    return m_view.viewport()->height() / std::max(1, m_view.fontMetrics().height()) + 1;
}

bool ArrivingRowsLayout::Defers(const QModelIndex& parent, int start, int end) {
    Held* held = parent.isValid() && !m_held.empty() ? Find(parent) : nullptr;
    if (held == nullptr || !m_view.isExpanded(parent) || end + 1 != m_view.model()->rowCount(parent)) {
        return false;
    }
    const QScrollBar* scroll = m_view.verticalScrollBar();
    const bool atEnd = scroll->value() >= scroll->maximum();
    if (held->shown < RowsInWindow() || atEnd || Due()) {
        return false;
    }
    held->waiting += end - start + 1;
    return true;
}

void ArrivingRowsLayout::LaidOut() {
    m_sinceLayout.start();
    for (Held& held : m_held) {
        if (held.parent.isValid()) {
            held.shown = m_view.model()->rowCount(held.parent);
            held.waiting = 0;
        }
    }
}

bool ArrivingRowsLayout::Waiting() const {
    return std::any_of(m_held.begin(), m_held.end(),
                       [](const Held& held) { return held.parent.isValid() && held.waiting > 0; });
}

bool ArrivingRowsLayout::Due() const {
    return m_sinceLayout.isValid() && m_sinceLayout.elapsed() >= IntervalMs && Waiting();
}
