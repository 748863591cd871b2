#include "Tree/BreakKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace {

// The frame of the area the widget sits in; null outside any.
const QMdiSubWindow* FrameOf(const QWidget* widget) {
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        if (const auto* frame = qobject_cast<const QMdiSubWindow*>(widget)) {
            return frame;
        }
    }
    return nullptr;
}

// The widget is the area of frames, sits in it outside any frame, or holds it.
bool AroundFrames(const QWidget* widget) {
    for (const QWidget* up = widget; up != nullptr && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<const QMdiArea*>(up) != nullptr) {
            return true;
        }
    }
    return widget->findChild<const QMdiArea*>() != nullptr;
}

} // namespace

BreakKeys::BreakKeys(QWidget* window, std::function<void()> breakWork)
    : m_window(window), m_everyWindow(window == nullptr), m_break(std::move(breakWork)) {
    qApp->installEventFilter(this);
}

bool BreakKeys::Breaks(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Pause || key == Qt::Key_Cancel;
}

bool BreakKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !Breaks(static_cast<QKeyEvent&>(*event).key()) ||
        !InContextWindow(qobject_cast<const QWidget*>(watched))) {
        return false;
    }
    m_break();
    return true;
}

bool BreakKeys::InContextWindow(const QWidget* target) const {
    if (target == nullptr || m_everyWindow) {
        return target != nullptr;
    }
    if (m_window.isNull() || target->window() != m_window->window()) {
        return false;
    }
    // A key no frame took comes up to the area and the main window around it: only work of the
    // whole main window takes it then, and that work takes the keys of its frames too.
    const QMdiSubWindow* frame = FrameOf(m_window.data());
    const QMdiSubWindow* targetFrame = FrameOf(target);
    if (frame != targetFrame) {
        return frame == nullptr && m_window->isAncestorOf(targetFrame);
    }
    return frame != nullptr || !AroundFrames(target) || m_window.data() == target ||
           m_window->isAncestorOf(target);
}
