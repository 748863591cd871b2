#include "AOracle/OracleSecurityStorageRows.h"

#include "platform/CommandIds.h"
#include "platform/Strings.h"

#include <QLatin1StringView>
#include <array>

namespace OracleNodeRows {

namespace {

namespace Text {
inline constexpr int DataFiles = 587;
inline constexpr int DependentObjects = 588;
inline constexpr int FreeSpace = 594;
inline constexpr int FreeSpaceLabel = 595;
inline constexpr int InsertProfile = 656;
inline constexpr int AlterProfile = 657;
inline constexpr int DropProfile = 658;
inline constexpr int Profiles = 659;
inline constexpr int Users = 660;
inline constexpr int ResourceLimits = 661;
inline constexpr int RollbackSegments = 662;
inline constexpr int SessionPrivileges = 670;
inline constexpr int Tablespaces = 682;
inline constexpr int TablespaceQuotas = 689;
inline constexpr int QuotaLabel = 690;
inline constexpr int InsertUser = 813;
inline constexpr int AlterUser = 816;
inline constexpr int DropUser = 817;
inline constexpr int ProfileDropped = 5086;
inline constexpr int UserDropped = 5102;
inline constexpr int UnlimitedQuotaLabel = 9420;
} // namespace Text

// None of these folders belongs to a schema; the lists below a profile or a tablespace know its
// name, and the rows keep the (empty) schema and their key.
constexpr TreeFamilyLayout Unnamed{-1, -1, -1};
constexpr TreeFamilyLayout NameOnly{-1, 0, -1};
constexpr TreeFamilyLayout SchemaAndName{0, 1, -1};

// The commands a tablespace allows in a multiple selection: online and offline.
constexpr long TablespaceBits = 128 | 256;
// Users and profiles may be dropped together with others.
constexpr long DropBit = 1;

constexpr TreeFamilyRow WithBits(TreeFamilyRow row, long bits) {
    row.bitMask = bits;
    return row;
}

QString Filled(int id, const QStringList& values) {
    return Strings::fill(Strings::load(id), values);
}

// A row whose first column is both the child's key and its label.
TreeFamilyChild Named(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0)}, row.value(0)};
}

TreeFamilyChild ResourceLimitChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0)}, row.value(0) + u'=' + row.value(1)};
}

// The statement gives both sizes in kilobytes and -1 for a quota without limit.
TreeFamilyChild QuotaChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    const QString maximum = row.value(2).trimmed();
    const QString label = maximum == QLatin1String("-1")
                              ? Filled(Text::UnlimitedQuotaLabel, {row.value(0), row.value(1)})
                              : Filled(Text::QuotaLabel, {row.value(0), row.value(1), maximum});
    return {{folder.schema, row.value(0)}, label};
}

// A free-space node is known by its whole label.
TreeFamilyChild FreeSpaceChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    const QString label = Filled(Text::FreeSpaceLabel, {row.value(0), row.value(1)});
    return {{folder.schema, label}, label};
}

TreeFamilyChild DataFileChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0)}, QStringLiteral("%1 (%2 Mb)").arg(row.value(0), row.value(1))};
}

TreeFamilyChild TablespaceChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0), row.value(1)}, row.value(0)};
}

// What a tablespace holds or is assigned to, by the kind the statement names: rollback segments
// and users by their bare name, the others as the owner's objects; an index with its type, so
// that its node need not look it up.
struct DependentKind {
    QLatin1StringView kind;
    const char* className;
    bool owned;
};

constexpr std::array<DependentKind, 5> DependentKinds{{
    {QLatin1StringView("ROLLBACK SEGMENT"), "ATreeOracleRollback", false},
    {QLatin1StringView("USER"), "ATreeOracleUser", false},
    {QLatin1StringView("CLUSTER"), "ATreeOracleCluster", true},
    {QLatin1StringView("TABLE"), "ATreeOracleTable", true},
    {QLatin1StringView("INDEX"), "ATreeOracleIndex", true},
}};

