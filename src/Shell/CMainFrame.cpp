/*
 * Builds the main window and ties its commands, bars and output together. Create makes the actions
 * first, since the toolbars, dock bars and menus draw on the router and its actions. A command
 * travels along CommandRoute, from the workspace and its active window to the frame and the
 * application; the frame asks its helper objects before its own switch. Output lines of other
 * threads pass through m_queue and are shown on the frame's own thread, with m_outputVisible
 * telling those threads whether the output window is up. Closing asks the project first, then the
 * application's windows.
 */
#include "Shell/CMainFrame.h"

#include "AMenu/AMenu.h"
#include "AMenu/CommandTable.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "DBUtilities/AUtilMessages.h"
#include "DBUtilities/OracleMonitorTable.h"
#include "Dialogs/OracleDialogs/ASizeOracleDlg.h"
#include "Dialogs/OracleDialogs/ASourcecheck.h"
#include "Dialogs/OracleDialogs/ASourcecheckDlg.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "DockableWindow/ABreakpointList.h"
#include "DockableWindow/ACallstackTree.h"
#include "DockableWindow/AWatchList.h"
#include "Frames/AAlphaBlendingDlg.h"
#include "Frames/AChildFrm.h"
#include "Frames/AFormView.h"
#include "Frames/AFullScreenMode.h"
#include "Frames/CBrowseChildFrame.h"
#include "Frames/CMDIClient.h"
#include "Grid/CMyGridView.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "KnowledgeBase/ForumServersDlg.h"
#include "Settings/OptionIds.h"
#include "Settings/OptionsDialog/OpenPreferencesDialog.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/AStatusBar.h"
#include "Shell/CAboutDlg.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/COutputBar.h"
#include "Shell/CommandRouter.h"
#include "Shell/ConnectionFolderCommand.h"
#include "Shell/CreateDatabaseCommand.h"
#include "Shell/DockBarSize.h"
#include "Shell/DockDragHint.h"
#include "Shell/DockRowWidths.h"
#include "Shell/FieldChooserBar.h"
#include "Shell/MainMenuBuilder.h"
#include "Tree/ATreeElement.h"
#include "Tree/NodeAnswerGuard.h"
#include "Tree/WorkBarProject.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/gui/ContextHelp.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QScopedValueRollback>
#include <QThread>
#include <QToolBar>
#include <QUrl>
#include <algorithm>

namespace {

// What the frame knows about one dock bar. Creating the bars, sizing them, updating their commands
// and toggling them all loop over the table below, so a bar's command, registry name and area are
// set in one place.
struct DockBarRow {
    CMainFrame::Bar bar;
    int captionId;
    int commandId;
    const char* stateName;
    Qt::DockWidgetArea area;
    bool savedAtClose;
};

// The rows are built in this order. The work bar has to be first, because MakeDebuggerBar takes
// the image list for the breakpoint and call stack windows from it. The last column picks the bars
// whose sizes SaveBarSizes writes.
constexpr DockBarRow dockBars[] = {
    {CMainFrame::Bar::WorkBar, StringId::WorkspaceCaption, CommandId::ViewWorkspace, "Korvane_Workbar",
     Qt::LeftDockWidgetArea, true},
    {CMainFrame::Bar::Output, StringId::OutputCaption, CommandId::ViewOutput, "Korvane_Output",
     Qt::BottomDockWidgetArea, true},
    {CMainFrame::Bar::Watchlist, StringId::WatchlistCaption, CommandId::ViewWatchlist, "Korvane_Watchlist",
     Qt::BottomDockWidgetArea, true},
    {CMainFrame::Bar::Breakpoints, StringId::BreakpointsCaption, CommandId::ViewBreakpoints,
     "Korvane_Breakpoint", Qt::BottomDockWidgetArea, false},
    {CMainFrame::Bar::Callstack, StringId::CallstackCaption, CommandId::ViewCallstack, "Korvane_Callstack",
     Qt::BottomDockWidgetArea, false},
};

// Where a bar's sizes live: a key per state name and bar id in the user's registry store.
QString barKey(const DockBarRow& row) {
    // The output row gives Software\Korvane\Bars\Korvane_Output- followed by the number of its
    // command. With another state name or command id, sizes stored under the old key are no longer
    // found.
    return QStringLiteral("Software\\Korvane\\Bars\\%1-%2")
        .arg(QString::fromLatin1(row.stateName))
        .arg(row.commandId);
}

// The output window's command while the window is hidden (while shown: "Hide Output Window").
const char* const OutputWindowCaption = QT_TRANSLATE_NOOP("Commands", "Output Window");

// The commands the shell itself handles; the others arrive with their subsystems.
constexpr int handledCommands[] = {CommandId::Options,       CommandId::AppExit,
                                   CommandId::ViewWorkspace, CommandId::ViewOutput,
                                   CommandId::ViewWatchlist, CommandId::ViewBreakpoints,
                                   CommandId::ViewCallstack, CommandId::FileNew,
                                   CommandId::FileOpen,      CommandId::AppAbout,
                                   CommandId::FullScreen,    CommandId::HelpFinder,
                                   CommandId::HelpTopics,    CommandId::LogoAlphaBlending,
                                   CommandId::SourceCheck,   CommandId::KnowledgeBaseServers};

// A line of text alone: its columns are empty.
OutputLine textLine(const QString& text) {
    OutputLine line;
    line.text = text;
    line.line = line.position = line.owner = line.name = QString();
    return line;
}

// Only local files count; a dropped web link adds nothing. An empty list makes dragEnterEvent
// leave the drag unaccepted and dropEvent return early.
QStringList droppedFiles(const QMimeData* data) {
    QStringList files;
    if (data == nullptr || !data->hasUrls()) {
        return files;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            files << url.toLocalFile();
        }
    }
    return files;
}

} // namespace

