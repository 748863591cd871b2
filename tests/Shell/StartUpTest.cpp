/*
 * Runs the application object inside the test process and checks what a user meets from start to
 * exit: log, main and output windows, projects, documents, key bindings, and windows tied to tree
 * nodes and connections. The usual path is to install preferences, build a StartedApp from a
 * command line, call InitInstance, then act on the main frame and look at the result. The
 * StartedProgram tests get a running app, its frame and a message recorder from their fixture
 * instead. Tests in one process share the data folder, the registry values and the libraries
 * already mapped, so several clean up or allow for earlier tests.
 */
#include "Charts/ChartModule.h"
#include "DBUtilities/AUtil.h"
#include "Dialogs/AConfirmDlg.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "Frames/AChildFrm.h"
#include "Frames/AScrollView.h"
#include "Frames/AView.h"
#include "Frames/AViewContainer.h"
#include "Frames/CMDIClient.h"
#include "Kernel/AConnection.h"
#include "Kernel/Oracle/OracleShellHooks.h"
#include "Network/TutorialServer.h"
#include "Settings/ARegKey.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "Settings/Preferences/PreferenceTreeLoader.h"
#include "Shell/ASplash.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Shell/OutputLines.h"
#include "ShellFixture.h"
#include "StartedApp.h"
#include "StartedProgram.h"
#include "TabView/CViewManager.h"
#include "TabView/CWindowTabCtrl.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "Tree/ProjectFileOutput.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/ToolFlags.h"
#include "platform/gui/PrintModule.h"
#include "support/FileDialogAnswer.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"
#include "support/ScriptedTree.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sybdb.h>
#include <thread>
#include <utility>

namespace {

// Reads the file anew on each call, so a caller sees what has been written up to then. If it
// cannot be opened the text is empty, and a check for an expected line fails.
QString logText() {
    QFile file(AppContext::GetXMLPath() + QStringLiteral("/korvane.log"));
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

TEST(StartUp, ABrokenPreferenceFileEndsTheStartAndTheLogStillEnds) {
    AppContext::ReadRegistryValues();
    InstallDefaultPreferences(AppContext::GetXMLPath());
    QFile file(PreferenceFilePath(AppContext::GetXMLPath()));
    // The tests after this one in the process start from the data folder of a first start.
    const auto installedAgain = qScopeGuard([&file] { file.remove(); });
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Both elements stay open, so the text is not well-formed XML and the parser has to give up.
    file.write("<Preferences><Misc>");
    // Closing writes the buffered text out before InitInstance reads the file.
    file.close();

    StartedApp app({});
    MessageRecorder boxes;
    EXPECT_FALSE(app->InitInstance());
    // An assertion rather than an expectation, because first() on an empty list below would be
    // invalid.
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().first().caption, QStringLiteral("KorvaneSQL Error"));
    EXPECT_EQ(app->GetMainFrame()->isVisible(), false);
    // The last log line comes from the application's destructor, so the application has to be
    // ended before the log is read.
    app.end();
    EXPECT_TRUE(logText().endsWith(QStringLiteral("CKorvaneApp::~CKorvaneApp -> Korvane has ended\n")))
        << logText().toStdString();
}

TEST(StartUp, TheMainWindowOpensWithItsBarsAndTracesOnRequest) {
    InstallTestPreferences();
    // The two blanks in the folder name are deliberate: the path must reach the opener as one
    // argument with both blanks kept.
    StartedApp app(
        {QStringLiteral("-OPEN"), QStringLiteral("/tmp/my  projects/p.kvn"), QStringLiteral("-trace")});
    MessageRecorder boxes;
    QString project;
    // Set before InitInstance, which opens the project. The recorder takes the path and opens
    // nothing, so the file need not exist.
    app->SetProjectOpener([&project](const QString& path) { project = path; });
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(app->GetTraceMode(), 1);
    // The single box is the notice about the trace; a failed project or preference load would add
    // another.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith(QStringLiteral("KorvaneSQL has activated the trace.")));
    EXPECT_EQ(project, QStringLiteral("/tmp/my  projects/p.kvn"));

    CMainFrame* frame = app->GetMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    const QList<QAction*> popups = frame->menuBar()->actions();
    // Counts the visible popups, not the actions in the menu bar, because the hidden one for SQL
    // windows is there too.
    EXPECT_EQ(
        std::count_if(popups.begin(), popups.end(), [](const QAction* popup) { return popup->isVisible(); }),
        7)
        << "the SQL window's popup waits for an SQL window";
    EXPECT_EQ(app->GetSplash(), nullptr) << "the splash outlives the start";
    EXPECT_EQ(CKorvaneApp::GetStatusBar(), frame->GetStatusBar());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    grabToPng(frame, QStringLiteral("start-up-main-window"));

    // Closing the frame hides it, but the application object lives on until end(), which writes
    // the closing log line checked below.
    frame->close();
    EXPECT_FALSE(frame->isVisible());
    app.end();
    EXPECT_TRUE(logText().contains(QStringLiteral("Korvane has been started")));
    EXPECT_TRUE(logText().endsWith(QStringLiteral("CKorvaneApp::~CKorvaneApp -> Korvane has ended\n")));
}

// The database client libraries mapped into this process, by the start of their file names.
QStringList mappedClientLibraries() {
    // The kernel lists each mapping here with the path of its file, so a library shows up whether
    // it was linked in or opened at run time.
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray text = maps.readAll();
    QStringList mapped;
    // The leading slash ties each match to the start of a file name, and leaving out the version
    // lets "/libpq.so" match "libpq.so.5" as well.
    for (const char* library :
         {"/libpq.so", "/libmariadb.so", "/libfbclient.so", "/libsybdb.so", "/libodbc.so"}) {
        if (text.contains(library)) {
            mapped << QString::fromLatin1(library);
        }
    }
    return mapped;
}

TEST(StartUp, TheStartLoadsNoDatabaseClientLibraryUntilItsFirstCall) {
    // No test of this program calls a client library before this one.
    EXPECT_EQ(mappedClientLibraries(), QStringList())
        << "mapped before the start: the program is linked with it";
    InstallTestPreferences();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->GetMainFrame()));
    // Asked after the window is exposed, so that a library pulled in by showing or painting it
    // counts as loaded by the start.
    EXPECT_EQ(mappedClientLibraries(), QStringList()) << "loaded while the program started";

    // The first call opens the library and reaches its function.
    EXPECT_TRUE(QString::fromLatin1(dbversion()).startsWith(QStringLiteral("freetds"))) << dbversion();
    // An exact list: the call must bring in its own client library and none of the other four.
    EXPECT_EQ(mappedClientLibraries(), QStringList{QStringLiteral("/libsybdb.so")});
    app->GetMainFrame()->close();
}

// Whether a library whose path holds the text is mapped into this process.
bool mapped(const char* library) {
    // Unlike mappedClientLibraries, this takes the name to look for and gives a plain yes or no.
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains(library);
}

