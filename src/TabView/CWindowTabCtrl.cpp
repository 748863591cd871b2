#include "TabView/CWindowTabCtrl.h"

#include <QContextMenuEvent>

CWindowTabCtrl::CWindowTabCtrl(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("CWindowTabCtrl"));
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(16, 16));
    setDrawBase(false);
    setExpanding(false);
    setElideMode(Qt::ElideNone);
    setUsesScrollButtons(true);
    // The tabs take the width of the bar.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CWindowTabCtrl::contextMenuEvent(QContextMenuEvent* event) {
    const int index = tabAt(event->pos());
    if (index < 0) {
        // Beside the tabs: the bar's own menu.
        event->ignore();
        return;
    }
    emit tabMenuRequested(index, event->globalPos());
    event->accept();
}
