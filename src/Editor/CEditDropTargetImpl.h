#pragma once

#include <QPoint>

class CCrystalEditView;
class QDragMoveEvent;
class QDropEvent;

// The receiving side of dragged text for an edit view: plain text only, copied with Ctrl and
// moved otherwise, never into a view that cannot be edited.
class CEditDropTargetImpl {
public:
    explicit CEditDropTargetImpl(CCrystalEditView* owner) : m_owner(owner) {}

    void OnDragEnter(QDropEvent* event);
    void OnDragOver(QDropEvent* event);
    void OnDrop(QDropEvent* event);
    void OnDragLeave();
    void OnDragScroll(QPoint point);

private:
    bool Accepts(const QDropEvent* event) const;
    void Answer(QDropEvent* event) const;

    CCrystalEditView* m_owner;
};
