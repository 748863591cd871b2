// Preloaded into a started program by the start-up benchmark: when the first main window
// (a QMainWindow) is exposed, it writes "mapped" to the descriptor KORVANE_MAPPED_FD names and
// ends the process at once, so that the time to the window is all that is measured.

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <unistd.h>

namespace {

class MappedWatch : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            const QWidget* widget = window != nullptr ? QWidget::find(window->winId()) : nullptr;
            if (window != nullptr && window->isExposed() &&
                qobject_cast<const QMainWindow*>(widget) != nullptr) {
                const char* fd = std::getenv("KORVANE_MAPPED_FD");
                const int out = fd != nullptr ? std::atoi(fd) : 2;
                (void)!::write(out, "mapped\n", 7);
                ::_exit(0);
            }
        }
        return false;
    }
};

void Watch() {
    QCoreApplication::instance()->installEventFilter(new MappedWatch);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(Watch)