CMainFrame::CMainFrame() : m_preferences(std::make_unique<APreferences>()) {
    setObjectName(QStringLiteral("CMainFrame"));
    if (m_preferences->IsLoaded()) {
        // With the flag at 0 and the output window hidden, AddOutputLine drops its lines instead
        // of queueing them.
        m_queue.SetFlag(0);
        if (m_preferences->IsPreferenceFileFound()) {
            m_preferences->ReadProfilesAndOptions();
        }
    }
}

CMainFrame::~CMainFrame() {
    if (m_fullScreen != nullptr) {
        m_fullScreen->FullScreenModeOff();
    }
    // The window hides while it is whole: its bars and windows report their hiding and their
    // lost focus to a frame that can still take it, not to the bare window its base leaves.
    hide();
    if (CWorkBar* workBar = GetWorkBar(); workBar != nullptr) {
        // The tree's elements go while the frame, its router and its preferences are still there.
        workBar->DestroyRegisteredElements();
    }
    if (m_router != nullptr) {
        // The handler set in CreateActions captures this frame, so it must be gone before the
        // frame is. Without a router CreateActions never ran, and there is no handler of this
        // frame to take away.
        AMenu::SetCommandRouter(nullptr);
    }
    AOracleUtil::RemoveFinishedExecuteThreads();
    // The store closes its file without writing it.
    m_preferences.reset();
}

bool CMainFrame::Create() {
    setWindowTitle(Strings::fill(QStringLiteral("%s - [%s]"), {Strings::load(StringId::MainFrameTitle),
                                                               Strings::load(StringId::UnnamedProject)}));
    setAcceptDrops(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                   QMainWindow::AllowTabbedDocks);
    // Has to come before everything that takes m_router or m_actions: the toolbars, the dock bars'
    // refresh connections and the main menu.
    CreateActions();
    CreateToolBars();
    // The workspace with its logo and the window tab bar on a row of its own.
    m_mdiClient = CMDIClient::Install(this);
    m_mdiArea = m_mdiClient;
    // Needed before CreateDockBars, which hands it to the drag hint, and before the full-screen
    // mode, which gets it among its bars.
    m_statusBar = new AStatusBar(this);
    setStatusBar(m_statusBar);
    m_statusBar->ShowRecordOff();
    CreateDockBars();
    new FieldChooserBar(this);
    // The bars are passed as pointers at this moment, so the toolbars, the work bar, the output
    // window and the status bar must all have been made by now.
    m_fullScreen = new AFullScreenMode(this, m_mdiArea,
                                       {GetWorkBar(), m_outputBar, GetToolBar(99), GetToolBar(350),
                                        GetToolBar(317), GetToolBar(277), m_statusBar});
    connect(m_fullScreen, &AFullScreenMode::modeChanged, this,
            [this](bool on) { m_flags.SetFullScreen(on); });
    InstallConfirmedCommands();
    if (CWorkBar* workBar = GetWorkBar(); workBar != nullptr) {
        m_workBarProject = std::make_unique<WorkBarProject>(*workBar);
        SetProjectActions(m_workBarProject.get());
    }
    // Comes late because it uses toolbar 99 for the drop-down menus and m_mdiArea for showing and
    // hiding the SQL popup.
    BuildMainMenu();

    m_standardStatusText =
        Strings::fill(Strings::load(StringId::ProgramVersion), {CKorvaneApp::GetProgramVersion()});
    SetStatusBarText(m_standardStatusText);
    return true;
}

// The Bar value is itself the index into m_docks, which CreateDockBars fills row by row. Code that
// may run before that has to allow for null, as UpdateBarCommand does.
QDockWidget* CMainFrame::GetDockBar(Bar bar) const {
    return m_docks[static_cast<int>(bar)];
}

