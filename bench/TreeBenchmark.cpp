// Opens a folder of 10,000 tables in the work bar, offscreen: a PostgreSQL connection node logs in
// silently to the database korvane_tree_bench of the test server (the tables are made there on the
// first run), then "Tables" is expanded and refreshed five times each. For every run it prints
// the time from the expansion to the last child in with the loaded flag set, and the longest
// stall of the user-interface thread meanwhile (the largest gap of a 1 ms heartbeat timer). The
// baseline is the same listing statement through psql in the same run (the median of \timing
// over five runs). The listing as it would run synchronously on the user-interface thread, with
// one row insertion per child, is measured once, and so is the memory the 10,000 nodes take.
//
// The InterBase case follows (InterbaseTreeBench.cpp), then the MariaDB case (MariaDbTreeBench.cpp),
// whose first run makes 10,000 tables in the database korvane_tmp_tree10k, which takes minutes;
// later runs keep them; then the Oracle case against the scripted client (OracleTreeBench.cpp).
//
// The Oracle cases need no server: beside the schema listing, the storage case
// (OracleStorageTreeBench.cpp) expands a tablespace's dependents and the source case
// (OracleSourceBench.cpp) opens a package body of 20,000 lines, and the schema objects case
// (OracleSchemaObjectBench.cpp) expands tables and lists the 1,000 columns of one.
//
// Naming cases on the command line (postgresql, interbase, mariadb, oracle, oracle-storage,
// oracle-source, oracle-objects) runs only those.
//
//   scripts/test-servers start && build/ci/bench/tree_benchmark [postgresql] [interbase] [mariadb] [oracle]
//       [oracle-storage] [oracle-source] [oracle-objects]

#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "APostgreSQL/PostgreSQLCatalogSession.h"
#include "APostgreSQL/PostgreSQLNodeRows.h"
#include "BenchLogon.h"
#include "BenchServers.h"
#include "InterbaseTreeBench.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "MariaDbTreeBench.h"
#include "OracleSchemaObjectBench.h"
#include "OracleSourceBench.h"
#include "OracleStorageTreeBench.h"
#include "OracleTreeBench.h"
#include "OracleTreeBenchSteps.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "Tree/CObjRegistry.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeFamilyStatements.h"
#include "Tree/TreeListingLane.h"
#include "TreeBenchTiming.h"
#include "platform/FreedMemory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cstdio>
#include <libpq-fe.h>
#include <vector>

namespace {

using namespace TreeBench;

constexpr int Tables = 10000;
const QString Database = QStringLiteral("korvane_tree_bench");

QString conninfo(const BenchServer& server) {
    return QStringLiteral("host=%1 port=%2 user=%3 password=%4 dbname=%5")
        .arg(server.host, server.port, server.user, server.password, Database);
}

// Makes the tables once; false when the database cannot be reached.
bool EnsureTables(const BenchServer& server) {
    PGconn* connection = PQconnectdb(conninfo(server).toUtf8().constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        std::printf("%s: %s", qPrintable(Database), PQerrorMessage(connection));
        PQfinish(connection);
        return false;
    }
    PGresult* count =
        PQexec(connection, "SELECT count(*) FROM pg_class WHERE relkind = 'r' AND relname LIKE 'bench\\_%'");
    const int existing = PQresultStatus(count) == PGRES_TUPLES_OK ? std::atoi(PQgetvalue(count, 0, 0)) : 0;
    PQclear(count);
    // In steps, so that one transaction never holds more locks than the server allows.
    for (int first = existing + 1; first <= Tables; first += 500) {
        const QString step =
            QStringLiteral("DO $$ BEGIN FOR i IN %1..%2 LOOP "
                           "EXECUTE format('CREATE TABLE IF NOT EXISTS bench_%s (id int)', i); "
                           "END LOOP; END $$")
                .arg(first)
                .arg(std::min(first + 499, Tables));
        PQclear(PQexec(connection, step.toUtf8().constData()));
    }
    PQfinish(connection);
    return true;
}

// The median time psql reports for the statement, in ms.
double PsqlBaseline(const BenchServer& server, const QString& statement) {
    QString script = QStringLiteral("\\timing on\n");
    for (int run = 0; run < Runs; ++run) {
        script += statement + QStringLiteral(";\n");
    }
    QProcess psql;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PGPASSWORD"), server.password);
    psql.setProcessEnvironment(environment);
    psql.start(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"),
                                        server.host, QStringLiteral("-p"), server.port, QStringLiteral("-U"),
                                        server.user, QStringLiteral("-d"), Database});
    psql.write(script.toUtf8());
    psql.closeWriteChannel();
    psql.waitForFinished(60000);
    std::vector<double> times;
    const QRegularExpression time(QStringLiteral("^Time: ([0-9.]+) ms"), QRegularExpression::MultilineOption);
    for (auto match = time.globalMatch(QString::fromUtf8(psql.readAllStandardOutput())); match.hasNext();) {
        times.push_back(match.next().captured(1).toDouble());
    }
    return Median(times);
}

