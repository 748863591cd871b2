#include "APostgreSQL/PostgreSQLNodeRows.h"

#include "APostgreSQL/PostgreSQLCatalog.h"
#include "platform/StringIds.h"

#include <array>

namespace PostgreSQLNodeRows {

namespace {

using namespace PostgreSQLCatalog;
using Count = TreeChildCount;

// Where the nodes keep schema, name and owner id among their stored parameters.
constexpr TreeFamilyLayout Unnamed{-1, -1, -1};
constexpr TreeFamilyLayout Folder{0, -1, 1};
constexpr TreeFamilyLayout Named{0, 1, 2};
constexpr TreeFamilyLayout Account{0, 1, -1};
constexpr TreeFamilyLayout OwnDatabase{0, -1, 1};

constexpr std::array<const char*, 13> RootFolders{
    "ATreePostgreSQLAggregateRoot", "ATreePostgreSQLFunctionRoot", "ATreePostgreSQLLanguageRoot",
    "ATreePostgreSQLOperatorRoot",  "ATreePostgreSQLSequenceRoot", "ATreePostgreSQLTableRoot",
    "ATreePostgreSQLIndexRoot",     "ATreePostgreSQLTriggerRoot",  "ATreePostgreSQLTypeRoot",
    "ATreePostgreSQLViewRoot",      "ATreePostgreSQLDatabaseRoot", "ATreePostgreSQLUsergroupRoot",
    "ATreePostgreSQLUserRoot"};
constexpr std::array<const char*, 5> TableFolders{
    "ATreePostgreSQLTableColumnRoot", "ATreePostgreSQLTableConstraintRoot", "ATreePostgreSQLTableTriggerRoot",
    "ATreePostgreSQLTableIndexRoot", "ATreePostgreSQLTableRuleRoot"};

const TreeFamilyStatement Databases{"SELECT datname, datallowconn, datdba from pg_database order by datname",
                                    3, DatabaseChild};
// Ordinary and partitioned tables; a table's folders look it up among both.
const TreeFamilyStatement Tables{
    "SELECT relname FROM   pg_class WHERE  relkind IN ('r', 'p') AND    relowner = {owner} ORDER BY relname",
    1, NamedChild};
const TreeFamilyStatement Columns{
    "SELECT a.attname, a.atttypid, t.typname, a.attlen, a.attnotnull FROM   pg_class c, pg_attribute a, "
    "pg_type t WHERE  c.relname = '{name}' AND    c.relowner = {owner} AND    c.relkind IN ('r', 'p') AND    "
    "c.oid = a.attrelid AND    a.atttypid = t.oid ORDER BY a.attnum",
    5, ColumnChild};
const TreeFamilyStatement CheckConstraints{
    "SELECT r.conname FROM pg_class c, pg_constraint r WHERE c.relname = '{name}' AND c.relowner = {owner} "
    "AND c.relkind IN ('r', 'p') AND c.oid = r.conrelid AND r.contype = 'c' ORDER BY r.conname",
    1, NamedChild};
// Views and materialized views.
const TreeFamilyStatement Views{
    "SELECT relname FROM   pg_class WHERE  relkind IN ('v', 'm') AND    relowner = {owner} ORDER BY relname",
    1, NamedChild};
const TreeFamilyStatement Indexes{
    "SELECT c1.relname, c1.relowner, c.relname, i.indisunique FROM   pg_class c, pg_index i, pg_class c1 "
    "WHERE  c.relkind IN ('r', 'p') AND    c.relowner = {owner} AND    c.oid = i.indrelid AND    "
    "i.indexrelid = "
    "c1.oid "
    "ORDER BY c1.relname",
    4, IndexOnTableChild};
const TreeFamilyStatement TableIndexes{
    "SELECT c1.relname, i.indisunique FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relname = '{name}' "
    "AND    c.relowner = {owner} AND    c.relkind IN ('r', 'p') AND    c.oid = i.indrelid AND    "
    "i.indexrelid = "
    "c1.oid "
    "ORDER BY c1.relname",
    2, TableIndexChild};
const TreeFamilyFollowUp IndexColumns{
    {"SELECT i.indkey, c.oid FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relkind IN ('r', 'p') AND   "
     " "
     "c.relowner = {owner} AND    c1.relname = '{name}' AND    c.oid = i.indrelid AND    i.indexrelid = "
     "c1.oid",
     2, nullptr},
    IndexColumnStatement,
    {"", 5, ColumnChild}};
// The triggers of the tables and those instead of a change to a view.
const TreeFamilyStatement Triggers{"SELECT t.tgname, t.tgtype, c.relname  FROM   pg_class c, pg_trigger t "
                                   "WHERE  c.relowner = {owner} AND    "
                                   "c.relkind IN ('r', 'p', 'v') AND    c.oid = t.tgrelid ORDER BY t.tgname",
                                   3, TriggerOnTableChild};
const TreeFamilyStatement TableTriggers{
    "SELECT t.tgname, t.tgtype FROM   pg_class c, pg_trigger t WHERE  c.relname = '{name}' AND    c.relowner "
    "= "
    "{owner} AND    c.relkind IN ('r', 'p') AND    c.oid = t.tgrelid ORDER BY t.tgname",
    2, TableTriggerChild};
const TreeFamilyStatement Rules{
    "SELECT rulename FROM   pg_rules WHERE  tablename = '{name}' ORDER  BY rulename", 1, NamedChild};
const TreeFamilyStatement Sequences{
    "SELECT relname FROM   pg_class WHERE  relkind = 'S' AND    relowner = {owner} ORDER BY relname", 1,
    NamedChild};
const TreeFamilyStatement Functions{
    "SELECT proname FROM   pg_proc WHERE  proowner = {owner} ORDER BY proname", 1, NamedChild};
const TreeFamilyStatement Aggregates{"SELECT p.proname, a.aggtransfn FROM pg_aggregate a, pg_proc p WHERE "
                                     "a.aggfnoid = p.oid AND p.proowner = {owner} ORDER BY p.proname",
                                     2, AggregateChild};
const TreeFamilyStatement Operators{
    "SELECT oprname,        oprcode FROM   pg_operator WHERE  oprowner = {owner} ORDER BY oprname", 2,
    DashedChild};
const TreeFamilyStatement Types{"SELECT typname FROM   pg_type WHERE  typowner = {owner} ORDER BY typname", 1,
                                NamedChild};
const TreeFamilyStatement Languages{"SELECT lanname, NULL FROM pg_language", 2, DashedChild};
const TreeFamilyStatement Users{"SELECT usename FROM   pg_user ORDER BY usename", 1, AccountChild};
const TreeFamilyStatement Groups{"SELECT groname FROM   pg_group ORDER BY groname", 1, AccountChild};

using TreeFamilyRows::ListingFolder;

// An object that has no children.
constexpr TreeFamilyRow Leaf(const char* className, int type, int iconId, int imageIndex,
                             TreeFamilyLayout layout = Named, bool browse = false) {
    return {className,    type,    0,       iconId,  imageIndex, 0,  layout,
            Count::Never, nullptr, nullptr, nullptr, nullptr,    {}, browse};
}

// An index: it always shows an expand button and lists the table columns it covers.
constexpr TreeFamilyRow IndexNode(const char* className, int type) {
    return {.className = className,
            .elementType = type,
            .bitMask = 0,
            .iconId = 964,
            .imageIndex = 153,
            .titleString = 0,
            .layout = Named,
            .count = Count::Always,
            .countStatement = nullptr,
            .listing = nullptr,
            .followUp = &IndexColumns,
            .childClass = "ATreePostgreSQLTableColumn",
            .folders = {},
            .browse = false};
}

} // namespace

const TreeFamilyRow Root{.className = "ATreePostgreSQLRoot",
                         .elementType = 600,
                         .bitMask = 512,
                         .iconId = 876,
                         .imageIndex = 132,
                         .titleString = 0,
                         .layout = Unnamed,
                         .count = Count::Never,
                         .countStatement = nullptr,
                         .listing = nullptr,
                         .followUp = nullptr,
                         .childClass = nullptr,
                         .folders = RootFolders,
                         .browse = false};

const TreeFamilyRow DatabaseRoot =
    ListingFolder("ATreePostgreSQLDatabaseRoot", 614, 877, 134, StringId::PgDatabases, Unnamed,
                  "SELECT count(1) from pg_database", &Databases, "ATreePostgreSQLDatabase");
const TreeFamilyRow Database = Leaf("ATreePostgreSQLDatabase", 602, 877, 134, OwnDatabase);

const TreeFamilyRow TableRoot =
    ListingFolder("ATreePostgreSQLTableRoot", 621, 886, 141, StringId::PgTables, Folder,
                  "SELECT COUNT(1) FROM   pg_class WHERE  relkind IN ('r', 'p') AND    relowner = {owner}",
                  &Tables, "ATreePostgreSQLTable");
const TreeFamilyRow Table{.className = "ATreePostgreSQLTable",
                          .elementType = 609,
                          .bitMask = 0,
                          .iconId = 886,
                          .imageIndex = 141,
                          .titleString = 0,
                          .layout = Named,
                          .count = Count::Always,
                          .countStatement = nullptr,
                          .listing = nullptr,
                          .followUp = nullptr,
                          .childClass = nullptr,
                          .folders = TableFolders,
                          .browse = true};
const TreeFamilyRow TableColumnRoot = ListingFolder(
    "ATreePostgreSQLTableColumnRoot", 625, 960, 149, StringId::PgColumns, Named,
    "SELECT COUNT(1) FROM   pg_class c, pg_attribute a, pg_type t WHERE  c.relname = '{name}' "
    "AND    c.relowner = {owner} AND    c.relkind IN ('r', 'p') AND    c.oid = a.attrelid AND    "
    "a.atttypid = t.oid",
    &Columns, "ATreePostgreSQLTableColumn");
const TreeFamilyRow TableColumn = Leaf("ATreePostgreSQLTableColumn", 601, 960, 149);
const TreeFamilyRow TableConstraintRoot =
    ListingFolder("ATreePostgreSQLTableConstraintRoot", 627, 961, 150, StringId::PgConstraints, Named,
                  "SELECT COUNT(1) FROM pg_class c, pg_constraint r WHERE c.relname = '{name}' AND "
                  "c.relowner = {owner} AND "
                  "c.relkind IN ('r', 'p') AND c.oid = r.conrelid AND r.contype = 'c'",
                  &CheckConstraints, "ATreePostgreSQLTableCheckConstraint");
const TreeFamilyRow TableCheckConstraint = Leaf("ATreePostgreSQLTableCheckConstraint", 628, 962, 151);

const TreeFamilyRow ViewRoot =
    ListingFolder("ATreePostgreSQLViewRoot", 624, 888, 144, StringId::PgViews, Folder,
                  "SELECT COUNT(1)FROM   pg_class WHERE  relkind IN ('v', 'm') AND    relowner = {owner}",
                  &Views, "ATreePostgreSQLView");
const TreeFamilyRow View = Leaf("ATreePostgreSQLView", 612, 888, 144, Named, true);

const TreeFamilyRow IndexRoot =
    ListingFolder("ATreePostgreSQLIndexRoot", 635, 964, 153, StringId::PgIndexes, Folder,
                  "SELECT COUNT(1) FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relkind IN ('r', 'p') "
                  "AND    c.relowner = "
                  "{owner} AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid",
                  &Indexes, "ATreePostgreSQLIndex");
const TreeFamilyRow Index = IndexNode("ATreePostgreSQLIndex", 636);
const TreeFamilyRow TableIndexRoot = ListingFolder(
    "ATreePostgreSQLTableIndexRoot", 630, 964, 153, StringId::PgIndexes, Named,
    "SELECT COUNT(1) FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relname = '{name}' "
    "AND    c.relowner = "
    "{owner} AND    c.relkind IN ('r', 'p') AND    c.oid = i.indrelid AND    i.indexrelid = c1.oid",
    &TableIndexes, "ATreePostgreSQLTableIndex");
const TreeFamilyRow TableIndex = IndexNode("ATreePostgreSQLTableIndex", 631);

const TreeFamilyRow TriggerRoot =
    ListingFolder("ATreePostgreSQLTriggerRoot", 637, 963, 152, StringId::PgTriggers, Folder,
                  "SELECT COUNT(1) FROM   pg_class c, pg_trigger t WHERE  c.relowner = {owner} AND    "
                  "c.relkind IN ('r', 'p', 'v') AND    c.oid = t.tgrelid",
                  &Triggers, "ATreePostgreSQLTableTrigger");
const TreeFamilyRow TableTriggerRoot =
    ListingFolder("ATreePostgreSQLTableTriggerRoot", 629, 963, 152, StringId::PgTriggers, Named,
                  "SELECT COUNT(1) FROM   pg_class c, pg_trigger t WHERE  c.relname = '{name}' AND    "
                  "c.relowner = {owner} AND "
                  "   c.relkind IN ('r', 'p') AND    c.oid = t.tgrelid",
                  &TableTriggers, "ATreePostgreSQLTableTrigger");
const TreeFamilyRow TableTrigger = Leaf("ATreePostgreSQLTableTrigger", 634, 963, 152);
const TreeFamilyRow TableRuleRoot = ListingFolder(
    "ATreePostgreSQLTableRuleRoot", 633, 965, 154, StringId::PgRules, Named,
    "SELECT COUNT(1) FROM   pg_rules WHERE  tablename = '{name}'", &Rules, "ATreePostgreSQLTableRule");
const TreeFamilyRow TableRule = Leaf("ATreePostgreSQLTableRule", 633, 965, 154);

const TreeFamilyRow SequenceRoot =
    ListingFolder("ATreePostgreSQLSequenceRoot", 620, 885, 140, StringId::PgSequences, Folder,
                  "SELECT COUNT(1) FROM   pg_class WHERE  relkind = 'S' AND    relowner = {owner}",
                  &Sequences, "ATreePostgreSQLSequence");
const TreeFamilyRow Sequence = Leaf("ATreePostgreSQLSequence", 608, 885, 140);

const TreeFamilyRow FunctionRoot = ListingFolder(
    "ATreePostgreSQLFunctionRoot", 615, 882, 135, StringId::PgFunctions, Folder,
    "SELECT COUNT(1) FROM   pg_proc WHERE  proowner = {owner}", &Functions, "ATreePostgreSQLFunction");
const TreeFamilyRow Function = Leaf("ATreePostgreSQLFunction", 603, 882, 135);
const TreeFamilyRow AggregateRoot = ListingFolder(
    "ATreePostgreSQLAggregateRoot", 613, 881, 133, StringId::PgAggregates, Folder,
    "SELECT COUNT(1) FROM pg_aggregate a, pg_proc p WHERE a.aggfnoid = p.oid AND p.proowner = {owner}",
    &Aggregates, "ATreePostgreSQLAggregate");
const TreeFamilyRow Aggregate = Leaf("ATreePostgreSQLAggregate", 601, 881, 133);
const TreeFamilyRow OperatorRoot = ListingFolder(
    "ATreePostgreSQLOperatorRoot", 619, 884, 139, StringId::PgOperators, Folder,
    "SELECT COUNT(1) FROM   pg_operator WHERE  oprowner = {owner}", &Operators, "ATreePostgreSQLOperator");
const TreeFamilyRow Operator = Leaf("ATreePostgreSQLOperator", 607, 884, 139);

const TreeFamilyRow TypeRoot =
    ListingFolder("ATreePostgreSQLTypeRoot", 622, 887, 142, StringId::PgTypes, Folder,
                  "SELECT COUNT(1) FROM   pg_type WHERE  typowner = {owner}", &Types, "ATreePostgreSQLType");
const TreeFamilyRow Type = Leaf("ATreePostgreSQLType", 610, 887, 142);
const TreeFamilyRow LanguageRoot =
    ListingFolder("ATreePostgreSQLLanguageRoot", 617, 883, 137, StringId::PgLanguages, Folder,
                  "SELECT COUNT(1) FROM   pg_language", &Languages, "ATreePostgreSQLLanguage");
const TreeFamilyRow Language = Leaf("ATreePostgreSQLLanguage", 605, 883, 137);

const TreeFamilyRow UserRoot =
    ListingFolder("ATreePostgreSQLUserRoot", 623, 880, 143, StringId::PgUsers, Unnamed,
                  "SELECT COUNT(1)FROM   pg_user", &Users, "ATreePostgreSQLUser");
const TreeFamilyRow User = Leaf("ATreePostgreSQLUser", 604, 880, 143, Account);
const TreeFamilyRow UsergroupRoot =
    ListingFolder("ATreePostgreSQLUsergroupRoot", 616, 879, 136, StringId::PgGroups, Unnamed,
                  "SELECT COUNT(1)FROM   pg_group", &Groups, "ATreePostgreSQLUsergroup");
const TreeFamilyRow Usergroup = Leaf("ATreePostgreSQLUsergroup", 604, 879, 136, Account);

} // namespace PostgreSQLNodeRows
