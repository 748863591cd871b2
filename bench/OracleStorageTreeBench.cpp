// The Oracle case of the tree benchmark, against the client stand-in: its dictionary is written for
// the run with the schema KORVANE_BIG of 10,000 tables, each with the index of its primary key,
// all stored in the tablespace USERS. SYSTEM logs on silently, and the "Dependent Objects" of USERS
// (its tables, indexes and users) are expanded and refreshed five times each. The baseline is the
// same statement through a plain cursor loop that only fetches (the median of five, in the same
// run).

#include "OracleStorageTreeBench.h"

#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/OracleSecurityStorageRows.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "OracleTreeBenchSteps.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeFamilyStatements.h"
#include "TreeBenchTiming.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <cstdio>

namespace {

using namespace TreeBench;

constexpr int Dependents = 4;

// Writes the dictionary with the big schema; false when the generator failed.
bool WriteBigDictionary(const QString& path) {
    QProcess generator;
    generator.start(
        QStringLiteral("python3"),
        {QStringLiteral(KORVANE_SOURCE_DIR "/tests/fixtures/oracle/dictionary/make-dictionary.py"), path,
         QStringLiteral("--big")});
    if (!generator.waitForFinished(-1) || generator.exitCode() != 0) {
        std::printf("oracle: the dictionary could not be written: %s\n",
                    generator.readAllStandardError().constData());
        return false;
    }
    return true;
}

} // namespace

int RunOracleStorageCase() {
    const QTemporaryDir folder;
    const QString dictionary = folder.filePath(QStringLiteral("oracle-big.sql"));
    if (!WriteBigDictionary(dictionary)) {
        return 1;
    }
    qputenv("KORVANE_FAKE_ORACLE_DICTIONARY", dictionary.toUtf8());
    CWorkBar bar;
    ATreeOracleRoot* root = LogOnAsSystem(bar, "oracle");
    if (root == nullptr) {
        return 1;
    }
    ATreeElement* tablespaces = ChildNamed(bar, root, QStringLiteral("Tablespaces"));
    if (tablespaces == nullptr) {
        std::printf("oracle: no Tablespaces folder\n");
        return 1;
    }
    ExpandAndWait(bar, tablespaces);
    ATreeElement* users = ChildNamed(bar, tablespaces, QStringLiteral("USERS"));
    if (users == nullptr) {
        std::printf("oracle: no tablespace USERS\n");
        return 1;
    }
    ExpandAndWait(bar, users);
    ATreeElement* dependents = ChildNamed(bar, users, QStringLiteral("Dependent Objects"));

    auto& connection = *static_cast<AOracleConnection*>(root->GetConnection());
    const QString statement = TreeFamilyStatements::Fill(
        OracleNodeRows::TablespaceDependenciesRoot.family.listing->text, {{}, QStringLiteral("USERS"), {}},
        [](const QString& value) { return value; });
    std::vector<double> plain;
    int rows = 0;
    for (int run = 0; run < Runs; ++run) {
        plain.push_back(
            Measure([&] { rows = PlainOracleLoop(connection, statement, Dependents); }, [] { return true; })
                .totalMs);
    }
    const double baseline = Median(plain);
    std::printf("baseline: plain cursor loop median %.1f ms for %d rows\n", baseline, rows);

    bar.SelectAndMakeCurrent(dependents->GetEntry());
    dependents->GetEntry()->setExpanded(true);
    std::vector<Sample> expansions;
    std::vector<Sample> refreshes;
    for (int run = 0; run < Runs; ++run) {
        bar.DeleteChildElements(dependents, false, false);
        dependents->SetAlreadyLoaded(0);
        expansions.push_back(Measure([&] { dependents->OnExpanding(); }, [&] { return Idle(dependents); }));
    }
    for (int run = 0; run < Runs; ++run) {
        refreshes.push_back(Measure([&] { dependents->RefreshNode(); }, [&] { return Idle(dependents); }));
    }
    std::printf("dependents of USERS: %d nodes\n", dependents->GetEntry()->childCount());
    Print("oracle tablespace dependents expansion", expansions, baseline, 5, 1);
    Print("oracle tablespace dependents refresh", refreshes, baseline, 5, 1);
    bar.DestroyRegisteredElements();
    return 0;
}