// The listing as it runs on the user-interface thread: the rows fetched there, each child
// inserted into the tree on its own.
void ListSynchronously(CWorkBar& bar, ATreeFamilyElement& folder) {
    PostgreSQLCatalogSession session(*static_cast<APostgreSQLConnection*>(folder.GetConnection()));
    const TreeFamilyStatement& listing = *PostgreSQLNodeRows::TableRoot.listing;
    const TreeFamilyIdentity identity{*folder.GetSchema(), {}, folder.GetOwnerId()};
    const QString statement = TreeFamilyStatements::Fill(
        listing.text, identity, [&](const QString& value) { return session.literal(value); });
    QString error;
    session.run(
        statement, listing.columns,
        [&](const QStringList& row) {
            TreeFamilyChild made = listing.child(row, identity);
            ATreeElement* child =
                CObjRegistry::CreateObject(QString::fromLatin1(PostgreSQLNodeRows::TableRoot.childClass));
            child->InitializeClass(&made.parameters);
            child->SetTitle(made.title);
            bar.CreateAndRegister(child, &folder);
            return true;
        },
        error);
    folder.SetAlreadyLoaded(1);
}

// The case's figures when it cannot measure them: they show in the table as missed.
int PostgreSqlNotMeasured(const std::string& why) {
    std::printf("postgresql: %s\n", why.c_str());
    for (const char* what : {"postgresql tree expansion", "postgresql tree refresh"}) {
        NotMeasured(what, 3, 1, why);
    }
    return 1;
}

int RunPostgreSqlCase() {
    const std::optional<BenchServer> server = ReadBenchServer(QStringLiteral("postgresql"));
    if (!server) {
        return PostgreSqlNotMeasured("no settings; run scripts/test-servers start");
    }
    if (!EnsureTables(*server)) {
        return PostgreSqlNotMeasured("the database cannot be reached");
    }
    CWorkBar bar;
    bar.resize(400, 800);
    bar.show();
    QString database = Database;
    auto* root =
        new ATreePostgreSQLRoot(&server->host, &server->port, &server->user, &server->password, &database);
    if (!TreeBench::RegisterAndLogOn(bar, root)) {
        return PostgreSqlNotMeasured("the connection node did not log on");
    }
    bar.SelectAndMakeCurrent(root->GetEntry());
    root->OnExpanding();
    // The root makes its folders once the server has named the database's owner.
    const auto tablesFolder = [&] {
        return static_cast<ATreeFamilyElement*>(
            ChildOfClass(bar, root, PostgreSQLNodeRows::TableRoot.className));
    };
    QElapsedTimer waited;
    waited.start();
    while (tablesFolder() == nullptr && waited.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    ATreeFamilyElement* tables = tablesFolder();
    if (tables == nullptr) {
        return PostgreSqlNotMeasured("the root made no Tables folder");
    }
    const QString statement = TreeFamilyStatements::Fill(PostgreSQLNodeRows::TableRoot.listing->text,
                                                         {{}, {}, tables->GetOwnerId()},
                                                         [](const QString& value) { return value; });
    const double baseline = PsqlBaseline(*server, statement);
    std::printf("baseline: psql \\timing median %.1f ms for %d tables\n", baseline, Tables);

    bar.SelectAndMakeCurrent(tables->GetEntry());
    tables->GetEntry()->setExpanded(true);
    const long before = ResidentKilobytes();
    std::vector<Sample> expansions;
    std::vector<Sample> refreshes;
    long nodesKb = 0;
    // The children a run took out of the tree are deleted in the idle turns after its listing, as
    // while the user looks at the new ones, before the next run.
    const auto oldChildrenDeleted = [&bar] { TurnUntil([&bar] { return !bar.DeletesDetachedElements(); }); };
    for (int run = 0; run < Runs; ++run) {
        bar.DeleteChildElements(tables, false, false);
        tables->SetAlreadyLoaded(0);
        oldChildrenDeleted();
        expansions.push_back(Measure([&] { tables->OnExpanding(); }, [&] { return Idle(tables); }));
        if (run == 0) {
            nodesKb = ResidentKilobytes() - before;
        }
    }
    for (int run = 0; run < Runs; ++run) {
        oldChildrenDeleted();
        refreshes.push_back(Measure([&] { tables->RefreshNode(); }, [&] { return Idle(tables); }));
    }
    std::printf("children: %d\n", tables->GetEntry()->childCount());
    Print("postgresql tree expansion", expansions, baseline, 3, 1);
    Print("postgresql tree refresh", refreshes, baseline, 3, 1);
    std::printf("memory of the 10,000 nodes: %ld kB (%.0f bytes per node)\n", nodesKb,
                nodesKb * 1024.0 / Tables);

    bar.DeleteChildElements(tables, false, false);
    tables->SetAlreadyLoaded(0);
    const Sample synchronous = Measure([&] { ListSynchronously(bar, *tables); }, [] { return true; });
    std::printf(
        "synchronous listing on the UI thread: %.1f ms = %.1f x baseline; the window waits for all of it "
        "(longest stall %.1f ms)\n",
        synchronous.totalMs, synchronous.totalMs / baseline, synchronous.stallMs);
    bar.DestroyRegisteredElements();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The allocator as the program sets it up.
    MergeSmallBlocksAsFreed();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A login stored as a profile goes to a preference file of this run, not the user's.
    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    QApplication application(argc, argv);
    const struct {
        const char* name;
        int (*run)();
    } cases[] = {{"postgresql", RunPostgreSqlCase},
                 {"interbase", RunInterbaseCase},
                 {"mariadb", RunMariaDbCase},
                 {"oracle", RunOracleCase},
                 {"oracle-storage", RunOracleStorageCase},
                 {"oracle-source", RunOracleSourceCase},
                 {"oracle-objects", RunOracleSchemaObjectCase}};
    const QStringList chosen = QCoreApplication::arguments().mid(1);
    int result = 0;
    for (const auto& benchCase : cases) {
        if (chosen.isEmpty() || chosen.contains(QLatin1String(benchCase.name))) {
            const int failed = benchCase.run();
            result = result != 0 ? result : failed;
        }
    }
    return result;
}
