#include "Amssql/MSSQLNodeRows.h"

#include "platform/StringIds.h"

#include <array>

namespace MSSQLNodeRows {

namespace {

using TreeFamilyRows::Leaf;
using TreeFamilyRows::ListingFolder;
using TreeFamilyRows::WithFolders;

// Where the nodes keep their database and object name among their stored parameters.
constexpr TreeFamilyLayout Unnamed{-1, -1, -1};
constexpr TreeFamilyLayout InDatabase{0, -1, -1};
constexpr TreeFamilyLayout Named{0, 1, -1};

constexpr std::array<const char*, 1> RootFolders{"ATreeMSSQLDatabaseRoot"};
constexpr std::array<const char*, 6> DatabaseFolders{"ATreeMSSQLTableRoot",     "ATreeMSSQLViewRoot",
                                                     "ATreeMSSQLProcedureRoot", "ATreeMSSQLRuleRoot",
                                                     "ATreeMSSQLUserRoot",      "ATreeMSSQLRoleRoot"};
constexpr std::array<const char*, 1> TableFolders{"ATreeMSSQLTableColumnRoot"};

TreeFamilyChild DatabaseChild(const QStringList& row, const TreeFamilyIdentity&) {
    return {{row.value(0)}, row.value(0)};
}

TreeFamilyChild NamedChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0)}, row.value(0)};
}

// A column keeps its table; its own name and type live in its label.
TreeFamilyChild ColumnChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, folder.name}, row.value(0) + u' ' + row.value(1)};
}

const TreeFamilyStatement Databases{"SELECT name FROM   sysdatabases ORDER BY name", 1, DatabaseChild};
// The user tables of the information schema and the system tables of the catalog.
const TreeFamilyStatement Tables{"SELECT name FROM (        SELECT table_name as name \t\tFROM "
                                 "INFORMATION_SCHEMA.TABLES \t\tWHERE table_type = 'BASE TABLE' \t\tAND "
                                 "table_catalog = '{schema}'        UNION        SELECT name        FROM   "
                                 "sysobjects        WHERE xtype = 'S') tables ORDER BY name",
                                 1, NamedChild};
// The columns of the one table the name finds, as a statement on it would (the login's default
// schema first), not those of every object of that name. Joined by the user type: sysname shares
// its type code with nvarchar.
const TreeFamilyStatement Columns{
    "SELECT c.name, t.name FROM   syscolumns c, systypes t WHERE  c.id = OBJECT_ID(QUOTENAME('{name}')) AND "
    "   c.xusertype = t.xusertype ORDER BY c.colid",
    2, ColumnChild};
const TreeFamilyStatement Views{"SELECT table_name FROM   INFORMATION_SCHEMA.VIEWS ORDER BY table_name", 1,
                                NamedChild};
const TreeFamilyStatement Procedures{"SELECT name FROM   sysobjects WHERE  xtype = 'P' ORDER BY name", 1,
                                     NamedChild};
const TreeFamilyStatement Rules{"SELECT name FROM   sysobjects WHERE xtype = 'R' ORDER BY name", 1,
                                NamedChild};
const TreeFamilyStatement Users{"SELECT name FROM   sysusers WHERE  hasdbaccess = 1 ORDER BY name", 1,
                                NamedChild};
const TreeFamilyStatement Roles{"SELECT name FROM   sysusers WHERE  issqlrole = 1 ORDER BY name", 1,
                                NamedChild};

} // namespace

QString DatabaseOf(const QString& schema) {
    return schema.isEmpty() ? QStringLiteral("master") : schema;
}

const TreeFamilyRow Root = TreeFamilyRows::ConnectionNode("ATreeMSSQLRoot", 700, 955, 145, RootFolders);

const TreeFamilyRow DatabaseRoot =
    ListingFolder("ATreeMSSQLDatabaseRoot", 701, 979, 162, StringId::MSSQLDatabases, Unnamed,
                  "SELECT COUNT(1) FROM   sysdatabases", &Databases, "ATreeMSSQLDatabase");
const TreeFamilyRow Database =
    WithFolders("ATreeMSSQLDatabase", 702, 979, 162, InDatabase, DatabaseFolders, false);

const TreeFamilyRow TableRoot = ListingFolder(
    "ATreeMSSQLTableRoot", 703, 972, 155, StringId::MSSQLTables, InDatabase,
    "SELECT COUNT(1) FROM (        SELECT table_name as name \t\tFROM INFORMATION_SCHEMA.TABLES \t\tWHERE "
    "table_type = 'BASE TABLE' \t\tAND table_catalog = '{schema}'        UNION        SELECT name        "
    "FROM   sysobjects        WHERE xtype = 'S') tables",
    &Tables, "ATreeMSSQLTable");
const TreeFamilyRow Table = WithFolders("ATreeMSSQLTable", 704, 972, 155, Named, TableFolders, true);
const TreeFamilyRow TableColumnRoot =
    ListingFolder("ATreeMSSQLTableColumnRoot", 715, 978, 161, StringId::MSSQLColumns, Named,
                  "SELECT COUNT(1) FROM   syscolumns c, systypes t WHERE  c.id = "
                  "OBJECT_ID(QUOTENAME('{name}')) AND    c.xusertype = t.xusertype",
                  &Columns, "ATreeMSSQLTableColumn");
const TreeFamilyRow TableColumn = Leaf("ATreeMSSQLTableColumn", 716, 978, 161, Named);

const TreeFamilyRow ViewRoot =
    ListingFolder("ATreeMSSQLViewRoot", 705, 973, 156, StringId::MSSQLViews, InDatabase,
                  "SELECT COUNT(1) FROM   INFORMATION_SCHEMA.VIEWS", &Views, "ATreeMSSQLView");
const TreeFamilyRow View = Leaf("ATreeMSSQLView", 706, 973, 156, Named, true);
const TreeFamilyRow ProcedureRoot =
    ListingFolder("ATreeMSSQLProcedureRoot", 707, 974, 157, StringId::MSSQLProcedures, InDatabase,
                  "SELECT COUNT(1) FROM   sysobjects WHERE  xtype = 'P'", &Procedures, "ATreeMSSQLProcedure");
const TreeFamilyRow Procedure = Leaf("ATreeMSSQLProcedure", 708, 974, 157, Named);

const TreeFamilyRow RuleRoot =
    ListingFolder("ATreeMSSQLRuleRoot", 713, 977, 159, StringId::MSSQLRules, InDatabase,
                  "SELECT COUNT(1) FROM   sysobjects WHERE xtype = 'R'", &Rules, "ATreeMSSQLRule");
const TreeFamilyRow Rule = Leaf("ATreeMSSQLRule", 714, 977, 159, Named);
const TreeFamilyRow UserRoot =
    ListingFolder("ATreeMSSQLUserRoot", 709, 975, 160, StringId::MSSQLUsers, InDatabase,
                  "SELECT COUNT(1) FROM   sysusers WHERE hasdbaccess = 1", &Users, "ATreeMSSQLUser");
const TreeFamilyRow User = Leaf("ATreeMSSQLUser", 710, 975, 160, Named);
const TreeFamilyRow RoleRoot =
    ListingFolder("ATreeMSSQLRoleRoot", 711, 976, 158, StringId::MSSQLRoles, InDatabase,
                  "SELECT COUNT(1) FROM   sysusers WHERE  issqlrole = 1", &Roles, "ATreeMSSQLRole");
const TreeFamilyRow Role = Leaf("ATreeMSSQLRole", 712, 976, 158, Named);

} // namespace MSSQLNodeRows
