#pragma once

#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Settings/ARegKey.h"
#include "support/ScriptedTree.h"

// The Oracle client stand-in as the program's client library, logged on as SYSTEM, with the
// login's connection node selected in a work bar of its own.
struct OracleBenchLogin {
    OracleBenchLogin() {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    }
    ~OracleBenchLogin() {
        connection.disconnect();
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QString());
    }
    OracleBenchLogin(const OracleBenchLogin&) = delete;
    OracleBenchLogin& operator=(const OracleBenchLogin&) = delete;

    // False when the logon is refused.
    bool LogOn() {
        if (connection.connect(QStringLiteral("system"), QStringLiteral("manager"), QStringLiteral("ORCL")) !=
            0)
            return false;
        ScriptedNode* node = tree.add(QStringLiteral("ORCL"));
        node->SetType(ConnectionKinds::ofDbType(DbType::Oracle)->rootElement);
        node->SetConnection(&connection, nullptr, nullptr, nullptr, nullptr, nullptr);
        tree.select({node});
        return true;
    }

    AOracleConnection connection;
    ScriptedTree tree;
};
