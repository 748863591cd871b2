#include "Frames/AutoPan.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace {

// Mouse distance, in pixels, that does not pan yet.
constexpr int DeadZone = 8;
constexpr int StepMilliseconds = 30;
// One wheel notch is 120; a step never scrolls more than four.
constexpr int MaxAngle = 480;

int AngleFor(int distance) {
    const int beyond = std::max(0, std::abs(distance) - DeadZone);
    const int angle = std::min(beyond * 4, MaxAngle);
    // Moving down or right shows what lies below or to the right: the wheel turned towards the user.
    return distance > 0 ? -angle : angle;
}

} // namespace

bool AutoPan::TryStart(QWidget* view, const QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || event->buttons() != Qt::MiddleButton ||
        (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
        return false;
    }
    new AutoPan(view, event->globalPosition().toPoint());
    return true;
}

// A child of the view: it ends with the view at the latest.
AutoPan::AutoPan(QWidget* view, const QPoint& globalOrigin)
    : QObject(view), m_view(view), m_origin(globalOrigin) {
    m_timer.setInterval(StepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &AutoPan::Step);
    m_timer.start();
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::SizeAllCursor);
}

AutoPan::~AutoPan() {
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
}

void AutoPan::Step() {
    const QPoint distance = QCursor::pos() - m_origin;
    Scroll({0, AngleFor(distance.y())});
    Scroll({AngleFor(distance.x()), 0});
}

void AutoPan::Scroll(const QPoint& angle) {
    if (angle.isNull()) {
        return;
    }
    // The widget under the origin gets the turn; one that does not scroll passes it to its parents.
    // A made-up wheel event is not passed on by the application, so that is done here.
    QWidget* target = m_view->childAt(m_view->mapFromGlobal(m_origin));
    for (QWidget* widget = target != nullptr ? target : m_view; widget != nullptr;
         widget = widget->parentWidget()) {
        QWheelEvent wheel(widget->mapFromGlobal(QPointF(m_origin)), QPointF(m_origin), QPoint(), angle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(widget, &wheel);
        if (wheel.isAccepted() || widget == m_view) {
            return;
        }
    }
}

bool AutoPan::eventFilter(QObject* watched, QEvent* event) {
    if (!m_timer.isActive()) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        // The release of the button that started the pan keeps it going.
        if (!m_releasedOnce && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
            m_releasedOnce = true;
            return true;
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (event->spontaneous()) {
            Stop();
            return true;
        }
        return false;
    default:
        return QObject::eventFilter(watched, event);
    }
}

void AutoPan::Stop() {
    m_timer.stop();
    deleteLater();
}
