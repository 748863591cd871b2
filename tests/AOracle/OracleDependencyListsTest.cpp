#include "AOracle/ATreeOracleDependencies.h"
#include "OracleTreeFixture.h"
#include "Tree/ATreeFolder.h"
#include "Tree/CObjRegistry.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

constexpr TreeFamilyLayout OfObject{0, 1, -1};
constexpr std::array<const char*, 3> RelationFolders{"ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                                     "ATreeOracleDependentObjectsRoot"};

// An object node with the three lists, as the object kinds make them.
const OracleNodeRow ObjectRow{
    TreeFamilyRows::WithFolders("KtObjectWithLists", 128, 153, 9, OfObject, RelationFolders, false), {}, {}};
// What the lists make where a kind's own class is not in this program: a leaf that keeps what
// it was made with.
const OracleNodeRow StandInRow{TreeFamilyRows::Leaf("KtStandIn", 135, 171, 13, OfObject),
                               {},
                               {},
                               {},
                               std::nullopt,
                               0,
                               {171, 13},
                               {172, 60}};

class KtObjectWithLists : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(KtObjectWithLists)
public:
    KtObjectWithLists() : ATreeOracleElement(ObjectRow) {}
    KtObjectWithLists(const QString& owner, const QString& name)
        : ATreeOracleElement(ObjectRow, {owner, name, {}}) {}
};

class KtStandIn : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(KtStandIn)
public:
    KtStandIn() : ATreeOracleElement(StandInRow) {}
    bool valid() const { return GetTheIconNo() == 13; }
};

// The kinds the lists make, replaced for the test by a leaf that shows what the list made it with,
// so that the lists are seen apart from the kinds' own listings.
const std::array<ATreeRuntimeClass, 6> StandIns{{{"ATreeOracleView", &KtStandIn::CreateObject},
                                                 {"ATreeOracleTable", &KtStandIn::CreateObject},
                                                 {"ATreeOracleTrigger", &KtStandIn::CreateObject},
                                                 {"ATreeOracleFunction", &KtStandIn::CreateObject},
                                                 {"ATreeOraclePackageBody", &KtStandIn::CreateObject},
                                                 {"ATreeOracleSynonym", &KtStandIn::CreateObject}}};

class OracleDependencyListsTest : public OracleTreeFixture {
protected:
    void SetUp() override {
        OracleTreeFixture::SetUp();
        for (const ATreeRuntimeClass& standIn : StandIns) {
            const QString name = QLatin1StringView(standIn.m_lpszClassName);
            replaced.insert(name, CObjRegistry::GetRegistry().value(name));
            CObjRegistry::GetRegistry().insert(name, &standIn);
        }
    }
    void TearDown() override {
        for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) {
            if (it.value() != nullptr) {
                CObjRegistry::GetRegistry().insert(it.key(), it.value());
            } else {
                CObjRegistry::GetRegistry().remove(it.key());
            }
        }
        OracleTreeFixture::TearDown();
    }

    // The kinds' own classes, put back after the test.
    QHash<QString, const ATreeRuntimeClass*> replaced;

    // The object's node below the login, expanded: its three lists.
    ATreeElement* Object(ATreeOracleRoot* root, const char* owner, const char* name) {
        auto* node = new KtObjectWithLists(QString::fromUtf8(owner), QString::fromUtf8(name));
        node->SetTitle(QString::fromUtf8(name));
        EXPECT_TRUE(bar->CreateAndRegister(node, root));
        Expand(node);
        return node;
    }

    // The list, expanded, as the user sees it: its label and its children's.
    QStringList Opened(ATreeElement* list) {
        Expand(list);
        return QStringList{Label(list)} + Labels(list);
    }
};

