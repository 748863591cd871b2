#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs the action on the next modal window once it is open, from inside its event loop. The
// action must close the window.
template <class Window> void whenModalOpens(std::function<void(Window*)> action) {
    QTimer::singleShot(0, [action = std::move(action)] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (window)
            action(window);
    });
}
