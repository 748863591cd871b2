#pragma once

#include <QElapsedTimer>
#include <QPersistentModelIndex>
#include <vector>

class QTreeView;

// When the view lays out the rows a listing appends to an open item. A tree view lays out all of
// its rows again for every insertion below an open item, and paints after it: a listing of
// thousands put in over many turns would pay for the whole folder in each turn. While the item is
// held, rows that join below the part of it the window shows wait, and the view lays them out at
// most once per interval and when the hold ends; rows the user could see (while the item's rows
// laid out fill no window, or the view is scrolled to its end) are laid out at once, as always.
// The rows are in the tree at once either way, only the view's picture of them waits.
class ArrivingRowsLayout {
public:
    // The longest rows wait for the view while the listing goes on.
    static constexpr qint64 IntervalMs = 100;

    explicit ArrivingRowsLayout(const QTreeView& view) : m_view(view) {}

    // Holds the rows below the parent, known by the key (its item) when the hold ends.
    void Hold(const QModelIndex& parent, const void* key);
    // True when rows wait for a layout of the item (the hold ends either way).
    bool Release(const void* key);
    // The rows just inserted below the parent wait for a later layout; false when the view is to
    // lay them out as usual.
    bool Defers(const QModelIndex& parent, int start, int end);
    // The view laid out every row: nothing waits.
    void LaidOut();
    bool Waiting() const;

private:
    struct Held {
        QPersistentModelIndex parent;
        const void* key;
        // The rows of the item the view had at its last layout.
        int shown = 0;
        int waiting = 0;
    };
    Held* Find(const QModelIndex& parent);
    // Rows wait and the last layout is the interval ago or longer.
    bool Due() const;
    // The rows the view's window can show at once, at most.
    int RowsInWindow() const;

    const QTreeView& m_view;
    std::vector<Held> m_held;
    QElapsedTimer m_sinceLayout;
};