void CMainFrame::CreateActions() {
    m_router = new CommandRouter(this);
    // A callback instead of a fixed list, because the route depends on the window that is active
    // when it is asked for.
    m_router->SetRoute([this] { return CommandRoute(); });
    m_actions = m_router->Actions();
    // These ids need an action in the router's map: value() answers null for an id it doesn't
    // hold, and the result is used directly.
    for (int checkable : {CommandId::Profiler, CommandId::Debugger, CommandId::Watchdog}) {
        m_actions.value(checkable)->setCheckable(true);
    }
    // The bars' commands are ticked while their bar is shown.
    for (const DockBarRow& row : dockBars) {
        m_actions.value(row.commandId)->setCheckable(true);
    }
    // A changed flag refreshes the commands through this handler, so a setter such as SetToolState
    // asks for no refresh itself.
    m_flags.SetChangedHandler([this] { m_router->ScheduleRefresh(); });
    m_flags.SetLanguage(AppContext::GetLanguage().toUpper());
    // A context menu's command goes to the window it was shown for, then along the route.
    AMenu::SetCommandRouter([this](int commandId, QWidget* owner) {
        // The owner is asked first even when it isn't the active window. A null owner, or one that
        // is no command target, fails the cast and the command goes straight to the router.
        if (auto* target = dynamic_cast<ACommandTarget*>(owner);
            target == nullptr || !target->OnCommand(commandId)) {
            m_router->Execute(commandId);
        }
    });
    m_commands.SetFolderRunner([this](WorkBarActions& workBar) {
        if (APreferences* store = GetPreferences(); store != nullptr) {
            ConnectionFolderCommand::OnConnectionFolder(workBar, *store);
        }
    });
    m_commands.SetDatabaseCreator([this](SelectedNodeActions& node) {
        if (auto* element = dynamic_cast<ATreeElement*>(&node); element != nullptr) {
            CreateDatabaseCommand::OnCreateDatabase(*element, *this);
        }
    });
    // The monitor opens only for a session that may read the SGA statistics: the check goes to
    // the server on the node's worker, and a refusal leaves the server's reason in the output. A
    // node that left the tree meanwhile (its copy removed, its login disconnected) takes the answer
    // with it.
    m_commands.SetMonitorGate([this](SelectedNodeActions& node, std::function<void()> open) {
        auto* element = dynamic_cast<ATreeElement*>(&node);
        // Without a tree element or a connection there is no server to ask: the command ends here
        // and `open` is not called.
        if (element == nullptr || element->GetConnection() == nullptr) {
            return;
        }
        OracleWindowTurn::Run(
            element->GetConnection(), this,
            [this, open = std::move(open), shown = NodeAnswerGuard(*element)](AOracleConnection& connection) {
                QString reason;
                const bool readable = AOracleUtil::CheckSgaStatAccess(&connection, &reason) != 0;
                // The server's part ends here. The returned step carries the results by value and
                // does what touches windows: opening the monitor, or writing the reason and the
                // message.
                return std::function<void()>([this, open, shown, readable, reason] {
                    if (shown.Node() == nullptr) {
                        return;
                    }
                    if (readable) {
                        open();
                        return;
                    }
                    // The server may give no reason. Then the output window is not brought up for
                    // a blank line, but the general message below still comes.
                    if (!reason.trimmed().isEmpty()) {
                        ShowOutputLineText(reason.trimmed());
                    }
                    AUtilMessages().PrintErrorMessageById(OracleMonitor::MonitorStringId::NotAccessible);
                });
            });
    });
    m_commands.SetWindowTabsPause([] { return AUtil().SuspendWindowTabs(); },
                                  [](int paused) { AUtil().ResumeWindowTabs(paused); });
    m_commands.SetTablespaceSizeRunner([] {
        ASizeOracleDlg dialog;
        dialog.exec();
    });
    m_commands.SetOpener([](TemplateKind kind) {
        CKorvaneApp* app = CKorvaneApp::Instance();
        // Without an application object the answer is false, the same as for a window that did not
        // open.
        return app != nullptr && app->OpenTemplate(kind);
    });
}

// The order of the entries is their precedence. With no active window the route is workspace,
// frame, application; with one it has seven entries: workspace, view, child window, document,
// form, frame, application. Entries can be null, since a failed cast or a view without a document
// still gets its place, so code that walks the route has to skip them.
std::vector<ACommandTarget*> CMainFrame::CommandRoute() {
    std::vector<ACommandTarget*> route;
    // The workspace's window commands come before every other handler.
    route.push_back(m_mdiClient);
    if (QMdiSubWindow* frame = m_mdiArea != nullptr ? m_mdiArea->activeSubWindow() : nullptr;
        frame != nullptr) {
        // A child frame holds its bars around the view: commands go to the view itself.
        auto* child = qobject_cast<AChildFrm*>(frame);
        // A sub-window that is no AChildFrm holds its view directly as its widget. The cast gives
        // null when that view takes no commands.
        auto* view =
            dynamic_cast<ACommandTarget*>(child != nullptr ? child->GetActiveView() : frame->widget());
        route.push_back(view);
        route.push_back(dynamic_cast<ACommandTarget*>(frame));
        route.push_back(view != nullptr ? view->GetDocumentTarget() : nullptr);
        // The form of an object window answers for the window's other views (its grid, its DDL).
        route.push_back(AFormView::InFrame(frame));
    }
    route.push_back(this);
    route.push_back(dynamic_cast<ACommandTarget*>(QCoreApplication::instance()));
    return route;
}

