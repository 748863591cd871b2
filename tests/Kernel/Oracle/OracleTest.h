#pragma once

#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "Settings/ARegKey.h"
#include "support/MessageRecorder.h"

#include <QStringList>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// Every Oracle test runs the real call layer over the scripted stand-in of the client library.
class OracleTest : public ::testing::Test {
protected:
    OracleTest() { useClientLibrary(QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY)); }
    ~OracleTest() override { useClientLibrary(QString()); }

    static void useClientLibrary(const QString& path) {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), path);
    }

    // A connection logged on as scott/tiger@orcl: the first session of the test.
    std::unique_ptr<AOracleConnection> logOn() {
        auto connection = std::make_unique<AOracleConnection>();
        EXPECT_EQ(
            connection->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl")), 0);
        return connection;
    }

    static std::vector<std::string> texts(const QStringList& list) {
        std::vector<std::string> out;
        for (const QString& s : list)
            out.push_back(s.toStdString());
        return out;
    }

    FakeOracle::Scope fake;
    MessageRecorder boxes;
};

// The first execution of the statement by the session; an empty event when there is none.
inline FakeOracle::Event executedEvent(const std::string& statement, int session = 0) {
    for (const auto& event : FakeOracle::log(session))
        if (event.kind == FakeOracle::EventKind::Execute && event.statement == statement)
            return event;
    return FakeOracle::Event(FakeOracle::EventKind::Execute);
}

// The statements a session executed.
inline std::vector<std::string> executed(int session = 0) {
    return FakeOracle::executed(session);
}
