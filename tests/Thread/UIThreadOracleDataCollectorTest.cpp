#include "Thread/UIThreadOracleDataCollector.h"

#include "DBUtilities/OracleMonitorTable.h"
#include "Kernel/Oracle/OracleTest.h"

#include <QElapsedTimer>
#include <chrono>
#include <thread>

namespace {

using Collector = AUIThreadOracleDataCollector;
using FakeOracle::everySession;
using FakeOracle::Type::Number;
using Seconds = std::chrono::duration<double>;

// A statement of a case, by text, with its flags (difference and per second go together) and
// partner.
struct StatementSpec {
    std::string text;
    bool rate;
    int partner;
};

// A reading as the script answers it: Fails makes the execute fail after a good describe, Null
// answers a NULL.
constexpr const char* Fails = nullptr;
constexpr const char* Null = "<NULL>";

// One case over RunCycle: per cycle the readings of every statement and the steady clock's
// seconds; then the values the store holds for every statement after each cycle.
struct CycleCase {
    const char* name;
    std::vector<StatementSpec> statements;
    std::vector<std::vector<const char*>> readings;
    std::vector<double> seconds;
    std::vector<std::vector<double>> expected;
};

// A test's listing names its case.
void PrintTo(const CycleCase& row, std::ostream* out) {
    *out << row.name;
}

const CycleCase cycleCases[] = {
    {"FirstDifferenceIsZeroThenGrowthPerSecond",
     {{"select c from rate", true, OracleMonitor::NoPartner}},
     {{"1000"}, {"1300"}},
     {0.0, 15.0},
     {{0.0}, {20.0}}},
    // The rate divides by the time that passed between the two readings, not by the interval.
    {"GrowthOverALongerPeriod",
     {{"select c from rate", true, OracleMonitor::NoPartner}},
     {{"1000"}, {"1300"}},
     {0.0, 15.5},
     {{0.0}, {300.0 / 15.5}}},
    // A counter that fell (the instance restarted) counts nothing; the next growth counts from
    // the lower reading.
    {"CounterDropStoresZero",
     {{"select c from rate", true, OracleMonitor::NoPartner}},
     {{"500"}, {"100"}, {"400"}},
     {0.0, 15.0, 30.0},
     {{0.0}, {0.0}, {20.0}}},
    // Two readings in one steady-clock instant still divide by at least a millisecond.
    {"NoTimeBetweenReadings",
     {{"select c from rate", true, OracleMonitor::NoPartner}},
     {{"10"}, {"11"}},
     {5.0, 5.0},
     {{0.0}, {1000.0}}},
    {"PartnerChainSumsTheStack",
     {{"select a from s", false, 1},
      {"select b from s", false, 2},
      {"select c from s", false, 3},
      {"select d from s", false, 4},
      {"select e from s", false, 5},
      {"select f from s", false, OracleMonitor::NoPartner}},
     {{"1", "2", "3", "4", "5", "6"}},
     {0.0},
     {{21.0, 20.0, 18.0, 15.0, 11.0, 6.0}}},
    // Indexed (100 minus the long-table share) stacks on Non-indexed (the long-table share).
    {"IndexedOverNonIndexed",
     {{"select indexed from scans", false, 1},
      {"select nonindexed from scans", false, OracleMonitor::NoPartner}},
     {{"75", "25"}},
     {0.0},
     {{100.0, 25.0}}},
    // A failed execute (a division by zero on a quiet instance) repeats the statement's own last
    // value; its partner is still added, and a difference statement keeps its last reading.
    {"FailedExecuteRepeatsTheLastValue",
     {{"select ratio from r", false, 1}, {"select d from r", true, OracleMonitor::NoPartner}},
     {{"40", "100"}, {"50", "130"}, {Fails, "160"}, {"60", Fails}, {"70", "220"}},
     {0.0, 15.0, 30.0, 45.0, 60.0},
     {{40.0, 0.0}, {52.0, 2.0}, {52.0, 2.0}, {62.0, 2.0}, {72.0, 2.0}}},
    {"NotANumberReadsZero",
     {{"select v from t1", false, OracleMonitor::NoPartner},
      {"select v from t2", false, OracleMonitor::NoPartner},
      {"select v from t3", false, OracleMonitor::NoPartner}},
     {{Null, "   ", "  12.5abc"}},
     {0.0},
     {{0.0, 0.0, 12.5}}},
};

class CollectorTest : public OracleTest {
protected:
    CollectorTest() : source(logOn()) {}

