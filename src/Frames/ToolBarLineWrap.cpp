#include "Frames/ToolBarLineWrap.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QToolBar>
#include <algorithm>

ToolBarLineWrap::ToolBarLineWrap(QMainWindow& body, QToolBar& bar) : QObject(&bar), m_body(body), m_bar(bar) {
    m_body.installEventFilter(this);
    m_bar.installEventFilter(this);
    Update();
}

bool ToolBarLineWrap::eventFilter(QObject* watched, QEvent* event) {
    const bool resized = watched == &m_body && event->type() == QEvent::Resize;
    const bool contentsChanged = watched == &m_bar && event->type() == QEvent::LayoutRequest;
    if (resized || contentsChanged) {
        Update();
    }
    return QObject::eventFilter(watched, event);
}

void ToolBarLineWrap::Update() {
    const Qt::ToolBarArea area = m_body.toolBarArea(&m_bar);
    if (area != Qt::TopToolBarArea && area != Qt::BottomToolBarArea) {
        return;
    }
    int needed = m_bar.sizeHint().width();
    for (const QToolBar* other : m_body.findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
        if (other != &m_bar && !other->isHidden() && m_body.toolBarArea(other) == area) {
            needed += other->sizeHint().width();
        }
    }
    const QMargins margins = m_body.contentsMargins();
    const int spacing = m_body.layout() != nullptr ? std::max(0, m_body.layout()->spacing()) : 0;
    const bool ownLine = needed + spacing > m_body.width() - margins.left() - margins.right();
    if (ownLine == m_ownLine) {
        return;
    }
    m_ownLine = ownLine;
    if (ownLine) {
        m_body.insertToolBarBreak(&m_bar);
    } else {
        m_body.removeToolBarBreak(&m_bar);
    }
}
