#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// While it lives, Escape, Break or Cancel pressed in a window breaks the work the window waits
// for instead of reaching the widget. In the main window each frame of the area is a window of
// its own: a key pressed in one frame breaks nothing another frame or the tree gave.
class BreakKeys final : public QObject {
public:
    // window: the widget whose window takes the keys; null takes them in every window.
    BreakKeys(QWidget* window, std::function<void()> breakWork);
    BreakKeys(const BreakKeys&) = delete;
    BreakKeys& operator=(const BreakKeys&) = delete;

    // The key breaks work.
    static bool Breaks(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool InContextWindow(const QWidget* target) const;

    QPointer<QWidget> m_window;
    bool m_everyWindow;
    std::function<void()> m_break;
};
