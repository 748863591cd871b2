#pragma once

#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Settings/ARegKey.h"
#include "support/MessageRecorder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

// A test of the result grid on the scripted Oracle client: the test's login is the client's
// first session, a grid window's own session the second.
class OracleGridTest : public ::testing::Test {
protected:
    OracleGridTest() {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        login = std::make_unique<AOracleConnection>();
        login->connect(QStringLiteral("scott"), QStringLiteral("tiger"), QStringLiteral("orcl"));
    }
    ~OracleGridTest() override {
        login.reset();
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QString());
    }
    // How often the view's own session (the second logon) executed a statement like the text.
    static int executions(const std::string& part) {
        int count = 0;
        for (const std::string& statement : FakeOracle::executed(1))
            count += statement.find(part) != std::string::npos ? 1 : 0;
        return count;
    }

    FakeOracle::Scope fake;
    MessageRecorder boxes;
    std::unique_ptr<AOracleConnection> login;
};
