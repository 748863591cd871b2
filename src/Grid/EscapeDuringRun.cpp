#include "Grid/EscapeDuringRun.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

EscapeDuringRun::EscapeDuringRun(QWidget* window, std::function<void()> pressed)
    : m_window(window), m_pressed(std::move(pressed)) {
    QCoreApplication::instance()->installEventFilter(this);
}

EscapeDuringRun::~EscapeDuringRun() {
    if (QCoreApplication* app = QCoreApplication::instance(); app != nullptr) {
        app->removeEventFilter(this);
    }
}

bool EscapeDuringRun::eventFilter(QObject* watched, QEvent* event) {
    // A key the focus widget leaves goes on to its parents: each delivery asks again, and the
    // handler only sets a flag.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        watched->isWidgetType() && m_window != nullptr &&
        static_cast<QWidget*>(watched)->window() == m_window.data()) {
        m_pressed();
    }
    return false;
}
