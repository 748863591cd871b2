#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// While a debugged or profiled run goes on, Escape pressed anywhere in the main window reaches
// the run: the application's key presses are watched (and still delivered) from construction to
// destruction, and those for a widget of the window call the handler. Boxes and dialogs of their
// own keep their Escape.
class EscapeDuringRun : public QObject {
public:
    EscapeDuringRun(QWidget* window, std::function<void()> pressed);
    ~EscapeDuringRun() override;
    EscapeDuringRun(const EscapeDuringRun&) = delete;
    EscapeDuringRun& operator=(const EscapeDuringRun&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_pressed;
};
