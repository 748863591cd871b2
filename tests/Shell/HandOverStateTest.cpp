#include "Tree/HandOverState.h"

#include "Kernel/AConnection.h"
#include "Tree/SharedList.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace {

TEST(HandOverState, TakenValuesResetAndOthersStay) {
    HandOverState state;
    state.SetSqlStatementForBrowsing(QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_EQ(state.GetSqlStatementForBrowsing(0), QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_EQ(state.GetSqlStatementForBrowsing(0), QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_EQ(state.GetSqlStatementForBrowsing(1), QStringLiteral("SELECT 1 FROM DUAL"));
    EXPECT_EQ(state.GetSqlStatementForBrowsing(0), QString());

    EXPECT_EQ(state.GetBrowserStart(), 1);
    state.SetBrowserStart(0);
    EXPECT_EQ(state.GetBrowserStart(), 0);
    EXPECT_EQ(state.GetBrowserStart(), 1);

    EXPECT_EQ(state.GetOpenByErrorDoubleClick(), 1);
    EXPECT_EQ(state.GetOpenByErrorDoubleClick(), 0);

    state.SetElementOfView(nullptr, 1);
    EXPECT_EQ(state.IsDeleteFlag(), 1);
    EXPECT_EQ(state.IsDeleteFlag(), 0);

    state.SetIntoBox(QStringLiteral("EMP"));
    state.SetSchemaIntoBox(QStringLiteral("SCOTT"));
    EXPECT_EQ(state.GetOutBox(), QStringLiteral("EMP"));
    EXPECT_EQ(state.GetOutBox(), QString());
    EXPECT_EQ(state.GetSchemaOutBox(), QStringLiteral("SCOTT"));
    EXPECT_EQ(state.GetSchemaOutBox(), QString());
}

TEST(HandOverState, DebuggerRequestKeepsTextsNotGivenAndItsConnection) {
    HandOverState state;
    AConnection session;
    AConnection* connection = &session;
    const QString owner = QStringLiteral("SCOTT"), name = QStringLiteral("P1"), kind = QStringLiteral("1");
    const QString line = QStringLiteral("12"), position = QStringLiteral("3");
    state.SetOpenNameForDebugger(connection, &owner, &name, &kind, &line, &position, 12);
    const QString other = QStringLiteral("P2");
    state.SetOpenNameForDebugger(connection, nullptr, &other, nullptr, nullptr, nullptr, 7);

    QString texts[5];
    int lineNumber = 0;
    EXPECT_EQ(
        state.GetOpenNameForDebugger(&texts[0], &texts[1], &texts[2], &texts[3], &texts[4], &lineNumber, 1),
        connection);
    EXPECT_EQ(texts[0], owner);
    EXPECT_EQ(texts[1], other);
    EXPECT_EQ(lineNumber, 7);
    EXPECT_EQ(state.GetOpenNameForDebugger(&texts[0], nullptr, nullptr, nullptr, nullptr, &lineNumber, 0),
              connection);
    EXPECT_EQ(texts[0], QString());
    EXPECT_EQ(lineNumber, 0);
}

TEST(HandOverState, SharedListsTakeConcurrentChanges) {
    std::vector<int> records(4000);
    SharedList<int> list;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([&, w] {
            for (int i = w * 1000; i < (w + 1) * 1000; ++i) {
                list.AddHead(&records[static_cast<std::size_t>(i)]);
                if (i % 2 == 0) {
                    list.Remove(&records[static_cast<std::size_t>(i)]);
                }
            }
        });
    }
    for (int read = 0; read < 200; ++read) {
        for (const int* record : list.Snapshot()) {
            ASSERT_NE(record, nullptr);
        }
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(list.GetCount(), 2000);
}

} // namespace
