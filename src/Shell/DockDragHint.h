#pragma once

#include <QObject>
#include <QPoint>

class AStatusBar;
class QDockWidget;

// While a docked bar is dragged by its title, the status bar says "Please hold Ctrl to avoid
// docking.", and holding Ctrl keeps the bar from docking while it is dragged. When the bar is let
// go the status bar says "Ready" again. A floating bar gets no hint.
class DockDragHint : public QObject {
    Q_OBJECT
public:
    DockDragHint(AStatusBar* statusBar, QObject* parent);

    void Watch(QDockWidget* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static bool OnTitle(const QDockWidget* bar, const QPoint& position);
    void Begin(QDockWidget* bar);
    void Follow(QDockWidget* bar, bool ctrlHeld);
    void End(QDockWidget* bar);

    AStatusBar* m_statusBar;
    // The areas of the bar being dragged, given back when it is let go.
    QDockWidget* m_dragged = nullptr;
    int m_allowedAreas = 0;
};
