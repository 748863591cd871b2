// Save object of a package body of 50,000 lines (about 2 MB) from its open editor, offscreen,
// against the Oracle client stand-in whose server takes a while to compile: for every run the
// time from Alt+S to the end of the save's handling, and the longest the user-interface thread
// went without turning its event loop meanwhile. The baseline, in the same run, is the same
// statement executed through a plain AOracleCursor on a session of its own.

#include "BenchFigure.h"
#include "BenchLogon.h"
#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "FakeOracleClient.h"
#include "Frames/AChildFrm.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Settings/ARegKey.h"
#include "Settings/Preferences/PreferenceInstaller.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "TreeBenchTiming.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <cstdio>

namespace {

using namespace TreeBench;

constexpr int Lines = 50000;
// What the server takes to compile the unit.
constexpr unsigned CompileMs = 300;
// The longest the window may go without answering, in milliseconds: one frame.
constexpr double StallTarget = 16;
constexpr double TimeTarget = 1.2;

bool Quiet(const ATreeElement* node) {
    const TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
    return lane == nullptr || !lane->Busy();
}

void WaitQuiet(const ATreeElement* node) {
    while (!Quiet(node)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

ATreeElement* Below(CWorkBar& bar, ATreeElement* node, const QString& label) {
    bar.SelectAndMakeCurrent(node->GetEntry());
    node->OnExpanding();
    WaitQuiet(node);
    for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
        if (node->GetEntry()->child(i)->text(0).startsWith(label)) {
            return bar.FindElementByItem(node->GetEntry()->child(i));
        }
    }
    std::printf("no %s below %s\n", qPrintable(label), qPrintable(node->GetEntry()->text(0)));
    return nullptr;
}

QString BigBody() {
    QString text = QStringLiteral("PACKAGE BODY HR.big_body IS\n");
    for (int line = 1; line < Lines; ++line) {
        text +=
            QStringLiteral("   -- line %1 of the body, padded out to forty\n").arg(line, 6, 10, QChar(u'0'));
    }
    return text + QStringLiteral("END;");
}

double PlainExecute(const QString& statement) {
    AOracleConnection connection;
    if (connection.connect(QStringLiteral("HR"), QStringLiteral("hr"), QStringLiteral("ORCL")) != 0) {
        return 0;
    }
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        times.push_back(Measure(
                            [&] {
                                QString text = statement;
                                AOracleCursor cursor(&connection, &text, 0);
                                cursor.execute();
                                cursor.close();
                            },
                            [] { return true; })
                            .totalMs);
    }
    connection.disconnect();
    return Median(times);
}

int Run(CMainFrame& frame) {
    CWorkBar& bar = *frame.GetWorkBar();
    QString user = QStringLiteral("HR"), password = QStringLiteral("hr"), connect = QStringLiteral("ORCL");
    bar.SelectAndMakeCurrent(bar.GetProjectRoot()->GetEntry());
    bar.InsertNewOracleRoot(&user, &password, &connect);
    QTreeWidgetItem* project = bar.GetProjectRoot()->GetEntry();
    ATreeElement* node = bar.FindElementByItem(project->child(project->childCount() - 1));
    if (node == nullptr || !TreeBench::LoggedOn(bar, node)) {
        std::printf("the logon failed\n");
        return 1;
    }
    for (const char* step : {"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"}) {
        node = node != nullptr ? Below(bar, node, QString::fromLatin1(step)) : nullptr;
    }
    ATreeElement* unit = node;
    if (unit == nullptr) {
        return 1;
    }
    bar.SelectAndMakeCurrent(unit->GetEntry());
    unit->OnDblclk();
    WaitQuiet(unit);
    QCoreApplication::processEvents();
    const QList<QMdiSubWindow*> windows = frame.GetMdiArea()->subWindowList();
    auto* window = windows.isEmpty() ? nullptr : qobject_cast<AChildFrm*>(windows.last());
    auto* editor = window != nullptr ? qobject_cast<CSampleView*>(window->GetEditView()) : nullptr;
    if (editor == nullptr) {
        std::printf("no editor opened\n");
        return 1;
    }
    const QString body = BigBody();
    CCrystalTextBuffer& buffer = editor->GetDocument()->GetTextBuffer();
    buffer.FreeAll();
    buffer.InitNew(CCrystalTextBuffer::NewTextMode, false);
    buffer.LoadFromStringA(body);
    std::printf("text: %d lines, %lld characters\n", editor->GetLineCount(),
                static_cast<long long>(body.size()));
    FakeOracle::everySession().onPattern("^CREATE OR REPLACE").delayExecute(CompileMs);
    const double baseline = PlainExecute(QStringLiteral("CREATE OR REPLACE ") + body);
    std::printf("baseline: the statement through a plain cursor on its own session, median %.1f ms\n",
                baseline);
    QAction* save = frame.GetCommandRouter()->GetAction(CommandId::SaveObject);
    std::vector<Sample> saves;
    std::vector<double> totals;
    double longest = 0;
    for (int run = 0; run < Runs; ++run) {
        // The command's state follows the end of the last save.
        frame.GetCommandRouter()->Refresh();
        const Sample sample = Measure([&] { save->trigger(); }, [&] { return editor->GetBusy() == 0; });
        std::printf("  save %8.1f ms  longest stall %6.1f ms\n", sample.totalMs, sample.stallMs);
        totals.push_back(sample.totalMs);
        longest = std::max(longest, sample.stallMs);
    }
    const double total = Median(totals);
    std::printf(
        "save: median %.1f ms = %.2f x baseline (target <= %g); longest stall %.1f ms (target <= %g ms)\n",
        total, total / baseline, TimeTarget, longest, StallTarget);
    BenchFigure::Ratio("package body Save object time", total, baseline, TimeTarget);
    BenchFigure::Milliseconds("package body Save object stall", longest, StallTarget);
    window->SetCloseDocument(0);
    window->CloseWithoutSaving();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings and data of this run, not the user's.
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    const FakeOracle::Scope fake;
    if (!FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY)) {
        return 1;
    }
    AppContext::ReadRegistryValues();
    InstallDefaultPreferences(AppContext::GetXMLPath());
    CKorvaneApp app(argc, argv);
    if (!app.InitInstance() || app.GetMainFrame() == nullptr) {
        return 1;
    }
    const int result = Run(*app.GetMainFrame());
    app.GetMainFrame()->GetWorkBar()->DestroyRegisteredElements();
    // The project of the run is not kept: the close's question is answered No, not shown.
    MessageBox::setResponder([](const MessageBox::Request&) { return MessageBox::IdNo; });
    app.GetMainFrame()->close();
    return result;
}
