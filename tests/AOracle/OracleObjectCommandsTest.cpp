#include "AOracle/ATreeOracleElement.h"
#include "OracleTreeFixture.h"
#include "Shell/CMainFrame.h"
#include "Tree/TreeListingLane.h"
#include "platform/Strings.h"
#include "support/FrameCompileErrors.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr TreeFamilyLayout InSchema{0, 1, -1};
constexpr OracleParameter ColumnOfTable[] = {{2, "table"}};

// Object nodes of the kinds the object commands serve, as their own issues will row them.
const OracleNodeRow ViewRow{TreeFamilyRows::Leaf("KtObjectNode", 135, 171, 13, InSchema, false, 9),
                            {},
                            {},
                            {"DROP VIEW ", 0, true},
                            std::nullopt,
                            0,
                            {171, 13},
                            {172, 60}};
const OracleNodeRow PackageRow{TreeFamilyRows::Leaf("KtObjectNode", 114, 160, 3, InSchema, false, 9),
                               {},
                               {},
                               {"DROP PACKAGE ", 0, true},
                               std::nullopt,
                               0,
                               {160, 3},
                               {161, 61}};
const OracleNodeRow PackageBodyRow{TreeFamilyRows::Leaf("KtObjectNode", 115, 162, 4, InSchema, false, 9),
                                   {},
                                   {},
                                   {},
                                   std::nullopt,
                                   0,
                                   {162, 4},
                                   {163, 62}};
const OracleNodeRow TriggerRow{TreeFamilyRows::Leaf("KtObjectNode", 130, 159, 10, InSchema, false, 57)};
const OracleNodeRow TableRow{
    TreeFamilyRows::Leaf("KtObjectNode", 128, 153, 9, InSchema, false, 65), {}, {}, {"DROP TABLE ", 0, true}};
const OracleNodeRow ColumnRow{TreeFamilyRows::Leaf("KtObjectNode", 140, 170, 33, InSchema, false, 2),
                              {},
                              {},
                              {},
                              std::nullopt,
                              0,
                              {},
                              {},
                              ColumnOfTable};
const OracleNodeRow UserRow{TreeFamilyRows::Leaf("KtObjectNode", 197, 230, 49, {-1, 1, -1}, false, 1),
                            {},
                            {},
                            {"DROP USER ", 5102, false}};

class KtObjectNode : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(KtObjectNode)
public:
    KtObjectNode() : ATreeOracleElement(ViewRow) {}
    KtObjectNode(const OracleNodeRow& row, const QString& schema, const QString& name,
                 const QString& table = {})
        : ATreeOracleElement(row, {schema, name, {}}) {
        if (!table.isEmpty()) {
            SetStoredStringParameter(table, 2);
            InitializeClass(nullptr);
        }
    }
    void EnabledChanged(bool enabled) override { state = enabled ? "ENABLED" : "DISABLED"; }

    QString state;
};

class OracleObjectCommandsTest : public OracleTreeFixture {
protected:
    void SetUp() override {
        OracleTreeFixture::SetUp();
        root = Connect("SYSTEM", "manager");
        ASSERT_NE(root, nullptr);
        errors = std::make_unique<FrameCompileErrors>(*frame);
    }
    void TearDown() override {
        errors.reset();
        OracleTreeFixture::TearDown();
    }

    KtObjectNode* Node(const OracleNodeRow& row, const char* schema, const char* name,
                       const char* table = "") {
        auto* node = new KtObjectNode(row, QString::fromUtf8(schema), QString::fromUtf8(name),
                                      QString::fromUtf8(table));
        node->SetTitle(QString::fromUtf8(name));
        EXPECT_TRUE(bar->CreateAndRegister(node, root));
        frame->ClearOutput();
        return node;
    }

    // The statements of the root's session that change the dictionary.
    static std::vector<std::string> Ddl() {
        std::vector<std::string> ddl;
        for (const std::string& statement : FakeOracle::executed(0)) {
            if (statement.rfind("ALTER", 0) == 0 || statement.rfind("DROP", 0) == 0) {
                ddl.push_back(statement);
            }
        }
        return ddl;
    }

    bool Settled() const { return DatabaseTreeTest::Settled(root->GetConnection()); }
    bool InTree(const ATreeElement* node) const { return bar->FindRegisteredEntry(node) != nullptr; }

    static QStringList Status(const char* owner, const char* name, const char* type) {
        return ReadAsOther(
            QStringLiteral("SELECT status FROM sys.dba_objects WHERE owner = '%1' AND object_name = "
                           "'%2' AND object_type = '%3'")
                .arg(QLatin1StringView(owner), QString::fromUtf8(name), QLatin1StringView(type)));
    }

