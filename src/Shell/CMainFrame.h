#pragma once

#include "Shell/OutputLines.h"
#include "Shell/ThreadOutputQueue.h"

#include <QHash>
#include <QMainWindow>
#include <atomic>
#include <functional>
#include <memory>

class APreferences;
class AStatusBar;
class COutputBar;
class QAction;
class QDockWidget;
class QMdiArea;
class QToolBar;

// The program's main window: tool bars, status bar, five docking bars (work bar, output, watch
// list, breakpoints, call stack), the MDI area and the menu. It owns the preference store and
// the worker-thread output queue.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The docking bars with their show commands and state names.
    enum class Bar { WorkBar, Output, Watchlist, Breakpoints, Callstack };

    // Creates and reads the preference store; the windows are made by Create.
    CMainFrame();
    ~CMainFrame() override;

    // Builds the tool bars, status bar, docking bars, menu and MDI area; false when one fails.
    bool Create();

    APreferences* GetPreferences() const { return m_preferences.get(); }
    AStatusBar* GetStatusBar() const { return m_statusBar; }
    COutputBar* GetOutputBar() const { return m_outputBar; }
    QDockWidget* GetDockBar(Bar bar) const;
    QDockWidget* GetWorkBar() const { return GetDockBar(Bar::WorkBar); }
    QDockWidget* GetWatchList() const { return GetDockBar(Bar::Watchlist); }
    QDockWidget* GetBreakpointList() const { return GetDockBar(Bar::Breakpoints); }
    QDockWidget* GetCallstackTree() const { return GetDockBar(Bar::Callstack); }
    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    QAction* GetAction(int commandId) const { return m_actions.value(commandId); }
    QToolBar* GetToolBar(int id) const { return m_toolBars.value(id); }
    // Shows a hidden bar and hides a shown one.
    void ToggleBar(Bar bar);

    void SetMacroRecording(int on);
    int GetMacroRecording() const { return m_macroRecording; }
    void SetStatusBarText(const QString& text);
    const QString& GetStandardStatusText() const { return m_standardStatusText; }

    // Output. Safe on every thread: off the user-interface thread a line is only queued.
    void AddOutputLine(const OutputLine& line);
    void AddOutputLineText(const QString& text);
    // Shows the output window first (on the user-interface thread), then adds the line.
    void ShowOutputLine(const OutputLine& line);
    void ClearOutput();
    // A connection that goes away: no output line keeps it.
    void ConnectionClosed(const AConnection* connection);
    void SetThreadMessages(int on) { m_queue.SetFlag(on); }
    int GetThreadMessages() const { return m_queue.GetFlag(); }
    // Moves the queued lines into the window; user-interface thread only.
    void FlushThreadMessages();

    // What the close asks of the work bar's project; the work bar installs it.
    struct ProjectState {
        std::function<bool()> isSaved;
        std::function<QString()> name;
        std::function<void()> save;
    };
    void SetProjectState(ProjectState state) { m_project = std::move(state); }

    // Runs a command of the frame; false when it has no handler (yet).
    bool RunCommand(int commandId);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreateActions();
    void CreateToolBars();
    void CreateDockBars();
    void BuildMainMenu();
    void LoadBarSizes();
    void SaveBarSizes() const;
    void ShareBottomRow();
    void AskToSaveProject();
    void ApplyOutputFont();
    bool OnUiThread() const;

    std::unique_ptr<APreferences> m_preferences;
    AStatusBar* m_statusBar = nullptr;
    COutputBar* m_outputBar = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    QHash<int, QAction*> m_actions;
    QHash<int, QToolBar*> m_toolBars;
    QDockWidget* m_docks[5] = {};
    ThreadOutputQueue m_queue;
    std::atomic<bool> m_outputVisible{false};
    bool m_flushing = false;
    int m_macroRecording = 0;
    QString m_standardStatusText;
    ProjectState m_project;
};
