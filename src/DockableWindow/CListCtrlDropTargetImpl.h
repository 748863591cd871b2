#pragma once

#include <QObject>

class AWatchListCtrl;
class QWidget;

// The watch list's drop target: text dragged from an editor (or any program) onto the list
// becomes a watched variable. It watches the list's viewport, which receives the drags.
class CListCtrlDropTargetImpl : public QObject {
    Q_OBJECT
public:
    explicit CListCtrlDropTargetImpl(AWatchListCtrl* list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnDragEnter(QEvent* event);
    void OnDragOver(QEvent* event);
    void OnDragLeave();
    void OnDrop(QEvent* event);

    AWatchListCtrl* m_list;
    QWidget* m_viewport;
};
