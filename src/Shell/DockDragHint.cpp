#include "Shell/DockDragHint.h"

#include "Shell/AStatusBar.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QDockWidget>
#include <QMouseEvent>

DockDragHint::DockDragHint(AStatusBar* statusBar, QObject* parent)
    : QObject(parent), m_statusBar(statusBar) {}

void DockDragHint::Watch(QDockWidget* bar) {
    bar->installEventFilter(this);
}

bool DockDragHint::eventFilter(QObject* watched, QEvent* event) {
    auto* bar = qobject_cast<QDockWidget*>(watched);
    if (bar == nullptr) {
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !bar->isFloating() &&
            OnTitle(bar, static_cast<QMouseEvent*>(event)->position().toPoint())) {
            Begin(bar);
        }
        break;
    case QEvent::MouseMove:
        if (bar == m_dragged) {
            Follow(bar, static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::ControlModifier));
        }
        break;
    case QEvent::MouseButtonRelease:
        if (bar == m_dragged && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            End(bar);
        }
        break;
    default:
        break;
    }
    return false;
}

bool DockDragHint::OnTitle(const QDockWidget* bar, const QPoint& position) {
    // A press on the contents that they leave to the bar does not drag it.
    return bar->widget() == nullptr || !bar->widget()->geometry().contains(position);
}

void DockDragHint::Begin(QDockWidget* bar) {
    m_dragged = bar;
    m_allowedAreas = static_cast<int>(bar->allowedAreas());
    m_statusBar->SetPaneText(Strings::load(StringId::DockingHint));
}

void DockDragHint::Follow(QDockWidget* bar, bool ctrlHeld) {
    bar->setAllowedAreas(ctrlHeld ? Qt::NoDockWidgetArea : Qt::DockWidgetAreas(m_allowedAreas));
}

void DockDragHint::End(QDockWidget* bar) {
    bar->setAllowedAreas(Qt::DockWidgetAreas(m_allowedAreas));
    m_dragged = nullptr;
    m_statusBar->SetPaneText(Strings::load(StringId::Ready));
}
