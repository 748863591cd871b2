#pragma once

#include "Dialogs/Login/ConnectionFolderChoice.h"
#include "Frames/DocumentArea.h"
#include "Kernel/ConnectionIds.h"
#include "Shell/ConfirmedObjectCommands.h"
#include "Shell/LanguageCommands.h"
#include "Shell/MainFrameCommands.h"
#include "Shell/MediaCommands.h"
#include "Shell/OutputLines.h"
#include "Shell/ProjectCommands.h"
#include "Shell/RecentFileCommands.h"
#include "Shell/SqlWindowCommands.h"
#include "Shell/ThreadOutputQueue.h"
#include "Shell/ToolStateFlags.h"
#include "Shell/ToolWindowCommands.h"
#include "Tree/CWorkBar.h"
#include "Tree/WorkBarHost.h"
#include "platform/ACommandTarget.h"
#include "platform/HelpContext.h"
#include "platform/MacroRecording.h"
#include "platform/MenuCommandRunner.h"
#include "platform/OutputWindow.h"
#include "platform/ToolStates.h"
#include "platform/gui/CommandActions.h"

#include <QHash>
#include <QMainWindow>
#include <atomic>
#include <memory>
#include <vector>

class ABreakpointList;
class ACallstackTree;
class AFullScreenMode;
class APreferences;
class AWatchList;
class DebuggerBar;
class DockBarSize;
class ATreeElement;
class AStatusBar;
class CMDIClient;
class CommandRouter;
class COutputBar;
class WorkBarActions;
class WorkBarProject;
class QAction;
class QDockWidget;
class QMenu;
class QMdiArea;
class QToolBar;