TreeFamilyChild DependentChild(const QStringList& row, const TreeFamilyIdentity&) {
    const QString kind = row.value(0);
    const QString& name = row.value(1);
    const QString& owner = row.value(2);
    for (const DependentKind& dependent : DependentKinds) {
        if (kind != dependent.kind) {
            continue;
        }
        if (!dependent.owned) {
            return {{QString(), name}, name, dependent.className};
        }
        QStringList parameters{owner, name};
        if (const QString& indexType = row.value(3); !indexType.isEmpty()) {
            parameters.append(indexType);
        }
        return {parameters, owner + u'.' + name, dependent.className};
    }
    // A kind no node class shows: the folder makes nothing of it.
    return {};
}

// The tablespace's dependents, with the index type as a fourth column (NULL for the others).
#define KORVANE_TABLESPACE_DEPENDENTS                                                                        \
    "SELECT 'ROLLBACK SEGMENT', segment_name, NULL, NULL FROM   sys.dba_rollback_segs WHERE  "               \
    "tablespace_name "                                                                                       \
    "= '{name}' UNION  SELECT 'USER', username, NULL, NULL FROM sys.dba_users  WHERE default_tablespace = "  \
    "'{name}' UNION  SELECT 'USER', username, NULL, NULL FROM sys.dba_users WHERE temporary_tablespace = "   \
    "'{name}' UNION  SELECT 'CLUSTER', cluster_name, owner, NULL FROM sys.dba_clusters WHERE "               \
    "tablespace_name "                                                                                       \
    "= '{name}' UNION  SELECT 'TABLE', table_name, owner, NULL FROM sys.dba_tables WHERE tablespace_name = " \
    "'{name}' UNION  SELECT 'INDEX', index_name, owner, index_type FROM sys.dba_indexes WHERE "              \
    "tablespace_name = '{name}'"

constexpr const char* DependentsList = KORVANE_TABLESPACE_DEPENDENTS;
constexpr const char* DependentsCount = "SELECT COUNT(1) FROM ( " KORVANE_TABLESPACE_DEPENDENTS ")";

#undef KORVANE_TABLESPACE_DEPENDENTS

const TreeFamilyStatement SessionPrivsList{"SELECT privilege FROM   sys.session_privs ORDER BY privilege", 1,
                                           Named};
const TreeFamilyStatement ResourceLimitList{
    "SELECT resource_name,        limit FROM   user_resource_limits ORDER BY resource_name", 2,
    ResourceLimitChild};
const TreeFamilyStatement TsQuotasList{
    "SELECT tablespace_name,        bytes/1024,        DECODE(max_bytes, -1, "
    "-1, max_bytes/1024) FROM   sys.user_ts_quotas ORDER BY tablespace_name",
    3, QuotaChild};
const TreeFamilyStatement FreeSpaceList{
    "SELECT tablespace_name, SUM(bytes)/1024 FROM   user_free_space GROUP BY tablespace_name", 2,
    FreeSpaceChild};
const TreeFamilyStatement UserList{"SELECT username FROM   sys.all_users ORDER BY username", 1, Named};
const TreeFamilyStatement ProfileList{"SELECT DISTINCT profile FROM sys.dba_profiles ORDER BY profile", 1,
                                      Named};
const TreeFamilyStatement ProfileUserList{"SELECT username FROM   sys.dba_users WHERE  profile = '{name}'", 1,
                                          Named};
const TreeFamilyStatement TablespaceList{"SELECT tablespace_name, status FROM sys.dba_tablespaces ORDER BY 1",
                                         2, TablespaceChild};
const TreeFamilyStatement DependentsListing{DependentsList, 4, DependentChild};
const TreeFamilyStatement DataFileList{"SELECT file_name,        ROUND((bytes/1024/1024), 0) FROM "
                                       "SYS.DBA_DATA_FILES WHERE tablespace_name = '{name}'",
                                       2, DataFileChild};
const TreeFamilyStatement RollbackList{
    "SELECT segment_name FROM   sys.dba_rollback_segs ORDER BY segment_name", 1, Named};

constexpr std::array<const char*, 1> ProfileFolders{"ATreeOracleProfileUserRoot"};
constexpr std::array<const char*, 2> TablespaceFolders{"ATreeOracleTablespaceDependenciesRoot",
                                                       "ATreeOracleDataFilesRoot"};