    // A collector on a clone of the source whose clocks the test moves.
    std::shared_ptr<Collector> makeCollector() {
        Collector::Clock clock;
        clock.wallTime = [this] { return wall; };
        clock.steadyTime = [this] {
            return std::chrono::steady_clock::time_point(
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(Seconds(steady)));
        };
        auto collector = std::make_shared<Collector>(clock);
        collector->SetConnection(source.get());
        return collector;
    }

    static void add(Collector& collector, const StatementSpec& statement) {
        collector.SetSQLStatement(QString::fromStdString(statement.text));
        collector.SetDifferentStatistic(statement.rate);
        collector.SetValuePerSecond(statement.rate);
        collector.SetCumulative(statement.partner);
    }

    // Scripted answers are given in order: one per cycle.
    static void script(const std::string& text, const char* reading) {
        FakeOracle::Answer& answer = everySession().on(text).columns({{"V", Number, 22}});
        if (reading == Fails)
            answer.failAtExecute(1476, "divisor is equal to zero");
        else if (std::string(reading) == Null)
            answer.rows({{std::nullopt}});
        else
            answer.rows({{reading}});
    }

    static bool waitFor(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 20000)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return done();
    }

    std::unique_ptr<AOracleConnection> source;
    double wall = 46000.0;
    double steady = 0.0;
};

class CollectorCycleTest : public CollectorTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CollectorCycleTest, StoresEachCyclesValues) {
    const CycleCase& c = GetParam();
    for (const auto& cycle : c.readings)
        for (std::size_t i = 0; i < cycle.size(); ++i)
            script(c.statements[i].text, cycle[i]);
    auto collector = makeCollector();
    for (const StatementSpec& statement : c.statements)
        add(*collector, statement);