// The checks before the chart is made read "module mapped, or chart library not mapped". Of the
// four combinations, just the chart library without the module fails, which is what direct linking
// would produce.
TEST(StartUp, TheChartLibraryIsLoadedWithTheFirstChartNotWhileTheProgramStarts) {
    // An earlier test of this process may have made a chart already.
    EXPECT_TRUE(mapped("/libkorvane_charts.so") || !mapped("/libQt6Charts"))
        << "the program is linked with the chart library";
    InstallTestPreferences();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->GetMainFrame()));
    EXPECT_TRUE(mapped("/libkorvane_charts.so") || !mapped("/libQt6Charts")) << "loaded by the start";

    // The chart's widget becomes a child of this page, so Qt deletes it with the page at the end
    // of the test, before the application declared above goes.
    QWidget page;
    Chart* chart = ChartModule::Make(&page);
    ASSERT_NE(chart, nullptr) << "the chart module was not found or made no chart";
    EXPECT_TRUE(mapped("/libQt6Charts"));
    EXPECT_TRUE(chart->Widget()->inherits("QChartView"));
    EXPECT_EQ(chart->Widget()->parentWidget(), &page);
    // The values are x and y in turn, and the last argument of SetData counts pairs, not numbers:
    // these four values with a count of 2 give the points (1, 10) and (2, 20).
    const double pairs[] = {1.0, 10.0, 2.0, 20.0};
    chart->SetData(0, pairs, 2);
    EXPECT_EQ(chart->GetCurvePoints(0), (QList<QPointF>{{1.0, 10.0}, {2.0, 20.0}}));
    app->GetMainFrame()->close();
}

TEST(StartUp, TheXmlLibraryIsLoadedWhileTheProgramStartsAndThePreferencesAreAppliedAsBefore) {
    // Only the program's XML module brings the XML library; an earlier test of this process may
    // have opened the module already.
    EXPECT_TRUE(mapped("/libkorvane_xml.so") || !mapped("/libxerces-c"))
        << "the program is linked with the XML library";
    InstallTestPreferences();
    const QString path = PreferenceFilePath(AppContext::GetXMLPath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    // The line break and tabs between the two elements must match the installed file exactly.
    // Taking both elements together separates this font from others that share just the family or
    // the height.
    const QByteArray outputFont = "<FontType>Monospace</FontType>\n\t\t\t\t<FontHeight>10</FontHeight>";
    // If the installed defaults change, the test stops here. Otherwise replace would silently
    // change nothing and the font checks at the end would point at the wrong cause.
    ASSERT_TRUE(text.contains(outputFont));
    text.replace(outputFont, "<FontType>Courier</FontType>\n\t\t\t\t<FontHeight>13</FontHeight>");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    // The file is closed before loading begins, so the loader cannot meet text that is still in
    // the write buffer.
    file.close();

    // As the program's first line does.
    PreferenceTreeLoader::StartLoading();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->GetMainFrame()));
    // The module holds the XML library: neither its shared library nor the transfer library with
    // the libraries that one brings is loaded.
    EXPECT_TRUE(mapped("/libkorvane_xml.so"));
    EXPECT_FALSE(mapped("/libxerces-c"));
    EXPECT_FALSE(mapped("/libcurl"));
    // The output window shows its text in the font of the preferences, also when it opens hidden.
    CMainFrame* frame = app->GetMainFrame();
    COutputBar* output = frame->GetOutputBar();
    // The command toggles, so it is triggered just when the window is hidden; on a visible window
    // it would hide it.
    if (output->isHidden()) {
        frame->GetAction(CommandId::ViewOutput)->trigger();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    ASSERT_TRUE(output->isVisible());
    const QFont font = output->GetOutputEdit()->font();
    EXPECT_EQ(font.family(), QStringLiteral("Courier"));
    EXPECT_EQ(font.pointSize(), 13);
    frame->close();
}

TEST(StartUp, TheOutputWindowHiddenAtStartOpensWholeWithItsCommand) {
    InstallTestPreferences();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    COutputBar* output = frame->GetOutputBar();
    // The rest of the test depends on this starting state: with a visible window the first trigger
    // would close it instead.
    ASSERT_TRUE(output->isHidden());

    frame->GetAction(CommandId::ViewOutput)->trigger();
    QTRY_VERIFY(output->isVisible());
    auto* sheets = qobject_cast<QTabWidget*>(output->widget());
    ASSERT_NE(sheets, nullptr);
    ASSERT_EQ(sheets->count(), 2);
    EXPECT_EQ(sheets->tabText(0), QStringLiteral("Output"));
    EXPECT_EQ(sheets->tabText(1), QStringLiteral("Find in files/project"));
    EXPECT_EQ(sheets->tabPosition(), QTabWidget::South);
    // The cast gives null for a page of another class, so the assertion below checks the class as
    // well as the presence of a current page.
    auto* page = qobject_cast<COutputEdit*>(sheets->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page, output->GetOutputEdit());
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->font().family(), QStringLiteral("Monospace"));
    EXPECT_EQ(qobject_cast<COutputEdit*>(sheets->widget(1)), output->GetFindEdit());

    // The opened window takes the lines written to it.
    frame->ShowOutputLineText(QStringLiteral("first line"));
    frame->ShowOutputLineText(QStringLiteral("second line"));
    EXPECT_EQ(page->toPlainText(), QStringLiteral("first line\nsecond line"));
    // The bar keeps a list of lines beside the text in the editor, and both have to grow by the
    // same two lines.
    EXPECT_EQ(output->GetLines().GetCount(), 2);
    grabToPng(frame, QStringLiteral("start-up-output-window-opened"));

    // Its command hides it again and opens it as it was.
    frame->GetAction(CommandId::ViewOutput)->trigger();
    QTRY_VERIFY(output->isHidden());
    frame->GetAction(CommandId::ViewOutput)->trigger();
    QTRY_VERIFY(output->isVisible());
    // The same tab widget as before: hiding keeps the content, and opening again does not build a
    // new one.
    EXPECT_EQ(output->widget(), sheets);
    frame->close();
}

TEST(StartUp, TheNetworkAndPrintingLibrariesAreLoadedWithTheirModulesAtTheirFirstUseOnly) {
    // Only the program's modules bring these libraries; an earlier test of this process may have
    // opened a module already.
    struct Library {
        // The program's own shared library, through which the Qt library named beside it is
        // brought in.
        const char* module;
        const char* library;
    };
    const std::vector<Library> libraries{{"/libkorvane_network.so", "/libQt6Network"},
                                         {"/libkorvane_print.so", "/libQt6PrintSupport"}};
    // True when the module is already open, since its library then came with it, and true when
    // neither is mapped. It is false when the library is there without its module.
    const auto notLoaded = [](const Library& library) {
        return mapped(library.module) || !mapped(library.library);
    };
    for (const Library& library : libraries) {
        EXPECT_TRUE(notLoaded(library)) << "the program is linked with " << library.library;
    }
    InstallTestPreferences();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app->GetMainFrame()));
    for (const Library& library : libraries) {
        EXPECT_TRUE(notLoaded(library)) << library.library << " loaded while the program started";
    }

    // The first use opens the module, which answers as the library does.
    EXPECT_TRUE(TutorialServer::IsUsableAddress(QUrl(QStringLiteral("http://127.0.0.1:8080"))));
    EXPECT_FALSE(TutorialServer::IsUsableAddress(QUrl(QStringLiteral("http://192.0.2.1:8080"))));
    QTemporaryDir folder;
    QPdfWriter pdf(folder.filePath(QStringLiteral("page.pdf")));
    // Differs from QPdfWriter's default of 1200, so getting 300 back shows that the module read
    // this very writer.
    pdf.setResolution(300);
    EXPECT_EQ(PrintModule::Calls().resolution(pdf), 300);
    // After the first use the "or" of the earlier checks is gone: module and library must both be
    // mapped.
    for (const Library& library : libraries) {
        EXPECT_TRUE(mapped(library.module));
        EXPECT_TRUE(mapped(library.library));
    }
    app->GetMainFrame()->close();
}

