#include "Shell/ProfilerEntries.h"

#include "Settings/OptionIds.h"
#include "Settings/Preferences/PreferenceFolder.h"
#include "platform/AppContext.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string_view>
#include <thread>

namespace {

// A clock the test moves by hand, and the option it switches between reports.
class ProfilerEntriesTest : public ::testing::Test {
protected:
    std::atomic<qint64> now{1000};
    std::atomic<bool> inMilliseconds{false};
    ProfilerEntries entries{[this] { return now.load(); }, [this] { return inMilliseconds.load(); }};

    // Lets the time pass, then reports the line of the package body (namespace "2") or, with
    // another namespace, of its specification.
    void step(qint64 elapsed, int line, const QString& nameSpace = QStringLiteral("2")) {
        now += elapsed;
        entries.RegisterProfiler(QStringLiteral("SCOTT"), QStringLiteral("PKG"), nameSpace, line);
    }
};

struct Expected {
    int line;
    const char* nameSpace;
    qint64 total;
    qint64 average;
    qint64 hits;
};

void expectRecords(const std::vector<ProfilerRecord>& records, std::initializer_list<Expected> expected) {
    ASSERT_EQ(records.size(), expected.size());
    auto it = records.begin();
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.line);
        EXPECT_EQ(it->line, e.line);
        EXPECT_EQ(it->nameSpace, QString::fromUtf8(e.nameSpace));
        EXPECT_EQ(it->total, e.total);
        EXPECT_EQ(it->Average(), e.average);
        EXPECT_EQ(it->hits, e.hits);
        ++it;
    }
}

TEST_F(ProfilerEntriesTest, RepeatedLineAddsUpAndMovesToTheEnd) {
    step(7, 10);
    expectRecords(entries.GetRecords(), {{10, "2", 7, 7, 1}});

    step(3, 11);
    step(4, 10);
    step(5, 10, QStringLiteral("1")); // line 10 of the package's header (namespace 1) is another entry
    step(1, 10);
    expectRecords(entries.GetRecords(), {{11, "2", 3, 3, 1}, {10, "1", 5, 5, 1}, {10, "2", 12, 4, 3}});

    step(0, 10);
    step(1, 10); // 13 over 5 hits: the average is rounded toward zero
    expectRecords(entries.GetRecords(), {{11, "2", 3, 3, 1}, {10, "1", 5, 5, 1}, {10, "2", 13, 2, 5}});

    // A unit's own entries, as its editor's margin reads them.
    expectRecords(entries.GetRecordsOf(QStringLiteral("SCOTT.PKG,2")),
                  {{11, "2", 3, 3, 1}, {10, "2", 13, 2, 5}});
    expectRecords(entries.GetRecordsOf(QStringLiteral("SCOTT.PKG,1")), {{10, "1", 5, 5, 1}});
    EXPECT_TRUE(entries.GetRecordsOf(QStringLiteral("SCOTT.OTHER,2")).empty());
}

TEST_F(ProfilerEntriesTest, EmptyOwnerOrNameOnlyRestartsTheMeasurement) {
    now += 50;
    entries.RegisterProfiler(QString(), QStringLiteral("PKG"), QStringLiteral("1"), 1);
    now += 20;
    entries.RegisterProfiler(QStringLiteral("SCOTT"), QString(), QStringLiteral("1"), 1);
    EXPECT_TRUE(entries.GetRecords().empty());
    step(6, 3);
    expectRecords(entries.GetRecords(), {{3, "2", 6, 6, 1}});
}

TEST_F(ProfilerEntriesTest, EachClockMeasuresFromItsOwnLastReport) {
    step(10, 1); // tick count: 10 since the start
    inMilliseconds = true;
    step(5, 2); // millisecond clock: 15 since the start
    step(2, 3);
    inMilliseconds = false;
    step(1, 4); // tick count again: 8 since its report of line 1
    expectRecords(entries.GetRecords(),
                  {{1, "2", 10, 10, 1}, {2, "2", 15, 15, 1}, {3, "2", 2, 2, 1}, {4, "2", 8, 8, 1}});

    // A new run restarts both clocks: its first line carries nothing of the previous run.
    now += 100;
    entries.ClearProfiler();
    EXPECT_TRUE(entries.GetRecords().empty());
    step(4, 5);
    inMilliseconds = true;
    step(3, 6);
    expectRecords(entries.GetRecords(), {{5, "2", 4, 4, 1}, {6, "2", 7, 7, 1}});
}