TEST_F(OracleDependencyListsTest, DependentObjectsShowEachDependentOnceWithItsOwnStatus) {
    ASSERT_TRUE(FakeOracle::dictionaryStatement("UPDATE sys.dba_objects SET status = 'INVALID' WHERE owner = "
                                                "'HR' AND object_name = 'SECURE_EMPLOYEES'"));
    ATreeOracleRoot* root = Connect("HR", "hr");
    ASSERT_NE(root, nullptr);
    ATreeElement* employees = Object(root, "HR", "EMPLOYEES");
    EXPECT_EQ(Labels(employees), QStringList({"Grants Made [2]", "Dependent On", "Dependent Objects [3]"}));
    ATreeElement* dependents = Child(employees, QStringLiteral("Dependent Objects [3]"));
    ASSERT_NE(dependents, nullptr);
    EXPECT_THAT(Opened(dependents), ElementsAre("Dependent Objects [3]", "HR.EMP_DETAILS_VIEW",
                                                "HR.SECURE_EMPLOYEES", "HR.UPDATE_JOB_HISTORY"));
    const auto* view = dynamic_cast<KtStandIn*>(Child(dependents, QStringLiteral("HR.EMP_DETAILS_VIEW")));
    const auto* trigger = dynamic_cast<KtStandIn*>(Child(dependents, QStringLiteral("HR.SECURE_EMPLOYEES")));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(view->valid()) << "the view's own status, not the table's";
    EXPECT_FALSE(trigger->valid());
    EXPECT_EQ(trigger->GetStoredParameters(),
              QStringList({"HR", "SECURE_EMPLOYEES", "HR", "VALID", "ENABLED"}));
    GrabTree(QStringLiteral("oracle-dependencies"), {root, employees, dependents});
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
    EXPECT_EQ(Output(), QString());
}

TEST_F(OracleDependencyListsTest, APackagesDependentsComeOnceThoughItsBodyHasItsName) {
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    auto* dependents = new ATreeOracleDependentObjectsRoot("KORVANE_T", "KT_PKG", "PACKAGE");
    ASSERT_TRUE(bar->CreateAndRegister(dependents, root));
    const QStringList opened = Opened(dependents);
    EXPECT_EQ(CountInLabel(opened.front()), opened.size() - 1) << qPrintable(opened.join(u'\n'));
    EXPECT_EQ(opened.mid(1).removeDuplicates(), 0) << qPrintable(opened.join(u'\n'));
    // The package's body, of the same name, depends on it, and so does the public synonym.
    EXPECT_EQ(opened, QStringList({"Dependent Objects [2]", "KORVANE_T.KT_PKG", "PUBLIC.KT_PKG"}));
}

