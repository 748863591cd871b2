#pragma once

#include "Dialogs/InformationDialogNotice.h"
#include "KnowledgeBase/ForumAccountDialogs.h"
#include "Shell/ADocTemplates.h"
#include "Shell/ApplicationEditorHost.h"
#include "Shell/ApplicationGridHost.h"
#include "Shell/ApplicationStoredCodeHost.h"
#include "Shell/CAcceleratorManager.h"
#include "Shell/CSingleInstance.h"
#include "Shell/OracleErrorOutput.h"
#include "Shell/ProfilerEntries.h"
#include "Tree/HandOverState.h"
#include "platform/CompileErrorOutput.h"
#include "platform/MainFrameAccess.h"
#include "platform/MessageBox.h"
#include "platform/TemplateOpeners.h"

#include <QApplication>
#include <functional>
#include <memory>

class AConnection;
class APreferences;
class ASplash;
class AStatusBar;
class CLogFile;
class CMainFrame;
class CWorkBar;
class QWidget;

// The one application object. Its constructor reads the registry values and opens the log;
// InitInstance runs the start-up in order; the destructor shuts down in order and writes the
// last log line. It holds the document kinds with their openers and the state that windows hand
// to each other.
class CKorvaneApp : public QApplication,
                    public TemplateOpeners,
                    public MainFrameAccess,
                    public CompileErrorOutput {
    Q_OBJECT
public:
    CKorvaneApp(int& argc, char** argv);
    ~CKorvaneApp() override;

    // Null while another application object (or none) runs.
    static CKorvaneApp* Instance();

    // The start-up sequence; false ends the program before the event loop.
    bool InitInstance();
    // True when start-up ended because a running copy took this start's command line.
    bool HandedOver() const { return m_singleInstance.HandedOver(); }
    // False when a window refuses the exit, or waits for its server first: `resume` runs once
    // its work has ended, to give the exit again.
    bool SaveAllModified(const std::function<void()>& resume = {});

    // Null before start-up made it and from the start of its destruction.
    CMainFrame* GetMainFrame() const { return m_mainFrame.get(); }
    QObject* GetMainFrameObject() const override;
    // The main frame's work bar; null without a main frame.
    CWorkBar* GetWorkBar() const;
    APreferences* GetPreferences() const;
    static AStatusBar* GetStatusBar();
    HandOverState& State() { return m_state; }
    ADocTemplates& Templates() { return m_templates; }
    CAcceleratorManager& GetAcceleratorManager() { return m_accelerators; }
    const QString& GetXMLPath() const;
    const QString& GetTemplateDir() const;
    int GetTraceMode() const;
    static int ElementTypeToDBType(int type);
    static QString MakeShortName(const QString& path);
    static QString GetProgramVersion();
    // The container of the view, or null.
    AViewContainer* GetTheViewContainer(const QWidget* view);
    // The title of the first container whose window is the view's window; null when none.
    const QString* GetViewShortTitle(const QWidget* view);

    // Boxes with the application's title; their answer is dropped.
    static void pureMessageBox(const QString& text, MessageBox::Icon icon, MessageBox::Buttons buttons);
    static void ShowMessage(const QString& text);
    // The compile errors of a stored unit in the output window (CKorvaneAppErrors.cpp). Only
    // Oracle units have them listed; for the other systems the answer is 1 at once. Answers 1
    // when the unit has no errors, 0 when errors were listed or could not be read. With setValid
    // not 0 the node is told whether it is valid, unless the errors could not be read.
    using IconValidSetter = std::function<void(int valid)>;
    int ShowErrorsInOuputWindow(int elementType, const QString& owner, const QString& name, int setValid,
                                AConnection* connection, QObject* view, const IconValidSetter& setIconValid);
    // The helpers' way to the same lister (no view, the node told by the helper).
    int ShowCompileErrors(AConnection* connection, const QString& owner, const QString& name,
                          int elementType) override;
    std::function<int()> ReadCompileErrors(AConnection* connection, const QString& owner, const QString& name,
                                           int elementType) override;
    // The same for the editor that saved the unit (view: its lines open the unit there): read on
    // the calling thread, listed by the step answered on the user-interface thread, which also
    // gives the window back its standard cursor as ShowErrorsInOuputWindow does.
    std::function<int()> ReadErrorsOfView(AConnection* connection, const QString& owner, const QString& name,
                                          int elementType, QObject* view);
    bool GetDebuggerMode() const override;
    // Long loops and a listing's turns poll it to let the user cancel: true when an Escape key
    // press was delivered since the last call. It dispatches nothing itself: what the poll runs
    // inside (a drain of rows, a nested loop) is never re-entered through it, and a box a posted
    // event opens cannot hold the poll until it closes.
    bool IsEscapePressed();

    // The template openers: every kind by its row; the SQL editor with a file path.
    bool OpenTemplate(TemplateKind kind, const QString* path = nullptr) override;
    bool OpenNormalTemplate(const QString* path) { return OpenTemplate(TemplateKind::Sql, path); }

    // File New: a new SQL editor, without the node of the last window unless a file node asked
    // to keep it.
    void OnKorvaneFileNew();
    // File Open: the prompt, then the chosen file in an SQL editor.
    void OnFileOpen();
    // A file the user asked for (File Open, dropped on the main window): a project goes to the
    // work bar, any other file into an SQL editor. False when no window opened for it.
    bool OpenDocumentFile(const QString& path);

    // Projects named on the command line or chosen in File Open go to the work bar, or to an
    // opener installed in its place.
    using ProjectOpener = std::function<void(const QString& path)>;
    void SetProjectOpener(ProjectOpener opener) { m_projectOpener = std::move(opener); }

    // The command-line options; false when a document named there could not be opened. Relative
    // paths are relative to the working folder, the process's own when it is empty.
    bool ProcessShellCommand(const QStringList& arguments, const QString& workingFolder = {});

    // The line profiler's timings (thread-safe).
    void ClearProfiler();
    void RegisterProfiler(const QString& owner, const QString& name, const QString& nameSpace, int line);
    QStringList GetProfilerArray() const;
    ProfilerEntries& GetProfilerEntries() { return m_profiler; }

    void DestroySplash();
    // The splash while the program starts; null once the main window is built.
    ASplash* GetSplash() const { return m_splash.get(); }

protected:
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // The output window of the main frame as the compile errors' sink.
    OracleErrorOutput::Sink OutputSink() const;
    std::function<int()> ReadErrors(AConnection* connection, const QString& owner, const QString& name,
                                    int elementType, QObject* view, bool restoreCursor);
    int ShowOracleErrors(int elementType, const QString& owner, const QString& name, int setValid,
                         AConnection* connection, QObject* view, const IconValidSetter& setIconValid);
    void OpenProjectFile(const QString& path);
    // Another start's command line, handled as this copy's own once no project is being read.
    void OnSecondStart(const QStringList& arguments, const QString& workingFolder);
    // The Oracle connection's server output goes to the output window, its debug mode into the
    // hand-over state.
    void InstallOracleHooks();
    void RemoveOracleHooks();
    // The named commands with the frame's keys, then the user's own bindings.
    void LoadKeyBindings();

    std::unique_ptr<CLogFile> m_log;
    bool m_escapePressed = false;
    HandOverState m_state;
    ADocTemplates m_templates;
    // Ends after the main frame: it writes the user's bindings back.
    CAcceleratorManager m_accelerators;
    std::unique_ptr<CMainFrame> m_mainFrame;
    CSingleInstance m_singleInstance;
    std::unique_ptr<ASplash> m_splash;
    ProjectOpener m_projectOpener;
    QString m_programPath;
    ProfilerEntries m_profiler;
    ApplicationEditorHost m_editorHost;
    ApplicationStoredCodeHost m_storedCodeHost;
    ApplicationGridHost m_gridHost;
    InformationDialogNotice m_informationNotice;
    ForumAccountDialogs m_forumAccounts;
    bool m_oracleHooksInstalled = false;
};
