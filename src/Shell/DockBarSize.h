#pragma once

#include <QObject>
#include <QSize>
#include <QString>

class QDockWidget;
class QMainWindow;

// The size of one docking bar from one run of the program to the next, kept under the bar's own
// registry key (values "Width" and "Height"). The stored size, or the first start's when none is
// stored, is given to the bar once it is shown in the laid-out main window: before that the
// window has not its own size yet and would cut the bar's. At close the size is written only when
// the bar was shown during the run, so that a bar the user never opened keeps the size it had. A
// bar shown beside others in its area keeps the size they give it.
class DockBarSize : public QObject {
    Q_OBJECT
public:
    DockBarSize(QMainWindow* window, QDockWidget* bar, QString key, QSize firstStart);

    void Save() const;

private:
    void Apply();
    bool SharesItsArea(Qt::DockWidgetArea area) const;

    QMainWindow* m_window;
    QDockWidget* m_bar;
    QString m_key;
    QSize m_size;
    bool m_shown = false;
};
