// The Oracle schema objects case of the tree benchmark, against the client stand-in with the big
// dictionary (the schema KORVANE_BIG of 10,000 tables and the table T_WIDE of 1,000 columns), each
// fetched row taking a loopback-like round trip. SYSTEM logs on silently; five tables are expanded
// for the first time with the counts of children off, then five more with them on (as a new
// user's preferences have it), their folders counting at creation; and the "Columns" of T_WIDE
// are listed five times. The baselines, in the same run: every statement the last expansion of
// each kind sent, and the column listing it sent, each through a plain cursor loop that only
// fetches (the median of five). An expansion's baseline adds what a bare Qt tree takes to show the
// same children: work an expansion must do that the statements do not.

#include "OracleSchemaObjectBench.h"

#include "AOracle/ATreeOracleRoot.h"
#include "BareTreeExpansion.h"
#include "CountingWorkBar.h"
#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "OracleTreeBenchSteps.h"
#include "Tree/AWorkTree.h"
#include "Tree/CWorkBar.h"
#include "TreeBenchTiming.h"

#include <QTreeWidgetItem>
#include <cstdio>

namespace {

using namespace TreeBench;

// A fetched row takes about a round trip on the loopback device.
constexpr unsigned RoundTripMicroseconds = 100;
// The columns the column listing reads.
constexpr int ListedColumns = 7;

// Takes the node's children away, so that it is expanded again as the first time.
void Collapse(CWorkBar& bar, ATreeElement* node) {
    bar.DeleteChildElements(node, false, false);
    node->SetAlreadyLoaded(0);
}

// Expands the tables T<first> ... of the folder for the first time each, as the user does, and
// prints the figure against every statement the last expansion sent; false without such a table.
bool ExpandTables(CWorkBar& bar, ATreeElement* tables, AOracleConnection& connection, int first,
                  const std::string& what) {
    std::vector<Sample> expansions;
    QStringList sent;
    PaintCounter painted(bar.GetTreeCtrl()->viewport());
    for (int run = 0; run < Runs; ++run) {
        ATreeElement* table =
            ChildNamed(bar, tables, QStringLiteral("T%1").arg(first + run, 5, 10, QChar(u'0')));
        if (table == nullptr) {
            std::printf("oracle schema objects: no table T%05d\n", first + run);
            return false;
        }
        bar.SelectAndMakeCurrent(table->GetEntry());
        bar.GetTreeCtrl()->viewport()->update();
        TurnUntil([&] { return painted.paints > 0; });
        painted.paints = 0;
        const std::vector<std::size_t> before = ExecutedCounts();
        // Until the folders are in and the view shows them.
        expansions.push_back(Measure(
            [&] {
                table->GetEntry()->setExpanded(true);
                table->OnExpanding();
            },
            [&] { return Idle(table) && painted.paints > 0; }));
        sent = SentSince(before, "");
    }
    const double sentBaseline = PlainMedian(connection, sent, 1);
    ATreeElement* firstTable = ChildNamed(bar, tables, QStringLiteral("T%1").arg(first, 5, 10, QChar(u'0')));
    bar.SelectAndMakeCurrent(firstTable->GetEntry());
    const double shownBaseline = BareTreeExpansionMs(*bar.GetTreeCtrl(), *firstTable->GetEntry(), Runs);
    std::printf("baseline: the %lld statements of a table's expansion through a plain cursor loop, "
                "median %.2f ms, and its folders shown by a bare Qt tree of the same rows, median %.2f ms\n",
                static_cast<long long>(sent.size()), sentBaseline, shownBaseline);
    Print(what, expansions, sentBaseline + shownBaseline, 2, 2);
    return true;
}

} // namespace

int RunOracleSchemaObjectCase() {
    if (!FakeOracle::loadDictionary(KORVANE_BIG_ORACLE_DICTIONARY)) {
        std::printf("oracle schema objects: the dictionary %s could not be loaded\n",
                    KORVANE_BIG_ORACLE_DICTIONARY);
        return 1;
    }
    CountingWorkBar counting;
    CWorkBar& bar = *counting.bar;
    QString& checkChild = AppContext::GetPreferences()->GetDialogOptions()[Option::CheckChild];
    checkChild = QStringLiteral("0");
    ATreeOracleRoot* root = LogOnAsSystem(bar, "oracle schema objects");
    if (root == nullptr) {
        return 1;
    }
    ATreeElement* node = root;
    for (const char* step : {"Schemas", "KORVANE_BIG", "Tables"}) {
        ATreeElement* child = ChildNamed(bar, node, QString::fromLatin1(step));
        if (child == nullptr) {
            std::printf("oracle schema objects: no %s among %d children of %s\n", step,
                        node->GetEntry()->childCount(), qPrintable(node->GetEntry()->text(0)));
            return 1;
        }
        node = child;
        ExpandAndWait(bar, node);
    }
    FakeOracle::rowDelay(RoundTripMicroseconds);
    auto& connection = *static_cast<AOracleConnection*>(root->GetConnection());

    // Five tables expanded for the first time each, as the user does, without counts and with them.
    if (!ExpandTables(bar, node, connection, 1, "oracle table expansion")) {
        FakeOracle::rowDelay(0);
        return 1;
    }
    checkChild = QStringLiteral("1");
    if (!ExpandTables(bar, node, connection, 1 + Runs, "oracle table expansion with counts")) {
        FakeOracle::rowDelay(0);
        return 1;
    }

    ATreeElement* table = ChildNamed(bar, node, QStringLiteral("T_WIDE"));
    if (table == nullptr) {
        std::printf("oracle schema objects: no table T_WIDE\n");
        FakeOracle::rowDelay(0);
        return 1;
    }
    ExpandAndWait(bar, table);
    ATreeElement* columns = ChildNamed(bar, table, QStringLiteral("Columns"));
    if (columns == nullptr) {
        std::printf("oracle schema objects: no Columns folder\n");
        FakeOracle::rowDelay(0);
        return 1;
    }
    bar.SelectAndMakeCurrent(columns->GetEntry());
    columns->GetEntry()->setExpanded(true);
    std::vector<Sample> listings;
    QStringList listing;
    for (int run = 0; run < Runs; ++run) {
        Collapse(bar, columns);
        const std::vector<std::size_t> before = ExecutedCounts();
        listings.push_back(Measure([&] { columns->OnExpanding(); }, [&] { return Idle(columns); }));
        listing = SentSince(before, "ORDER BY column_id");
    }
    const double listingBaseline = PlainMedian(connection, listing, ListedColumns);
    std::printf("baseline: the column listing through a plain cursor loop, median %.1f ms\n",
                listingBaseline);
    std::printf("columns of T_WIDE: %d nodes\n", columns->GetEntry()->childCount());
    Print("oracle column listing", listings, listingBaseline, 5, 1);
    FakeOracle::rowDelay(0);
    return 0;
}