    ATreeOracleRoot* root = nullptr;
    std::unique_ptr<FrameCompileErrors> errors;
};

TEST_F(OracleObjectCommandsTest, ADropNamesTheObjectAsOracleDoesAndTheObjectIsGone) {
    KtObjectNode* view = Node(ViewRow, "HR", "EMP_DETAILS_VIEW");
    EXPECT_EQ(view->OnDropObject(), 0) << "the node goes when the server has answered";
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(InTree(view));
    EXPECT_THAT(Ddl(), ElementsAre("DROP VIEW HR.EMP_DETAILS_VIEW"));
    EXPECT_EQ(Status("HR", "EMP_DETAILS_VIEW", "VIEW"), QStringList());

    KtObjectNode* table = Node(TableRow, "KORVANE_T", "o'brien");
    table->OnDropObject();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(InTree(table));
    EXPECT_EQ(Ddl().back(), "DROP TABLE KORVANE_T.\"o'brien\"");
    EXPECT_EQ(Status("KORVANE_T", "o''brien", "TABLE"), QStringList());

    KtObjectNode* user = Node(UserRow, "", "KORVANE_OLD");
    user->OnDropObject();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(InTree(user));
    EXPECT_EQ(Ddl().back(), "DROP USER KORVANE_OLD");
    EXPECT_THAT(OutputLines(), ElementsAre("User KORVANE_OLD has been droped"));
    EXPECT_EQ(ReadAsOther("SELECT username FROM sys.dba_users WHERE username = 'KORVANE_OLD'"),
              QStringList());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleObjectCommandsTest, AFailedOrRefusedDropKeepsTheNodeAndSaysWhyInOneLine) {
    KtObjectNode* missing = Node(ViewRow, "HR", "NO_SUCH_VIEW");
    missing->OnDropObject();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(InTree(missing));
    ASSERT_EQ(OutputLines().size(), 1);
    EXPECT_TRUE(OutputLines().front().startsWith("ORA-00942")) << qPrintable(Output());
    EXPECT_FALSE(Output().endsWith(u'\n'));

    const std::size_t sent = Ddl().size();
    KtObjectNode* quoted = Node(TableRow, "KORVANE_T", "a\"b");
    quoted->OnDropObject();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(InTree(quoted));
    EXPECT_EQ(Ddl().size(), sent) << "nothing sent";
    EXPECT_THAT(OutputLines(), ElementsAre("a\"b is not a valid Oracle name."));

    KtObjectNode* trigger = Node(TriggerRow, "HR", "SECURE_EMPLOYEES");
    EXPECT_EQ(trigger->OnDropObject(), 0) << "a kind without a drop statement drops nothing";
    EXPECT_EQ(Ddl().size(), sent);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleObjectCommandsTest, CompilingASpecificationListsOnlyItsOwnErrorsAndTheBodyTurnsInvalid) {
    KtObjectNode* spec = Node(PackageRow, "KORVANE_T", "KT_BROKEN");
    spec->OnCompile();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Ddl().back(), "ALTER PACKAGE KORVANE_T.KT_BROKEN COMPILE  SPECIFICATION");
    EXPECT_THAT(OutputLines(), ElementsAre("Compile package specification KORVANE_T.KT_BROKEN ...",
                                           "Object KORVANE_T.KT_BROKEN has been successfully compiled."));
    EXPECT_EQ(spec->GetTheIconNo(), 3);
    EXPECT_EQ(Status("KORVANE_T", "KT_BROKEN", "PACKAGE"), QStringList({"VALID"}));

    KtObjectNode* body = Node(PackageBodyRow, "KORVANE_T", "KT_BROKEN");
    errors->debug = true;
    body->OnCompile();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Ddl().back(), "ALTER PACKAGE KORVANE_T.KT_BROKEN COMPILE DEBUG BODY");
    const QStringList lines = OutputLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.front(), "Compile package body KORVANE_T.KT_BROKEN ...");
    // The body's errors in their sequence, one line per line of each.
    EXPECT_EQ(lines.at(1),
              "KORVANE_T.KT_BROKEN - Line 4 Pos 5 : PLS-00201: identifier 'MISSING_CALL' must be declared");
    EXPECT_EQ(lines.at(2), "KORVANE_T.KT_BROKEN - Line 4 Pos 5 : PL/SQL: Statement ignored");
    EXPECT_TRUE(lines.at(3).startsWith("KORVANE_T.KT_BROKEN - Line 5 Pos 10 : PLS-00103"))
        << qPrintable(Output());
    EXPECT_FALSE(Output().contains("successfully"));
    EXPECT_EQ(body->GetTheIconNo(), 62) << "the invalid picture";
    EXPECT_EQ(body->GetStatus(), 0);
    EXPECT_EQ(Status("KORVANE_T", "KT_BROKEN", "PACKAGE BODY"), QStringList({"INVALID"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleObjectCommandsTest, TriggersAreDisabledAndEnabledAndTheNodeLearnsItsState) {
    KtObjectNode* trigger = Node(TriggerRow, "KORVANE_T", "Mixed Case");
    trigger->OnDisableObject();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Ddl().back(), "ALTER TRIGGER KORVANE_T.\"Mixed Case\" DISABLE");
    EXPECT_THAT(OutputLines(), ElementsAre("Trigger KORVANE_T.Mixed Case has been disabled."));
    EXPECT_EQ(trigger->state, "DISABLED");
    EXPECT_EQ(ReadAsOther("SELECT status FROM sys.dba_triggers WHERE trigger_name = 'Mixed Case'"),
              QStringList({"DISABLED"}));
    ASSERT_TRUE(FakeOracle::dictionaryStatement("UPDATE sys.dba_objects SET status = 'INVALID' WHERE "
                                                "object_name = 'Mixed Case' AND object_type = 'TRIGGER'"));
    trigger->OnEnableObject();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(trigger->state, "ENABLED");
    // The table of the same name is valid: the trigger's own status counts.
    EXPECT_EQ(trigger->GetStatus(), 0) << "enabled, and told that it is invalid";
    EXPECT_EQ(ReadAsOther("SELECT status FROM sys.dba_triggers WHERE trigger_name = 'Mixed Case'"),
              QStringList({"ENABLED"}));

    KtObjectNode* view = Node(ViewRow, "HR", "EMP_DETAILS_VIEW");
    const std::size_t sent = Ddl().size();
    view->OnEnableObject();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Ddl().size(), sent) << "a view has no enable command";
}

