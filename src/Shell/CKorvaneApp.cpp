/*
 * Runs the application from start to end: the constructor installs the services that windows reach
 * through static access points, InitInstance() brings up the main frame, and the destructor takes
 * all this down in a fixed order. Documents and projects come in through the file commands, the
 * command line or a second start, and go to the template table or to the work bar. The state
 * object m_state carries the tree element, the view containers and the threads between these
 * parts. Until InitInstance() has made the frame, and once the destructor has dropped it, code
 * here has to cope with a null m_mainFrame.
 */
#include "Shell/CKorvaneApp.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/Controls/AIconListBox.h"
#include "Dialogs/Tutorial/AWelcome.h"
#include "Editor/DebugRun.h"
#include "Frames/AViewContainer.h"
#include "Frames/CMDIClient.h"
#include "Grid/CMyGridView.h"
#include "Kernel/Oracle/OracleShellHooks.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "Shell/ASplash.h"
#include "Shell/AppRules.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandLine.h"
#include "Shell/DocManager.h"
#include "Shell/EditorWindows.h"
#include "Shell/FormWindows.h"
#include "Shell/ForumWindows.h"
#include "Shell/ImageWindows.h"
#include "Shell/MySqlWindows.h"
#include "Shell/NamedCommands.h"
#include "Shell/ObjectFinderWindow.h"
#include "Shell/OracleFormWindows.h"
#include "Shell/OracleToolWindows.h"
#include "Shell/ProfilerWindows.h"
#include "Thread/UIThreadOracleDataCollector.h"
#include "Thread/UIThreadOracleExecute.h"
#include "Tree/ATreeFile.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "platform/AppContext.h"
#include "platform/CExecImageVersion.h"
#include "platform/CLogFile.h"
#include "platform/EscapeKey.h"
#include "platform/FileNames.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/PrivateFile.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"
#include "platform/gui/GuiServices.h"
#include "platform/gui/NodeImages.h"
#include "platform/gui/StandardIconStyle.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <utility>

CKorvaneApp::CKorvaneApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("KorvaneSQL"));
    setOrganizationName(QStringLiteral("korvane"));
    setApplicationVersion(GetProgramVersion());
    GuiServices::install();
    StandardIconStyle::Install();
    // The icon boxes show the work bar's small node pictures.
    AIconListBox::SetIconProvider([](int imageIndex) { return NodeImages::table.icon(imageIndex); });
    // The first function answers and forgets a press, the second only forgets it. Both capture
    // this, which is why the destructor removes the probe.
    EscapeKey::setProbe([this] { return IsEscapePressed(); }, [this] { m_escapePressed = false; });
    m_programPath = QApplication::applicationFilePath();
    HandOverState::SetApplication(&m_state);
    EditorHost::Install(&m_editorHost);
    StoredCodeHost::Install(&m_storedCodeHost);
    GridHost::Install(&m_gridHost);
    DebugRun::Install();
    ProfilerWindows::Install(m_profiler);
    InformationNotice::Install(&m_informationNotice);
    ForumRegistration::Install(&m_forumAccounts);

    // The registry values come first because the data folder is taken from AppContext after them;
    // the folder must exist before the log file can be opened in it.
    AppContext::ReadRegistryValues();
    const QString dataFolder = AppContext::GetXMLPath();
    PrivateFile::ensureFolder(dataFolder);
    m_log = CLogFile::OpenInFolder(dataFolder);
    // The global is a plain pointer to what m_log owns, so the destructor clears it before the log
    // is closed.
    KorvaneLogFile = m_log.get();
    WriteLog("CKorvaneApp::CKorvaneApp -> Korvane has been started");
}

// The order matters. The Oracle hooks go first, so that no output line is sent to a frame being
// destroyed. The frame goes while the hosts and the state are still installed, since its windows
// may still ask for them. The log is closed last, after the final line is written.
CKorvaneApp::~CKorvaneApp() {
    RemoveOracleHooks();
    EscapeKey::setProbe(nullptr);
    m_splash.reset();
    m_mainFrame.reset();
    // The monitors' sampling threads log their sessions off before the client library goes.
    AUIThreadOracleDataCollector::KillAll();
    m_state.GetViewContainerList().TakeAll();
    // A compile thread the main frame's clean-up found still returning is waited for here.
    for (CUIThreadOracleExecute* thread : m_state.GetExecuteThreadList().TakeAll()) {
        delete thread;
    }
    // Breakpoints and watched variables outlive every debug run; they end with the program.
    AOracleUtil::DeleteAllBreakpoints();
    AOracleUtil::DeleteAllWatchList();
    // The installed pointers lead to members of this object, which are destroyed after this body;
    // they are withdrawn before that.
    HandOverState::SetApplication(nullptr);
    EditorHost::Install(nullptr);
    StoredCodeHost::Install(nullptr);
    GridHost::Install(nullptr);
    CMyGridView::SetPlsqlRunner(CMyGridView::Debugger, nullptr);
    ProfilerWindows::Remove();
    InformationNotice::Install(nullptr);
    ForumRegistration::Install(nullptr);
    Language::uninstall();
    WriteLog("CKorvaneApp::~CKorvaneApp -> Korvane has ended");
    KorvaneLogFile = nullptr;
    m_log.reset();
}

