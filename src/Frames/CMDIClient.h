#pragma once

#include "TabView/CViewManager.h"
#include "platform/ACommandTarget.h"
#include "platform/CommandIds.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMdiArea>
#include <QPointer>
#include <functional>

class AChildFrm;
class QMainWindow;
class QMdiSubWindow;

// The workspace behind the document windows and the program's window manager: it paints the
// empty workspace with the logo in its bottom right corner, gives every document window a tab on
// the window tab bar, answers the window commands (next, previous, close all, save all, destroy
// all, the Windows dialog, the file tabs, cascade, tile and arrange icons) and remembers whether the last
// window was maximised, so that new windows open the same way.
class CMDIClient : public QMdiArea, public ACommandTarget {
    Q_OBJECT
public:
    static constexpr int DefaultAlpha = 60;
    static constexpr int TabBarId = CommandId::FileTabs; // the bar answers the command of its id

    explicit CMDIClient(QWidget* parent = nullptr);
    ~CMDIClient() override;

    // Becomes the frame's central widget and makes the tab bar (hidden until the first window
    // comes). Returns the client, owned by the frame.
    static CMDIClient* Install(QMainWindow* frame);
    // Makes the tab bar as a bar of the frame and keeps both; 1 on success.
    int SubclassMDIClient(QMainWindow* frame, int id = TabBarId);
    void ToggleViewManager();
    QMainWindow* GetFrame() const { return m_frame; }
    CViewManager* GetViewManager() const { return m_tabBar; }

    // The logo's tint strength in percent; values outside 0 to 100 are ignored.
    void SetKorvaneColor(int alpha);
    int GetKorvaneColor() const { return m_alpha; }
    // Repaints the logo (after a change of its tint).
    void DrawKorvaneLogo();
    // The logo as painted on the workspace colour: tinted, white ground transparent; null when
    // the tint equals the workspace colour.
    QImage TintedLogo() const;
    // Where the logo's bottom right corner sits in the viewport.
    QPoint LogoCorner() const;
    QColor GetBackgroundColor() const { return m_background; }

    int GetChildState() const { return m_childState; }

    // The window commands; false for a command the client does not handle.
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // Save all: saves every modified document; no window closes. False when a save failed.
    bool SaveAll();
    // The exit's questions: each modified document is asked about in turn (Yes saves, No lets it
    // go), and each window whose session holds uncommitted changes (Yes commits, No rolls back).
    // False at the first Cancel, failed save or failed commit, so the program keeps running; also
    // while a window's commit or rollback waits for its server, after which that window goes and
    // `resume` runs: the exit given again asks no window twice.
    bool SaveAllModified(const std::function<void()>& resume = {});
    // Close all: saves every modified document, then closes every window. A window whose save
    // failed or was cancelled, or that refuses to close (a statement or a debugger session still
    // runs), stays open. False when a window stayed open.
    bool CloseAll();
    // Destroy all: asks, then closes every window without saving; refusing windows stay open.
    bool DestroyAll();
    // The Windows dialog, modal.
    void OpenWindowsDialog();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChildCreated(QMdiSubWindow* child);
    void ChildClosing(QMdiSubWindow* child);
    static int ReadAlpha();

    QObject* m_tracker;
    QPointer<QMainWindow> m_frame;
    // The windows an exit has asked about already, while it is given again after one window's
    // work ended on its server.
    QList<QPointer<AChildFrm>> m_askedForExit;
    bool m_exitGivenAgain = false;
    int m_childState = 0;
    QPointer<CViewManager> m_tabBar;
    int m_alpha = DefaultAlpha;
    QColor m_background;
    // Drawn when the workspace is first painted, not while the main window is built.
    mutable QImage m_logo;
};