TEST_F(OracleDependencyListsTest, DependentOnListsWhatTheObjectReferencesAndUnknownKindsAsErrorItems) {
    ASSERT_TRUE(FakeOracle::dictionaryStatement("INSERT INTO sys.dba_dependencies (owner, name, type, "
                                                "referenced_owner, referenced_name, referenced_type, "
                                                "dependency_type) VALUES ('KORVANE_T', 'KT_TWICE', "
                                                "'FUNCTION', 'KORVANE_T', 'KT_LIB', 'LIBRARY', 'HARD')"));
    ATreeOracleRoot* root = Connect("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    ATreeElement* view = Object(root, "HR", "EMP_DETAILS_VIEW");
    ATreeElement* referenced = Child(view, QStringLiteral("Dependent On [6]"));
    ASSERT_NE(referenced, nullptr) << qPrintable(Labels(view).join(u'\n'));
    Expand(referenced);
    QStringList tables = Labels(referenced);
    tables.sort();
    EXPECT_EQ(tables, QStringList({"HR.COUNTRIES", "HR.DEPARTMENTS", "HR.EMPLOYEES", "HR.JOBS",
                                   "HR.LOCATIONS", "HR.REGIONS"}));

    auto* function = new ATreeOracleDependentOnRoot("KORVANE_T", "KT_TWICE");
    ASSERT_TRUE(bar->CreateAndRegister(function, root));
    EXPECT_THAT(Opened(function),
                ElementsAre("Dependent On [1]", "Error loading tree element LIBRARY = KORVANE_T.KT_LIB"));
    EXPECT_EQ(bar->FindElementByItem(function->GetEntry()->child(0)), nullptr) << "an item, not a node";
    // Refresh takes the error items along and makes them again.
    function->RefreshNode();
    ASSERT_TRUE(WaitFor([function] { return !ListingRuns(function); }));
    EXPECT_EQ(Labels(function), QStringList({"Error loading tree element LIBRARY = KORVANE_T.KT_LIB"}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleDependencyListsTest, AnObjectNotInTheCatalogHasNothingToListAndSendsNoSecondStatement) {
    ATreeOracleRoot* root = Connect("HR", "hr");
    ASSERT_NE(root, nullptr);
    auto* gone = new ATreeOracleDependentOnRoot("HR", "NO_SUCH_OBJECT");
    ASSERT_TRUE(bar->CreateAndRegister(gone, root));
    // The count comes from the connection's worker.
    ASSERT_TRUE(Settled(root->GetConnection()));
    EXPECT_EQ(Label(gone), QStringLiteral("Dependent On")) << "counted 0";
    const std::size_t before = FakeOracle::executed(0).size();
    gone->InsertDummyElement(nullptr);
    Expand(gone);
    EXPECT_EQ(Labels(gone), QStringList());
    EXPECT_EQ(FakeOracle::executed(0).size(), before + 1) << "the key statement only";
    EXPECT_EQ(Output(), QString());
}

TEST_F(OracleDependencyListsTest,
       TheOwnerSeesGrantsMadeWhateverCaseTheLoginWasTypedInAndOthersGrantsReceived) {
    // A grant that OE passed on names its grantor.
    ASSERT_TRUE(FakeOracle::dictionaryStatement("INSERT INTO sys.dba_tab_privs (grantee, owner, table_name, "
                                                "grantor, privilege, grantable) VALUES ('SH', "
                                                "'HR', 'EMPLOYEES', 'OE', 'UPDATE', 'NO')"));
    const QStringList made{" REFERENCES to OE - Grantable: NO", " SELECT to OE - Grantable: NO",
                           "OE made Grant  UPDATE to SH - Grantable: NO"};
    const struct {
        const char* user;
        const char* password;
        const char* label;
        QStringList grants;
    } cases[] = {
        {"hr", "hr", "Grants Made [3]", made},
        {"HR", "hr", "Grants Made [3]", made},
        {"OE",
         "oe",
         "Grants Received [3]",
         {" REFERENCES - Grantable: NO", " SELECT - Grantable: NO", "OE made Grant  UPDATE - Grantable: NO"}},
    };
    for (const auto& c : cases) {
        ATreeOracleRoot* root = Connect(c.user, c.password);
        ASSERT_NE(root, nullptr);
        ATreeElement* employees = Object(root, "HR", "EMPLOYEES");
        auto* grants = dynamic_cast<ATreeOracleGrantMadeRoot*>(Child(employees, QLatin1StringView(c.label)));
        ASSERT_NE(grants, nullptr) << c.user << ": " << qPrintable(Labels(employees).join(u'\n'));
        Expand(grants);
        QStringList labels = Labels(grants);
        labels.sort();
        EXPECT_EQ(labels, c.grants) << c.user;
        ATreeElement* grant = bar->FindElementByItem(grants->GetEntry()->child(0));
        ASSERT_NE(grant, nullptr);
        const int image = grants->Made() ? OracleNodeRows::MadeGrantPicture.imageIndex
                                         : OracleNodeRows::ReceivedGrantPicture.imageIndex;
        EXPECT_EQ(grant->GetTheIconNo(), image) << c.user;
        EXPECT_EQ(grants->GetTheIconNo(), image) << c.user;
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleDependencyListsTest, ACopyOfTheGrantsInAProjectFolderKeepsItsLabel) {
    ATreeOracleRoot* root = Connect("HR", "hr");
    ASSERT_NE(root, nullptr);
    auto* grants = new ATreeOracleGrantMadeRoot("HR", "EMPLOYEES");
    ASSERT_TRUE(bar->CreateAndRegister(grants, root));
    bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
    ATreeFolder* folder = bar->InsertNewFolder(nullptr);
    ATreeElement* clone = grants->Clone(folder, root->GetConnection());
    bar->RegisterTreeElement(clone, clone->GetEntry());
    EXPECT_EQ(clone->GetTheIconNo(), OracleNodeRows::MadeGrantPicture.imageIndex);
    EXPECT_TRUE(dynamic_cast<ATreeOracleGrantMadeRoot*>(clone)->Made());
}

TEST(OracleGrants, SysAndInternalCountAsOneUser) {
    const struct {
        const char* user;
        const char* owner;
        bool made;
    } cases[] = {{"HR", "HR", true},        {"OE", "HR", false},      {"SYS", "INTERNAL", true},
                 {"INTERNAL", "SYS", true}, {"SYSTEM", "SYS", false}, {"sys", "SYS", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(OracleNodeRows::GrantsAreMade(QLatin1StringView(c.user), QLatin1StringView(c.owner)),
                  c.made)
            << c.user << ' ' << c.owner;
    }
}

} // namespace
