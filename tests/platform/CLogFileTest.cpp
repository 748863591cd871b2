#include "platform/CLogFile.h"

#include "support/TestEnvironment.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override { path = TestEnvironment::freshFolder("log") + QStringLiteral("/korvane.log"); }

    QString content() const {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    QString path;
};

const QRegularExpression
    Stamp(QStringLiteral("^[1-9]\\d*/[1-9]\\d?/[1-9]\\d?, \\d{1,2}:\\d{1,2}:\\d{1,2} - $"));

} // namespace

TEST_F(LogFileTest, AnEntryIsStampLineEmptyLineAndTheTextAsGiven) {
    CLogFile log(path);
    KorvaneLogFile = &log;
    WriteLog("100% of %s %d");
    KorvaneLogFile = nullptr;
    const QStringList lines = content().split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(Stamp.match(lines[0]).hasMatch()) << qPrintable(lines[0]);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "100% of %s %d");
    EXPECT_EQ(lines[3], "");
}

TEST_F(LogFileTest, StampIsUtcWithoutLeadingZeros) {
    CLogFile log(path);
    const QDateTime before = QDateTime::currentDateTimeUtc();
    log.PrintCurTime();
    const QString line = content().split(u'\n').first();
    // Built the same way from the clock, without padding: the minutes around the write match.
    const auto stampOf = [](const QDateTime& t) {
        return QStringLiteral("%1/%2/%3, %4:")
            .arg(t.date().year())
            .arg(t.date().month())
            .arg(t.date().day())
            .arg(t.time().hour());
    };
    EXPECT_TRUE(line.startsWith(stampOf(before)) || line.startsWith(stampOf(QDateTime::currentDateTimeUtc())))
        << qPrintable(line);
    EXPECT_TRUE(Stamp.match(line).hasMatch()) << qPrintable(line);
}

TEST_F(LogFileTest, FormatConversionsAndTheirOddCases) {
    struct Case {
        const char* format;
        const char* expected;
    };
    CLogFile log(path);
    log.LOGERROR("%d|%u|%s|%ld|%lu|%f", -5, 7u, "text", -9L, 11UL, 1.5);
    log.LOGERROR("%5d and %lx and %q and %%d", 1); // only the last "%d" is a conversion
    log.LOGERROR(nullptr);
    log.LOGERROR("");
    const QStringList lines = content().split(u'\n');
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[2], "-5|7|text|-9|11|1.5");
    EXPECT_EQ(lines[5], "%5d and x and %q and %1") << "no widths; %l and another letter leave the letter";
    EXPECT_TRUE(Stamp.match(lines[6]).hasMatch()) << "a null format writes only the stamp";
    EXPECT_EQ(lines[7], "");
    EXPECT_TRUE(Stamp.match(lines[8]).hasMatch());
    EXPECT_EQ(lines[10], "") << "an empty format writes an empty message line";
}

TEST_F(LogFileTest, CreatingTheWriterEmptiesTheFileAndAMissingFolderIsSilent) {
    {
        CLogFile first(path);
        first << "old run";
    }
    CLogFile second(path);
    EXPECT_TRUE(content().isEmpty());

    CLogFile nowhere(path + QStringLiteral(".missing/x/korvane.log"));
    nowhere.LOGERROR("dropped");
    EXPECT_FALSE(QFile::exists(nowhere.path()));
}

TEST_F(LogFileTest, EntriesOfDifferentThreadsNeverInterleave) {
    CLogFile log(path);
    KorvaneLogFile = &log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            const QByteArray text =
                QByteArray("thread ") + QByteArray::number(t) + " " + QByteArray(300, char('a' + t));
            for (int i = 0; i < 50; ++i)
                WriteLog(text.constData());
        });
    for (auto& thread : threads)
        thread.join();
    KorvaneLogFile = nullptr;
    const QStringList lines = content().split(u'\n');
    ASSERT_EQ(lines.size(), 4 * 50 * 3 + 1);
    for (int entry = 0; entry < 200; ++entry) {
        EXPECT_TRUE(Stamp.match(lines[entry * 3]).hasMatch());
        EXPECT_EQ(lines[entry * 3 + 1], "");
        EXPECT_TRUE(lines[entry * 3 + 2].startsWith(QStringLiteral("thread ")));
        EXPECT_EQ(lines[entry * 3 + 2].size(), 309);
    }
}

TEST_F(LogFileTest, WriteLogWithoutWriterDoesNothing) {
    KorvaneLogFile = nullptr;
    WriteLog("nothing");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(LogFileTest, ARunningCopyKeepsItsLogAndTheNextCopyWritesItsOwnBesideIt) {
    const QString folder = QFileInfo(path).absolutePath();
    std::unique_ptr<CLogFile> first = CLogFile::OpenInFolder(folder);
    ASSERT_EQ(first->path(), path);
    first->LOGERROR("%s", "first copy");
    {
        std::unique_ptr<CLogFile> second = CLogFile::OpenInFolder(folder);
        std::unique_ptr<CLogFile> third = CLogFile::OpenInFolder(folder);
        EXPECT_EQ(second->path(), folder + QStringLiteral("/korvane-2.log"));
        EXPECT_EQ(third->path(), folder + QStringLiteral("/korvane-3.log"));
        second->LOGERROR("%s", "second copy");
        EXPECT_TRUE(content().contains(QStringLiteral("first copy"))) << "not emptied by the second copy";
        EXPECT_FALSE(content().contains(QStringLiteral("second copy")));
    }
    // The copies that ended have given their logs back: the next start empties the second one.
    std::unique_ptr<CLogFile> next = CLogFile::OpenInFolder(folder);
    EXPECT_EQ(next->path(), folder + QStringLiteral("/korvane-2.log"));
    QFile reused(next->path());
    EXPECT_EQ(reused.size(), 0);
    first.reset();
    // Once the first copy has ended, a start takes "korvane.log" again and empties it.
    std::unique_ptr<CLogFile> after = CLogFile::OpenInFolder(folder);
    EXPECT_EQ(after->path(), path);
    EXPECT_TRUE(content().isEmpty());
}

TEST_F(LogFileTest, TheClaimFileOfACopyThatEndedWithoutAWordHoldsNoLog) {
    // A claim file left behind, as a copy that crashed (or an older version) left it.
    const QString folder = QFileInfo(path).absolutePath();
    QFile left(path + QStringLiteral(".lock"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("4242\nsomewhere\nkorvane\n");
    left.close();
    std::unique_ptr<CLogFile> log = CLogFile::OpenInFolder(folder);
    EXPECT_EQ(log->path(), path);
    // It holds the log from now on.
    EXPECT_EQ(CLogFile::OpenInFolder(folder)->path(), folder + QStringLiteral("/korvane-2.log"));
}