void CKorvaneApp::InstallOracleHooks() {
    // The output may come from a worker thread (the server output a browse read after its
    // statement): the frame queues such lines for its own thread, also while the output window is
    // still hidden.
    OracleShellHooks::setOutputLineHandler([](const QString& line) {
        // The application and frame are looked up per line rather than captured, so a line
        // arriving without a frame is just dropped.
        CKorvaneApp* app = Instance();
        CMainFrame* frame = app != nullptr ? app->GetMainFrame() : nullptr;
        if (frame == nullptr) {
            return;
        }
        if (QThread::currentThread() == frame->thread()) {
            frame->AddOutputLineText(line);
        } else {
            frame->QueueOutputLineText(line);
        }
    });
    OracleShellHooks::setDebugModeHandler([](int on) {
        if (CKorvaneApp* app = Instance(); app != nullptr) {
            app->State().SetDebugMode(on);
        }
    });
    m_oracleHooksInstalled = true;
}

// The flag makes this do nothing when InitInstance() gave up before the hooks were set, and makes
// a second call harmless.
void CKorvaneApp::RemoveOracleHooks() {
    if (m_oracleHooksInstalled) {
        OracleShellHooks::setOutputLineHandler(nullptr);
        OracleShellHooks::setDebugModeHandler(nullptr);
        m_oracleHooksInstalled = false;
    }
}

void CKorvaneApp::ClearProfiler() {
    m_profiler.ClearProfiler();
}

void CKorvaneApp::RegisterProfiler(const QString& owner, const QString& name, const QString& nameSpace,
                                   int line) {
    m_profiler.RegisterProfiler(owner, name, nameSpace, line);
}

QStringList CKorvaneApp::GetProfilerArray() const {
    return m_profiler.GetProfilerArray();
}

QObject* CKorvaneApp::GetMainFrameObject() const {
    return m_mainFrame.get();
}

// Null when there is no application object or when it is of another class, so the static functions
// here test the result.
CKorvaneApp* CKorvaneApp::Instance() {
    return qobject_cast<CKorvaneApp*>(QCoreApplication::instance());
}

// False from a step leaves the later ones undone, and the destructor copes with what was made so
// far. The openers are registered before the command line can ask for a document, and the default
// preferences are installed before the frame, whose preferences are checked right after it is
// made.
bool CKorvaneApp::InitInstance() {
    m_templates.RegisterAll();
    EditorWindows::RegisterOpeners(m_templates);
    ImageWindows::RegisterOpeners(m_templates);
    MySqlWindows::RegisterOpeners(m_templates);
    OracleToolWindows::RegisterOpeners(m_templates);
    ObjectFinderWindow::RegisterOpener(m_templates);
    FormWindows::RegisterOpeners(m_templates);
    OracleFormWindows::RegisterOpeners(m_templates);
    ForumWindows::RegisterOpeners(m_templates);

    InstallDefaultPreferences(AppContext::GetXMLPath());
    m_mainFrame = std::make_unique<CMainFrame>();
    APreferences* preferences = m_mainFrame->GetPreferences();
    if (!preferences->IsPreferenceFileFound() || !preferences->IsLoaded()) {
        return false;
    }

    QString* options = preferences->GetDialogOptions();
    // The option is known only now that the preferences are loaded. The arguments are passed
    // without the program name; when Create() returns false, this start ends here, before a splash
    // or window has been shown.
    if (options[Option::OnlyOneInstance] == QStringLiteral("1") &&
        !m_singleInstance.Create(arguments().mid(1))) {
        return false;
    }
    if (options[Option::FirstTime] == QStringLiteral("1") &&
        AUtil().GetOsType() == WinOsType::OldLineFourOrLater) {
        options[Option::SimulateToolbarBackground] = QStringLiteral("1");
        preferences->PutDialogPreferences();
    }
    // Read before CompleteFirstStart() and kept, since options points into the preferences and the
    // answer is needed again at the end for the welcome window.
    const bool firstStart = options[Option::FirstTime] == QStringLiteral("1");
    preferences->CompleteFirstStart();

    Language::install(AppContext::GetLanguage());
    m_splash = std::make_unique<ASplash>();
    m_splash->show();

    {
        // The block limits the wait cursor to the creation of the frame, and also ends it on the
        // early return. The splash is gone too before the connection dialog can open.
        WaitCursor wait;
        if (!m_mainFrame->Create()) {
            return false;
        }
        DestroySplash();
    }
    InstallOracleHooks();
    // The frame is the context object, so the connection ends with it; OnSecondStart() uses
    // m_mainFrame without testing it.
    connect(&m_singleInstance, &CSingleInstance::secondStart, m_mainFrame.get(),
            [this](const QStringList& arguments, const QString& workingFolder) {
                OnSecondStart(arguments, workingFolder);
            });

    AUtil().OpenPreferredConnectionDialog(1);
    // At the first start a document that cannot be opened ends the program's start;
    // OnSecondStart() ignores the same result.
    if (!ProcessShellCommand(arguments().mid(1))) {
        return false;
    }
    m_mainFrame->showMaximized();
    if (firstStart) {
        // The welcome window greets the first start; it deletes itself when it is closed.
        (new AWelcome(m_mainFrame.get()))->show();
    }
    LoadKeyBindings();
    return true;
}