bool CMainFrame::OnCommand(int commandId) {
    // The first object that answers true ends the chain, and RunCommand gets only what the helpers
    // left. OnUpdateCommand asks the helpers in the same order, so that the state shown comes from
    // the object that would run the command; a new helper belongs at the same place in both.
    return m_projectCommands.OnCommand(commandId) || m_commands.OnCommand(commandId) ||
           m_sqlWindows.OnCommand(commandId) || m_recentFiles.OnCommand(commandId) ||
           m_confirmed.OnCommand(commandId) || m_media.OnCommand(commandId) ||
           m_language.OnCommand(commandId) || m_toolWindows.OnCommand(commandId) || RunCommand(commandId);
}

bool CMainFrame::OnUpdateCommand(int commandId, CommandState& state) {
    if (m_projectCommands.OnUpdateCommand(commandId, state) || m_commands.OnUpdateCommand(commandId, state) ||
        m_sqlWindows.OnUpdateCommand(commandId, state) || m_recentFiles.OnUpdateCommand(commandId, state) ||
        m_confirmed.OnUpdateCommand(commandId, state) || m_media.OnUpdateCommand(commandId, state) ||
        m_language.OnUpdateCommand(commandId, state) || m_toolWindows.OnUpdateCommand(commandId, state)) {
        return true;
    }
    // A command outside the table gets false, which leaves its state to a later target on the
    // route. A case added to RunCommand therefore needs its id in handledCommands as well, or the
    // frame won't answer for its state.
    if (std::find(std::begin(handledCommands), std::end(handledCommands), commandId) ==
        std::end(handledCommands)) {
        return false;
    }
    // Commands without a flag of their own are enabled at all times. The bar commands get their
    // tick afterwards, from UpdateBarCommand.
    if (!m_flags.UpdateCommand(commandId, state)) {
        state.enabled = true;
    }
    UpdateBarCommand(commandId, state);
    return true;
}

void CMainFrame::UpdateBarCommand(int commandId, CommandState& state) const {
    for (const DockBarRow& row : dockBars) {
        if (row.commandId != commandId || GetDockBar(row.bar) == nullptr) {
            continue;
        }
        // isVisibleTo asks whether the bar would show inside the frame, so the tick stays right
        // while the frame itself is hidden; isVisible would answer false then.
        state.checked = GetDockBar(row.bar)->isVisibleTo(this);
        if (row.bar == Bar::Output) {
            // The output window's command says what it will do.
            state.text = state.checked ? CommandCaption(commandId)
                                       : QCoreApplication::translate("Commands", OutputWindowCaption);
        }
    }
}

void CMainFrame::SetToolState(ToolFlag flag, bool on) {
    // Switched on without a runner, every Oracle statement but a query would be refused.
    if ((flag == ToolFlag::Debugger && !CMyGridView::HasPlsqlRunner(CMyGridView::Debugger)) ||
        (flag == ToolFlag::Profiler && !CMyGridView::HasPlsqlRunner(CMyGridView::Profiler))) {
        on = false;
    }
    // A refused request to switch on still goes through, as 0, so an earlier 1 does not survive
    // it. Switching off, and flags other than these two, pass as asked.
    m_flags.Set(flag, on ? 1 : 0);
}

void CMainFrame::CommandsMayHaveChanged() {
    // The router exists only once CreateActions has run; a call before that has nothing to
    // refresh.
    if (m_router != nullptr) {
        m_router->ScheduleRefresh();
    }
}

void CMainFrame::SetBreak(bool on) {
    // The browse and debugger threads switch this flag too; the frame stores it on its own thread.
    // A run's start and end come here, so the states are asked again even when the flag keeps its
    // value (another window's run left it so): the SQL window's Cancel follows its own run.
    const auto store = [this, on] {
        m_flags.Set(ToolFlag::Break, on);
        if (m_router != nullptr) {
            m_router->ScheduleRefresh();
        }
    };
    // On the frame's thread the flag has its new value when the method returns. From another
    // thread it changes only when the event loop reaches the queued call, so the caller must not
    // count on reading it back at once.
    if (OnUiThread()) {
        store();
    } else {
        QMetaObject::invokeMethod(this, store, Qt::QueuedConnection);
    }
}

