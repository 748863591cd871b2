#pragma once

#include "AOracle/ATreeOracleRoot.h"
#include "FakeOracleClient.h"
#include "ReadAsOtherSession.h"
#include "Settings/ARegKey.h"
#include "Tree/DatabaseTreeFixture.h"
#include "support/StoredLogons.h"

#include <string>

// The work bar against the stand-in's dictionary of the HR and OE sample schemas, for the tests
// of the Oracle tree.

inline const std::string SchemaList =
    "SELECT username FROM (    SELECT DISTINCT u.username as username    FROM   sys.all_users u    WHERE "
    "EXISTS    (    SELECT 1 FROM sys.all_objects o WHERE o.owner = u.username AND rownum < 2    ) UNION    "
    "SELECT 'PUBLIC' as username FROM DUAL ) ORDER BY username";

// The work bar with an Oracle client that answers from the dictionary of the sample schemas.
class OracleTreeFixture : public DatabaseTreeTest {
protected:
    void SetUp() override {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
        DatabaseTreeTest::SetUp();
    }

    void TearDown() override {
        DatabaseTreeTest::TearDown();
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QString());
    }

    // The connection node the work bar's connect command makes with the login given, once it has
    // logged on; null when none was made or its logon failed.
    ATreeOracleRoot* Connect(const char* user, const char* password, const char* connect = "ORCL") {
        const QString u = QString::fromLatin1(user), p = QString::fromLatin1(password),
                      c = QString::fromLatin1(connect);
        bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
        const int before = bar->GetProjectRoot()->GetEntry()->childCount();
        bar->InsertNewOracleRoot(&u, &p, &c);
        QTreeWidgetItem* project = bar->GetProjectRoot()->GetEntry();
        if (project->childCount() == before) {
            return nullptr;
        }
        auto* root =
            dynamic_cast<ATreeOracleRoot*>(bar->FindElementByItem(project->child(project->childCount() - 1)));
        return StoredLogons::Connected(*bar, root) ? root : nullptr;
    }

    // What another user of the server sees.
    static QStringList ReadAsOther(const QString& query) { return ReadAsOtherSession(query); }

    FakeOracle::Scope fake;
};
