#include "Shell/DocTemplateTable.h"

namespace {

using K = TemplateKind;
namespace T = TemplateId;

constexpr const char* Sample = "CSampleDoc";
constexpr const char* StoredUnitFrame = "AChildStoredUnitFrame";
constexpr const char* NormalFrame = "ANormalChildFrm";
constexpr const char* Grid = "CMyGridView";

constexpr DocTemplateRow rows[] = {
    {K::Sql, T::Sql, Sample, "CChildFrame", "CSampleView", "untitled file ", ".sql", true},
    {K::Procedure, T::Procedure, Sample, StoredUnitFrame, "CSampleView", "Procedure : ", ".prc", true},
    {K::Function, T::Function, Sample, StoredUnitFrame, "CSampleView", "Function : ", ".fun", true},
    {K::Package, T::Package, Sample, StoredUnitFrame, "CSampleView", "Package : ", ".pkg", true},
    {K::PackageBody, T::PackageBody, Sample, StoredUnitFrame, "CSampleView", "Package Body ", ".pkb", true},
    {K::Type, T::Type, Sample, StoredUnitFrame, "CSampleView", "Type : ", ".typ", false},
    {K::TypeBody, T::TypeBody, Sample, StoredUnitFrame, "CSampleView", "TypeBody : ", ".tpb", false},
    {K::Lock, T::Lock, "AOracleLockDoc", "CLockChildFrame", "ALockView", "Lock : ", ".kvn", false},
    {K::Browse, T::Browse, Sample, "CBrowseChildFrame", Grid, "Browse : ", ".sql", false},
    {K::ObjectFinder, T::ObjectFinder, "AObjectFinderDoc", "AObjectFinderChildFrame", "AObjectFinderTabView",
     "Object Finderlist : ", ".kvn", false},
    {K::Sequence, T::Sequence, Sample, "AOracleSequenceChildFrame", "AOracleSequenceDlg",
     "Sequence : ", ".kvn", false},
    {K::Synonym, T::Synonym, Sample, NormalFrame, "AOracleSynonymDlg", "Synonym : ", ".kvn", false},
    {K::OracleIndex, T::OracleIndex, Sample, NormalFrame, "AOracleIndexDlg", "Index : ", ".kvn", false},
    {K::OracleCluster, T::OracleCluster, Sample, "AOracleClusterChildFrame", "AOracleClusterDlg",
     "Cluster : ", ".kvn", false},
    {K::OracleDatabaseLink, T::OracleDatabaseLink, Sample, NormalFrame, "AOracleDatabaseLinkDlg",
     "Database Link : ", ".kvn", false},
    {K::ExplainPlan, T::ExplainPlan, "AEditExplainPlanDoc", "AOracleExplainPlanChildFrame",
     "AOracleExplainPlanDlg", "Explain Plan : ", ".kvn", false},
    {K::MySqlRepairTable, T::MySqlRepairTable, "AMySqlRepairTableDoc", NormalFrame, Grid,
     "MySQL Repair Table : ", ".kvn", false},
    {K::MySqlCheckTable, T::MySqlCheckTable, "AMySqlCheckTableDoc", NormalFrame, Grid,
     "MySQL Check Table : ", ".kvn", false},
    {K::MySqlAnalyzeTable, T::MySqlAnalyzeTable, "AMySqlAnalyzeTableDoc", NormalFrame, Grid,
     "MySQL Analyze Table : ", ".kvn", false},
    {K::MySqlOptimizeTable, T::MySqlOptimizeTable, "AMySqlOptimizeTableDoc", NormalFrame, Grid,
     "MySQL Optimize Table : ", ".kvn", false},
    {K::OracleLibrary, T::OracleLibrary, Sample, NormalFrame, "AOracleLibraryDlg", "Library : ", ".kvn",
     false},
    {K::OracleDirectory, T::OracleDirectory, Sample, NormalFrame, "AOracleDirectoryDlg",
     "Directory : ", ".sql", false},
    {K::OracleTrigger, T::OracleTrigger, Sample, "AOracleTriggerChildFrame", "AOracleTriggerDlg",
     "Trigger : ", ".trg", true},
    {K::OracleTable, T::OracleTable, Sample, "AOracleTableChildFrame", "AOracleTableDlg", "Table : ", ".tbl",
     false},
    {K::OracleView, T::OracleView, "AOracleViewDlgDoc", "AOracleViewDlgFrame", "AOracleViewDlgView",
     "View : ", ".vie", false},
    {K::Image, T::Image, "CImgViewerDoc", NormalFrame, "CImgViewerView", "Image : ", ".jpg", false},
    {K::TableSpaceChecker, T::TableSpaceChecker, Sample, NormalFrame, "AOracleTableSpaceChecker",
     "Tablespacechecker : ", ".tsc", false},
    {K::OracleProfile, T::OracleProfile, Sample, "AOracleProfileChildFrame", "AOracleProfileDlg",
     "Profile : ", ".prf", false},
    {K::OracleCollection, T::OracleCollection, Sample, "AOracleCollectionChildFrame", "AOracleCollectionDlg",
     "Collection Type : ", ".col", false},
    {K::OracleSession, T::Session, "AOracleSessionDoc", "CSessionChildFrame", "ASessionView",
     "Session : ", ".ses", false},
    {K::MySqlSession, T::Session, "AMySqlSessionDoc", "CMySqlSessionChildFrame", "AMySqlSessionView",
     "Session : ", ".ses", false},
    {K::OracleOnlyTrigger, T::OracleTrigger, Sample, StoredUnitFrame, "AOracleTriggerView",
     "Trigger : ", ".trg", false},
    {K::MySqlUsermanager, T::MySqlUsermanager, "AMySqlUsermanagerDoc", "AMySqlUsermanagerChildFrm",
     "AMySqlUsermanagerView", "User : ", ".usr", false},
    {K::OracleUser, T::OracleUser, Sample, "AOracleUserChildFrame", "AOracleUserDlg", "", "", false},
    {K::VelocisUser, T::VelocisUser, Sample, "AVelocisUserChildFrame", "AVelocisUserDlg", "", "", false},
    {K::MySqlUser, T::MySqlUser, Sample, "AMySqlUserChildFrame", "AMySqlUserDlg", "", "", false},
    {K::Forum, T::Forum, Sample, "AForumChildFrame", "AForumThreadList", "Knowledge Base : ", ".kba", false},
    {K::ForumThread, T::ForumThread, Sample, "AForumThreadChildFrame", "AForumThreadDlg", "Thread : ", ".thr",
     false},
    {K::OracleInstance, T::OracleInstance, "AOracleInstanceDoc", "AOracleInstanceChildFrame",
     "AOracleInstanceBasicDlg", "Instance : ", ".ins", false},
    {K::OracleDatabaseMonitor, T::OracleDatabaseMonitor, "AOracleDatabaseMonitorDoc",
     "AOracleDatabaseMonitorChildFrame", "AOracleDatabaseMonitorBasicDlg", "Databasemonitor : ", ".mon",
     false},
    {K::ForumEditThread, T::ForumEditThread, Sample, "AForumEditThreadChildFrame", "AForumEditThreadView",
     "Edit Thread : ", ".thr", false},
};

static_assert(std::size(rows) == TemplateKindCount);

constexpr bool rowsInKindOrder() {
    for (int i = 0; i < TemplateKindCount; ++i) {
        if (static_cast<int>(rows[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rowsInKindOrder(), "row i of the template table is kind i");

} // namespace

std::span<const DocTemplateRow> DocTemplateRows() {
    return rows;
}

const DocTemplateRow& DocTemplateRowOf(TemplateKind kind) {
    return rows[static_cast<int>(kind)];
}
