// The Oracle case of the tree benchmark, against the scripted Oracle client library and its
// dictionary with the generated schema KORVANE_BIG (make-dictionary.py --big, written at build
// time for the benchmark only). The schema's kind folders come with their node kinds; until then
// the benchmark adds 10,000 users that own one object each, so that "Schemas" lists 10,000
// schemas. A connection node logs in as SYSTEM, then "Schemas" is expanded and refreshed five
// times each. The baseline is the same listing statement through a plain cursor loop (describe,
// execute, fetch to 1403) on the same stand-in, the median of five. The folders are found by their
// classes, not their places. The expansion of the schema KORVANE_BIG is measured against the
// statements it sent, through a plain cursor.

#include "OracleTreeBench.h"

#include "AOracle/ATreeOracleRoot.h"
#include "BenchFigure.h"
#include "BenchLogon.h"
#include "BenchServers.h"
#include "CountingWorkBar.h"
#include "DBUtilities/AOracleUtil.h"
#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "OracleTreeBenchSteps.h"
#include "Settings/ARegKey.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "TreeBenchTiming.h"
#include "platform/AppContext.h"

#include <QTreeWidgetItem>
#include <cstdio>
#include <vector>

namespace {

using namespace TreeBench;

constexpr int Users = 10000;

// Users KORVANE_U00001 ... that own one table each, written straight into the dictionary.
bool AddUsers() {
    const std::string numbers = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                std::to_string(Users) + ") ";
    std::string error;
    const bool made = FakeOracle::dictionaryStatement(
                          numbers + "INSERT INTO sys.dba_users (username, user_id, created) SELECT "
                                    "printf('KORVANE_U%05d', i), 100000 + i, '2026-01-10 09:00:00' FROM n",
                          &error) &&
                      FakeOracle::dictionaryStatement(
                          numbers + "INSERT INTO sys.dba_objects (owner, object_name, object_type, "
                                    "object_id, status) SELECT printf('KORVANE_U%05d', i), 'T', 'TABLE', "
                                    "200000 + i, 'VALID' FROM n",
                          &error);
    if (!made) {
        std::printf("oracle: the users could not be made: %s\n", error.c_str());
    }
    return made;
}

// The time of one statement through a plain cursor loop, in ms, and the rows it gave.
double PlainLoop(AOracleConnection& connection, const QString& statement, int& rows) {
    QElapsedTimer clock;
    clock.start();
    QString text = statement;
    QString value(4096, u' ');
    AOracleCursor cursor(&connection, &text, 0);
    cursor.describeSelect(&connection, &value);
    rows = 0;
    if (cursor.execute() == 0) {
        while (cursor.fetch() != 1403) {
            ++rows;
        }
    }
    cursor.close();
    return double(clock.nsecsElapsed()) / 1e6;
}

double Baseline(const QStringList& statements) {
    AOracleConnection connection;
    if (connection.connect(QStringLiteral("SYSTEM"), QStringLiteral("manager"), QStringLiteral("ORCL")) !=
        0) {
        return 0;
    }
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        double total = 0;
        for (const QString& statement : statements) {
            int rows = 0;
            total += PlainLoop(connection, statement, rows);
        }
        times.push_back(total);
    }
    connection.disconnect();
    return Median(times);
}

void MeasureSchemaNode(CWorkBar& bar, ATreeElement* schemas) {
    ATreeElement* big = ChildNamed(bar, schemas, QStringLiteral("KORVANE_BIG"));
    if (big == nullptr) {
        BenchFigure::NotMeasured("oracle tree schema node expansion time", 5, "x", "no schema KORVANE_BIG");
        return;
    }
    bar.SelectAndMakeCurrent(big->GetEntry());
    std::vector<Sample> samples;
    QStringList sent;
    for (int run = 0; run < Runs; ++run) {
        bar.DeleteChildElements(big, false, false);
        big->SetAlreadyLoaded(0);
        const std::vector<std::size_t> before = ExecutedCounts();
        samples.push_back(Measure([&] { big->OnExpanding(); }, [&] { return Idle(big); }));
        sent = SentSince(before, "");
    }
    AOracleConnection connection;
    if (connection.connect(QStringLiteral("SYSTEM"), QStringLiteral("manager"), QStringLiteral("ORCL")) !=
        0) {
        BenchFigure::NotMeasured("oracle tree schema node expansion time", 5, "x",
                                 "the baseline's logon failed");
        return;
    }
    const double baseline = PlainMedian(connection, sent, 1);
    connection.disconnect();
    std::printf("baseline: the %lld statements of the expansion through a plain cursor, median %.2f ms\n",
                static_cast<long long>(sent.size()), baseline);
    Print("oracle tree schema node expansion", samples, baseline, 5, 1);
}

} // namespace

int RunOracleCase() {
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    if (!FakeOracle::loadDictionary(KORVANE_BIG_ORACLE_DICTIONARY) || !AddUsers()) {
        std::printf("oracle: the dictionary %s could not be loaded\n", KORVANE_BIG_ORACLE_DICTIONARY);
        return 1;
    }
    const QString listing = AOracleUtil::GetSQLSchema();
    const double baseline = Baseline({listing});
    std::printf("baseline: the schema listing through a plain cursor loop, median %.1f ms for %d users\n",
                baseline, Users);

    CountingWorkBar counting;
    CWorkBar& bar = *counting.bar;
    const QString user = QStringLiteral("SYSTEM"), password = QStringLiteral("manager"),
                  connect = QStringLiteral("ORCL");
    auto* root = new ATreeOracleRoot(&user, &password, &connect);
    if (!TreeBench::RegisterAndLogOn(bar, root)) {
        std::printf("oracle: the login failed\n");
        return 1;
    }
    bar.SelectAndMakeCurrent(root->GetEntry());
    root->OnExpanding();
    ATreeElement* schemas = ChildOfClass(bar, root, "ATreeOracleSchemaRoot");
    if (schemas == nullptr) {
        std::printf("oracle: no folder of schemas below the connection\n");
        return 1;
    }
    bar.SelectAndMakeCurrent(schemas->GetEntry());
    schemas->GetEntry()->setExpanded(true);
    const long before = ResidentKilobytes();
    long nodesKb = 0;
    std::vector<Sample> expansions;
    std::vector<Sample> refreshes;
    for (int run = 0; run < Runs; ++run) {
        bar.DeleteChildElements(schemas, false, false);
        schemas->SetAlreadyLoaded(0);
        expansions.push_back(Measure([&] { schemas->OnExpanding(); }, [&] { return Idle(schemas); }));
        if (run == 0) {
            nodesKb = ResidentKilobytes() - before;
        }
    }
    for (int run = 0; run < Runs; ++run) {
        refreshes.push_back(Measure([&] { schemas->RefreshNode(); }, [&] { return Idle(schemas); }));
    }
    const int children = schemas->GetEntry()->childCount();
    std::printf("children: %d\n", children);
    Print("oracle tree schemas expansion", expansions, baseline, 5, 1);
    Print("oracle tree schemas refresh", refreshes, baseline, 5, 1);
    std::printf("memory of the %d nodes: %ld kB (%.0f bytes per node)\n", children, nodesKb,
                nodesKb * 1024.0 / std::max(children, 1));
    MeasureSchemaNode(bar, schemas);
    // The logins go before the stand-in forgets their sessions.
    bar.DestroyRegisteredElements();
    FakeOracle::reset();
    return 0;
}