void CMainFrame::CreateToolBars() {
    for (const ToolBarRow& row : ToolBarRows()) {
        auto* bar = new QToolBar(QCoreApplication::translate("Commands", row.title), this);
        bar->setObjectName(QStringLiteral("ToolBar%1").arg(row.id));
        bar->setIconSize(QSize(18, 18));
        for (int id : row.buttons) {
            // Id 0 in a row stands for a separator. An id the router has no action for is left out
            // of the bar.
            if (id == 0) {
                bar->addSeparator();
            } else if (QAction* action = m_actions.value(id); action != nullptr) {
                bar->addAction(action);
            }
        }
        addToolBar(Qt::TopToolBarArea, bar);
        // The main bar fills a row; the object, tools and debug bars share the next one.
        if (m_toolBars.isEmpty()) {
            // The map is empty only while the first row is handled, because the bar is inserted
            // after this test. Inserting it earlier would lose the break, and the bars would all
            // start on one row.
            addToolBarBreak(Qt::TopToolBarArea);
        }
        m_toolBars.insert(row.id, bar);
    }
}

void CMainFrame::CreateDockBars() {
    for (const DockBarRow& row : dockBars) {
        QDockWidget* dock = nullptr;
        if (row.bar == Bar::Output) {
            m_outputBar = new COutputBar(this);
            m_outputBar->SetDispatcher([](const OutputLineFields& fields) {
                return AUtil().OpenEditorDispatcher(&fields.owner, &fields.name, &fields.line,
                                                    &fields.position, &fields.type, fields.connection,
                                                    fields.payload) != 0;
            });
            connect(m_outputBar, &COutputBar::clearRequested, this, &CMainFrame::ClearOutput);
            // Keeps a copy of the window's visibility that other threads can read: AddOutputLine
            // needs it there, where the widget itself must not be asked.
            connect(m_outputBar, &QDockWidget::visibilityChanged, this,
                    [this](bool) { m_outputVisible.store(m_outputBar->isVisibleTo(this)); });
            dock = m_outputBar;
        } else if (row.bar == Bar::WorkBar) {
            dock = new CWorkBar(this);
        } else {
            DebuggerBar* debuggerBar = MakeDebuggerBar(row.bar);
            debuggerBar->setWindowTitle(Strings::load(row.captionId));
            debuggerBar->setObjectName(QString::fromLatin1(row.stateName));
            // Shown for the first time, the window opens as wide as its content, once the row
            // has made room for it.
            connect(debuggerBar, &QDockWidget::visibilityChanged, this, [this, debuggerBar](bool visible) {
                if (visible && debuggerBar->TakeFirstShow()) {
                    QMetaObject::invokeMethod(this, &CMainFrame::FitBottomRow, Qt::QueuedConnection);
                }
            });
            dock = debuggerBar;
        }
        dock->setAllowedAreas(Qt::AllDockWidgetAreas);
        // Shown or hidden by whatever means, its close button included, a bar has the commands
        // refreshed, and with them the tick of its own command.
        connect(dock, &QDockWidget::visibilityChanged, m_router, &CommandRouter::ScheduleRefresh);
        addDockWidget(row.area, dock);
        m_docks[static_cast<int>(row.bar)] = dock;
    }
    // The four bottom bars share one row; only the work bar is shown at start.
    splitDockWidget(GetDockBar(Bar::Output), GetDockBar(Bar::Watchlist), Qt::Horizontal);
    // Each split puts the second bar to the right of the first, so the calls give the order
    // output, watch list, breakpoints, call stack.
    splitDockWidget(GetDockBar(Bar::Watchlist), GetDockBar(Bar::Breakpoints), Qt::Horizontal);
    splitDockWidget(GetDockBar(Bar::Breakpoints), GetDockBar(Bar::Callstack), Qt::Horizontal);
    auto* dragHint = new DockDragHint(m_statusBar, this);
    for (QDockWidget* dock : m_docks) {
        dragHint->Watch(dock);
    }
    LoadBarSizes();
    for (Bar bar : {Bar::Output, Bar::Watchlist, Bar::Breakpoints, Bar::Callstack}) {
        GetDockBar(bar)->hide();
    }
    // Set by hand, so that the copy is right without waiting for a visibility signal; the frame
    // may not be on screen yet.
    m_outputVisible.store(false);
    ApplyOutputFont();
    if (m_preferences) {
        // Lets the preferences ask for the fonts to be applied again. The call just above covers
        // the first time.
        m_preferences->SetActivateHandler([this] { ApplyOutputFont(); });
    }
}

