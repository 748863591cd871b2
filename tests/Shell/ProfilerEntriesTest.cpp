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

    // Lets the time pass, then reports the step.
    void step(qint64 elapsed, const QString& line, const QString& value = QStringLiteral("1")) {
        now += elapsed;
        entries.RegisterProfiler(QStringLiteral("SCOTT"), QStringLiteral("PKG"), line, value);
    }
};

struct Expected {
    const char* line;
    const char* value;
    qint64 total;
    qint64 average;
    qint64 hits;
};

void expectRecords(const std::vector<ProfilerRecord>& records, std::initializer_list<Expected> expected) {
    ASSERT_EQ(records.size(), expected.size());
    auto it = records.begin();
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.line);
        EXPECT_EQ(it->line, QString::fromUtf8(e.line));
        EXPECT_EQ(it->value, QString::fromUtf8(e.value));
        EXPECT_EQ(it->total, e.total);
        EXPECT_EQ(it->Average(), e.average);
        EXPECT_EQ(it->hits, e.hits);
        ++it;
    }
}

TEST_F(ProfilerEntriesTest, RepeatedLineAddsUpAndMovesToTheEnd) {
    step(7, QStringLiteral("10"));
    expectRecords(entries.GetRecords(), {{"10", "1", 7, 7, 1}});

    step(3, QStringLiteral("11"));
    step(4, QStringLiteral("10"));
    step(5, QStringLiteral("10"), QStringLiteral("2")); // another value is another entry
    step(1, QStringLiteral("10"));
    expectRecords(entries.GetRecords(), {{"11", "1", 3, 3, 1}, {"10", "2", 5, 5, 1}, {"10", "1", 12, 4, 3}});

    step(0, QStringLiteral("10"));
    step(1, QStringLiteral("10")); // 13 ms over 5 hits: the average is rounded toward zero
    expectRecords(entries.GetRecords(), {{"11", "1", 3, 3, 1}, {"10", "2", 5, 5, 1}, {"10", "1", 13, 2, 5}});
}

TEST_F(ProfilerEntriesTest, EmptySchemaOrObjectOnlyRestartsTheMeasurement) {
    now += 50;
    entries.RegisterProfiler(QString(), QStringLiteral("PKG"), QStringLiteral("1"), QStringLiteral("1"));
    now += 20;
    entries.RegisterProfiler(QStringLiteral("SCOTT"), QString(), QStringLiteral("1"), QStringLiteral("1"));
    EXPECT_TRUE(entries.GetRecords().empty());
    step(6, QStringLiteral("3"));
    expectRecords(entries.GetRecords(), {{"3", "1", 6, 6, 1}});
}

TEST_F(ProfilerEntriesTest, EachClockMeasuresFromItsOwnLastReport) {
    step(10, QStringLiteral("1")); // tick count: 10 since the start
    inMilliseconds = true;
    step(5, QStringLiteral("2")); // millisecond clock: 15 since the start
    step(2, QStringLiteral("3"));
    inMilliseconds = false;
    step(1, QStringLiteral("4")); // tick count again: 8 since its report of line 1
    expectRecords(entries.GetRecords(),
                  {{"1", "1", 10, 10, 1}, {"2", "1", 15, 15, 1}, {"3", "1", 2, 2, 1}, {"4", "1", 8, 8, 1}});

    // A new run restarts the millisecond clock only.
    now += 100;
    entries.ClearProfiler();
    EXPECT_TRUE(entries.GetRecords().empty());
    step(4, QStringLiteral("5"));
    inMilliseconds = true;
    step(3, QStringLiteral("6"));
    expectRecords(entries.GetRecords(), {{"5", "1", 104, 104, 1}, {"6", "1", 7, 7, 1}});
}

TEST_F(ProfilerEntriesTest, DisplayShowsFixedColumns) {
    step(1234, QStringLiteral("42"), QStringLiteral("7"));
    step(1, QStringLiteral("43"));
    step(1000, QStringLiteral("42"), QStringLiteral("7"));
    const QStringList shown = entries.GetProfilerArray();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], QStringLiteral("                            SCOTT.PKG,42-         7-"
                                       "      2234-      1117-         2"));
    EXPECT_EQ(shown[1].size(), 84);
}

TEST_F(ProfilerEntriesTest, WideKeysAndValuesKeepTheirNumbers) {
    // Together 57 characters of key and a 16-character value: wider than their columns.
    const QString schema = QStringLiteral("A_VERY_LONG_SCHEMA_NAME");
    const QString object = QStringLiteral("AN_EVEN_LONGER_PACKAGE_BODY_NAME");
    const QString value = QStringLiteral("1234567890123456");
    for (qint64 elapsed : {12345678901LL, 2LL, 3LL}) {
        now += elapsed;
        entries.RegisterProfiler(schema, object, QStringLiteral("1"), value);
    }
    // The same line with another value stays an entry of its own, although the two texts agree
    // in all the columns of key and value.
    now += 5;
    entries.RegisterProfiler(schema, object, QStringLiteral("1"), QStringLiteral("2"));

    const auto records = entries.GetRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].total, 12345678906LL);
    EXPECT_EQ(records[0].hits, 3);
    EXPECT_EQ(records[0].Average(), 4115226302LL);
    EXPECT_EQ(records[1].value, QStringLiteral("2"));
    EXPECT_EQ(records[1].total, 5);

    // On screen the texts are whole; only that line is wider.
    EXPECT_EQ(ProfilerEntries::FormatEntry(records[0]),
              schema + u'.' + object + QStringLiteral(",1-") + value +
                  QStringLiteral("-12345678906-4115226302-         3"));
}

TEST_F(ProfilerEntriesTest, ReportsFromTheProfilerThreadWhileTheMarginReads) {
    constexpr int kSteps = 20000;
    std::atomic<bool> done{false};
    std::thread profiler([this, &done] {
        for (int i = 0; i < kSteps; ++i)
            step(1, QString::number(i % 50));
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
