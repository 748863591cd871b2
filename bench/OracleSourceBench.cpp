// Opens a package body of 20,000 lines from its node, offscreen, against the Oracle client
// stand-in with a loopback-like delay per row: for every run the time from the double click to
// the node holding the whole text, and the longest stall of the user-interface thread meanwhile.
// The baseline, in the same run, is the same source statement through a plain AOracleCursor loop
// that joins the lines on the calling thread.

#include "OracleSourceBench.h"

#include "AOracle/ATreeOracleRoot.h"
#include "BenchLogon.h"
#include "DBUtilities/OracleStatements.h"
#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Settings/ARegKey.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "Tree/NodeTextBuffer.h"
#include "Tree/TreeListingLane.h"
#include "TreeBenchTiming.h"

#include <QTreeWidgetItem>
#include <cstdio>
#include <string>

namespace {

using namespace TreeBench;

constexpr int Lines = 20000;
// A round trip on loopback, per row.
constexpr unsigned RowDelayMicroseconds = 40;

bool MakeBigBody() {
    std::string error;
    const bool made =
        FakeOracle::dictionaryStatement(
            "INSERT INTO sys.dba_objects (owner, object_name, object_type, status, "
            "object_id) VALUES ('KORVANE_T', 'KT_BIG', 'PACKAGE BODY', 'VALID', 99001)",
            &error) &&
        FakeOracle::dictionaryStatement(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                std::to_string(Lines) +
                ") INSERT INTO sys.dba_source (owner, name, type, line, text) SELECT 'KORVANE_T', 'KT_BIG', "
                "'PACKAGE BODY', i, CASE WHEN i = 1 THEN 'PACKAGE BODY kt_big AS' ELSE '  -- line ' || i END "
                "|| char(10) FROM n",
            &error);
    if (!made) {
        std::printf("oracle: %s\n", error.c_str());
    }
    return made;
}

bool Quiet(const ATreeElement* node) {
    const TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
    return lane == nullptr || !lane->Busy();
}

ATreeElement* Below(CWorkBar& bar, ATreeElement* node, const QString& label) {
    bar.SelectAndMakeCurrent(node->GetEntry());
    node->OnExpanding();
    while (!Quiet(node)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
        if (node->GetEntry()->child(i)->text(0).startsWith(label)) {
            return bar.FindElementByItem(node->GetEntry()->child(i));
        }
    }
    std::printf("oracle: no %s below %s\n", qPrintable(label), qPrintable(node->GetEntry()->text(0)));
    return nullptr;
}

// The source statement as a plain client runs it: one cursor, one fetch per line, joined here.
double PlainCursorBaseline(const QString& statement) {
    AOracleConnection connection;
    if (connection.connect(QStringLiteral("KORVANE_T"), QStringLiteral("korvane"), QStringLiteral("ORCL")) !=
        0) {
        return 0;
    }
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run) {
        const Sample sample = Measure(
            [&] {
                QString text = statement;
                QString line(4096, u' ');
                QString joined;
                AOracleCursor cursor(&connection, &text, 0);
                cursor.describeSelect(&connection, &line);
                cursor.execute();
                for (int code = cursor.fetch(); code == 0 || code == 1405; code = cursor.fetch()) {
                    joined += line;
                    joined += u'\n';
                }
                cursor.close();
            },
            [] { return true; });
        times.push_back(sample.totalMs);
    }
    connection.disconnect();
    return Median(times);
}

} // namespace

int RunOracleSourceCase() {
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    const FakeOracle::Scope fake;
    if (!FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY) || !MakeBigBody()) {
        return 1;
    }
    FakeOracle::rowDelay(RowDelayMicroseconds);
    CWorkBar bar;
    bar.resize(400, 800);
    bar.show();
    QString user = QStringLiteral("KORVANE_T"), password = QStringLiteral("korvane"),
            connect = QStringLiteral("ORCL");
    auto* root = new ATreeOracleRoot(&user, &password, &connect);
    if (!TreeBench::RegisterAndLogOn(bar, root)) {
        return 1;
    }
    ATreeElement* node = root;
    for (const char* step : {"Schemas", "KORVANE_T", "Package Bodies", "KT_BIG"}) {
        node = node != nullptr ? Below(bar, node, QString::fromLatin1(step)) : nullptr;
    }
    auto* unit = dynamic_cast<NodeTextBuffer*>(node);
    if (unit == nullptr) {
        return 1;
    }
    const QString statement =
        OracleStatements::StoredUnitSource(QStringLiteral("PACKAGE BODY"), user, QStringLiteral("KT_BIG"));
    const double baseline = PlainCursorBaseline(statement);
    std::printf("baseline: the source statement through a plain cursor loop, median %.1f ms for %d lines\n",
                baseline, Lines);
    std::vector<Sample> opens;
    for (int run = 0; run < Runs; ++run) {
        bar.SelectAndMakeCurrent(node->GetEntry());
        opens.push_back(Measure([&] { node->OnDblclk(); },
                                [&] { return Quiet(node) && !unit->GetTextBuffer().isEmpty(); }));
    }
    std::printf("lines read: %lld\n", static_cast<long long>(unit->GetTextBuffer().count(u'\x0E')));
    Print("oracle package body open", opens, baseline, 2, 0.1);
    bar.DestroyRegisteredElements();
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QString());
    return 0;
}