// Makes the bar and also keeps it in a member of its own type, through which ApplyOutputFont
// reaches it. The output window and the work bar have branches of their own in CreateDockBars, so
// the null of the default case is not met there.
DebuggerBar* CMainFrame::MakeDebuggerBar(Bar bar) {
    const DeferredPixmaps* images = GetWorkBar() != nullptr ? &GetWorkBar()->GetMainImageList() : nullptr;
    switch (bar) {
    case Bar::Watchlist:
        return m_watchList = new AWatchList(this);
    case Bar::Breakpoints:
        return m_breakpointList = new ABreakpointList(images, this);
    case Bar::Callstack:
        return m_callstackTree = new ACallstackTree(images, this);
    default:
        return nullptr;
    }
}

void CMainFrame::ApplyOutputFont() {
    for (DebuggerBar* bar :
         std::initializer_list<DebuggerBar*>{m_watchList, m_breakpointList, m_callstackTree}) {
        if (bar != nullptr) {
            bar->SetNewFont();
        }
    }
    // The debugger windows above set their fonts without the options read here. The output window
    // needs the stored font name and height, so it keeps its font until the options are there.
    if (!m_preferences || m_outputBar == nullptr || m_preferences->GetDialogOptions() == nullptr) {
        return;
    }
    const QString* options = m_preferences->GetDialogOptions();
    m_outputBar->SetNewFont(options[Option::OutputFontType], options[Option::OutputFontHeight].toInt());
}

void CMainFrame::LoadBarSizes() {
    for (const DockBarRow& row : dockBars) {
        QDockWidget* dock = GetDockBar(row.bar);
        // Sizes for a first start, until the user has sized the bars: the work bar shows a
        // connection's whole label beside its picture and expander.
        int width = 300;
        if (row.bar == Bar::WorkBar) {
            const int label =
                dock->fontMetrics().horizontalAdvance(QStringLiteral("Oracle Database : ORCL - SYSTEM"));
            // 96 pixels are added to the label's width, with 260 as the least: a label of 150
            // gives 246, raised to 260, and one of 200 gives 296.
            width = std::max(260, label + 96);
        }
        const int height = row.bar == Bar::WorkBar ? 600 : 180;
        auto* size = new DockBarSize(this, dock, barKey(row), QSize(width, height));
        // The breakpoint and call stack windows get a size object too, but stay out of the list
        // that SaveBarSizes goes through.
        if (row.savedAtClose) {
            m_savedBarSizes.push_back(size);
        }
    }
}

void CMainFrame::SaveBarSizes() const {
    for (const DockBarSize* size : m_savedBarSizes) {
        size->Save();
    }
}

void CMainFrame::BuildMainMenu() {
    const MainMenuParts parts = FillMainMenu(menuBar(), m_router);
    m_recentFilesMenu = parts.recentFiles;
    m_sqlWindowMenu = parts.sqlWindow;
    RecentFileCommands::AttachMenu(m_recentFilesMenu);
    if (m_sqlWindowMenu != nullptr && m_mdiArea != nullptr) {
        // The SQL popup is there while an SQL window (the editor above its grid) is active.
        connect(m_mdiArea, &QMdiArea::subWindowActivated, m_sqlWindowMenu,
                [menu = m_sqlWindowMenu](QMdiSubWindow* window) {
                    // When no window is active any more the signal brings null; the cast keeps it
                    // null and the popup goes away.
                    menu->menuAction()->setVisible(qobject_cast<CBrowseChildFrame*>(window) != nullptr);
                });
    }
    InstallDropDownMenus(GetToolBar(99), m_router);
}

void CMainFrame::ToggleBar(Bar bar) {
    QDockWidget* dock = GetDockBar(bar);
    dock->setVisible(!dock->isVisibleTo(this));
    if (bar == Bar::Output) {
        // Stored at once, so that a line another thread writes right after the toggle is judged by
        // the new state.
        m_outputVisible.store(dock->isVisibleTo(this));
    }
    // Only a bar that has just come up can be cramped. The work bar is left out because it isn't
    // one of the four that share the bottom row.
    if (bar != Bar::WorkBar && dock->isVisibleTo(this)) {
        ShareBottomRow();
    }
}

void CMainFrame::ShareBottomRow() {
    // A bar that joins the bottom row gets its share of the width instead of a sliver.
    constexpr int NarrowestUsable = 120;
    QList<QDockWidget*> shown;
    bool cramped = false;
    for (Bar bottom : {Bar::Output, Bar::Watchlist, Bar::Breakpoints, Bar::Callstack}) {
        QDockWidget* dock = GetDockBar(bottom);
        if (dock->isVisibleTo(this) && !dock->isFloating()) {
            shown << dock;
            cramped = cramped || dock->width() < NarrowestUsable;
        }
    }
    // In a frame 1200 pixels wide with three bars shown, one of them only 40 wide, each is set to
    // 400. If all have at least 120, the widths the user chose stay as they are, and a single bar
    // has nobody to share with.
    if (cramped && shown.size() > 1) {
        resizeDocks(shown, QList<int>(shown.size(), width() / static_cast<int>(shown.size())),
                    Qt::Horizontal);
    }
}

