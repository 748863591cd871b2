#pragma once

#include <QTabBar>

// The tabs of the window tab bar: one per document window, with the window's icon and short
// title. A click activates the window; a right click on a tab activates it and offers the
// document commands.
class CWindowTabCtrl : public QTabBar {
    Q_OBJECT
public:
    static constexpr int ControlId = 1005;

    explicit CWindowTabCtrl(QWidget* parent = nullptr);

    // The tab under a point of the control, or -1.
    int TabAt(const QPoint& pos) const { return tabAt(pos); }

signals:
    // A right click on a tab, at a screen point.
    void tabMenuRequested(int index, const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
