#include "AOracle/OracleNodeRows.h"
#include "AOracle/OracleStringIds.h"
#include "Tree/TreeFamilyStatements.h"

#include <QLatin1StringView>
#include <algorithm>
#include <array>
#include <iterator>

namespace OracleNodeRows {

namespace {

constexpr TreeFamilyLayout InSchema{0, -1, -1};
constexpr TreeFamilyLayout OfObject{0, 1, -1};
constexpr OracleParameter ObjectType[] = {{2, "type"}};
constexpr OracleParameter MadeFlag[] = {{1, "made"}};

// The object id the "Dependent On" list starts from: the PACKAGE or TYPE row of a package
// or object type before its body, unless the list names the type. '' is NULL to the server, so an empty type
// asks for no type at all.
#define KORVANE_ORACLE_OBJECT_OF_LIST                                                                        \
    "SELECT object_id FROM   all_objects WHERE  owner = '{schema}' AND    object_name = '{name}' AND    "    \
    "('{type}' IS NULL OR object_type = '{type}') ORDER BY DECODE(object_type, 'PACKAGE BODY', 2, 'TYPE "    \
    "BODY', "                                                                                                \
    "2, 1)"

constexpr char DependentOnKey[] = KORVANE_ORACLE_OBJECT_OF_LIST;
constexpr char DependentOnList[] =
    "SELECT /*+ ORDERED */        r.owner REFERENCED_OWNER,        r.object_name REFERENCED_NAME,        "
    "r.object_type REFERENCED_TYPE FROM   public_dependency d,        all_objects r WHERE  d.object_id = "
    "{id} "
    "AND    r.object_id = d.referenced_object_id";
constexpr char DependentOnCount[] =
    "SELECT COUNT(1) FROM   public_dependency d,        all_objects r WHERE  d.object_id = (SELECT object_id "
    "FROM (" KORVANE_ORACLE_OBJECT_OF_LIST ") WHERE ROWNUM < 2) AND    r.object_id = d.referenced_object_id";

#undef KORVANE_ORACLE_OBJECT_OF_LIST

// The objects that reference this one, each joined to its own catalog row (its status, one row
// per dependent object), so that the count and the list agree.
#define KORVANE_ORACLE_DEPENDENTS                                                                            \
    " FROM sys.all_dependencies d, sys.all_objects a WHERE a.owner = d.owner AND a.object_name = d.name "    \
    "AND "                                                                                                   \
    "a.object_type = d.type AND d.referenced_owner = '{schema}' AND d.referenced_name = '{name}' AND "       \
    "('{type}' IS NULL OR d.referenced_type = '{type}') AND d.referenced_name != 'NULLE' AND "               \
    "d.referenced_type != 'NON-EXISTENT'"

constexpr char DependentObjectsList[] =
    "SELECT d.owner, d.name, d.type, a.status" KORVANE_ORACLE_DEPENDENTS " ORDER BY d.owner, d.name";
constexpr char DependentObjectsCount[] = "SELECT COUNT(1)" KORVANE_ORACLE_DEPENDENTS;

#undef KORVANE_ORACLE_DEPENDENTS

constexpr char GrantsList[] = "SELECT grantor, grantee, privilege, grantable FROM   sys.all_tab_privs WHERE  "
                              "table_schema = '{schema}' AND    table_name = '{name}'";
constexpr char GrantsCount[] =
    "SELECT COUNT(1) FROM   sys.all_tab_privs WHERE  table_schema = '{schema}' AND    table_name = '{name}'";

QStringList OwnerAndName(const QString& owner, const QString& name, const QString&) {
    return {owner, name};
}

// A trigger stands in its owner's schema; status and state keep their defaults.
QStringList TriggerOf(const QString& owner, const QString& name, const QString&) {
    return {owner, name, owner, QStringLiteral("VALID"), QStringLiteral("ENABLED")};
}

QStringList TypeBodyOf(const QString& owner, const QString& name, const QString& status) {
    return {owner, name,
            status == QLatin1StringView("VALID") ? QStringLiteral("TRUE") : QStringLiteral("FALSE")};
}

// The node class of each kind of object the dependency lists show, by the catalog's type.
struct DependentKind {
    const char* type;
    const char* className;
    QStringList (*parameters)(const QString& owner, const QString& name, const QString& status);
    // The kind is shown among the objects this one depends on too, not only among its dependents.
    bool referenced;
};

constexpr DependentKind DependentKinds[] = {
    {"TABLE", "ATreeOracleTable", OwnerAndName, true},
    {"TRIGGER", "ATreeOracleTrigger", TriggerOf, true},
    {"VIEW", "ATreeOracleView", OwnerAndName, true},
    {"PACKAGE", "ATreeOraclePackage", OwnerAndName, true},
    {"PACKAGE BODY", "ATreeOraclePackageBody", OwnerAndName, true},
    {"PROCEDURE", "ATreeOracleProcedure", OwnerAndName, true},
    {"FUNCTION", "ATreeOracleFunction", OwnerAndName, true},
    {"SEQUENCE", "ATreeOracleSequence", OwnerAndName, true},
    {"SYNONYM", "ATreeOracleSynonym", OwnerAndName, true},
    {"TYPE", "ATreeOracleType", OwnerAndName, true},
    {"INDEX", "ATreeOracleIndex", OwnerAndName, true},
    {"CLUSTER", "ATreeOracleCluster", OwnerAndName, true},
    {"TYPE BODY", "ATreeOracleTypeBody", TypeBodyOf, false},
};

// A row of a dependency list: the node of its kind, labelled owner.name, with the row's status
// as its detail; a kind the list does not show is the error item, with the text given.
TreeFamilyChild DependentChild(const QString& owner, const QString& name, const QString& type,
                               const QString& status, bool referenced, const QString& errorText) {
    const auto* kind =
        std::find_if(std::begin(DependentKinds), std::end(DependentKinds), [&](const DependentKind& row) {
            return type == QLatin1StringView(row.type) && (row.referenced || !referenced);
        });
    if (kind == std::end(DependentKinds)) {
        return {{}, errorText, ErrorItemClass};
    }
    return {kind->parameters(owner, name, status), owner + u'.' + name, kind->className, status};
}

TreeFamilyChild ReferencedChild(const QStringList& row, const TreeFamilyIdentity&) {
    const QString owner = row.value(0), name = row.value(1), type = row.value(2);
    return DependentChild(owner, name, type, QString(), true,
                          QStringLiteral("%1 = %2.%3").arg(type, owner, name));
}

TreeFamilyChild DependingChild(const QStringList& row, const TreeFamilyIdentity&) {
    return DependentChild(row.value(0), row.value(1), row.value(2), row.value(3), false, QString());
}

// The follow-up takes the object id only when it is all digits.
QString ReferencedStatement(const QStringList& keyRow) {
    return TreeFamilyStatements::Fill(DependentOnList, {},
                                      {{QLatin1StringView("id"), keyRow.value(0).trimmed(), true}},
                                      [](const QString& value) { return value; });
}

const TreeFamilyFollowUp Referenced{
    {DependentOnKey, 1, nullptr}, ReferencedStatement, {DependentOnList, 3, ReferencedChild}};
const TreeFamilyStatement Depending{DependentObjectsList, 4, DependingChild};

// "%s %s to %s - Grantable: %s" made, "%s %s - Grantable: %s" received; the prefix names the
// grantor where it is not the owner.
TreeFamilyChild GrantChild(const QStringList& row, const TreeFamilyIdentity& folder, bool made) {
    const QString grantor = row.value(0), grantee = row.value(1), privilege = row.value(2),
                  grantable = row.value(3);
    const QString prefix = grantor == folder.schema ? QString() : grantor + QStringLiteral(" made Grant ");
    const QString title =
        made ? QStringLiteral("%1 %2 to %3 - Grantable: %4").arg(prefix, privilege, grantee, grantable)
             : QStringLiteral("%1 %2 - Grantable: %3").arg(prefix, privilege, grantable);
    return {{folder.schema, made ? QStringLiteral("TRUE") : QStringLiteral("FALSE")}, title};
}

const TreeFamilyStatement GrantsMade{
    GrantsList, 4,
    [](const QStringList& row, const TreeFamilyIdentity& folder) { return GrantChild(row, folder, true); }};
const TreeFamilyStatement GrantsReceived{
    GrantsList, 4,
    [](const QStringList& row, const TreeFamilyIdentity& folder) { return GrantChild(row, folder, false); }};

constexpr std::array<ToolFlag, 4> DependencyTools{ToolFlag::ObjectFinder, ToolFlag::Debugger,
                                                  ToolFlag::Profiler, ToolFlag::Refresh};
constexpr std::array<ToolFlag, 2> GrantTools{ToolFlag::Debugger, ToolFlag::Profiler};

TreeFamilyRow DependencyFolder(const char* className, int type, OraclePicture picture, int title,
                               const char* count, const TreeFamilyStatement* listing,
                               const char* childClass) {
    return TreeFamilyRows::ListingFolder(className, type, picture.iconId, picture.imageIndex, title, OfObject,
                                         count, listing, childClass);
}

} // namespace

const OracleNodeRow DependentOnRoot{[] {
                                        TreeFamilyRow row = DependencyFolder(
                                            "ATreeOracleDependentOnRoot", 148, {165, 21},
                                            StringId::OracleDependentOn, DependentOnCount, nullptr, nullptr);
                                        row.followUp = &Referenced;
                                        return row;
                                    }(),
                                    {},
                                    DependencyTools,
                                    {},
                                    std::nullopt,
                                    0,
                                    {},
                                    {},
                                    ObjectType};

const OracleNodeRow DependentObjectsRoot{DependencyFolder("ATreeOracleDependentObjectsRoot", 150, {166, 22},
                                                          StringId::OracleDependentObjects,
                                                          DependentObjectsCount, &Depending, nullptr),
                                         {},
                                         DependencyTools,
                                         {},
                                         std::nullopt,
                                         0,
                                         {},
                                         {},
                                         ObjectType};

const OracleNodeRow GrantMadeRoot{DependencyFolder("ATreeOracleGrantMadeRoot", 149, MadeGrantPicture,
                                                   StringId::OracleGrantsMade, GrantsCount, &GrantsMade,
                                                   "ATreeOracleGrantMade"),
                                  {},
                                  GrantTools};

const OracleNodeRow GrantMade{TreeFamilyRows::Leaf("ATreeOracleGrantMade", 152, MadeGrantPicture.iconId,
                                                   MadeGrantPicture.imageIndex, InSchema),
                              {},
                              GrantTools,
                              {},
                              std::nullopt,
                              0,
                              {},
                              {},
                              MadeFlag};

const TreeFamilyStatement& GrantListing(bool made) {
    return made ? GrantsMade : GrantsReceived;
}

bool GrantsAreMade(const QString& sessionUser, const QString& owner) {
    const auto isSys = [](const QString& user) {
        return user == QLatin1StringView("SYS") || user == QLatin1StringView("INTERNAL");
    };
    return sessionUser == owner || (isSys(sessionUser) && isSys(owner));
}

} // namespace OracleNodeRows
