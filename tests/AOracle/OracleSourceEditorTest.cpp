#include "AOracle/ATreeOracleStoredCode.h"
#include "Editor/SqlWindowFixture.h"
#include "FakeOracleClient.h"
#include "Settings/ARegKey.h"
#include "Shell/ShellFixture.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "Tree/HandOverState.h"
#include "Tree/TreeListingLane.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QTreeWidgetItem>

namespace {

// The started program logged on to the dictionary of the sample schemas from its work bar.
class OracleSourceEditorTest : public SqlWindowFixture {
protected:
    void SetUp() override {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
        SqlWindowFixture::SetUp();
        bar = frame->GetWorkBar();
    }
    void TearDown() override {
        bar->DestroyRegisteredElements();
        SqlWindowFixture::TearDown();
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QString());
    }

    static bool Idle(const ATreeElement* node) {
        const TreeListingLane* lane = TreeListingLane::Find(node->GetConnection());
        return lane == nullptr || !lane->Busy();
    }

    // The unit at the path below a new login as the user, every step expanded on the way.
    ATreeElement* Unit(const char* user, const char* password, const QStringList& path) {
        const QString u = QString::fromLatin1(user), p = QString::fromLatin1(password),
                      c = QStringLiteral("ORCL");
        bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
        bar->InsertNewOracleRoot(&u, &p, &c);
        QTreeWidgetItem* project = bar->GetProjectRoot()->GetEntry();
        ATreeElement* node = bar->FindElementByItem(project->child(project->childCount() - 1));
        for (const QString& step : path) {
            bar->SelectAndMakeCurrent(node->GetEntry());
            node->OnExpanding();
            if (!WaitFor([node] { return Idle(node); })) {
                return nullptr;
            }
            ATreeElement* next = nullptr;
            for (int i = 0; i < node->GetEntry()->childCount() && next == nullptr; ++i) {
                if (node->GetEntry()->child(i)->text(0).startsWith(step)) {
                    next = bar->FindElementByItem(node->GetEntry()->child(i));
                }
            }
            if (next == nullptr) {
                return nullptr;
            }
            node = next;
        }
        return node;
    }

    // Double-clicks the unit and waits until its source has been read.
    void Open(ATreeElement* unit) {
        bar->SelectAndMakeCurrent(unit->GetEntry());
        unit->OnDblclk();
        ASSERT_TRUE(WaitFor([unit] { return Idle(unit); }));
    }

    CWorkBar* bar = nullptr;
    FakeOracle::Scope fake;
};

TEST_F(OracleSourceEditorTest,
       ADoubleClickOpensTheProcedureEditorWithTheSchemaOnTheFirstLineAndTheLinesInOrder) {
    ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"});
    ASSERT_NE(unit, nullptr);
    const int before = windowCount();
    Open(unit);
    ASSERT_EQ(windowCount(), before + 1) << qPrintable(boxes->texts().join(u'\n'));
    const QStringList text = lines();
    // The catalog holds its lines out of order; the editor shows them as written, each once.
    ASSERT_EQ(text.size(), 13) << qPrintable(text.join(u'\n'));
    EXPECT_EQ(text.first(), QStringLiteral("PROCEDURE HR.add_job_history"));
    EXPECT_EQ(text.at(1), QStringLiteral("  (  p_emp_id          job_history.employee_id%type"));
    EXPECT_EQ(text.last(), QStringLiteral("END add_job_history;"));
    EXPECT_EQ(HandOverState::Application()->GetElementOfView(), nullptr);
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

TEST_F(OracleSourceEditorTest, AUnitWhoseSourceIsGoneOpensNoEditorButSaysSo) {
    ATreeElement* unit = Unit("HR", "hr", {"Schemas", "HR", "Procedures", "SECURE_DML"});
    ASSERT_NE(unit, nullptr);
    // Dropped meanwhile: the catalog has no line of it any more.
    std::string error;
    ASSERT_TRUE(
        FakeOracle::dictionaryStatement("DELETE FROM sys.dba_source WHERE name = 'SECURE_DML'", &error))
        << error;
    const int before = windowCount();
    Open(unit);
    EXPECT_EQ(windowCount(), before);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->texts().first(),
              Strings::fill(Strings::load(485), {QStringLiteral("HR"), QStringLiteral("SECURE_DML")}));
    EXPECT_EQ(HandOverState::Application()->GetElementOfView(), nullptr);
}

} // namespace