    for (std::size_t cycle = 0; cycle < c.readings.size(); ++cycle) {
        wall = 46000.0 + static_cast<double>(cycle) / 1440.0;
        steady = c.seconds[cycle];
        ASSERT_TRUE(collector->RunCycle()) << "cycle " << cycle;
        auto lock = collector->LockStore();
        ASSERT_EQ(collector->GetCountOfDatas(), static_cast<int>(cycle + 1));
        for (std::size_t i = 0; i < c.statements.size(); ++i) {
            const Collector::Sample& sample = collector->GetDatas(static_cast<int>(i))[cycle];
            EXPECT_DOUBLE_EQ(sample.value, c.expected[cycle][i]) << "cycle " << cycle << " statement " << i;
            EXPECT_DOUBLE_EQ(sample.time, wall) << "every sample carries its cycle's time";
        }
    }
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollectorCycleTest, ::testing::ValuesIn(cycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollectorTest, TheStoreKeeps199SamplesAndDropsTheOldest) {
    everySession().on("select v from t").columns({{"V", Number, 22}}).rows({{"1"}});
    auto collector = makeCollector();
    add(*collector, {"select v from t", false, OracleMonitor::NoPartner});
    for (int cycle = 0; cycle < 200; ++cycle) {
        wall = 46000.0 + cycle;
        ASSERT_TRUE(collector->RunCycle());
    }
    EXPECT_EQ(collector->GetCountOfDatas(), 199);
    wall = 46000.0 + 200;
    ASSERT_TRUE(collector->RunCycle());
    std::vector<Collector::Sample> samples;
    collector->CopySamples(0, samples);
    ASSERT_EQ(samples.size(), 199u);
    EXPECT_DOUBLE_EQ(samples.front().time, 46002.0) << "the third sample ever taken";
    EXPECT_DOUBLE_EQ(samples.back().time, 46200.0);
}

TEST_F(CollectorTest, TheMonitorsStatementsAreRegisteredInTheirSlots) {
    const auto& statements = OracleMonitor::statements();
    auto collector = makeCollector();
    for (const auto& statement : statements)
        ASSERT_TRUE(collector->SetSQLStatement(QString::fromLatin1(statement.text)));
    EXPECT_EQ(QString::fromLatin1(statements[33].text),
              QStringLiteral("select ((SUM(pins) / (SUM(pins) + SUM(reloads))) * 100) FROM\tv$librarycache"));
    EXPECT_TRUE(QString::fromLatin1(statements[6].text).contains(QStringLiteral("v$sgastat  WHERE")));
    // The stacked pages chain their statements to the next one; the last of a stack has none.
    for (int i : {6, 7, 8, 9, 10, 12, 14, 15, 16, 17, 18, 23, 24, 25, 26, 27, 28, 29})
        EXPECT_EQ(statements[static_cast<std::size_t>(i)].partner, i + 1) << i;
    for (int i : {11, 13, 19, 30})
        EXPECT_EQ(statements[static_cast<std::size_t>(i)].partner, OracleMonitor::NoPartner) << i;
}

TEST_F(CollectorTest, ADescribeFailureStopsBeforeAnySampleAndLogsTheSessionOff) {
    everySession().on("select v from gone").error(942, "table or view does not exist");
    auto collector = makeCollector();
    add(*collector, {"select v from gone", false, OracleMonitor::NoPartner});
    collector->SetCollectionInterval(3600);

    EXPECT_EQ(collector->Run(), 0);
    EXPECT_EQ(collector->GetCountOfDatas(), 0);
    EXPECT_TRUE(collector->IsStopped());
    EXPECT_FALSE(FakeOracle::isLoggedOn(1)) << "the clone's session";
    EXPECT_TRUE(FakeOracle::isLoggedOn(0)) << "the source's session stays";
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(CollectorTest, KillDuringTheWaitEndsTheThreadWithoutAnotherCycle) {
    everySession().on("select v from t").columns({{"V", Number, 22}}).rows({{"1"}});
    auto collector = std::make_shared<Collector>();
    collector->SetConnection(source.get());
    add(*collector, {"select v from t", false, OracleMonitor::NoPartner});
    collector->SetCollectionInterval(3600);
    collector->Start();
    ASSERT_TRUE(waitFor([&] {
        auto lock = collector->LockStore();
        return collector->GetCountOfDatas() == 1;
    }));
    collector->Kill();

    ASSERT_TRUE(waitFor([] { return !FakeOracle::isLoggedOn(1); }));
    EXPECT_EQ(collector->GetCountOfDatas(), 1);
    EXPECT_EQ(FakeOracle::executed(1).size(), 1u);
}

TEST_F(CollectorTest, KillDuringACycleLetsTheCycleCount) {
    everySession().on("select v from slow").columns({{"V", Number, 22}}).rows({{"5"}}).delayExecute(300);
    std::weak_ptr<Collector> watched;
    {
        auto collector = std::make_shared<Collector>();
        collector->SetConnection(source.get());
        add(*collector, {"select v from slow", false, OracleMonitor::NoPartner});
        collector->SetCollectionInterval(3600);
        collector->Start();
        watched = collector;
        ASSERT_TRUE(waitFor([] { return !FakeOracle::executed(1).empty(); }));
        collector->Kill();
        // The window lets go while the cycle runs; the thread still holds the collector.
    }
    ASSERT_TRUE(waitFor([&] { return watched.expired(); }));
    EXPECT_FALSE(FakeOracle::isLoggedOn(1));
    EXPECT_EQ(FakeOracle::executed(1).size(), 1u);
}

TEST_F(CollectorTest, TwoCollectorsOnOneLoginHaveTheirOwnSessions) {
    everySession().on("select v from t").columns({{"V", Number, 22}}).rows({{"1"}});
    auto first = makeCollector();
    auto second = makeCollector();
    ASSERT_EQ(FakeOracle::sessionCount(), 3);
    for (auto* collector : {first.get(), second.get()}) {
        add(*collector, {"select v from t", false, OracleMonitor::NoPartner});
        collector->SetCollectionInterval(3600);
        collector->Start();
    }
    first->Kill();
    first.reset();

    ASSERT_TRUE(waitFor([] { return !FakeOracle::isLoggedOn(1); }));
    EXPECT_TRUE(FakeOracle::isLoggedOn(2)) << "the other monitor samples on";
    second->Kill();
    ASSERT_TRUE(waitFor([] { return !FakeOracle::isLoggedOn(2); }));
}

TEST_F(CollectorTest, ARefusedCloneShowsItsBoxOnceAndTheFirstCycleStops) {
    FakeOracle::refuseNextLogon(1017, "invalid username/password; logon denied");
    auto collector = makeCollector();
    add(*collector, {"select v from t", false, OracleMonitor::NoPartner});
    EXPECT_EQ(boxes.count(), 1);

    EXPECT_FALSE(collector->RunCycle());
    EXPECT_EQ(collector->GetCountOfDatas(), 0);
    EXPECT_EQ(boxes.count(), 1);
}

TEST_F(CollectorTest, ExitStopsEveryRunningCollectorAndWaitsForItsLogoff) {
    everySession().on("select v from t").columns({{"V", Number, 22}}).rows({{"1"}});
    auto collector = makeCollector();
    add(*collector, {"select v from t", false, OracleMonitor::NoPartner});
    collector->SetCollectionInterval(3600);
    collector->Start();
    ASSERT_TRUE(waitFor([] { return !FakeOracle::executed(1).empty(); }));

    Collector::KillAll();
    EXPECT_FALSE(FakeOracle::isLoggedOn(1));
}

} // namespace
