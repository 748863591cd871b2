#include "FakeOracleClient.h"
#include "Settings/ARegKey.h"
#include "Tree/ATreeProject.h"
#include "Tree/AWorkTree.h"
#include "TreeRouteFixture.h"
#include "platform/CommandIds.h"
#include "support/PopupMenuDriver.h"
#include "support/StoredLogons.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTreeWidgetItem>

namespace {

// The program logged on to the stand-in's dictionary of the sample schemas.
class OracleRouteTest : public TreeRouteFixture {
protected:
    void SetUp() override {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
        TreeRouteFixture::SetUp();
    }
    void TearDown() override {
        TreeRouteFixture::TearDown();
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QString());
    }

    QStringList Statements() const override {
        QStringList sent;
        for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
            for (const std::string& text : FakeOracle::executed(session)) {
                sent << QString::fromStdString(text);
            }
        }
        return sent;
    }

    // The connection node of a new login as the user.
    ATreeElement* Login(const char* user, const char* password) {
        const QString u = QString::fromLatin1(user), p = QString::fromLatin1(password),
                      c = QStringLiteral("ORCL");
        bar->SelectAndMakeCurrent(bar->GetProjectRoot()->GetEntry());
        bar->InsertNewOracleRoot(&u, &p, &c);
        QTreeWidgetItem* project = bar->GetProjectRoot()->GetEntry();
        ATreeElement* root = bar->FindElementByItem(project->child(project->childCount() - 1));
        return StoredLogons::Connected(*bar, root) ? root : nullptr;
    }

    FakeOracle::Scope fake;
};

namespace C = CommandId;

// Every Oracle node adds Refresh and the monitors; HR may not read the monitor's statistics.
std::vector<CommandEffect> Common(bool readsStatistics) {
    std::vector<CommandEffect> common = EveryNodeCommands();
    const CommandEffect monitor =
        readsStatistics
            ? CommandEffect{C::DatabaseMonitor, Effect::Window, "AOracleDatabaseMonitorChildFrame", true}
            : CommandEffect{C::DatabaseMonitor, Effect::Asks, "Databasemonitor is not accessable", true};
    common.insert(common.end(), {{C::Refresh, Effect::Statement, "SELECT"},
                                 monitor,
                                 {C::InstanceManager, Effect::Window, "AOracleInstanceChildFrame", true},
                                 {C::LockManager, Effect::Window, "CLockChildFrame", true},
                                 {C::SessionManager, Effect::Window, "CSessionChildFrame", true},
                                 {C::ExplainPlan, Effect::Window, "AOracleExplainPlanChildFrame", true}});
    return common;
}

// A node without children has nothing to list again.
const CommandEffect NoRefresh{C::Refresh, Effect::Greyed};
const CommandEffect Drops{C::DropObject, Effect::Asks, "Would you like to drop the object "};
const CommandEffect NewUnit{C::NewObject, Effect::Asks, "AOracleSourceDlg"};
const CommandEffect SourceCheck{C::SourceCheck, Effect::Asks, "ASourcecheckDlg"};
const CommandEffect EditsUnit{C::AlterObject, Effect::Window, "AChildStoredUnitFrame"};
const CommandEffect Browses{C::BrowseData, Effect::Window, "CBrowseChildFrame"};

// New opens the form; on an object Alter opens it too, and Drop asks first.
std::vector<CommandEffect> Form(const char* form, bool object) {
    return FormCommands(form, object, "Would you like to drop the object ");
}

// A stored unit: compiled, run by its wizard, checked, a new one named, its source edited, dropped.
std::vector<CommandEffect> Unit(const char* compile, const char* wizard) {
    return {{C::CompileObject, Effect::Statement, compile},
            {C::Execute, Effect::Asks, wizard},
            SourceCheck,
            NewUnit,
            EditsUnit,
            Drops};
}

