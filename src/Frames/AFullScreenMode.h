#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QToolBar;

// Full-screen mode of the main frame: the bars go, the frame takes the whole screen, the active
// document window is maximised and a small floating bar with one button switches the mode off
// again. Escape and closing the last document window leave the mode too.
class AFullScreenMode : public QObject {
    Q_OBJECT
public:
    // The bars hidden while the mode is on (work bar, output bar, tool bars, status bar), each
    // shown again afterwards only when it was visible before.
    AFullScreenMode(QMainWindow* frame, QMdiArea* area, QList<QWidget*> bars);
    ~AFullScreenMode() override;

    // False, and the mode stays off, without an active document window.
    bool FullScreenModeOn();
    void FullScreenModeOff();
    // The full-screen command: on when off, off when on.
    void SetFullScreenMode();
    bool IsOn() const { return m_on; }
    QToolBar* GetFullScreenToolBar() const { return m_toolBar; }

signals:
    // The mode went on or off (the command's check mark follows it).
    void modeChanged(bool on);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QMainWindow> m_frame;
    QPointer<QMdiArea> m_area;
    QList<QPointer<QWidget>> m_bars;
    QList<bool> m_wasVisible;
    QRect m_savedGeometry;
    bool m_wasMaximisedFrame = false;
    bool m_childWasMaximised = false;
    bool m_on = false;
    QPointer<QToolBar> m_toolBar;
};