TEST_F(ProfilerEntriesTest, DisplayShowsFixedColumns) {
    step(1234, 42);
    step(1, 43);
    step(1000, 42);
    const QStringList shown = entries.GetProfilerArray();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], QStringLiteral("                             SCOTT.PKG,2-        42-"
                                       "      2234-      1117-         2"));
    EXPECT_EQ(shown[1].size(), 84);
}

TEST_F(ProfilerEntriesTest, LongNamesKeepTheirNumbers) {
    // Owner and name of 30 characters each: a 63-character key, wider than its column.
    const QString owner(30, u'O');
    const QString name(30, u'N');
    for (qint64 elapsed : {12345678901LL, 2LL, 3LL}) {
        now += elapsed;
        entries.RegisterProfiler(owner, name, QStringLiteral("1"), 7);
    }
    now += 5;
    entries.RegisterProfiler(owner, name, QStringLiteral("1"), 8);

    const auto records = entries.GetRecordsOf(owner + u'.' + name + QStringLiteral(",1"));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].line, 7);
    EXPECT_EQ(records[0].total, 12345678906LL);
    EXPECT_EQ(records[0].hits, 3);
    EXPECT_EQ(records[0].Average(), 4115226302LL);
    EXPECT_EQ(records[1].line, 8);
    EXPECT_EQ(records[1].total, 5);

    // On screen the texts are whole; only that line is wider.
    EXPECT_EQ(ProfilerEntries::FormatEntry(records[0]),
              owner + u'.' + name + QStringLiteral(",1-         7-12345678906-4115226302-         3"));
}

TEST_F(ProfilerEntriesTest, ReportsFromTheProfilerThreadWhileTheMarginReads) {
    constexpr int kSteps = 20000;
    std::atomic<bool> done{false};
    std::thread profiler([this, &done] {
        for (int i = 0; i < kSteps; ++i)
            step(1, i % 50);
        done = true;
    });
    qint64 lastHits = 0;
    for (bool last = false; !last;) {
        last = done;
        qint64 hits = 0;
        for (const ProfilerRecord& r : entries.GetRecords()) {
            EXPECT_EQ(r.total, r.hits);
            hits += r.hits;
        }
        EXPECT_GE(hits, lastHits);
        lastHits = hits;
        for (const QString& shown : entries.GetProfilerArray())
            EXPECT_EQ(shown.size(), 84);
    }
    profiler.join();
    EXPECT_EQ(lastHits, kSteps);
    EXPECT_EQ(entries.GetRecords().size(), 50u);
}

// The application's entries time a run by the clock chosen when it started: the preference
// store, which the worker must not read, is not asked at a report.
TEST(ProfilerClockChoice, ReportsUseTheClockChosenAtTheRunsStart) {
    PreferenceFolder folder;
    const auto store = folder.open();
    store->GetDialogOptions()[Option::ProfileInMilliseconds] = QStringLiteral("1");
    qint64 now = 1000;
    ProfilerEntries entries{[&now] { return now; }};
    const auto step = [&](qint64 elapsed, int line) {
        now += elapsed;
        entries.RegisterProfiler(QStringLiteral("SCOTT"), QStringLiteral("PKG"), QStringLiteral("2"), line);
    };
    entries.ChooseClock(false);
    step(10, 1); // tick count: 10 since the start, whatever the store says
    entries.ChooseClock(true);
    step(5, 2); // millisecond clock: 15 since the start
    const std::vector<ProfilerRecord> records = entries.GetRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].total, 10);
    EXPECT_EQ(records[1].total, 15);
}

TEST(ProfilerClockChoice, MillisecondsOnlyWhenTheOptionIsOne) {
    EXPECT_FALSE(ProfilerEntries::MeasureInMilliseconds()) << "no preference store";
    PreferenceFolder folder;
    const auto store = folder.open();
    ASSERT_EQ(AppContext::GetPreferences(), store.get());
    for (const char* option : {"1", "0", "", "2"}) {
        store->GetDialogOptions()[Option::ProfileInMilliseconds] = QString::fromUtf8(option);
        EXPECT_EQ(ProfilerEntries::MeasureInMilliseconds(), option == std::string_view("1")) << option;
    }
}

} // namespace