TEST(StartUp, AProjectNamedOnTheCommandLineOpensInTheWorkBar) {
    InstallTestPreferences();
    ProjectFileOutput output(QStringLiteral("From the command line"));
    ProjectFileFormat::Entry folder;
    folder.record = {
        1, false, false, QStringLiteral("1"), 2, QStringLiteral("Scripts"), QStringLiteral("ATreeFolder")};
    // The parent index -1 puts the folder directly below the project's root, where the tree check
    // further down finds it.
    output.Add(folder, -1);
    const QString path = AppContext::GetXMLPath() + QStringLiteral("/start.kvn");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(output.Bytes());
    // Closed before the start, so that InitInstance reads the complete project.
    file.close();

    StartedApp app({QStringLiteral("-OPEN"), path});
    MessageRecorder boxes;
    ASSERT_TRUE(app->InitInstance());
    CWorkBar* workBar = app->GetWorkBar();
    ASSERT_NE(workBar, nullptr);
    EXPECT_EQ(workBar->GetProjectName(), path);
    // The root item carries the title stored in the file, while GetProjectName gives the path it
    // was read from.
    const QTreeWidgetItem* top = workBar->GetTreeCtrl()->topLevelItem(0);
    EXPECT_EQ(top->text(0), QStringLiteral("From the command line"));
    // Asserted because child(0) is null for an item without children and is used on the next line.
    ASSERT_EQ(top->childCount(), 1);
    EXPECT_EQ(top->child(0)->text(0), QStringLiteral("Scripts"));
    EXPECT_EQ(boxes.count(), 0);

    // File Open reads a project file into the work bar, not into an editor.
    const QString copy = AppContext::GetXMLPath() + QStringLiteral("/copy.kvn");
    // QFile::copy does not overwrite, so a copy.kvn already in the data folder would stop the test
    // here.
    ASSERT_TRUE(QFile::copy(path, copy));
    // Must stand ready before OnFileOpen, which asks for the file and has loaded the project by
    // the time it returns.
    FileDialogAnswer answer({copy});
    app->OnFileOpen();
    EXPECT_EQ(workBar->GetProjectName(), copy);
    EXPECT_TRUE(app->GetMainFrame()->GetMdiArea()->subWindowList().isEmpty());
    app->GetMainFrame()->close();
    app.end();
}

TEST(StartUp, ADocumentThatCannotOpenEndsTheStart) {
    InstallTestPreferences();
    // Without -OPEN before it, the name is taken as a document rather than a project.
    StartedApp app({QStringLiteral("notes.sql")});
    MessageRecorder boxes;
    // The start ends with a single message, unlike an unreadable project or preference file, which
    // other tests cover.
    EXPECT_FALSE(app->InitInstance());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.texts().first().startsWith(QStringLiteral("The file notes.sql cannot be opened:")))
        << boxes.texts().first().toStdString();
}

TEST(StartUp, ARefusingWindowKeepsTheProgramOpenAndContainersFollowTheirViews) {
    InstallTestPreferences();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    MessageRecorder boxes;

    auto* child = new AChildFrm;
    auto* view = new AView(child);
    child->SetClient(view);
    app->GetMainFrame()->GetMdiArea()->addSubWindow(child);
    // The title is left in the application's state before the window is activated. ActivateFrame
    // makes the container, which takes the title from there.
    app->State().SetShortForContainer(QStringLiteral("SCOTT.EMP"));
    child->ActivateFrame();
    ASSERT_NE(view->GetContainer(), nullptr);
    EXPECT_EQ(view->GetContainer()->GetShortTitle(), QStringLiteral("SCOTT.EMP"));
    // The title is used up by the first window; if it stayed, the next window would carry the name
    // SCOTT.EMP too.
    EXPECT_TRUE(app->State().GetShortForContainer().isEmpty());
    EXPECT_EQ(app->GetTheViewContainer(view), view->GetContainer());

    auto* other = new AChildFrm;
    auto* otherView = new AView(other);
    other->SetClient(otherView);
    app->GetMainFrame()->GetMdiArea()->addSubWindow(other);
    other->ActivateFrame();
    // Without a short title the window is named after the work bar's node: the project root,
    // which names no object.
    EXPECT_EQ(otherView->GetContainer()->GetShortTitle(), QStringLiteral("<undefined>"));

    auto* scrolling = new AChildFrm;
    auto* scrollView = new AScrollView(scrolling);
    scrolling->SetClient(scrollView);
    app->GetMainFrame()->GetMdiArea()->addSubWindow(scrolling);
    scrolling->ActivateFrame();
    // A scroll view is not an AView here but must get a container in the same way, which brings
    // the list to three.
    ASSERT_NE(scrollView->GetContainer(), nullptr);
    EXPECT_EQ(app->State().GetViewContainerList().GetCount(), 3);
    scrollView->OnClose();
    // The container may leave the list only as events are processed, so the count is waited for
    // rather than read at once.
    EXPECT_TRUE(WaitFor([&app] { return app->State().GetViewContainerList().GetCount() == 2; }));

    // With this value set the window refuses to close. Setting it to 0 further down releases the
    // window again.
    child->SetCloseDocument(880);
    EXPECT_FALSE(app->SaveAllModified());
    EXPECT_FALSE(child->close());
    // One box from SaveAllModified and one from the window's own close. The exit is tried after
    // this count, so what it shows does not enter into it.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.texts().first().startsWith(QStringLiteral("You can not close the browser")));
    EXPECT_EQ(boxes.boxes().first().caption, QStringLiteral("KorvaneSQL Information"));
    EXPECT_FALSE(app->GetMainFrame()->close()) << "the exit is refused too";

    // With the refusal lifted the same two calls succeed, and the list goes from two containers to
    // one: the second window is still open.
    child->SetCloseDocument(0);
    EXPECT_TRUE(app->SaveAllModified());
    EXPECT_TRUE(child->close());
    EXPECT_TRUE(WaitFor([&app] { return app->State().GetViewContainerList().GetCount() == 1; }));
}

// A document window holding the views in its client, opened the way an opener does.
AChildFrm* openWindow(CKorvaneApp& app, QWidget* client) {
    // The order matters: the client is set first, then the frame is added to the area, then
    // activated. Callers ask a view for its container right after this returns. The area becomes
    // the frame's parent, so callers do not delete it.
    auto* frame = new AChildFrm;
    frame->SetClient(client);
    app.GetMainFrame()->GetMdiArea()->addSubWindow(frame);
    frame->ActivateFrame();
    return frame;
}

