/*
 * Gives document templates two numberings: the resource id, which two kinds may share, and the
 * kind, a unique row number that starts at 0. TemplateOpeners::OpenTemplate takes the kind, so two
 * documents with one id stay apart. The order of the enum is therefore data: inserting or moving
 * an entry shifts the rows of the entries after it.
 */
#pragma once

// Resource ids of the document templates. Ids 263 and 400 serve two kinds each, so a kind is
// named by its row in the template table (TemplateKind), never by its id alone.
namespace TemplateId {
inline constexpr int Sql = 129;
inline constexpr int Procedure = 130;
inline constexpr int Function = 136;
inline constexpr int Package = 132;
inline constexpr int PackageBody = 133;
inline constexpr int Type = 135;
inline constexpr int TypeBody = 134;
inline constexpr int Lock = 260;
inline constexpr int Browse = 137;
inline constexpr int ObjectFinder = 138;
inline constexpr int Sequence = 277;
inline constexpr int Synonym = 278;
inline constexpr int OracleIndex = 279;
inline constexpr int OracleCluster = 280;
inline constexpr int OracleDatabaseLink = 281;
inline constexpr int ExplainPlan = 311;
inline constexpr int MySqlRepairTable = 398;
inline constexpr int MySqlCheckTable = 314;
inline constexpr int MySqlAnalyzeTable = 315;
inline constexpr int MySqlOptimizeTable = 399;
inline constexpr int OracleLibrary = 291;
inline constexpr int OracleDirectory = 139;
inline constexpr int OracleTrigger = 400;
inline constexpr int OracleTable = 221;
inline constexpr int OracleView = 401;
inline constexpr int Image = 142;
inline constexpr int TableSpaceChecker = 825;
inline constexpr int OracleProfile = 326;
inline constexpr int OracleCollection = 328;
// Shared by OracleSession (row 29) and MySqlSession (row 30), so the id alone does not tell which
// of them is meant.
inline constexpr int Session = 263;
inline constexpr int MySqlUsermanager = 222;
inline constexpr int OracleUser = 852;
inline constexpr int VelocisUser = 853;
inline constexpr int MySqlUser = 854;
inline constexpr int Forum = 169;
inline constexpr int ForumThread = 147;
inline constexpr int OracleInstance = 170;
inline constexpr int OracleDatabaseMonitor = 199;
inline constexpr int ForumEditThread = 148;
} // namespace TemplateId

// The 41 kinds of document, in registration order (the row of the template table).
enum class TemplateKind : int {
    Sql,
    Procedure,
    Function,
    Package,
    PackageBody,
    Type,
    TypeBody,
    Lock,
    Browse,
    ObjectFinder,
    Sequence,
    Synonym,
    OracleIndex,
    OracleCluster,
    OracleDatabaseLink,
    ExplainPlan,
    MySqlRepairTable,
    MySqlCheckTable,
    MySqlAnalyzeTable,
    MySqlOptimizeTable,
    OracleLibrary,
    OracleDirectory,
    OracleTrigger,
    OracleTable,
    OracleView,
    Image,
    TableSpaceChecker,
    OracleProfile,
    OracleCollection,
    OracleSession,
    MySqlSession,
    // Row 31, while OracleTrigger is row 22; both use id 400. With the two session kinds on 263,
    // the 39 ids above cover 41 kinds.
    OracleOnlyTrigger,
    MySqlUsermanager,
    OracleUser,
    VelocisUser,
    MySqlUser,
    Forum,
    ForumThread,
    OracleInstance,
    OracleDatabaseMonitor,
    ForumEditThread,
};

// Must change together with the enum: its last entry, ForumEditThread, has the value 40, so valid
// rows run from 0 to 40.
inline constexpr int TemplateKindCount = 41;