const std::vector<KindRow> Kinds{
    {"ATreeOracleRoot", {{C::Disconnect, Effect::Asks, "Are you sure that you want to disconnect"}}},
    {"ATreeOracleSessionPrivsRoot", {}},
    {"ATreeOracleSessionPrivs", {NoRefresh}},
    {"ATreeOracleResourceLimitRoot", {}},
    {"ATreeOracleResourceLimit", {NoRefresh}},
    {"ATreeOracleTsQuotasRoot", {}},
    {"ATreeOracleTsQuotas", {NoRefresh}},
    {"ATreeOracleFreeSpaceRoot", {}},
    {"ATreeOracleFreeSpace", {NoRefresh}},
    {"ATreeOracleSchemaRoot", {}},
    {"ATreeOracleSchema", {}},
    {"ATreeOracleUserRoot", Form("AOracleUserChildFrame", false)},
    {"ATreeOracleUser", With(Form("AOracleUserChildFrame", true), {NoRefresh})},
    {"ATreeOracleProfileRoot", Form("AOracleProfileChildFrame", false)},
    {"ATreeOracleTablespaceRoot", {}},
    {"ATreeOracleRollbackRoot", {}},
    {"ATreeOracleTableRoot", Form("AOracleTableChildFrame", false)},
    {"ATreeOracleTable", With(Form("AOracleTableChildFrame", true),
                              {Browses, {C::DropUnusedColumns, Effect::Statement, "ALTER TABLE HR."}})},
    {"ATreeOracleTableColumnRoot", {}},
    {"ATreeOracleTableColumn",
     {NoRefresh, {C::MarkColumnsUnused, Effect::Asks, "mark the active column as unused"}}},
    {"ATreeOracleTableConstraintRoot", {}},
    {"ATreeOracleTableConstraint", {}},
    {"ATreeOracleTableConstraintColumn", {NoRefresh}},
    {"ATreeOracleTableConstraintReferenceBy", {}},
    {"ATreeOracleTableTriggerRoot", Form("AOracleTriggerChildFrame", false)},
    {"ATreeOracleTableIndexRoot", Form("AOracleIndexDlg", false)},
    {"ATreeOracleTriggerRoot", Form("AOracleTriggerChildFrame", false)},
    {"ATreeOracleTrigger", With(Form("AOracleTriggerChildFrame", true),
                                {{C::CompileObject, Effect::Statement, "ALTER TRIGGER"},
                                 {C::EnableObject, Effect::Asks, "enable the active object"},
                                 {C::DisableObject, Effect::Asks, "disable the active object"}})},
    {"ATreeOracleIndexRoot", Form("AOracleIndexDlg", false)},
    {"ATreeOracleIndex", Form("AOracleIndexDlg", true)},
    {"ATreeOracleIndexColumn", {NoRefresh}},
    {"ATreeOracleClusterRoot", Form("AOracleClusterChildFrame", false)},
    {"ATreeOracleViewRoot", Form("AOracleViewDlgFrame", false)},
    {"ATreeOracleView",
     With(Form("AOracleViewDlgFrame", true), {Browses, {C::CompileObject, Effect::Statement, "ALTER VIEW"}})},
    {"ATreeOracleViewColumnRoot", {}},
    {"ATreeOracleViewColumn", {NoRefresh}},
    {"ATreeOracleViewTriggerRoot", Form("AOracleTriggerChildFrame", false)},
    {"ATreeOracleSequenceRoot", Form("AOracleSequenceChildFrame", false)},
    {"ATreeOracleSequence", Form("AOracleSequenceChildFrame", true)},
    {"ATreeOracleSynonymRoot", Form("AOracleSynonymDlg", false)},
    {"ATreeOracleProcedureRoot", {NewUnit}},
    {"ATreeOracleProcedure", Unit("ALTER PROCEDURE", "CWizardDlg")},
    {"ATreeOracleArgumentRoot", {}},
    {"ATreeOracleArgument", {NoRefresh}},
    {"ATreeOracleFunctionRoot", {NewUnit}},
    {"ATreeOracleFunction", Unit("ALTER FUNCTION", "CWizardDlg")},
    {"ATreeOraclePackageRoot", {NewUnit}},
    {"ATreeOraclePackage", Unit("ALTER PACKAGE", "APackageWizardDlg")},
    {"ATreeOraclePackageProcedure", {SourceCheck}},
    {"ATreeOraclePackagePackageBody", {}},
    {"ATreeOraclePackageBodyRoot", {NewUnit}},
    {"ATreeOraclePackageBody", Unit("ALTER PACKAGE", "APackageWizardDlg")},
    {"ATreeOraclePackageBodyPackage", {}},
    {"ATreeOracleTypeRoot", {NewUnit}},
    {"ATreeOracleTypeBodyRoot", {NewUnit}},
    {"ATreeOracleObjectTableRoot", {}},
    {"ATreeOracleCollectionTypeRoot", Form("AOracleCollectionChildFrame", false)},
    {"ATreeOracleJavaClassRoot", {}},
    {"ATreeOracleJavaSourceRoot", {}},
    {"ATreeOracleJavaResourceRoot", {}},
    {"ATreeOracleOperatorRoot", {}},
    // The schema's snapshots are not listed.
    {"ATreeOracleSnapshotRoot", {NoRefresh}},
    {"ATreeOracleDatabaseLinkRoot", Form("AOracleDatabaseLinkDlg", false)},
    {"ATreeOracleLibraryRoot", Form("AOracleLibraryDlg", false)},
    {"ATreeOracleDirectoryRoot", Form("AOracleDirectoryDlg", false)},
    {"ATreeOracleGrantMadeRoot", {}},
    {"ATreeOracleGrantMade", {NoRefresh}},
    {"ATreeOracleDependentOnRoot", {}},
    {"ATreeOracleDependentObjectsRoot", {}},
    // What HR does not see.
    {"ATreeOracleProfile", Form("AOracleProfileChildFrame", true)},
    {"ATreeOracleProfileUserRoot", {}},
    {"ATreeOracleTablespace",
     {{C::TablespaceOnline, Effect::Asks, ""},
      {C::TablespaceOffline, Effect::Asks, ""},
      {C::TablespaceChecker, Effect::Window, "AOracleTableSpaceChecker"}}},
    {"ATreeOracleTablespaceDependenciesRoot", {}},
    {"ATreeOracleDataFilesRoot", {}},
    {"ATreeOracleDataFiles", {NoRefresh}},
    {"ATreeOracleRollback", {NoRefresh}},
    {"ATreeOracleSynonym", Form("AOracleSynonymDlg", true)},
    {"ATreeOracleType", {{C::CompileObject, Effect::Statement, "ALTER TYPE"}, NewUnit, EditsUnit, Drops}},
    {"ATreeOracleTypeAttributeRoot", {}},
    {"ATreeOracleTypeAttribute", {NoRefresh}},
    {"ATreeOracleTypeMethodRoot", {}},
    {"ATreeOracleTypeMethod", {}},
    {"ATreeOracleTypeArgument", {NoRefresh}},
    {"ATreeOracleTypeTypeBodyRoot", {}},
    {"ATreeOracleTypeBody", {{C::CompileObject, Effect::Statement, "ALTER TYPE"}, NewUnit, EditsUnit, Drops}},
    {"ATreeOracleTypeBodyTypeRoot", {}},
    {"ATreeOracleObjectTable", {}},
    // The columns and snapshot logs of an object table are not listed.
    {"ATreeOracleObjectTableColumnRoot", {NoRefresh}},
    {"ATreeOracleObjectTableSnapshotLogs", {NoRefresh}},
    // Its one child, the element type, is made again without a query.
    {"ATreeOracleCollectionTypeTable",
     With(Form("AOracleCollectionChildFrame", true), {{C::Refresh, Effect::Relisted}})},
    {"ATreeOracleCollectionTypeVArray", With(Form("AOracleCollectionChildFrame", true), {NoRefresh})},
    {"ATreeOracleDirectory", With(Form("AOracleDirectoryDlg", true), {NoRefresh})},
};