TEST(StartUp, OpenViewsAreFoundByTheirUnitAndBrowseWindowsNamedAfterTheirStatement) {
    InstallTestPreferences();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    struct Unit {
        int type;
        AView* view;
    };
    // The package specification's editor is opened first, so the body's container is found second.
    Unit units[] = {{114, new AView}, {115, new AView}, {118, new AView}};
    for (Unit& unit : units) {
        openWindow(*app, unit.view);
        // A view has a container from the opening of its window on, so type and title cannot be
        // set any earlier.
        ASSERT_NE(unit.view->GetContainer(), nullptr);
        unit.view->GetContainer()->SetType(unit.type);
        // The units of type 114 and 115 both get the title SCOTT.PKG, so a lookup by title alone
        // cannot tell them apart. The one of type 118 is SCOTT.PROC.
        unit.view->GetContainer()->SetNewTitle(
            QStringLiteral("SCOTT"), unit.type == 118 ? QStringLiteral("PROC") : QStringLiteral("PKG"));
    }
    const QString owner = QStringLiteral("SCOTT"), package = QStringLiteral("PKG"),
                  procedure = QStringLiteral("PROC");
    // The third argument of ScanForOpenView chooses between a package's two editors: "1" finds the
    // view of type 114, "2" the one of type 115.
    const QString spec = QStringLiteral("1"), body = QStringLiteral("2");
    AUtil util;
    EXPECT_EQ(util.ScanForOpenView(&owner, &package, &body), units[1].view);
    EXPECT_EQ(util.ScanForOpenView(&owner, &package, &spec), units[0].view);
    EXPECT_EQ(util.ScanForOpenView(&owner, &procedure, &body), units[2].view) << "a procedure has one editor";
    // Owner and name are swapped on purpose. Both words belong to open windows, but not in these
    // places, so nothing may be found.
    EXPECT_EQ(util.ScanForOpenView(&package, &owner, &spec), nullptr);

    // Two views in one splitter make a browse window, with the statement's editor above and the
    // result grid below.
    auto* splitter = new QSplitter(Qt::Vertical);
    auto* editor = new AView(splitter);
    auto* grid = new AView(splitter);
    AChildFrm* browse = openWindow(*app, splitter);
    // The window's client is the splitter, not a view, so the test calls the initial update of the
    // two views itself.
    editor->OnInitialUpdate();
    grid->OnInitialUpdate();
    EXPECT_EQ(util.GetTheActiveView(), splitter);
    EXPECT_EQ(util.GetViewContainer(browse), editor->GetContainer());
    // The title is the name after FROM, in capitals and cut to 20 characters: "SCOTT." is 6 and
    // "EMP_AND_DEPART" 14, then " ..." follows. The line break before FROM must not disturb the
    // search, and the non-ASCII letter lies beyond the cut.
    const QString statement = QStringLiteral("select *\n  from scott.emp_and_departments_of_m\u00fcnchen");
    util.SetBrowseTitle(editor, nullptr, &statement);
    EXPECT_EQ(editor->GetContainer()->GetShortTitle(), QStringLiteral("SCOTT.EMP_AND_DEPART ..."));
    EXPECT_EQ(grid->GetContainer()->GetShortTitle(), QStringLiteral("SCOTT.EMP_AND_DEPART ..."));
    // The frame's title carries the shortened name too, so it has to change together with the
    // containers of both views.
    EXPECT_EQ(browse->windowTitle(),
              QStringLiteral(" Database  -  browser statement SCOTT.EMP_AND_DEPART ..."));
    EXPECT_EQ(util.GetToolTipForActiveView(browse), browse->windowTitle());
    // A window with one view is no browse window: nothing changes.
    util.SetBrowseTitle(units[2].view, nullptr, &statement);
    EXPECT_EQ(units[2].view->GetContainer()->GetShortTitle(), QStringLiteral("SCOTT.PROC"));
}

