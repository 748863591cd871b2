#include "Shell/OutputLines.h"

#include "Kernel/AConnection.h"
#include "Shell/ThreadOutputQueue.h"
#include "support/TestEnvironment.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace {

OutputLine errorLine(int i, AConnection* connection) {
    OutputLine line;
    line.text = QStringLiteral("error %1").arg(i);
    line.line = QString::number(i);
    line.position = QStringLiteral("1");
    line.owner = QStringLiteral("SCOTT");
    line.name = QStringLiteral("P");
    line.type = 118;
    line.connection = connection;
    return line;
}

TEST(OutputLines, NumberedFromTwoAndLinkedBelow1024) {
    OutputLines lines;
    AConnection kept;
    AConnection* connection = &kept;
    EXPECT_EQ(lines.Append(errorLine(1, connection)), 2);
    for (int i = 2; i <= 1023; ++i) {
        lines.Append(errorLine(i, connection));
    }
    const OutputLineFields first = lines.FieldsOf(2);
    EXPECT_EQ(first.line, QStringLiteral("1"));
    EXPECT_EQ(first.type, QStringLiteral("118"));
    EXPECT_TRUE(first.CanOpen());
    EXPECT_TRUE(lines.FieldsOf(1023).CanOpen());
    const OutputLineFields beyond = lines.FieldsOf(1024);
    EXPECT_EQ(beyond.line, QStringLiteral("1023"));
    EXPECT_EQ(beyond.connection, nullptr);
    EXPECT_FALSE(beyond.CanOpen());
}

TEST(OutputLines, FieldsNotGivenAreNotStoredAndTypeZeroHasNoText) {
    OutputLines lines;
    OutputLine plain;
    plain.text = QStringLiteral("Statement processed.");
    const int number = lines.Append(plain);
    const OutputLineFields fields = lines.FieldsOf(number);
    EXPECT_TRUE(fields.line.isEmpty());
    EXPECT_TRUE(fields.type.isEmpty());
    EXPECT_FALSE(fields.CanOpen());
    EXPECT_EQ(OutputLines::FilterTheText(QStringLiteral("a\nb\r\nc")), QStringLiteral("a b\r c"));
}

TEST(OutputLines, ClearAndClosedConnectionsDropEveryLink) {
    OutputLines lines;
    AConnection kept;
    auto closed = std::make_unique<AConnection>();
    lines.Append(errorLine(1, &kept));
    lines.Append(errorLine(2, closed.get()));
    closed.reset();
    EXPECT_TRUE(lines.FieldsOf(2).CanOpen());
    EXPECT_EQ(lines.FieldsOf(3).connection, nullptr);

    lines.Clear();
    EXPECT_EQ(lines.FieldsOf(2).connection, nullptr);
    EXPECT_EQ(lines.Append(errorLine(3, &kept)), 2);
}

TEST(OutputLines, PayloadIsForgottenWhenItsWindowGoes) {
    OutputLines lines;
    auto window = std::make_unique<QObject>();
    AConnection connection;
    OutputLine line = errorLine(1, &connection);
    line.payload = window.get();
    lines.Append(line);
    EXPECT_EQ(lines.FieldsOf(2).payload, window.get());
    window.reset();
    EXPECT_EQ(lines.FieldsOf(2).payload, nullptr);
}

TEST(ThreadOutputQueue, WorkersQueueInOrderAndTakeSwitchesTheFlagOff) {
    ThreadOutputQueue queue;
    queue.SetFlag(1);
    EXPECT_TRUE(queue.TakeAll().empty());
    EXPECT_EQ(queue.GetFlag(), 1) << "an empty take leaves the flag";

    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&queue, w] {
            for (int i = 0; i < 500; ++i) {
                OutputLine line;
                line.text = QStringLiteral("%1:%2").arg(w).arg(i);
                queue.Push(line);
            }
        });
    }
    int taken = 0;
    int last[4] = {-1, -1, -1, -1};
    while (taken < 2000) {
        for (const OutputLine& line : queue.TakeAll()) {
            const QString& text = line.text;
            const int w = text.section(u':', 0, 0).toInt();
            const int i = text.section(u':', 1).toInt();
            EXPECT_EQ(i, last[w] + 1);
            last[w] = i;
            ++taken;
        }
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(queue.GetFlag(), 0);
    EXPECT_TRUE(queue.IsEmpty());
}

// A worker's error line reaches the window's thread whole; a link whose object went before the
// take is null, never a freed pointer.
TEST(ThreadOutputQueue, AWorkersLineKeepsItsColumnsAndLetsGoOfWhatWentBeforeTheTake) {
    ThreadOutputQueue queue;
    auto connection = std::make_unique<AConnection>();
    auto window = std::make_unique<QObject>();
    OutputLine line = errorLine(3, connection.get());
    line.payload = window.get();
    const auto pushFromWorker = [&queue, &line] {
        std::thread([&queue, &line] { queue.Push(line); }).join();
    };
    pushFromWorker();
    std::vector<OutputLine> taken = queue.TakeAll();
    ASSERT_EQ(taken.size(), 1U);
    const OutputLine& kept = taken.front();
    EXPECT_EQ(kept.text, line.text);
    EXPECT_EQ(kept.line, line.line);
    EXPECT_EQ(kept.position, line.position);
    EXPECT_EQ(kept.owner, line.owner);
    EXPECT_EQ(kept.name, line.name);
    EXPECT_EQ(kept.type, 118);
    EXPECT_EQ(kept.connection, connection.get());
    EXPECT_EQ(kept.payload, window.get());

    pushFromWorker();
    window.reset();
    connection.reset();
    taken = queue.TakeAll();
    ASSERT_EQ(taken.size(), 1U);
    EXPECT_EQ(taken.front().owner, line.owner);
    EXPECT_EQ(taken.front().connection, nullptr);
    EXPECT_EQ(taken.front().payload, nullptr);
}

} // namespace