constexpr std::array<ToolFlag, 2> CodeTools{ToolFlag::Debugger, ToolFlag::Profiler};
constexpr std::array<ToolFlag, 4> FinderTools{ToolFlag::ObjectFinder, ToolFlag::Debugger, ToolFlag::Profiler,
                                              ToolFlag::Refresh};
constexpr std::array<ToolFlag, 3> NewTools{ToolFlag::NewObject, ToolFlag::Debugger, ToolFlag::Profiler};
// Users and profiles have no DDL to extract: Extract stays greyed on them.
constexpr std::array<ToolFlag, 5> AccountTools{ToolFlag::NewObject, ToolFlag::AlterObject,
                                               ToolFlag::DropObject, ToolFlag::Debugger, ToolFlag::Profiler};
constexpr std::array<ToolFlag, 5> TablespaceTools{ToolFlag::Debugger, ToolFlag::Profiler,
                                                  ToolFlag::TablespaceChecker, ToolFlag::TablespaceOnline,
                                                  ToolFlag::TablespaceOffline};

constexpr std::array<OracleMenuEntry, 1> UserRootMenu{{{CommandId::NewObject, Text::InsertUser}}};
constexpr std::array<OracleMenuEntry, 3> UserMenu{{{CommandId::NewObject, Text::InsertUser},
                                                   {CommandId::AlterObject, Text::AlterUser},
                                                   {CommandId::DropObject, Text::DropUser}}};
constexpr std::array<OracleMenuEntry, 1> ProfileRootMenu{{{CommandId::NewObject, Text::InsertProfile}}};
constexpr std::array<OracleMenuEntry, 3> ProfileMenu{{{CommandId::NewObject, Text::InsertProfile},
                                                      {CommandId::AlterObject, Text::AlterProfile},
                                                      {CommandId::DropObject, Text::DropProfile}}};
constexpr std::array<OracleMenuEntry, 3> TablespaceMenu{
    {{CommandId::TablespaceOnline, 0}, {CommandId::TablespaceOffline, 0}, {CommandId::TablespaceChecker, 0}}};

using TreeFamilyRows::Leaf;
using TreeFamilyRows::ListingFolder;
using TreeFamilyRows::WithFolders;

} // namespace

bool IsOnline(const QString& status) {
    return status == QLatin1String("ONLINE");
}

const OracleNodeRow SessionPrivsRoot{
    ListingFolder("ATreeOracleSessionPrivsRoot", 191, 286, 69, Text::SessionPrivileges, Unnamed,
                  "SELECT COUNT(1) FROM   sys.session_privs", &SessionPrivsList, "ATreeOracleSessionPrivs"),
    {},
    CodeTools};
const OracleNodeRow SessionPrivs{Leaf("ATreeOracleSessionPrivs", 190, 286, 69, SchemaAndName), {}, CodeTools};

const OracleNodeRow ResourceLimitRoot{ListingFolder("ATreeOracleResourceLimitRoot", 186, 284, 67,
                                                    Text::ResourceLimits, Unnamed,
                                                    "SELECT COUNT(1) FROM   user_resource_limits",
                                                    &ResourceLimitList, "ATreeOracleResourceLimit"),
                                      {},
                                      CodeTools};
const OracleNodeRow ResourceLimit{
    Leaf("ATreeOracleResourceLimit", 187, 284, 67, SchemaAndName), {}, CodeTools};

const OracleNodeRow TsQuotasRoot{
    ListingFolder("ATreeOracleTsQuotasRoot", 188, 285, 68, Text::TablespaceQuotas, Unnamed,
                  "SELECT COUNT(1) FROM   sys.user_ts_quotas", &TsQuotasList, "ATreeOracleTsQuotas"),
    {},
    CodeTools};
const OracleNodeRow TsQuotas{Leaf("ATreeOracleTsQuotas", 189, 285, 68, SchemaAndName), {}, CodeTools};

const OracleNodeRow FreeSpaceRoot{ListingFolder("ATreeOracleFreeSpaceRoot", 193, 287, 70, Text::FreeSpace,
                                                Unnamed,
                                                "SELECT COUNT(DISTINCT tablespace_name) FROM user_free_space",
                                                &FreeSpaceList, "ATreeOracleFreeSpace"),
                                  {},
                                  FinderTools};