// Runs queued after a debugger window's first show, when the layout has already given the bars
// their widths. It divides the width the row has now by what each bar's content asks for, where
// ShareBottomRow gives equal shares.
void CMainFrame::FitBottomRow() {
    QList<QDockWidget*> shown;
    QList<int> wanted;
    int available = 0;
    for (Bar bottom : {Bar::Output, Bar::Watchlist, Bar::Breakpoints, Bar::Callstack}) {
        QDockWidget* dock = GetDockBar(bottom);
        if (!dock->isVisibleTo(this) || dock->isFloating() ||
            dockWidgetArea(dock) != Qt::BottomDockWidgetArea) {
            // A floating bar, or one moved to another side, takes no width from the row and would
            // distort the sum.
            continue;
        }
        shown << dock;
        const auto* debuggerBar = qobject_cast<const DebuggerBar*>(dock);
        // The output window is no DebuggerBar and asks for 0; what it gets is decided by
        // DockRowWidths::Split.
        wanted << (debuggerBar != nullptr ? debuggerBar->ContentWidth() : 0);
        available += dock->width();
    }
    if (shown.size() > 1) {
        // The widths handed out come from the sum of the present ones, so the bars trade space
        // among themselves. The bars and their wishes must stay in the same order, which is why
        // both lists grow in one loop.
        resizeDocks(shown, DockRowWidths::Split(available, wanted), Qt::Horizontal);
    }
}

void CMainFrame::ExecuteMenuCommand(int commandId) {
    if (m_router != nullptr) {
        // Goes through the router, so the command takes the whole route and the active window can
        // answer it before the frame does.
        m_router->Execute(commandId);
    }
}

// True means that the command belongs to the frame, even if nothing came of it, as with File New
// without an application object or a cancelled dialog. False leaves it to the next target on the
// route. The bar commands are matched by the table first and so have no case in the switch.
bool CMainFrame::RunCommand(int commandId) {
    for (const DockBarRow& row : dockBars) {
        if (row.commandId == commandId) {
            ToggleBar(row.bar);
            return true;
        }
    }
    CKorvaneApp* app = CKorvaneApp::Instance();
    switch (commandId) {
    case CommandId::Options:
        OpenPreferencesDialog(this);
        return true;
    case CommandId::AppExit:
        // The questions about open work are asked in closeEvent. A refused exit leaves the frame
        // open, and the command still counts as handled.
        close();
        return true;
    case CommandId::KnowledgeBaseServers: {
        ForumServersDlg servers(this);
        servers.exec();
        return true;
    }
    case CommandId::AppAbout: {
        CAboutDlg about(this);
        about.exec();
        return true;
    }
    case CommandId::FileNew:
        if (app != nullptr) {
            app->OnKorvaneFileNew();
        }
        return true;
    case CommandId::FileOpen:
        if (app != nullptr) {
            app->OnFileOpen();
        }
        return true;
    case CommandId::FullScreen:
        m_fullScreen->SetFullScreenMode();
        return true;
    case CommandId::LogoAlphaBlending: {
        AAlphaBlendingDlg dialog(m_mdiClient, this);
        dialog.exec();
        return true;
    }
    case CommandId::SourceCheck: {
        // The run goes on after the command returns; the check lets itself go when it is through.
        auto* check = new ASourcecheck(this);
        ASourcecheckDlg dialog(check, this);
        if (dialog.exec() != QDialog::Accepted) {
            // A cancelled dialog means that the run never starts, so no finished signal would come
            // to release the check.
            delete check;
            return true;
        }
        // Connected before the run starts, so that a check which finishes inside performCheck is
        // released as well. deleteLater waits for the event loop, so the object is still there
        // while its own signal is being delivered.
        connect(check, &ASourcecheck::finished, check, &QObject::deleteLater);
        check->performCheck(this, m_statusBar);
        return true;
    }
    case CommandId::HelpFinder:
    case CommandId::HelpTopics:
        // F1 where no view answers it (the work bar, an empty workspace): the help's contents.
        ContextHelp::ShowTopic(ContextHelp::Contents);
        return true;
    default:
        return false;
    }
}

void CMainFrame::SetMacroRecording(int on) {
    // Kept even when there is no status bar to show it. Every value other than 0 counts as
    // recording.
    m_macroRecording = on;
    if (m_statusBar == nullptr) {
        return;
    }
    if (on != 0) {
        m_statusBar->ShowRecordOn();
    } else {
        m_statusBar->ShowRecordOff();
    }
}

void CMainFrame::SetStatusBarText(const QString& text) {
    if (m_statusBar != nullptr) {
        m_statusBar->SetPaneText(text);
    }
}

// Widgets may be touched only on the frame's own thread, so the output methods and SetBreak branch
// on this test.
bool CMainFrame::OnUiThread() const {
    return QThread::currentThread() == thread();
}

