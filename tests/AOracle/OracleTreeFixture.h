#pragma once

#include "AOracle/ATreeOracleRoot.h"
#include "FakeOracleClient.h"
#include "Settings/ARegKey.h"
#include "Tree/DatabaseTreeFixture.h"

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

    // The connection node the work bar's connect command makes with the login given; null when
    // none was made.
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
        return dynamic_cast<ATreeOracleRoot*>(
            bar->FindElementByItem(project->child(project->childCount() - 1)));
    }

    FakeOracle::Scope fake;
};
