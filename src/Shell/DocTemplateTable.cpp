#include "Shell/DocTemplateTable.h"

#include <QtGlobal>

namespace {

using K = TemplateKind;
namespace T = TemplateId;

constexpr const char* Sample = "CSampleDoc";
constexpr const char* StoredUnitFrame = "AChildStoredUnitFrame";
constexpr const char* NormalFrame = "ANormalChildFrm";
constexpr const char* Grid = "CMyGridView";
// The parts of the program that bring several kinds.
constexpr const char* StoredCodeEditor = QT_TRANSLATE_NOOP("ADocTemplates", "the stored-code editor");
constexpr const char* OracleForms = QT_TRANSLATE_NOOP("ADocTemplates", "the Oracle object forms");
constexpr const char* MySqlMaintenance = QT_TRANSLATE_NOOP("ADocTemplates", "the MySQL table maintenance");
constexpr const char* KnowledgeBase = QT_TRANSLATE_NOOP("ADocTemplates", "the knowledge base");

constexpr DocTemplateRow rows[] = {
    {K::Sql, T::Sql, Sample, "CChildFrame", "CSampleView", "untitled file ", ".sql", true,
     QT_TRANSLATE_NOOP("ADocTemplates", "the SQL editor")},
    {K::Procedure, T::Procedure, Sample, StoredUnitFrame, "CSampleView", "Procedure : ", ".prc", true,
     StoredCodeEditor},
    {K::Function, T::Function, Sample, StoredUnitFrame, "CSampleView", "Function : ", ".fun", true,
     StoredCodeEditor},
    {K::Package, T::Package, Sample, StoredUnitFrame, "CSampleView", "Package : ", ".pkg", true,
     StoredCodeEditor},
    {K::PackageBody, T::PackageBody, Sample, StoredUnitFrame, "CSampleView", "Package Body ", ".pkb", true,
     StoredCodeEditor},
    {K::Type, T::Type, Sample, StoredUnitFrame, "CSampleView", "Type : ", ".typ", true, StoredCodeEditor},
    {K::TypeBody, T::TypeBody, Sample, StoredUnitFrame, "CSampleView", "TypeBody : ", ".tpb", true,
     StoredCodeEditor},
    {K::Lock, T::Lock, "AOracleLockDoc", "CLockChildFrame", "ALockView", "Lock : ", ".kvn", false,
     QT_TRANSLATE_NOOP("ADocTemplates", "the lock manager")},
    {K::Browse, T::Browse, Sample, "CBrowseChildFrame", Grid, "Browse : ", ".sql", false,
     QT_TRANSLATE_NOOP("ADocTemplates", "the result grid")},
    {K::ObjectFinder, T::ObjectFinder, "AObjectFinderDoc", "AObjectFinderChildFrame", "AObjectFinderTabView",
     "Object Finderlist : ", ".kvn", false, QT_TRANSLATE_NOOP("ADocTemplates", "the object finder")},
    {K::Sequence, T::Sequence, Sample, "AOracleSequenceChildFrame", "AOracleSequenceDlg",
     "Sequence : ", ".kvn", false, OracleForms},
    {K::Synonym, T::Synonym, Sample, NormalFrame, "AOracleSynonymDlg", "Synonym : ", ".kvn", false,
     OracleForms},
    {K::OracleIndex, T::OracleIndex, Sample, NormalFrame, "AOracleIndexDlg", "Index : ", ".kvn", false,
     OracleForms},
    {K::OracleCluster, T::OracleCluster, Sample, "AOracleClusterChildFrame", "AOracleClusterDlg",
     "Cluster : ", ".kvn", false, OracleForms},
    {K::OracleDatabaseLink, T::OracleDatabaseLink, Sample, NormalFrame, "AOracleDatabaseLinkDlg",
     "Database Link : ", ".kvn", false, OracleForms},
    {K::ExplainPlan, T::ExplainPlan, "AEditExplainPlanDoc", "AOracleExplainPlanChildFrame",
     "AOracleExplainPlanDlg", "Explain Plan : ", ".kvn", false,
     QT_TRANSLATE_NOOP("ADocTemplates", "the explain plan window")},
    {K::MySqlRepairTable, T::MySqlRepairTable, "AMySqlRepairTableDoc", NormalFrame, Grid,
     "MySQL Repair Table : ", ".kvn", false, MySqlMaintenance},
    {K::MySqlCheckTable, T::MySqlCheckTable, "AMySqlCheckTableDoc", NormalFrame, Grid,
     "MySQL Check Table : ", ".kvn", false, MySqlMaintenance},
    {K::MySqlAnalyzeTable, T::MySqlAnalyzeTable, "AMySqlAnalyzeTableDoc", NormalFrame, Grid,
     "MySQL Analyze Table : ", ".kvn", false, MySqlMaintenance},
    {K::MySqlOptimizeTable, T::MySqlOptimizeTable, "AMySqlOptimizeTableDoc", NormalFrame, Grid,
     "MySQL Optimize Table : ", ".kvn", false, MySqlMaintenance},
    {K::OracleLibrary, T::OracleLibrary, Sample, NormalFrame, "AOracleLibraryDlg", "Library : ", ".kvn",
     false, OracleForms},
    {K::OracleDirectory, T::OracleDirectory, Sample, NormalFrame, "AOracleDirectoryDlg",
     "Directory : ", ".sql", false, OracleForms},
    {K::OracleTrigger, T::OracleTrigger, Sample, "AOracleTriggerChildFrame", "AOracleTriggerDlg",
     "Trigger : ", ".trg", true, OracleForms},
    {K::OracleTable, T::OracleTable, Sample, "AOracleTableChildFrame", "AOracleTableDlg", "Table : ", ".tbl",
     false, OracleForms},
    {K::OracleView, T::OracleView, "AOracleViewDlgDoc", "AOracleViewDlgFrame", "AOracleViewDlgView",
     "View : ", ".vie", false, OracleForms},
    {K::Image, T::Image, "CImgViewerDoc", NormalFrame, "CImgViewerView", "Image : ", ".jpg", false,
     QT_TRANSLATE_NOOP("ADocTemplates", "the image viewer")},
    {K::TableSpaceChecker, T::TableSpaceChecker, Sample, NormalFrame, "AOracleTableSpaceChecker",
     "Tablespacechecker : ", ".tsc", false, QT_TRANSLATE_NOOP("ADocTemplates", "the tablespace checker")},
    {K::OracleProfile, T::OracleProfile, Sample, "AOracleProfileChildFrame", "AOracleProfileDlg",
     "Profile : ", ".prf", false, OracleForms},
    {K::OracleCollection, T::OracleCollection, Sample, "AOracleCollectionChildFrame", "AOracleCollectionDlg",
     "Collection Type : ", ".col", false, OracleForms},
    {K::OracleSession, T::Session, "AOracleSessionDoc", "CSessionChildFrame", "ASessionView",
     "Session : ", ".ses", false, QT_TRANSLATE_NOOP("ADocTemplates", "the session manager")},
    {K::MySqlSession, T::Session, "AMySqlSessionDoc", "CMySqlSessionChildFrame", "AMySqlSessionView",
     "Session : ", ".ses", false, QT_TRANSLATE_NOOP("ADocTemplates", "the MySQL session manager")},
    {K::OracleOnlyTrigger, T::OracleTrigger, Sample, StoredUnitFrame, "AOracleTriggerView",
     "Trigger : ", ".trg", false, QT_TRANSLATE_NOOP("ADocTemplates", "the trigger body editor")},
    {K::MySqlUsermanager, T::MySqlUsermanager, "AMySqlUsermanagerDoc", "AMySqlUsermanagerChildFrm",
     "AMySqlUsermanagerView", "User : ", ".usr", false,
     QT_TRANSLATE_NOOP("ADocTemplates", "the MySQL user manager")},
    {K::OracleUser, T::OracleUser, Sample, "AOracleUserChildFrame", "AOracleUserDlg", "", "", false,
     OracleForms},
    {K::VelocisUser, T::VelocisUser, Sample, "AVelocisUserChildFrame", "AVelocisUserDlg", "", "", false,
     QT_TRANSLATE_NOOP("ADocTemplates", "the Velocis user form")},
    {K::MySqlUser, T::MySqlUser, Sample, "AMySqlUserChildFrame", "AMySqlUserDlg", "", "", false,
     QT_TRANSLATE_NOOP("ADocTemplates", "the MySQL user form")},
    {K::Forum, T::Forum, Sample, "AForumChildFrame", "AForumThreadList", "Knowledge Base : ", ".kba", false,
     KnowledgeBase},
    {K::ForumThread, T::ForumThread, Sample, "AForumThreadChildFrame", "AForumThreadDlg", "Thread : ", ".thr",
     false, KnowledgeBase},
    {K::OracleInstance, T::OracleInstance, "AOracleInstanceDoc", "AOracleInstanceChildFrame",
     "AOracleInstanceBasicDlg", "Instance : ", ".ins", false,
     QT_TRANSLATE_NOOP("ADocTemplates", "the instance manager")},
    {K::OracleDatabaseMonitor, T::OracleDatabaseMonitor, "AOracleDatabaseMonitorDoc",
     "AOracleDatabaseMonitorChildFrame", "AOracleDatabaseMonitorBasicDlg", "Databasemonitor : ", ".mon",
     false, QT_TRANSLATE_NOOP("ADocTemplates", "the database monitor")},
    {K::ForumEditThread, T::ForumEditThread, Sample, "AForumEditThreadChildFrame", "AForumEditThreadView",
     "Edit Thread : ", ".thr", false, KnowledgeBase},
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