// The kinds a login does not meet: HR reads no storage, no profiles and no other schemas' types;
// SYSTEM has no quota and has made no grant on the objects it sees first.
const QStringList HrDoesNotSee{
    "ATreeOracleProfile", "ATreeOracleProfileUserRoot", "ATreeOracleTablespace",
    "ATreeOracleTablespaceDependenciesRoot", "ATreeOracleDataFilesRoot", "ATreeOracleDataFiles",
    "ATreeOracleRollback", "ATreeOracleSynonym", "ATreeOracleType", "ATreeOracleTypeAttributeRoot",
    "ATreeOracleTypeAttribute", "ATreeOracleTypeMethodRoot", "ATreeOracleTypeMethod",
    "ATreeOracleTypeArgument", "ATreeOracleTypeTypeBodyRoot", "ATreeOracleTypeBody",
    "ATreeOracleTypeBodyTypeRoot", "ATreeOracleObjectTable", "ATreeOracleObjectTableColumnRoot",
    "ATreeOracleObjectTableSnapshotLogs", "ATreeOracleCollectionTypeTable", "ATreeOracleCollectionTypeVArray",
    "ATreeOracleDirectory",
    // SYS's password verify function, which HR may not run.
    "ATreeOracleFunction"};
const QStringList SystemDoesNotSee{"ATreeOracleTsQuotas", "ATreeOracleGrantMade"};

TEST_F(OracleRouteTest, EveryCommandOfEveryNodeKindAsHr) {
    ATreeElement* root = Login("HR", "hr");
    ASSERT_NE(root, nullptr);
    CheckRoutes(Discover(root, {QStringLiteral("OE"), QStringLiteral("SYS")}), Common(false), Kinds,
                HrDoesNotSee);
}

TEST_F(OracleRouteTest, EveryCommandOfEveryNodeKindAsSystem) {
    ATreeElement* root = Login("SYSTEM", "manager");
    ASSERT_NE(root, nullptr);
    CheckRoutes(Discover(root, {QStringLiteral("HR"), QStringLiteral("OE"), QStringLiteral("SYS")}),
                Common(true), Kinds, SystemDoesNotSee);
}

// A window that comes up while the tree's menu is shown (a message box of an answer that arrived,
// another program) takes the activation from the main window; the item chosen is still the
// tree's command and does what it says.
TEST_F(OracleRouteTest, AnItemOfTheTreesMenuRunsThoughTheMainWindowLostTheActivationMeanwhile) {
    ATreeElement* root = Login("HR", "hr");
    ASSERT_NE(root, nullptr);
    QGuiApplication::clipboard()->clear();
    AWorkTree* tree = bar->GetTreeCtrl();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(tree, &focusIn);
    bar->SelectAndMakeCurrent(root->GetEntry());
    const QPoint at = tree->visualItemRect(root->GetEntry()).center();
    bool offered = false;
    DrivePopupMenu([tree, at] { emit tree->customContextMenuRequested(at); },
                   [tree, &offered](QMenu& menu) -> QAction* {
                       QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
                       QApplication::sendEvent(tree, &focusOut);
                       for (QAction* action : menu.actions()) {
                           if (action->data().toInt() == C::CopyElementText && action->isEnabled()) {
                               offered = true;
                               return action;
                           }
                       }
                       return nullptr;
                   });
    ASSERT_TRUE(offered);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), root->GetEntry()->text(0));
}

} // namespace