const OracleNodeRow FreeSpace{Leaf("ATreeOracleFreeSpace", 192, 287, 70, SchemaAndName), {}, FinderTools};

const OracleNodeRow UserRoot{.family = ListingFolder("ATreeOracleUserRoot", 198, 290, 73, Text::Users,
                                                     Unnamed, "SELECT COUNT(1) FROM   sys.all_users",
                                                     &UserList, "ATreeOracleUser"),
                             .menu = UserRootMenu,
                             .tools = NewTools,
                             .opener = TemplateKind::OracleUser};
const OracleNodeRow User{.family = Leaf("ATreeOracleUser", 197, 290, 73, SchemaAndName, false, DropBit),
                         .menu = UserMenu,
                         .tools = AccountTools,
                         .drop = {"DROP USER ", Text::UserDropped, false},
                         .opener = TemplateKind::OracleUser};

const OracleNodeRow ProfileRoot{
    .family = ListingFolder("ATreeOracleProfileRoot", 195, 288, 71, Text::Profiles, Unnamed,
                            "SELECT COUNT(DISTINCT profile) FROM sys.dba_profiles", &ProfileList,
                            "ATreeOracleProfile"),
    .menu = ProfileRootMenu,
    .tools = NewTools,
    .opener = TemplateKind::OracleProfile};
const OracleNodeRow Profile{
    .family = WithBits(WithFolders("ATreeOracleProfile", 194, 288, 71, SchemaAndName, ProfileFolders, false),
                       DropBit),
    .menu = ProfileMenu,
    .tools = AccountTools,
    .drop = {"DROP PROFILE ", Text::ProfileDropped, false},
    .opener = TemplateKind::OracleProfile};
const OracleNodeRow ProfileUserRoot{
    ListingFolder("ATreeOracleProfileUserRoot", 199, 290, 73, Text::Users, NameOnly,
                  "SELECT COUNT(1) FROM   sys.dba_users WHERE  profile = '{name}'", &ProfileUserList,
                  "ATreeOracleUser"),
    {},
    CodeTools};

const OracleNodeRow TablespaceRoot{
    ListingFolder("ATreeOracleTablespaceRoot", 180, 276, 64, Text::Tablespaces, Unnamed,
                  "SELECT COUNT(tablespace_name) tablespace_name FROM   sys.dba_tablespaces", &TablespaceList,
                  "ATreeOracleTablespace"),
    {},
    CodeTools};
// Online or not: only the exact status "ONLINE" shows the first picture.
const OracleNodeRow Tablespace{.family = WithBits(WithFolders("ATreeOracleTablespace", 181, 276, 64,
                                                              SchemaAndName, TablespaceFolders, false),
                                                  TablespaceBits),
                               .menu = TablespaceMenu,
                               .tools = TablespaceTools,
                               .valid = {276, 64},
                               .invalid = {826, 104}};
const OracleNodeRow TablespaceDependenciesRoot{ListingFolder("ATreeOracleTablespaceDependenciesRoot", 196,
                                                             166, 22, Text::DependentObjects, NameOnly,
                                                             DependentsCount, &DependentsListing, nullptr),
                                               {},
                                               CodeTools};

const OracleNodeRow DataFilesRoot{
    ListingFolder("ATreeOracleDataFilesRoot", 182, 282, 65, Text::DataFiles, SchemaAndName,
                  "SELECT COUNT(1) FROM SYS.DBA_DATA_FILES WHERE tablespace_name = '{name}'", &DataFileList,
                  "ATreeOracleDataFiles"),
    {},
    FinderTools};
const OracleNodeRow DataFiles{Leaf("ATreeOracleDataFiles", 183, 282, 65, SchemaAndName), {}, FinderTools};

const OracleNodeRow RollbackRoot{
    ListingFolder("ATreeOracleRollbackRoot", 184, 283, 66, Text::RollbackSegments, Unnamed,
                  "SELECT COUNT(1) FROM   sys.dba_rollback_segs", &RollbackList, "ATreeOracleRollback"),
    {},
    CodeTools};
const OracleNodeRow Rollback{Leaf("ATreeOracleRollback", 185, 283, 66, SchemaAndName), {}, CodeTools};

} // namespace OracleNodeRows