// A line has three ways to go. On the frame's thread with the output window shown it is appended
// at once. Otherwise it is queued if the window counts as visible or the queue's flag is on, and
// dropped if neither holds. Only another thread posts a flush with it; a line queued on the
// frame's thread waits for a later one.
void CMainFrame::AddOutputLine(const OutputLine& line) {
    // The thread is tested first, so that the short-circuit keeps other threads away from the
    // widget.
    if (OnUiThread() && m_outputBar != nullptr && m_outputBar->isVisibleTo(this)) {
        m_outputBar->AppendLine(line);
        return;
    }
    if (m_outputVisible.load() || m_queue.GetFlag() != 0) {
        m_queue.Push(line);
        if (!OnUiThread()) {
            QMetaObject::invokeMethod(this, &CMainFrame::FlushThreadMessages, Qt::QueuedConnection);
        }
    }
}

void CMainFrame::AddOutputLineText(const QString& text) {
    AddOutputLine(textLine(text));
}

// For a line that should be kept although the output window is hidden, where AddOutputLineText
// alone may drop it. From another thread the posted flush passes it to ShowOutputLine, which
// brings the window up.
void CMainFrame::QueueOutputLineText(const QString& text) {
    if (OnUiThread()) {
        SetThreadMessages(1);
        AddOutputLineText(text);
        return;
    }
    m_queue.PushSwitchedOn(textLine(text));
    QMetaObject::invokeMethod(this, &CMainFrame::FlushThreadMessages, Qt::QueuedConnection);
}

void CMainFrame::ShowOutputLineText(const QString& text) {
    ShowOutputLine(textLine(text));
}

// Brings the output window up for its line, which AddOutputLine does not. From another thread the
// line is queued whatever the visibility or the flag, and the flush calls this method again on the
// frame's thread.
void CMainFrame::ShowOutputLine(const OutputLine& line) {
    if (!OnUiThread()) {
        m_queue.Push(line);
        QMetaObject::invokeMethod(this, &CMainFrame::FlushThreadMessages, Qt::QueuedConnection);
        return;
    }
    if (m_outputBar != nullptr) {
        m_outputBar->show();
        // From here on other threads see the window as visible, and AddOutputLine queues their
        // lines even with the flag at 0.
        m_outputVisible.store(true);
    }
    AddOutputLine(line);
}

void CMainFrame::ClearOutput() {
    if (m_outputBar != nullptr) {
        m_outputBar->ClearLines();
    }
}

void CMainFrame::FlushThreadMessages() {
    // A flush that arrives while lines are being shown returns at once, so a later batch can't
    // land between the lines of this one.
    if (m_flushing) {
        return;
    }
    m_flushing = true;
    // Each line with its columns: an error line a worker wrote still reopens its unit.
    for (const OutputLine& line : m_queue.TakeAll()) {
        ShowOutputLine(line);
    }
    m_flushing = false;
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // The project was asked about already when the close is given again after a window's work.
    if (!m_closeGivenAgain && !m_projectCommands.MayClose()) {
        event->ignore();
        return;
    }
    SaveBarSizes();
    // The sizes are stored and full-screen mode is off from here on, also when a window refuses
    // the close below.
    m_fullScreen->FullScreenModeOff();
    CKorvaneApp* app = CKorvaneApp::Instance();
    // A window whose session's work ends on the server gives the program's close again after.
    const auto closeAgain = [frame = QPointer<CMainFrame>(this)] {
        if (frame) {
            // The flag holds only during this close() and returns to its old value afterwards, so
            // that a later close by the user asks about the project again.
            const QScopedValueRollback givenAgain(frame->m_closeGivenAgain, true);
            frame->close();
        }
    };
    // False covers both a window that refuses and one that waits for its server. The close is
    // ignored either way; in the second case closeAgain gives it again.
    if (app != nullptr && !app->SaveAllModified(closeAgain)) {
        event->ignore();
        return;
    }
    event->accept();
}

void CMainFrame::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The event comes when the window gains the focus and also when it loses it; isActiveWindow
    // leaves only the gain. The preferences are then checked for a change each time the user
    // returns to the window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_preferences &&
        m_preferences->IsLoaded()) {
        m_preferences->CheckForChange();
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // Qt delivers a drop only after the drag was accepted, so a drag without local files is turned
    // away here.
    if (!droppedFiles(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event) {
    const QStringList files = droppedFiles(event->mimeData());
    CKorvaneApp* app = CKorvaneApp::Instance();
    if (files.isEmpty() || app == nullptr) {
        return;
    }
    event->acceptProposedAction();
    // The files usually come from another program's window, so the frame is activated before
    // documents open in it.
    activateWindow();
    for (const QString& path : files) {
        // The answer is not looked at, so a file that can't be opened does not keep the ones after
        // it from being tried.
        app->OpenDocumentFile(path);
    }
}
