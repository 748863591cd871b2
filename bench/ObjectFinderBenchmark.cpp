// Searches every kind of object in a catalog of 100,000 objects with the object finder,
// offscreen, against the Oracle client stand-in: for every run the time from pressing Search to
// the count below the list, and the longest stall of the user-interface thread meanwhile. The
// baseline, in the same run, is the same statement through a plain AOracleCursor loop that keeps
// the rows in a vector on the calling thread.

#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/OracleCatalogSession.h"
#include "BenchLogon.h"
#include "FakeOracleClient.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "ObjectFinder/AObjectFinderDialog.h"
#include "ObjectFinder/AObjectFinderListCtrlEx.h"
#include "ObjectFinder/AObjectFinderTabCtrl.h"
#include "ObjectFinder/AObjectFinderTabView.h"
#include "ObjectFinder/FinderSessions.h"
#include "ObjectFinder/FinderStatement.h"
#include "OffscreenBench.h"
#include "Settings/ARegKey.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "TreeBenchTiming.h"
#include "platform/gui/ControlName.h"

#include <QEvent>
#include <QPushButton>
#include <QTabBar>
#include <array>
#include <cstdio>

namespace {

using namespace TreeBench;

constexpr int Objects = 100000;
constexpr int AllObjectsTab = 21;
constexpr int SearchButton = 1011;

std::vector<FakeOracle::Row> CatalogRows() {
    std::vector<FakeOracle::Row> rows;
    rows.reserve(Objects);
    for (int i = 0; i < Objects; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "OBJECT_%06d", i);
        rows.push_back({std::string(name), std::string("KORVANE_T"), std::string(i % 3 ? "TABLE" : "INDEX"),
                        std::string("18-DEC-26"), std::string("2026-12-18:04:00:00"), std::string("VALID")});
    }
    return rows;
}

double PlainCursorBaseline(AConnection* connection, const FinderStatement& statement) {
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        const Sample sample = Measure(
            [&] {
                QString text = statement.text;
                QString pattern = statement.binds.value(0);
                std::array<QString, 6> buffers;
                buffers.fill(QString(4096, u' '));
                std::vector<std::array<QString, 6>> rows;
                AOracleCursor cursor(connection, &text, 0);
                cursor.bindPlaceHolder(connection, &pattern);
                for (QString& buffer : buffers) {
                    cursor.describeSelect(connection, &buffer);
                }
                cursor.execute();
                for (int code = cursor.fetch(); code == 0 || code == 1405; code = cursor.fetch()) {
                    rows.push_back(buffers);
                }
                cursor.close();
            },
            [] { return true; });
        times.push_back(sample.totalMs);
    }
    return Median(times);
}

// Returns once the widget has been painted.
void WaitPainted(QWidget& widget) {
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject*, QEvent* event) override {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } watch;
    widget.installEventFilter(&watch);
    while (!watch.seen) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    widget.removeEventFilter(&watch);
}

int Run() {
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    const FakeOracle::Scope fake;
    FinderSessions::Register(DbType::Oracle, [](AConnection& connection) -> std::unique_ptr<CatalogSession> {
        return std::make_unique<OracleCatalogSession>(static_cast<AOracleConnection&>(connection));
    });
    const OracleFinderKind* all = ObjectFinderTabs::OracleKind(ObjectFinderTabs::OracleAllObjects);
    const FinderStatement statement = FinderStatements::Oracle(*all, {QStringLiteral("%"), QString(), 0, 0});
    FakeOracle::everySession()
        .on(statement.text.toStdString())
        .columns({{"OBJECT_NAME"},
                  {"OWNER"},
                  {"OBJECT_TYPE"},
                  {"CREATED", FakeOracle::Type::Date},
                  {"TIMESTAMP"},
                  {"STATUS"}})
        .rows(CatalogRows());

    CWorkBar bar;
    QString user = QStringLiteral("KORVANE_T"), password = QStringLiteral("korvane"),
            connect = QStringLiteral("ORCL");
    auto* root = new ATreeOracleRoot(&user, &password, &connect);
    if (!TreeBench::RegisterAndLogOn(bar, root) || root->GetConnection() == nullptr) {
        std::printf("oracle: no logon\n");
        return 1;
    }
    const double baseline = PlainCursorBaseline(root->GetConnection(), statement);
    std::printf("baseline: the all-kinds search through a plain cursor loop, median %.1f ms for %d rows\n",
                baseline, Objects);

    AObjectFinderTabView view(*root);
    view.resize(900, 700);
    view.show();
    view.OnInitialUpdate();
    AObjectFinderTabCtrl& tabs = *view.GetTabCtrl();
    // The pages are made once the finder's schema list has come from the worker.
    while (tabs.PageCount() <= AllObjectsTab) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    tabs.SetAutoRefresh(0);
    tabs.TabBar()->setCurrentIndex(AllObjectsTab);
    AObjectFinderDialog* page = tabs.Page(AllObjectsTab);
    // The page as the user has it before pressing Search: shown and painted, with the tab bar the
    // switch repainted (its icons rendered), which is the tab switch's work, not the search's.
    WaitPainted(*page);
    auto* search = qobject_cast<QPushButton*>(ControlName::Find(page, SearchButton));
    std::vector<Sample> searches;
    for (int run = 0; run < Runs; ++run) {
        page->SetStatusText(QString());
        searches.push_back(Measure([&] { search->click(); },
                                   [&] { return !page->Searching() && !page->GetStatusText().isEmpty(); }));
    }
    std::printf("rows listed: %d, status \"%s\", rows held: %.1f MB\n", page->GetList()->Rows()->rowCount(),
                qPrintable(page->GetStatusText()),
                double(page->GetList()->Rows()->MemoryUse()) / (1024.0 * 1024.0));
    Print("object finder search", searches, baseline, 1.5, 0.05);
    bar.DestroyRegisteredElements();
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QString());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunOffscreen(argc, argv, Run);
}