// The program's main window: tool bars, status bar, five docking bars (work bar, output, watch
// list, breakpoints, call stack), the MDI area and the menu. It owns the preference store and
// the worker-thread output queue.
class CMainFrame : public QMainWindow,
                   public ACommandTarget,
                   public ToolStates,
                   public OutputWindow,
                   public WorkBarHost,
                   public HelpContext,
                   public DocumentArea,
                   public CommandActions,
                   public MenuCommandRunner,
                   public MacroRecording {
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
    CWorkBar* GetWorkBar() const { return qobject_cast<CWorkBar*>(GetDockBar(Bar::WorkBar)); }
    AWatchList* GetWatchList() const { return m_watchList; }
    ABreakpointList* GetBreakpointList() const { return m_breakpointList; }
    ACallstackTree* GetCallstackTree() const { return m_callstackTree; }
    QMdiArea* GetMdiArea() const { return m_mdiArea; }
    CMDIClient* GetMDIClient() const override { return m_mdiClient; }
    QAction* GetAction(int commandId) const override { return m_actions.value(commandId); }
    QToolBar* GetToolBar(int id) const { return m_toolBars.value(id); }
    // The submenu of the project menu where the recent-file entries go.
    QMenu* GetRecentFilesMenu() const { return m_recentFilesMenu; }
    // The SQL window's popup of the menu bar; shown while an SQL window is active.
    QMenu* GetSqlWindowMenu() const { return m_sqlWindowMenu; }
    AFullScreenMode* GetFullScreenMode() const { return m_fullScreen; }
    // Shows a hidden bar and hides a shown one.
    void ToggleBar(Bar bar);

    // The help context of the active form; 0 when none.
    void SetHelpId(int id) override { m_helpId = id; }
    int GetHelpId() const { return m_helpId; }
    void SetMacroRecording(int on);
    int GetMacroRecording() const override { return m_macroRecording; }
    // The editors' F4: plays the macro manager's events (opens the manager the first time).
    void PlayMacro() { m_toolWindows.PlayMacro(); }
    ToolWindowCommands& GetToolWindowCommands() { return m_toolWindows; }
    void SetStatusBarText(const QString& text);
    const QString& GetStandardStatusText() const { return m_standardStatusText; }

    // Output. Safe on every thread: off the user-interface thread a line is only queued.
    void AddOutputLine(const OutputLine& line);
    void AddOutputLineText(const QString& text);
    // Shows the output window first (on the user-interface thread), then adds the line.
    void ShowOutputLine(const OutputLine& line);
    void ShowOutputLineText(const QString& text) override;
    void ClearOutput() override;
    // A worker's line that is to reach the window while it is hidden too: queued with the queue
    // switched on in one step, so that a flush between the two never drops it. On the
    // user-interface thread the queue is switched on and the line added.
    void QueueOutputLineText(const QString& text);
    void SetThreadMessages(int on) { m_queue.SetFlag(on); }
    int GetThreadMessages() const { return m_queue.GetFlag(); }
    // Moves the queued lines into the window; user-interface thread only.
    void FlushThreadMessages();

    // The work bar's project, installed by Create; without one the project commands are disabled.
    void SetProjectActions(ProjectActions* project) { m_projectCommands.SetProject(project); }
    // The project commands' flags (merge in progress, open in progress, save as requested).
    int GetMergeProject() const override { return m_projectCommands.GetMergeProject(); }
    int GetProjectOpenMode() const { return m_projectCommands.GetProjectOpenMode(); }
    int GetSaveAsProject() const override { return m_projectCommands.GetSaveAsProject(); }
    void SetMergeProject(int on) { m_projectCommands.SetMergeProject(on); }
    void SetProjectOpenMode(int on) { m_projectCommands.SetProjectOpenMode(on); }
    void SetSaveAsProject(int on) { m_projectCommands.SetSaveAsProject(on); }

    // The Oracle SQL window, for the windows that open one on their own.
    void StartOracleSqlEditor() { m_sqlWindows.OpenSqlEditorOf(DbType::Oracle); }
    // Runs a command of the frame; false when it has no handler (yet).
    bool RunCommand(int commandId);
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;
    CommandRouter* GetCommandRouter() const { return m_router; }
    // Through the command router, as the menus run it.
    void ExecuteMenuCommand(int commandId) override;
    // The work bar installs itself; until then its commands and the node commands are disabled.
    void SetWorkBarActions(WorkBarActions* workBar) override {
        m_commands.SetWorkBar(workBar);
        m_media.SetWorkBar(workBar);
    }
    // Closes the windows that work on a connection node's connection and removes the node with
    // everything below it; asks first when ask is set. Any other node is refused with a message.
    // A node whose window refuses to close stays. True when the node went.
    bool DisconnectElement(ATreeElement* node, int ask);
    // Closes every document window that works on the node's connection; nothing for a node
    // without one. A window that refuses to close stays open. True when none stays open.
    bool CloseWindowsOfConnection(ATreeElement* node) override;
    // The save-project prompt over the frame.
    bool PromptProjectFileName(QString& path) override;
    // The splash's progress bar while the application starts.
    ProgressDisplay* GetStartProgress() override;
    // The login chosen in the connection folder: its system's page and its index there, -1 when
    // none. The folder writes them, the next login or the folder command takes them.
    void SetConnectionFolderPage(int page) { ConnectionFolderChoice::SetPage(page); }
    int GetConnectionFolderPage() const { return ConnectionFolderChoice::GetPage(); }
    void SetConnectionFolderEntry(int entry) { ConnectionFolderChoice::SetEntry(entry); }
    int GetConnectionFolderEntry() const { return ConnectionFolderChoice::GetEntry(); }

    // Tool-state flags: the commands of each group are enabled while its flag is set.
    ToolStateFlags& GetToolStateFlags() { return m_flags; }
    // The nodes' and windows' switches. The debugger's and the profiler's stay off until the
    // debugger has installed what runs a statement under them.
    void SetToolState(ToolFlag flag, bool on) override;
    int GetToolState(ToolFlag flag) const override { return m_flags.Get(flag); }
    void ResetForNodeFocus() override { m_flags.OnNodeFocus(); }
    void CommandsMayHaveChanged() override;
    void SetOracleConnect(bool on) { m_flags.Set(ToolFlag::OracleConnect, on); }
    void SetMySqlConnect(bool on) { m_flags.Set(ToolFlag::MySqlConnect, on); }
    void SetInterbaseConnect(bool on) { m_flags.Set(ToolFlag::InterbaseConnect, on); }
    void SetVelocisConnect(bool on) { m_flags.Set(ToolFlag::VelocisConnect, on); }
    void SetPostgreSQLConnect(bool on) { m_flags.Set(ToolFlag::PostgreSQLConnect, on); }
    void SetMSSQLServerConnect(bool on) { m_flags.Set(ToolFlag::MSSQLServerConnect, on); }
    void SetConnectionFolder(bool on) { m_flags.Set(ToolFlag::ConnectionFolder, on); }
    void SetEditText(bool on) { m_flags.Set(ToolFlag::EditText, on); }
    void SetWorkbench(bool on) { m_flags.Set(ToolFlag::Workbench, on); }
    void SetSourcechecker(bool on) { m_flags.Set(ToolFlag::Sourcechecker, on); }
    void SetLock(bool on) { m_flags.Set(ToolFlag::Lock, on); }
    void SetSession(bool on) { m_flags.Set(ToolFlag::Session, on); }
    void SetBrowse(bool on) { m_flags.Set(ToolFlag::Browse, on); }
    void SetDbSize(bool on) { m_flags.Set(ToolFlag::DbSize, on); }
    void SetExecute(bool on) { m_flags.Set(ToolFlag::Execute, on); }
    void SetNewObject(bool on) { m_flags.Set(ToolFlag::NewObject, on); }
    void SetAlterObject(bool on) { m_flags.Set(ToolFlag::AlterObject, on); }
    void SetDropObject(bool on) { m_flags.Set(ToolFlag::DropObject, on); }
    void SetSaveObject(bool on) { m_flags.Set(ToolFlag::SaveObject, on); }
    void SetExtractObject(bool on) { m_flags.Set(ToolFlag::ExtractObject, on); }
    void SetObjectFinder(bool on) { m_flags.Set(ToolFlag::ObjectFinder, on); }
    void SetRefresh(bool on) { m_flags.Set(ToolFlag::Refresh, on); }
    void SetDbDisconnect(bool on) { m_flags.Set(ToolFlag::DbDisconnect, on); }
    void SetExplainPlan(bool on) { m_flags.Set(ToolFlag::ExplainPlan, on); }
    void SetDebugger(bool on) { m_flags.Set(ToolFlag::Debugger, on); }
    void SetProfiler(bool on) { m_flags.Set(ToolFlag::Profiler, on); }
    void SetMySqlOptimize(bool on) { m_flags.Set(ToolFlag::MySqlOptimize, on); }
    void SetMySqlCheck(bool on) { m_flags.Set(ToolFlag::MySqlCheck, on); }
    void SetMySqlAnalyze(bool on) { m_flags.Set(ToolFlag::MySqlAnalyze, on); }
    void SetMySqlRepair(bool on) { m_flags.Set(ToolFlag::MySqlRepair, on); }
    void SetBreak(bool on);
    void SetRemoveFile(bool on) { m_flags.Set(ToolFlag::RemoveFile, on); }
    void SetCreateDB(bool on) { m_flags.Set(ToolFlag::CreateDB, on); }
    void SetDropDB(bool on) { m_flags.Set(ToolFlag::DropDB, on); }
    void SetMarkColumnDrop(bool on) { m_flags.Set(ToolFlag::MarkColumnDrop, on); }
    void SetEnableObject(bool on) { m_flags.Set(ToolFlag::EnableObject, on); }
    void SetDisableObject(bool on) { m_flags.Set(ToolFlag::DisableObject, on); }
    void SetTablespaceChecker(int value) { m_flags.Set(ToolFlag::TablespaceChecker, value); }
    void SetTablespaceOnline(bool on) { m_flags.Set(ToolFlag::TablespaceOnline, on); }
    void SetTablespaceOffline(bool on) { m_flags.Set(ToolFlag::TablespaceOffline, on); }
    void SetUsermanager(bool on) { m_flags.Set(ToolFlag::Usermanager, on); }
    void SetImageViewer(bool on) { m_flags.Set(ToolFlag::ImageViewer, on); }
    void SetMP3Play(bool on) { m_flags.Set(ToolFlag::MP3Play, on); }
    void SetCompileSource(bool on) { m_flags.Set(ToolFlag::CompileSource, on); }
    void SetInstance(bool on) { m_flags.Set(ToolFlag::Instance, on); }
    void SetDropUnusedColumns(bool on) { m_flags.Set(ToolFlag::DropUnusedColumns, on); }
    void SetDatabaseMonitor(bool on) { m_flags.Set(ToolFlag::DatabaseMonitor, on); }
    void SetDebuggerRunning(bool on) { m_flags.SetDebuggerRunning(on); }
    bool GetDebuggerRunning() const { return m_flags.GetDebuggerRunning(); }
    bool GetDebuggerMode() const { return m_flags.GetDebuggerMode(); }
    bool GetProfilerState() const { return m_flags.GetProfilerState(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Files dropped on the window open as documents, projects as projects.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    std::vector<ACommandTarget*> CommandRoute();
    // A docking bar's command is ticked while the bar is shown; the output window's caption says
    // whether it will show or hide it.
    void UpdateBarCommand(int commandId, CommandState& state) const;
    void CreateToolBars();
    void CreateDockBars();
    void InstallConfirmedCommands();
    void BuildMainMenu();
    void LoadBarSizes();
    void SaveBarSizes() const;
    void ShareBottomRow();
    // The bottom row's shown docks sized to their content (DockRowWidths), the output window
    // keeping the rest: when a debugger window is shown for the first time.
    void FitBottomRow();
    // The output window's font from the options, in the debugger's bars as well.
    void ApplyOutputFont();
    // The bar of a debugger window; null for the other rows.
    DebuggerBar* MakeDebuggerBar(Bar bar);
    bool OnUiThread() const;

    std::unique_ptr<APreferences> m_preferences;
    AStatusBar* m_statusBar = nullptr;
    COutputBar* m_outputBar = nullptr;
    AWatchList* m_watchList = nullptr;
    ABreakpointList* m_breakpointList = nullptr;
    ACallstackTree* m_callstackTree = nullptr;
    QMdiArea* m_mdiArea = nullptr;
    CMDIClient* m_mdiClient = nullptr;
    ToolStateFlags m_flags;
    MainFrameCommands m_commands{m_flags};
    SqlWindowCommands m_sqlWindows{m_flags};
    RecentFileCommands m_recentFiles;
    ConfirmedObjectCommands m_confirmed{m_flags};
    MediaCommands m_media{m_flags};
    LanguageCommands m_language{m_flags};
    ToolWindowCommands m_toolWindows{*this};
    ProjectCommands m_projectCommands{this, [this] { ClearOutput(); }};
    std::unique_ptr<WorkBarProject> m_workBarProject;
    CommandRouter* m_router = nullptr;
    QHash<int, QAction*> m_actions;
    QHash<int, QToolBar*> m_toolBars;
    QMenu* m_recentFilesMenu = nullptr;
    QMenu* m_sqlWindowMenu = nullptr;
    AFullScreenMode* m_fullScreen = nullptr;
    QDockWidget* m_docks[5] = {};
    // The bars whose sizes are written at close; each is owned by its bar.
    std::vector<DockBarSize*> m_savedBarSizes;
    ThreadOutputQueue m_queue;
    std::atomic<bool> m_outputVisible{false};
    bool m_flushing = false;
    // The program's close is given again once a window's work has ended on its server.
    bool m_closeGivenAgain = false;
    int m_macroRecording = 0;
    int m_helpId = 0;
    QString m_standardStatusText;
};
