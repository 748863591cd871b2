#include "OracleTreeBenchSteps.h"

#include "AOracle/ATreeOracleRoot.h"
#include "BenchLogon.h"
#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Settings/ARegKey.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "TreeBenchTiming.h"

#include <QTreeWidgetItem>
#include <cstdio>
#include <vector>

namespace TreeBench {

namespace {
constexpr int EndOfData = 1403;
}

ATreeOracleRoot* LogOnAsSystem(CWorkBar& bar, const char* caseName) {
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    bar.resize(400, 800);
    bar.show();
    QString user = QStringLiteral("SYSTEM"), password = QStringLiteral("manager"),
            connect = QStringLiteral("ORCL");
    auto* root = new ATreeOracleRoot(&user, &password, &connect);
    if (!TreeBench::RegisterAndLogOn(bar, root)) {
        std::printf("%s: the logon failed\n", caseName);
        return nullptr;
    }
    ExpandAndWait(bar, root);
    return root;
}

int PlainOracleLoop(AOracleConnection& connection, const QString& statement, int columns) {
    QString text = statement;
    std::vector<QString> buffers(columns, QString(4096, u' '));
    AOracleCursor cursor(&connection, &text, 0);
    for (QString& buffer : buffers) {
        cursor.describeSelect(&connection, &buffer);
    }
    int rows = 0;
    if (cursor.execute() == 0) {
        while (cursor.fetch() != EndOfData) {
            ++rows;
        }
    }
    cursor.close();
    return rows;
}

double PlainMedian(AOracleConnection& connection, const QStringList& statements, int columns) {
    std::vector<double> plain;
    for (int run = 0; run < Runs; ++run) {
        plain.push_back(Measure(
                            [&] {
                                for (const QString& statement : statements) {
                                    PlainOracleLoop(connection, statement, columns);
                                }
                            },
                            [] { return true; })
                            .totalMs);
    }
    return Median(plain);
}

std::vector<std::size_t> ExecutedCounts() {
    std::vector<std::size_t> counts;
    for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
        counts.push_back(FakeOracle::executed(session).size());
    }
    return counts;
}

QStringList SentSince(const std::vector<std::size_t>& before, const char* text) {
    QStringList sent;
    for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
        const std::vector<std::string> executed = FakeOracle::executed(session);
        const std::size_t from = session < int(before.size()) ? before[session] : 0;
        for (std::size_t i = from; i < executed.size(); ++i) {
            if (executed[i].find(text) != std::string::npos) {
                sent << QString::fromStdString(executed[i]);
            }
        }
    }
    return sent;
}

ATreeElement* ChildOfClass(CWorkBar& bar, ATreeElement* node, const char* className) {
    for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
        ATreeElement* child = bar.FindElementByItem(node->GetEntry()->child(i));
        if (child != nullptr && child->GetClassName() == QLatin1StringView(className)) {
            return child;
        }
    }
    return nullptr;
}

ATreeElement* ChildNamed(CWorkBar& bar, ATreeElement* node, const QString& label) {
    for (int i = 0; i < node->GetEntry()->childCount(); ++i) {
        if (node->GetEntry()->child(i)->text(0).startsWith(label)) {
            return bar.FindElementByItem(node->GetEntry()->child(i));
        }
    }
    return nullptr;
}

void ExpandAndWait(CWorkBar& bar, ATreeElement* node) {
    bar.SelectAndMakeCurrent(node->GetEntry());
    node->GetEntry()->setExpanded(true);
    Measure([&] { node->OnExpanding(); }, [&] { return Idle(node); });
}

} // namespace TreeBench
