#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QMouseEvent;
class QWidget;

// Middle-button panning of a view: the farther the mouse moves from where the button went down,
// the faster the view scrolls that way. The next button, key or wheel turn ends it.
class AutoPan : public QObject {
    Q_OBJECT
public:
    // Starts panning the view when the press is of the middle button alone, without Ctrl, Shift
    // or another button; false leaves the press to the view's default handling. The pan ends by
    // itself.
    static bool TryStart(QWidget* view, const QMouseEvent* event);

    ~AutoPan() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AutoPan(QWidget* view, const QPoint& globalOrigin);
    void Step();
    void Scroll(const QPoint& angle);
    void Stop();

    QWidget* m_view;
    QPoint m_origin;
    QTimer m_timer;
    bool m_releasedOnce = false;
};