TEST_F(OracleObjectCommandsTest, ColumnsAreMarkedUnusedInTheirTableAndTheTableDropsThem) {
    KtObjectNode* column = Node(ColumnRow, "HR", "COMMISSION_PCT", "EMPLOYEES");
    EXPECT_EQ(column->MarkColumnDrop(), 0) << "the table lists its columns again instead";
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Ddl().back(), "ALTER TABLE HR.EMPLOYEES SET UNUSED COLUMN COMMISSION_PCT INVALIDATE");
    EXPECT_THAT(OutputLines(),
                ElementsAre("Column COMMISSION_PCT in table HR.EMPLOYEES has been marked as unused."));
    const QString unused =
        "SELECT count FROM sys.dba_unused_col_tabs WHERE owner = 'HR' AND table_name = 'EMPLOYEES'";
    EXPECT_EQ(ReadAsOther(unused), QStringList({"1"}));

    KtObjectNode* table = Node(TableRow, "HR", "EMPLOYEES");
    table->OnDropUnusedColumns();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Ddl().back(), "ALTER TABLE HR.EMPLOYEES DROP UNUSED COLUMNS");
    EXPECT_THAT(OutputLines(), ElementsAre("Unused columns in table HR.EMPLOYEES has been dropped ..."));
    EXPECT_EQ(ReadAsOther(unused), QStringList());

    const std::size_t sent = Ddl().size();
    KtObjectNode* quoted = Node(ColumnRow, "KORVANE_T", "a\"b", "Mixed Case");
    EXPECT_EQ(quoted->MarkColumnDrop(), 0);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Ddl().size(), sent);
    EXPECT_THAT(OutputLines(), ElementsAre("a\"b is not a valid Oracle name."));
}

TEST_F(OracleObjectCommandsTest, ACommandWaitsForTheListingOfItsConnectionInsteadOfMeetingItBusy) {
    ATreeElement* schemas = At(root, {"Schemas"});
    ASSERT_NE(schemas, nullptr);
    KtObjectNode* view = Node(ViewRow, "HR", "EMP_DETAILS_VIEW");
    FakeOracle::rowDelay(20000);
    bar->SelectAndMakeCurrent(schemas->GetEntry());
    schemas->OnExpanding();
    ASSERT_TRUE(ListingRuns(schemas));
    view->OnDropObject();
    // Held behind the listing: nothing sent yet, and the window goes on.
    EXPECT_THAT(Ddl(), ElementsAre());
    EXPECT_TRUE(view->CommandRuns());
    FakeOracle::rowDelay(0);
    ASSERT_TRUE(Settled());
    EXPECT_THAT(Ddl(), ElementsAre("DROP VIEW HR.EMP_DETAILS_VIEW"));
    EXPECT_FALSE(InTree(view));
    EXPECT_EQ(boxes.count(), 0) << "no busy box: " << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_FALSE(ListingRuns(schemas));
}

} // namespace