// Saving at the end is switched on only here. A start that failed earlier therefore does not
// replace the stored keys with an empty table. The lookup holds the frame in a QPointer because
// the manager, a member, outlives it; after that the lookup gives null.
void CKorvaneApp::LoadKeyBindings() {
    m_accelerators.Connect([frame = QPointer<CMainFrame>(m_mainFrame.get())](
                               int commandId) { return frame ? frame->GetAction(commandId) : nullptr; },
                           true);
    RegisterNamedCommands(m_accelerators);
    m_accelerators.Load();
    m_accelerators.UpdateWndTable();
}

// CanExitKorvaneSQL() can refuse first, and then no view is asked. Without a frame or client there
// is nothing to save and the answer is true. The resume function is only passed on to the client,
// not called here.
bool CKorvaneApp::SaveAllModified(const std::function<void()>& resume) {
    if (AUtil().CanExitKorvaneSQL() == 0) {
        return false;
    }
    CMDIClient* client = m_mainFrame ? m_mainFrame->GetMDIClient() : nullptr;
    return client == nullptr || client->SaveAllModified(resume);
}

CWorkBar* CKorvaneApp::GetWorkBar() const {
    return m_mainFrame ? m_mainFrame->GetWorkBar() : nullptr;
}

APreferences* CKorvaneApp::GetPreferences() const {
    return AppContext::GetPreferences();
}

AStatusBar* CKorvaneApp::GetStatusBar() {
    CKorvaneApp* app = Instance();
    return app != nullptr && app->m_mainFrame ? app->m_mainFrame->GetStatusBar() : nullptr;
}

const QString& CKorvaneApp::GetXMLPath() const {
    return AppContext::GetXMLPath();
}

const QString& CKorvaneApp::GetTemplateDir() const {
    return AppContext::GetTemplateDir();
}

int CKorvaneApp::GetTraceMode() const {
    return AppContext::GetTraceMode();
}

int CKorvaneApp::ElementTypeToDBType(int type) {
    return AppRules::ElementTypeToDBType(type);
}

QString CKorvaneApp::MakeShortName(const QString& path) {
    return FileNames::MakeShortName(path);
}

QString CKorvaneApp::GetProgramVersion() {
    return CExecImageVersion().GetFileVersion();
}

void CKorvaneApp::pureMessageBox(const QString& text, MessageBox::Icon icon, MessageBox::Buttons buttons) {
    MessageBox::pureMessageBox(text, icon, buttons);
}

void CKorvaneApp::ShowMessage(const QString& text) {
    MessageBox::showMessage(text);
}

// Notes an Escape press before its receiver gets it, so running work can find it through the probe
// whichever widget has the focus. The event is still delivered as usual. The cast relies on the
// type test before it.
bool CKorvaneApp::notify(QObject* receiver, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_escapePressed = true;
    }
    return QApplication::notify(receiver, event);
}

// One press answers one question: after a press the first call gives true and the next false.
// Several presses before a call count as one.
bool CKorvaneApp::IsEscapePressed() {
    return std::exchange(m_escapePressed, false);
}

AViewContainer* CKorvaneApp::GetTheViewContainer(const QWidget* view) {
    for (AViewContainer* container : m_state.GetViewContainerList().Snapshot()) {
        if (container->GetView() == view) {
            return container;
        }
    }
    return nullptr;
}

// Unlike GetTheViewContainer(), which wants the container's exact view, this accepts the window
// itself or a widget at any depth inside it. The result points into the container and must not be
// kept longer than the container lives.
const QString* CKorvaneApp::GetViewShortTitle(const QWidget* view) {
    if (view == nullptr) {
        return nullptr;
    }
    for (AViewContainer* container : m_state.GetViewContainerList().Snapshot()) {
        QWidget* window = container->GetTheWindow();
        if (window != nullptr && (window == view || window->isAncestorOf(view))) {
            return &container->GetShortTitle();
        }
    }
    return nullptr;
}

