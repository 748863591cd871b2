#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QToolBar>
#include <functional>

class CWindowTabCtrl;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

// The window tab bar of the main frame: one tab per document window, docked above or below the
// workspace. While it follows the windows (the file tabs are on) it shows with the first window
// and hides when the last one goes; the user can turn that off with the file tabs command.
class CViewManager : public QToolBar {
    Q_OBJECT
public:
    // The short title of a window's view, or null when the window has none.
    using TitleSource = std::function<const QString*(QMdiSubWindow*)>;

    explicit CViewManager(QWidget* parent = nullptr);
    ~CViewManager() override;

    // Docks the bar at the top of the frame (it may move to the bottom); 1 on success.
    int CreateViewManager(QMainWindow* frame, int id);

    void AddView(const QString& title, QMdiSubWindow* window);
    void RemoveView(QMdiSubWindow* window);
    void SetViewName(const QString& title, QMdiSubWindow* window);
    // The tab of the old window now stands for the new one, title and icon kept.
    void ChangeView(QMdiSubWindow* oldWindow, QMdiSubWindow* newWindow);
    int GetWindowNum() const { return static_cast<int>(m_windows.size()); }
    QMdiSubWindow* GetWindow(int index) const;
    QString GetTitle(int index) const;
    CWindowTabCtrl* GetTabCtrl() const { return m_tabs; }

    // Whether the bar follows the windows (the file tabs are on).
    void SetTabBarOn(bool on) { m_followWindows = on; }
    bool GetTabBarOn() const { return m_followWindows; }
    // While blocked, a new tab does not bring the bar up: its window is still being built.
    void BlockTab() { m_blocked = true; }
    void UnblockTab();
    bool GetBlockTab() const { return m_blocked; }
    // Shows the bar when it follows the windows.
    void ShowIfEnabled();

    // Refreshes the titles and icons and selects the active window's tab.
    void OnUpdateCmdUI();

    void SetTitleSource(TitleSource source) { m_titleSource = std::move(source); }

    // The menus, built as they are shown; the caller runs or inspects them.
    QMenu* CreateBarMenu(QWidget* parent) const;
    QMenu* CreateTabMenu(QWidget* parent) const;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

private:
    int IndexOf(const QMdiSubWindow* window) const;
    void ActivateTab(int index);
    void ShowTabMenu(int index, const QPoint& globalPos);
    void RunMenu(QMenu* menu, const QPoint& globalPos);
    void UpdateOrientation();
    QString TitleOf(QMdiSubWindow* window) const;

    QPointer<QMainWindow> m_frame;
    QPointer<QMdiArea> m_area;
    QList<QMdiSubWindow*> m_windows;
    QStringList m_titles;
    CWindowTabCtrl* m_tabs;
    bool m_followWindows = true;
    bool m_blocked = false;
    bool m_updating = false;
    TitleSource m_titleSource;
    // Titles change while a window lives (a file saved under a name): refreshed now and then.
    QTimer m_idle;
};