TEST(StartUp, EscapeIsReportedOnceToTheLoopThatPolls) {
    InstallTestPreferences();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    EXPECT_FALSE(app->IsEscapePressed());
    QCoreApplication::postEvent(app->GetMainFrame(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    // The key event is still in the queue here. An answer of true would mean that the poll had run
    // the event loop, and a long loop that polls would then let other input in.
    EXPECT_FALSE(app->IsEscapePressed()) << "the poll delivers no event itself";
    QCoreApplication::processEvents();
    EXPECT_TRUE(app->IsEscapePressed());
    // Asking clears the state, so one key press stops one loop and not the next one as well.
    EXPECT_FALSE(app->IsEscapePressed());
}

TEST(StartUp, TheOracleConnectionReachesTheOutputWindowAndTheDebugMode) {
    InstallTestPreferences();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    frame->ToggleBar(CMainFrame::Bar::Output);

    OracleShellHooks::writeOutputLine(QStringLiteral("from the server"));
    std::thread worker([] { OracleShellHooks::writeOutputLine(QStringLiteral("from a worker")); });
    // The worker has ended before its line is waited for, so the line must be held somewhere that
    // outlives the thread.
    worker.join();
    // Flushing inside the condition fetches lines kept for the main thread on each turn, while
    // WaitFor processes events in between.
    ASSERT_TRUE(WaitFor([frame] {
        frame->FlushThreadMessages();
        return frame->GetOutputBar()->GetOutputEdit()->toPlainText().contains(
            QStringLiteral("from a worker"));
    }));
    EXPECT_TRUE(
        frame->GetOutputBar()->GetOutputEdit()->toPlainText().contains(QStringLiteral("from the server")));

    OracleShellHooks::setDebugMode(1);
    EXPECT_EQ(app->State().GetDebugMode(), 1);
    OracleShellHooks::setDebugMode(0);
    EXPECT_EQ(app->State().GetDebugMode(), 0);

    // Cleared first, so the count of one below comes from the single registration that follows.
    app->ClearProfiler();
    app->RegisterProfiler(QStringLiteral("SCOTT"), QStringLiteral("P"), QStringLiteral("1"), 3);
    EXPECT_EQ(app->GetProfilerArray().size(), 1);

    frame->close();
    app.end();
    // Without the application the hooks are gone: a line only reaches the trace log.
    OracleShellHooks::writeOutputLine(QStringLiteral("after the end"));
}

// What the server put out for a statement a worker ran (a browse window's block) comes to the
// output window also when the window was hidden as the worker read it.
TEST(StartUp, AWorkersServerOutputReachesTheOutputWindowWhileItIsHidden) {
    InstallTestPreferences();
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    CMainFrame* frame = app->GetMainFrame();
    // isVisibleTo asks whether the bar would show inside the frame, without depending on whether
    // the frame itself is on screen. The bar is toggled away just when it would show.
    if (frame->GetOutputBar()->isVisibleTo(frame)) {
        frame->ToggleBar(CMainFrame::Bar::Output);
    }
    ASSERT_FALSE(frame->GetOutputBar()->isVisibleTo(frame));
    frame->SetThreadMessages(0);

    std::thread worker([] { OracleShellHooks::writeOutputLine(QStringLiteral("p_old = Programmer")); });
    worker.join();
    // Nothing calls FlushThreadMessages here, unlike in the test before: the line has to arrive
    // through event processing alone.
    EXPECT_TRUE(WaitFor([frame] {
        return frame->GetOutputBar()->GetOutputEdit()->toPlainText().contains(
            QStringLiteral("p_old = Programmer"));
    })) << qPrintable(frame->GetOutputBar()->GetOutputEdit()->toPlainText());
    // The line also opens the window, so the user sees the output and not just a later visitor to
    // the bar.
    EXPECT_TRUE(frame->GetOutputBar()->isVisibleTo(frame));
    frame->close();
    app.end();
}

TEST(StartUp, TheUsersKeyBindingsAreLoadedAtStartAndWrittenBackAtTheEnd) {
    InstallTestPreferences();
    const QString korvaneKey = QStringLiteral("Software\\Korvane");
    const QString keyboard = QStringLiteral("Keyboard");
    // Written before the start, which reads it. Each string holds a command's name, a tab and the
    // key, and the value is a list of such strings.
    RegWriteMultiString(HKEY_CURRENT_USER, korvaneKey, keyboard, {QStringLiteral("Refresh\tAlt+R")});
    StartedApp app({});
    ASSERT_TRUE(app->InitInstance());
    QAction* refresh = app->GetMainFrame()->GetAction(32848);
    ASSERT_NE(refresh, nullptr);
    // The user's key is added to the built-in one: F5 and Alt+R must both work.
    EXPECT_TRUE(refresh->shortcuts().contains(QKeySequence(Qt::Key_F5)));
    EXPECT_TRUE(refresh->shortcuts().contains(QKeySequence(QStringLiteral("Alt+R"))));
    EXPECT_EQ(app->GetAcceleratorManager().GetKeys(QStringLiteral("About")), QList<QKeySequence>());

    // Deleted while the program runs, so whatever is found after the end must have been written by
    // the end itself, not left over from the setup.
    RegDelete(HKEY_CURRENT_USER, korvaneKey, &keyboard);
    app.end();
    QStringList stored;
    ASSERT_TRUE(RegReadMultiString(HKEY_CURRENT_USER, korvaneKey, keyboard, stored));
    EXPECT_EQ(stored, QStringList{QStringLiteral("Refresh\tAlt+R")});
}

// The installed preferences with some option elements changed.
void InstallPreferencesWith(const QList<std::pair<QString, QString>>& replacements) {
    // Fills in the data folder's path, from which the next line builds the name of the preference
    // file.
    AppContext::ReadRegistryValues();
    QFile file(PreferenceFilePath(AppContext::GetXMLPath()));
    // From the file of a first start: an earlier test of the process may have changed it.
    file.remove();
    InstallTestPreferences();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // Each pair replaces every occurrence of its text. The patterns in use include the element's
    // name and the "<" after the value, which ties them to one option and its whole value.
    for (const auto& [from, to] : replacements) {
        // Stops when the installed file no longer holds the expected default. In gtest an
        // assertion returns from the function it stands in, so this leaves the helper, not the
        // test that called it.
        ASSERT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file object closes at the end of the function and writes the text out, so callers can
    // start the application right after it.
    file.write(text.toUtf8());
}

// The installed preferences with the start-up login of the named system switched on.
void InstallPreferencesConnectingAtStart(const QString& system) {
    InstallPreferencesWith({{QStringLiteral("<ConnectAtStartup>0<"), QStringLiteral("<ConnectAtStartup>1<")},
                            {QStringLiteral("<StartupDatabase>&lt;none&gt;<"),
                             QStringLiteral("<StartupDatabase>%1<").arg(system)}});
}

TEST(StartUp, ThePreferredSystemsConnectCommandRunsAtStart) {
    InstallPreferencesConnectingAtStart(QStringLiteral("MySql"));
    StartedApp app({});
    MessageRecorder boxes;
    // The MySQL connection node asks for its login; cancelled, it inserts nothing.
    QString asked;
    // InitInstance does not return while the login dialog is open. The timer fires inside the
    // dialog's own event loop and answers it from there.
    QTimer answer;
    answer.setInterval(20);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // Until a dialog is open the active modal widget is null and so is the cast, and the timer
        // tries again 20 ms later.
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog != nullptr) {
            asked = dialog->windowTitle();
            // Stopped before the dialog is rejected, so that a second, unexpected dialog is not
            // answered and counted as this one.
            answer.stop();
            dialog->reject();
        }
    });
    answer.start();
    ASSERT_TRUE(app->InitInstance());
    EXPECT_EQ(asked, QStringLiteral("Connect to Server (MySql)"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    // No connection node was added below the project's root, as the login was cancelled.
    EXPECT_EQ(app->GetWorkBar()->GetTreeCtrl()->topLevelItem(0)->childCount(), 0);
    app->GetMainFrame()->close();
}

TEST(StartUp, WithOneInstanceASecondStartOpensItsProjectInTheFirstCopy) {
    InstallPreferencesWith({{QStringLiteral("<OnlyOneInstance>0<"), QStringLiteral("<OnlyOneInstance>1<")}});
    const QString folder = TestEnvironment::freshFolder("second start");
    ProjectFileOutput output(QStringLiteral("Handed over"));
    // The blank in the name checks that the hand-over passes on whole arguments and not one line
    // split at blanks.
    const QString project = folder + QStringLiteral("/handed over.kvn");
    QFile file(project);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(output.Bytes());
    file.close();

    StartedApp app({});
    MessageRecorder boxes;
    ASSERT_TRUE(app->InitInstance());
    // Kept for comparison: if the second process opened this same log for writing, the text would
    // no longer begin with it.
    const QString firstLog = logText();
    ASSERT_TRUE(firstLog.contains(QStringLiteral("Korvane has been started")));
    // Minimised so that the check at the end can tell whether the hand-over brings the window
    // back.
    app->GetMainFrame()->showMinimized();

    // The program itself, started a second time in the project's folder with a relative path.
    QProcess second;
    second.setWorkingDirectory(folder);
    second.start(QStringLiteral(KORVANE_PROGRAM),
                 {QStringLiteral("-OPEN"), QStringLiteral("handed over.kvn")});
    ASSERT_TRUE(second.waitForStarted());
    CWorkBar* workBar = app->GetWorkBar();
    QElapsedTimer waited;
    waited.start();
    // Both conditions are needed, as the process may end before the first copy has opened the
    // project. Events have to run meanwhile: a plain waitForFinished would block the first copy,
    // which must answer the second. The bound is sixty seconds because a whole program starts.
    while ((second.state() != QProcess::NotRunning || workBar->GetProjectName() != project) &&
           waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Reached when the time ran out. The process is killed and waited for so that it does not
    // outlive the test, and the exit checks below then fail.
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished();
    }
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    // The argument was relative, yet the full path is expected: it must be resolved against the
    // second process's folder, not that of the test.
    EXPECT_EQ(workBar->GetProjectName(), project);
    EXPECT_EQ(workBar->GetTreeCtrl()->topLevelItem(0)->text(0), QStringLiteral("Handed over"));
    EXPECT_TRUE(logText().startsWith(firstLog)) << "the second start does not empty the first copy's log";
    EXPECT_TRUE(WaitFor([&app] { return !app->GetMainFrame()->isMinimized(); }));
    EXPECT_TRUE(app->GetMainFrame()->isVisible());
    EXPECT_FALSE(app->GetMainFrame()->isMaximized()) << "restored, not maximised";
    // The second copy writes a log of its own, which is how its messages stay out of the first
    // copy's file.
    QFile secondLog(AppContext::GetXMLPath() + QStringLiteral("/korvane-2.log"));
    ASSERT_TRUE(secondLog.open(QIODevice::ReadOnly));
    EXPECT_TRUE(secondLog.readAll().contains("Korvane has been started"));
    app->GetMainFrame()->close();
}

// A document window whose view works on the connection.
AChildFrm* openWindowOn(CKorvaneApp& app, AConnection* connection) {
    // openWindow has to come before the connection is set, since the view has no container until
    // its window is opened.
    auto* view = new AView;
    AChildFrm* frame = openWindow(app, view);
    view->GetContainer()->SetConnection(connection);
    return frame;
}

// A document window with unsaved changes whose save succeeds or fails as told.
class ModifiedFrame : public AChildFrm {
public:
    // Drives the question on closing: while this is true, the window counts as having unsaved
    // changes.
    bool IsDocumentModified() const override { return modified; }
    bool SaveDocument() override {
        ++saves;
        // A successful save clears the mark; a failed one leaves the document modified, so a later
        // exit asks about it again.
        modified = !saveSucceeds;
        return saveSucceeds;
    }
    bool modified = true;
    bool saveSucceeds = true;
    // Counts attempts, failed ones included.
    int saves = 0;
};

ModifiedFrame* openModified(CKorvaneApp& app, const QString& title) {
    auto* window = new ModifiedFrame;
    // A bare widget is enough, because the question depends on the frame's overrides and title and
    // not on a view.
    window->SetClient(new QWidget);
    // The title is the name the question uses, as in "Save changes to report.sql?".
    window->setWindowTitle(title);
    app.GetMainFrame()->GetMdiArea()->addSubWindow(window);
    window->ActivateFrame();
    return window;
}

TEST_F(StartedProgram, ExitAsksAboutEachModifiedDocumentAndStaysOnCancelOrAFailedSave) {
    ModifiedFrame* report = openModified(**app, QStringLiteral("report.sql"));
    ModifiedFrame* notes = openModified(**app, QStringLiteral("notes.sql"));
    QAction* exit = frame->GetAction(CommandId::AppExit);

    // Closing one window asks about it alone; Cancel keeps it.
    boxes->answer(MessageBox::IdCancel);
    EXPECT_FALSE(notes->close());
    EXPECT_EQ(boxes->count(), 1);

    // Queues the answers, triggers the exit once and returns whether the main window is still
    // visible, so true means that the program stayed. The recorder is cleared first, which makes
    // each count below that of one exit.
    const auto exitAnswering = [&](std::initializer_list<int> answers) {
        boxes->clear();
        for (int answer : answers) {
            boxes->answer(answer);
        }
        exit->trigger();
        QCoreApplication::processEvents();
        return frame->isVisible();
    };
    // The windows are asked about in the order they were opened, so the first Yes goes to
    // report.sql and its failed save ends the exit there.
    report->saveSucceeds = false;
    EXPECT_TRUE(exitAnswering({MessageBox::IdYes})) << "a failed save keeps the program open";
    EXPECT_EQ(boxes->count(), 1) << "and asks about no further document";
    EXPECT_EQ(report->saves, 1);
    // No passes over the report without saving, then Cancel at the notes stops the exit. Saying No
    // discards nothing yet: the report is asked about again next time.
    EXPECT_TRUE(exitAnswering({MessageBox::IdNo, MessageBox::IdCancel}));
    EXPECT_EQ(boxes->count(), 2);
    EXPECT_EQ(notes->saves, 0);

    report->saveSucceeds = true;
    // Now the report is saved and the notes are given up, so nothing holds the program back.
    EXPECT_FALSE(exitAnswering({MessageBox::IdYes, MessageBox::IdNo}))
        << "saved and let go: the program ends";
    ASSERT_EQ(boxes->count(), 2);
    EXPECT_EQ(boxes->texts(), (QStringList{QStringLiteral("Save changes to report.sql?"),
                                           QStringLiteral("Save changes to notes.sql?")}));
    EXPECT_EQ(boxes->boxes()[0].buttons, MessageBox::Buttons::YesNoCancel);
    // One attempt that failed and one that succeeded; the exit answered with No and Cancel added
    // none.
    EXPECT_EQ(report->saves, 2);
    EXPECT_EQ(notes->saves, 0);
}

TEST_F(StartedProgram, FilesDroppedOnTheMainWindowOpenAsDocumentsAndProjectsAsProjects) {
    QStringList opened;
    (*app)->Templates().SetOpener(TemplateKind::Sql, [&opened](const QString* path) {
        // The opener receives a null pointer when a new, empty document is wanted, so the path is
        // checked before it is read.
        opened << (path != nullptr ? *path : QStringLiteral("<new>"));
        return true;
    });
    QStringList projects;
    (*app)->SetProjectOpener([&projects](const QString& path) { projects << path; });

    QMimeData files;
    // One file of each kind with a web address between them: the address must be skipped without
    // stopping the files after it.
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/report one.sql")),
                   QUrl(QStringLiteral("https://example.invalid/remote.sql")),
                   QUrl::fromLocalFile(QStringLiteral("/data/work.kvn"))});
    const QPoint centre = frame->rect().center();
    // The events are built and sent by hand, enter first and then drop, as in a real drag.
    QDragEnterEvent enter(centre, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(opened, QStringList{QStringLiteral("/data/report one.sql")}) << "only local files open";
    EXPECT_EQ(projects, QStringList{QStringLiteral("/data/work.kvn")});

    QMimeData text;
    text.setText(QStringLiteral("select 1"));
    QDragEnterEvent plain(centre, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Set to refused beforehand, so that an accepted event afterwards could come from the window
    // alone.
    plain.setAccepted(false);
    QApplication::sendEvent(frame, &plain);
    EXPECT_FALSE(plain.isAccepted()) << "only files are taken";
    EXPECT_EQ(boxes->count(), 0);
}

// An opener of the kind that makes a window with one view of the class, as the editors' openers
// do; the views it made are kept.
template <class View> void OpenWindowsWith(CKorvaneApp& app, TemplateKind kind, QList<QPointer<View>>& made) {
    // The opener stays registered after this function returns and holds both by reference, so the
    // application and the list must outlive its last use. The list's pointers turn null when a
    // view is deleted, which lets a test see its window close.
    app.Templates().SetOpener(kind, [&app, &made](const QString*) {
        auto* view = new View;
        openWindow(app, view);
        made << view;
        return true;
    });
}

// An object node whose new and alter commands open the table form, as the object nodes do.
class FormNode : public ScriptedNode {
public:
    // Names ATreeElement's version, passing over ScriptedNode, and runs it before the form opens.
    // Both commands open the same kind of form, so the windows' titles show whether a new or an
    // existing object is meant.
    void OnNewObject() override {
        ATreeElement::OnNewObject();
        CKorvaneApp::Instance()->OpenTemplate(TemplateKind::OracleTable);
    }
    void OnAlterObject() override {
        ATreeElement::OnAlterObject();
        CKorvaneApp::Instance()->OpenTemplate(TemplateKind::OracleTable);
    }
};

TEST_F(StartedProgram, AWindowOpenedOnTheSelectedNodeIsNamedAfterItAndClosesWithItsConnection) {
    QList<QPointer<AView>> forms;
    OpenWindowsWith(**app, TemplateKind::OracleTable, forms);
    ScriptedTree t(frame->GetWorkBar());
    // Local to the test, so the windows that work on it have to be gone before the test ends; the
    // disconnect at the end sees to that.
    AConnection shop;
    QString user = QStringLiteral("scott");
    ScriptedNode* connectionNode = t.add(QStringLiteral("shop"));
    connectionNode->SetType(300);
    connectionNode->SetConnection(&shop, &user, nullptr, nullptr, nullptr, nullptr);
    auto* emp = new FormNode;
    emp->SetSchema(QStringLiteral("SCOTT"));
    emp->SetObject(QStringLiteral("EMP"));
    emp->SetType(302);
    t.enter(emp, QStringLiteral("EMP"), connectionNode);
    emp->SetConnection(&shop, &user, nullptr, nullptr, nullptr, nullptr);
    // The window's name, type and connection come from the selected node, so the selection has to
    // be made before any command opens a form.
    t.select({emp});

    // The loop's order fixes the list's: forms[0] is the window for altering, forms[1] the one for
    // a new object.
    for (const auto& [command, flag] : {std::pair{CommandId::AlterObject, ToolFlag::AlterObject},
                                        std::pair{CommandId::NewObject, ToolFlag::NewObject}}) {
        frame->SetToolState(flag, true);
        EXPECT_TRUE(frame->GetCommandRouter()->Execute(command)) << command;
    }
    ASSERT_EQ(forms.size(), 2);
    const AViewContainer* altering = forms[0]->GetContainer();
    ASSERT_NE(altering, nullptr);
    // Altering names the window after schema and object. A new object has the schema but no name
    // yet, hence "SCOTT.<undefined>" for the second form.
    EXPECT_EQ(altering->GetShortTitle(), QStringLiteral("SCOTT.EMP"));
    EXPECT_EQ(altering->GetType(), 302);
    EXPECT_EQ(altering->GetConnection(), &shop);
    EXPECT_EQ(forms[1]->GetContainer()->GetShortTitle(), QStringLiteral("SCOTT.<undefined>"));

    // A short title from the opener wins, and the connection is still the node's.
    (*app)->State().SetShortForContainer(QStringLiteral("Sessions"));
    (*app)->OpenTemplate(TemplateKind::OracleTable);
    ASSERT_EQ(forms.size(), 3);
    EXPECT_EQ(forms[2]->GetContainer()->GetShortTitle(), QStringLiteral("Sessions"));
    // With a title from the opener the window is not about the node's object, so the node's type
    // 302 is not taken over.
    EXPECT_EQ(forms[2]->GetContainer()->GetType(), 0);
    EXPECT_EQ(forms[2]->GetContainer()->GetConnection(), &shop);

    frame->DisconnectElement(connectionNode, 0);
    // The views are deleted as events run, and each null pointer shows that its window is really
    // gone and not just hidden.
    EXPECT_TRUE(WaitFor([&forms] {
        return std::all_of(forms.cbegin(), forms.cend(),
                           [](const QPointer<AView>& view) { return view.isNull(); });
    })) << "the disconnect closed the windows on its connection";
}

TEST_F(StartedProgram, ABrowseWindowsTabShowsItsSystemsPictureWhileTwoSystemsAreConnected) {
    ScriptedTree t(frame->GetWorkBar());
    AConnection shop;
    shop.SetBrowserIcon(153);
    // Two connections of the same type: the count further down goes by type, so these two make one
    // system.
    t.add(QStringLiteral("shop"))->SetType(300);
    t.add(QStringLiteral("stock"))->SetType(300);

    auto* splitter = new QSplitter(Qt::Vertical);
    auto* editor = new AView(splitter);
    auto* grid = new AView(splitter);
    AChildFrm* browse = openWindow(**app, splitter);
    editor->OnInitialUpdate();
    grid->OnInitialUpdate();
    AChildFrm* plain = openWindow(**app, new AView);
    // What the result grid does when it gets its connection.
    for (AView* view : {editor, grid}) {
        view->GetContainer()->SetBrowser(1);
    }
    AUtil util;
    // Stores the connection's picture in the containers of both views; the tab then decides
    // whether to show it.
    util.SetNewBrowserIcon(&shop, editor, grid);
    const QIcon systemPicture = editor->GetContainer()->GetNewIcon();
    // A null icon would make the comparisons of cache keys below meaningless.
    ASSERT_FALSE(systemPicture.isNull());

    CViewManager* tabs = frame->GetMDIClient()->GetViewManager();
    // Updates the tabs first, because their pictures are chosen there and not when a connection is
    // added. Tab and window share an index. The cache key is equal for copies of one icon; -1
    // stands for a window without a tab.
    const auto tabPicture = [tabs](const AChildFrm* window) {
        tabs->OnUpdateCmdUI();
        for (int i = 0; i < tabs->GetWindowNum(); ++i) {
            if (tabs->GetWindow(i) == window) {
                return tabs->GetTabCtrl()->tabIcon(i).cacheKey();
            }
        }
        return qint64{-1};
    };
    EXPECT_EQ(util.CountDistinctConnectionTypes(), 1);
    EXPECT_NE(tabPicture(browse), systemPicture.cacheKey()) << "one system: every tab shows its frame";

    // A node of another type raises the count from one to two, which is the point at which the
    // pictures start to help.
    t.add(QStringLiteral("orders"))->SetType(600);
    EXPECT_EQ(util.CountDistinctConnectionTypes(), 2);
    EXPECT_EQ(tabPicture(browse), systemPicture.cacheKey());
    EXPECT_NE(tabPicture(plain), systemPicture.cacheKey()) << "only browse windows show a system";
    grabToPng(frame, QStringLiteral("start-up-browse-tab-picture"));
}

// An editor view that keeps where the output window put its caret.
class MarkedView : public AView {
public:
    void SetErrorMarkerCursor(int, const QString&, const QString&, const QString&, const QString& line,
                              const QString& position) override {
        // Keeps line and position as one text: line "9" and position "2" become "9:2".
        marks << line + u':' + position;
    }
    QStringList marks;
};

TEST_F(StartedProgram, DoubleClickingACompileErrorReusesTheUnitsOpenEditorAndTellsWhenNothingOpened) {
    QList<QPointer<MarkedView>> editors;
    OpenWindowsWith(**app, TemplateKind::Procedure, editors);
    AConnection session;
    // Builds an output line with the unit's owner, name, type and connection, which a double-click
    // needs to find or open the editor. The text is just what the window shows.
    const auto errorLine = [&session](const char* text, const char* line, const char* position,
                                      const char* name, int type) {
        OutputLine error;
        error.text = QString::fromLatin1(text);
        error.line = QString::fromLatin1(line);
        error.position = QString::fromLatin1(position);
        error.owner = QStringLiteral("SCOTT");
        error.name = QString::fromLatin1(name);
        error.type = type;
        error.connection = &session;
        return error;
    };
    // The lines land in rows 0, 1 and 2, the numbers used for the clicks: two errors of procedure
    // P1 and one of function F1.
    frame->ShowOutputLine(errorLine("1 - Line 4 Pos 7 : PLS-00103", "4", "7", "P1", 118));
    frame->ShowOutputLine(errorLine("2 - Line 9 Pos 2 : PLS-00201", "9", "2", "P1", 118));
    frame->ShowOutputLine(errorLine("1 - Line 3 Pos 1 : PLS-00103", "3", "1", "F1", 105));
    QPlainTextEdit* edit = frame->GetOutputBar()->GetOutputEdit();
    const auto doubleClick = [edit](int row) {
        // Each output line is a block of its own, so the block number is the row.
        const QTextCursor cursor(edit->document()->findBlockByNumber(row));
        // The viewport receives the mouse in a text edit, and cursorRect gives viewport
        // coordinates, so the two fit together.
        QTest::mouseDClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier,
                           edit->cursorRect(cursor).center());
    };

    doubleClick(0);
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(editors[0]->GetContainer()->GetShortTitle(), QStringLiteral("SCOTT.P1"));
    EXPECT_EQ(editors[0]->GetContainer()->GetType(), 118);
    EXPECT_EQ((*app)->State().GetOpenByErrorDoubleClick(), 1);

    // The unit's editor is open: it comes forward with the caret on the error, no second opens.
    AChildFrm* other = openWindow(**app, new AView);
    // Another window has to be in front first, or the check that the editor comes forward would
    // pass without anything happening.
    ASSERT_EQ(frame->GetMdiArea()->activeSubWindow(), other);
    doubleClick(1);
    EXPECT_EQ(editors.size(), 1);
    // One entry after two double-clicks: the click that opened the editor did not call the marker,
    // the second one did.
    EXPECT_EQ(editors[0]->marks, QStringList{QStringLiteral("9:2")});
    EXPECT_EQ(frame->GetMdiArea()->activeSubWindow(), AChildFrm::FrameOf(editors[0]));
    EXPECT_EQ((*app)->State().GetOpenByErrorDoubleClick(), 1);

    // A kind whose editor cannot be opened: nothing opens, and the flag stays off.
    (*app)->Templates().SetOpener(TemplateKind::Function, {});
    doubleClick(2);
    // The flag was 1 from the clicks before, so a failed opening has to reset it and not just
    // leave it alone.
    EXPECT_EQ((*app)->State().GetOpenByErrorDoubleClick(), 0);
    EXPECT_EQ(boxes->texts(),
              QStringList{QStringLiteral("The window cannot be opened: the stored-code editor is "
                                         "not part of this version of KorvaneSQL.")});
}

TEST_F(StartedProgram, EveryWayToOpenAFileOpensItInAnSqlEditor) {
    const QString script = AppContext::GetXMLPath() + QStringLiteral("/month end.sql");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("select 1 from dual;\n");
    file.close();

    // Put in place before the command, which asks for the file while it executes.
    FileDialogAnswer answer({script});
    EXPECT_TRUE(frame->GetCommandRouter()->Execute(CommandId::FileOpen));
    ASSERT_EQ(frame->GetMdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(frame->GetMdiArea()->subWindowList().last()->windowTitle(), QStringLiteral("month end.sql"));

    // The file as a link of the project, added by the project command, and double-clicked.
    FileDialogAnswer added({script});
    EXPECT_TRUE(frame->GetCommandRouter()->Execute(32831));
    AWorkTree* tree = frame->GetWorkBar()->GetTreeCtrl();
    QTreeWidgetItem* link = tree->topLevelItem(0)->child(0);
    ASSERT_NE(link, nullptr);
    // The node is made current first, as a real double-click would do before the signal comes.
    tree->setCurrentItem(link);
    emit tree->itemDoubleClicked(link, 0);
    // The same file gets a second window: opening it through the link does not bring the first one
    // forward.
    ASSERT_EQ(frame->GetMdiArea()->subWindowList().size(), 2);
    EXPECT_EQ(frame->GetMdiArea()->subWindowList().last()->windowTitle(), script) << "titled after its link";
    EXPECT_EQ(boxes->count(), 0) << boxes->texts().join(u'\n').toStdString();
}

TEST_F(StartedProgram, RemovingAConnectionNodeClosesTheWindowsOfItsConnectionOnly) {
    ScriptedTree t(frame->GetWorkBar());
    AConnection shop, stock;
    QString user = QStringLiteral("scott");
    ScriptedNode* shopNode = t.add(QStringLiteral("shop"));
    ScriptedNode* stockNode = t.add(QStringLiteral("stock"));
    // Both nodes have the same type and user and differ in their connection alone, so the windows
    // must be matched by connection.
    for (auto [node, connection] : {std::pair{shopNode, &shop}, std::pair{stockNode, &stock}}) {
        node->SetType(300);
        node->SetConnection(connection, &user, nullptr, nullptr, nullptr, nullptr);
    }
    const QPointer<AChildFrm> editor = openWindowOn(**app, &shop);
    const QPointer<AChildFrm> browser = openWindowOn(**app, &shop);
    const QPointer<AChildFrm> grid = openWindowOn(**app, &shop);
    const QPointer<AChildFrm> other = openWindowOn(**app, &stock);
    // Makes this one window refuse to close, while the two others on the same connection are free
    // to go.
    browser->SetCloseDocument(880);

    // A window that stays keeps its connection, so the node stays as well.
    EXPECT_FALSE(frame->DisconnectElement(shopNode, 0));
    EXPECT_TRUE(t.inTree(shopNode));
    // The refusal of one window does not save the others: they close even though the call returned
    // false.
    EXPECT_TRUE(WaitFor([&] { return editor.isNull() && grid.isNull(); }));
    ASSERT_FALSE(browser.isNull()) << "a window with a running statement stays open";
    EXPECT_EQ(boxes->count(), 1) << "and is asked once";
    EXPECT_FALSE(other.isNull());

    // The work bar closes the windows of the nodes it removes when it is asked to tell the frame.
    frame->GetWorkBar()->DeleteChildElements(stockNode, true, true);
    EXPECT_TRUE(WaitFor([&] { return other.isNull(); }));
    // The window on the shop connection is untouched when the stock node is removed.
    EXPECT_FALSE(browser.isNull());
    // Released at the end, or the window would also refuse to close when the program ends.
    browser->SetCloseDocument(0);
}

TEST_F(StartedProgram, CtrlClickingTwoNodesDropsBothAfterOneConfirmation) {
    ScriptedTree t(frame->GetWorkBar());
    ScriptedNode* emp = t.add(QStringLiteral("EMP"), QStringLiteral("SCOTT"), QStringLiteral("EMP"));
    ScriptedNode* dept = t.add(QStringLiteral("DEPT"), QStringLiteral("SCOTT"), QStringLiteral("DEPT"));
    AWorkTree* tree = t.tree();
    // Gives the middle of the node's row in viewport coordinates, which is why the clicks go to
    // the viewport and not to the tree.
    const auto centre = [tree](ATreeElement* node) {
        return tree->visualItemRect(node->GetEntry()).center();
    };
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centre(emp));
    // The control key adds the second node to the selection, where a plain click would have
    // replaced the first.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::ControlModifier, centre(dept));
    ASSERT_TRUE(tree->HasMultipleSelection());

    frame->SetDropObject(true);
    QStringList listed;
    // Set up before the command runs, because Execute does not return until the confirmation is
    // answered. The rows are copied while the dialog is still open.
    whenModalOpens<AConfirmDlg>([&listed](AConfirmDlg* dialog) {
        for (int row = 0; row < dialog->GetList()->count(); ++row) {
            listed << dialog->GetList()->item(row)->text();
        }
        dialog->accept();
    });
    EXPECT_TRUE(frame->GetCommandRouter()->Execute(32845));
    ASSERT_EQ(listed.size(), 2);
    // Compares just the end of the row, which leaves room for other text in front of the object's
    // name.
    EXPECT_TRUE(listed[0].endsWith(QStringLiteral("SCOTT.EMP"))) << listed[0].toStdString();
    EXPECT_TRUE(listed[1].endsWith(QStringLiteral("SCOTT.DEPT"))) << listed[1].toStdString();
    // Both objects are dropped after the single dialog, in the order in which they were listed.
    EXPECT_EQ(t.log, (QStringList{QStringLiteral("OnDropObject EMP"), QStringLiteral("OnDropObject DEPT")}));
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(StartedProgram, ANewUsersWorkBarWithAFolderAndAFileLink) {
    const QString script = AppContext::GetXMLPath() + QStringLiteral("/report.sql");
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("select * from emp;\n");
    file.close();

    // Creates the folder that the file link goes into: the next command adds to it and not beside
    // it, as the child count of the folder shows.
    EXPECT_TRUE(frame->GetCommandRouter()->Execute(32789));
    FileDialogAnswer answer({script});
    EXPECT_TRUE(frame->GetCommandRouter()->Execute(32831));
    const QTreeWidgetItem* folder = frame->GetWorkBar()->GetTreeCtrl()->topLevelItem(0)->child(0);
    // The folder must be there before its children are read; child(0) of an empty root is null.
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(answer.shown());
    ASSERT_EQ(folder->childCount(), 1);
    // The link is labelled with the bare file name, although the dialog returned the full path.
    EXPECT_EQ(folder->child(0)->text(0), QStringLiteral("report.sql"));
    EXPECT_EQ(boxes->count(), 0);
    // Lets outstanding layout and paint events run, so that the picture shows the new nodes.
    QCoreApplication::processEvents();
    grabToPng(frame, QStringLiteral("start-up-work-bar-folder-and-file"));
}

} // namespace