// A path given by the caller wins. The tree element is looked at only without one, and the cast
// gives null for no element or for a node that is not a file.
bool CKorvaneApp::OpenTemplate(TemplateKind kind, const QString* path) {
    // A file node's double click asks for its file through the node it hands over.
    const auto* fileNode =
        path == nullptr ? dynamic_cast<const ATreeFile*>(m_state.GetElementOfView()) : nullptr;
    return m_templates.Open(kind, path, m_state, fileNode != nullptr ? &fileNode->GetPath() : nullptr);
}

void CKorvaneApp::OnKorvaneFileNew() {
    // Clears the element so that a file node still held there is not taken for the file to open.
    // With the delete flag set, the element is left alone.
    if (m_state.IsDeleteFlag() == 0) {
        m_state.SetElementOfView(nullptr, 0);
    }
    OpenNormalTemplate(nullptr);
}

void CKorvaneApp::OnFileOpen() {
    QString path;
    if (!DocManager::PromptFileName(m_mainFrame.get(), path, DocManager::Prompt::Open)) {
        return;
    }
    OpenDocumentFile(path);
}

bool CKorvaneApp::OpenDocumentFile(const QString& path) {
    // A project file is not opened as a document: the work bar reads it.
    if (CommandLine::IsProjectPath(path)) {
        OpenProjectFile(path);
        return true;
    }
    return OpenNormalTemplate(&path);
}

// Handles both this program's own arguments and those of a second start, without the program name.
// A project takes precedence over a document. Only a document that fails to open gives false; an
// empty command line gives true.
bool CKorvaneApp::ProcessShellCommand(const QStringList& arguments, const QString& workingFolder) {
    const CommandLine line = CommandLine::Parse(arguments);
    if (line.trace) {
        const QString logName = m_log ? QFileInfo(m_log->path()).fileName() : QStringLiteral("korvane.log");
        MessageBox::showMessage(
            Strings::fill(Strings::load(StringId::TraceActivated), {AppContext::GetXMLPath(), logName}));
        AppContext::SetTraceMode(1);
    }
    // The other start may have run in another folder than this process. With "/work/sql" as its
    // folder, "a.sql" becomes "/work/sql/a.sql", while an absolute path stays as it is. Without a
    // folder the path is used unchanged.
    const auto resolved = [&workingFolder](const QString& path) {
        return workingFolder.isEmpty() ? path : QDir(workingFolder).absoluteFilePath(path);
    };
    if (!line.project.isEmpty()) {
        // A project that cannot be read is reported by the work bar; the start goes on.
        OpenProjectFile(resolved(line.project));
        return true;
    }
    if (!line.document.isEmpty()) {
        const QString document = resolved(line.document);
        return OpenNormalTemplate(&document);
    }
    return true;
}

void CKorvaneApp::OnSecondStart(const QStringList& arguments, const QString& workingFolder) {
    // While a project is still loading, the request is put off by 100 ms and tried again, as often
    // as needed. Returning instead of waiting keeps the event loop running. The arguments are
    // captured by value because the caller's are gone by then, and the frame as context cancels
    // the call if it is destroyed.
    if (CWorkBar* workBar = GetWorkBar(); workBar != nullptr && workBar->GetProjectLoading() != 0) {
        constexpr int RetryMs = 100;
        QTimer::singleShot(RetryMs, m_mainFrame.get(),
                           [this, arguments, workingFolder] { OnSecondStart(arguments, workingFolder); });
        return;
    }
    // Back from the task bar, or from maximised, to the window's restored size.
    m_mainFrame->showNormal();
    m_mainFrame->raise();
    m_mainFrame->activateWindow();
    // This copy runs on whatever the other start asked for: a document that cannot be opened
    // has said so.
    ProcessShellCommand(arguments, workingFolder);
}

void CKorvaneApp::OpenProjectFile(const QString& path) {
    // An opener that has been set replaces the work bar entirely, so neither its loading nor the
    // repaint below takes place.
    if (m_projectOpener) {
        m_projectOpener(path);
        return;
    }
    CWorkBar* workBar = GetWorkBar();
    if (workBar == nullptr) {
        WriteLog(QStringLiteral("CKorvaneApp::OpenProjectFile -> no work bar to open project ") + path);
        return;
    }
    workBar->OpenProject(path);
    // The tree paints on its viewport, so the repaint is asked for there and not on the tree
    // widget.
    workBar->GetTreeCtrl()->viewport()->update();
}

void CKorvaneApp::DestroySplash() {
    // Gone with its window, not hidden: the event loop's first turn would otherwise still paint
    // it for the exposure its showing queued, before the main window's own.
    m_splash.reset();
}
