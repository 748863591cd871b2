/*
 * Describes every InterBase node class as constant data: its type number, pictures, title, stored
 * parameters, counting and children. A folder's row points to a statement whose child function
 * turns each fetched row into a child node. Where one statement is not enough, the row also names
 * a listing from InterbaseListings, which takes over and may still use that statement and child
 * function. Objects without a listing are leaves or open into a fixed set of folders. The rows
 * hold pointers to the statements and folder arrays defined above them, so those need static
 * storage.
 */
#include "AInterbase/InterbaseNodeRows.h"

#include "AInterbase/InterbaseListing.h"
#include "AInterbase/InterbaseStatements.h"
#include "AInterbase/InterbaseStringIds.h"

#include <array>

namespace InterbaseNodeRows {

namespace {

namespace Sql = InterbaseStatements;
using Count = TreeChildCount;

QString Trimmed(const QString& text) {
    return InterbaseCatalogReader::TrimmedRight(text);
}

// Where the nodes keep schema and name: the connection's folders have the schema only.
constexpr TreeFamilyLayout TopFolder{0, -1, -1};
// Schema in stored parameter 0 and name in 1, which leaves parameter 2 for a system flag or, on a
// referencing key, its index.
constexpr TreeFamilyLayout Named{0, 1, -1};
constexpr TreeFamilyLayout Login{-1, -1, -1};

// A named object with its system flag as fetched.
TreeFamilyChild FlaggedChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    // The name is trimmed because it is also the label, while the flag is passed on unchanged. A
    // fetched name "ORDERS   " with flag "0" gives the name and label "ORDERS" and the flag "0".
    const QString name = Trimmed(row.value(0));
    return {{folder.schema, name, row.value(1)}, name};
}

// For a statement that fetches the name alone, so no flag is handed on. The schema comes from the
// folder, as it does in the other child functions.
TreeFamilyChild NamedChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    const QString name = Trimmed(row.value(0));
    return {{folder.schema, name}, name};
}

// The roles read no flag: every role keeps an empty one.
TreeFamilyChild RoleChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    const QString name = Trimmed(row.value(0));
    return {{folder.schema, name, QString()}, name};
}

// The name as fetched, padding included, for stored name and label.
TreeFamilyChild FetchedChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0)}, row.value(0)};
}

// An index of the connection's folder: trimmed, its flag in the third column.
TreeFamilyChild IndexChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    // The second column is skipped here: it holds the table name, which IndexesWithTables adds as
    // the child's detail.
    const QString name = Trimmed(row.value(0));
    return {{folder.schema, name, row.value(2)}, name};
}

// An index of a table's folder: as fetched.
TreeFamilyChild TableIndexChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    // Reads the same columns as IndexChild but keeps the padding, so the stored names of one index
    // can differ between the two folders.
    return {{folder.schema, row.value(0), row.value(2)}, row.value(0)};
}

// A unique or foreign key: the constraint as fetched, "constraint - index", the index kept.
TreeFamilyChild KeyChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    // A row of "INTEG_5   " and "RDB$FOREIGN5   " gets the label "INTEG_5 - RDB$FOREIGN5", while
    // the stored name keeps its padding. The null leaves the class to the folder's row, and the
    // index as detail spares KeyIndex a lookup.
    const QString index = Trimmed(row.value(1));
    return {
        {folder.schema, row.value(0)}, Trimmed(row.value(0)) + QStringLiteral(" - ") + index, nullptr, index};
}

// A column; its label is the column's definition, which the listing reads.
TreeFamilyChild ColumnChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    // The trimmed name is a first label only; TableColumns replaces it before the child is handed
    // over.
    return {{folder.schema, row.value(0)}, Trimmed(row.value(0))};
}

// The number is the count of columns to fetch and sizes the row's buffers. It must reach the last
// column that the child function or listing reads: FlaggedChild reads the name and the flag, hence
// 2.
const TreeFamilyStatement TablesListing{Sql::Tables, 2, FlaggedChild};
// Three columns are fetched, though ColumnChild and TableColumns read only the first.
const TreeFamilyStatement ColumnsListing{Sql::Columns, 3, ColumnChild};
// Name, table and flag, in the order that TableIndexChild and IndexesWithTables rely on.
const TreeFamilyStatement TableIndexesListing{Sql::TableIndexes, 3, TableIndexChild};
const TreeFamilyStatement ViewsListing{Sql::Views, 1, NamedChild};
// Must keep the same column order as the table's own index statement, because both folders share
// IndexesWithTables.
const TreeFamilyStatement IndexesListing{Sql::Indexes, 3, IndexChild};
const TreeFamilyStatement CheckListing{Sql::CheckConstraints, 1, FetchedChild};
// The constraint comes first and its index second; KeyChild reads them by position.
const TreeFamilyStatement UniqueListing{Sql::UniqueConstraints, 2, KeyChild};
const TreeFamilyStatement ForeignListing{Sql::ForeignKeys, 2, KeyChild};
const TreeFamilyStatement DomainsListing{Sql::Domains, 2, FlaggedChild};
const TreeFamilyStatement GeneratorsListing{Sql::Generators, 2, FlaggedChild};
const TreeFamilyStatement ExceptionsListing{Sql::Exceptions, 2, FlaggedChild};
const TreeFamilyStatement ProceduresListing{Sql::Procedures, 2, FlaggedChild};
const TreeFamilyStatement TriggersListing{Sql::Triggers, 2, FlaggedChild};
const TreeFamilyStatement RolesListing{Sql::Roles, 1, RoleChild};
// The first statements of the kinds' own listings.
const TreeFamilyStatement IndexSegmentsListing{Sql::IndexSegments, 1, ColumnChild};
// The key listings run Sql::KeyColumns themselves, with the index in place of the node's name.
const TreeFamilyStatement KeyColumnsListing{Sql::KeyColumns, 1, ColumnChild};
// No child function: the PrimaryKey listing builds its children itself, so a row with this
// statement must also name a listing.
const TreeFamilyStatement PrimaryKeyListing{Sql::PrimaryKeyIndex, 1, nullptr};
// Dependencies takes only the text from here, and the pointer must stay Sql::Dependents for its
// check on domains to work.
const TreeFamilyStatement DependentsListing{Sql::Dependents, 2, nullptr};
const TreeFamilyStatement DependsOnListing{Sql::DependsOn, 2, nullptr};

// The size must match the number of names. One name too many does not compile, but one too few
// leaves a null pointer at the end of the array.
constexpr std::array<const char*, 9> RootFolders{
    "ATreeInterbaseDomainRoot",    "ATreeInterbaseTableRoot",     "ATreeInterbaseIndexRoot",
    "ATreeInterbaseViewRoot",      "ATreeInterbaseProcedureRoot", "ATreeInterbaseTriggerRoot",
    "ATreeInterbaseGeneratorRoot", "ATreeInterbaseExceptionRoot", "ATreeInterbaseRoleRoot"};
// Each of these folders stores the table's name as its own, which is how their statements find the
// table.
constexpr std::array<const char*, 5> TableFolders{
    "ATreeInterbaseTableColumnRoot", "ATreeInterbaseTableIndexRoot", "ATreeInterbaseConstraintsRoot",
    "ATreeInterbaseDependingObjectsRoot", "ATreeInterbaseDependsOnRoot"};
constexpr std::array<const char*, 4> ConstraintFolders{
    "ATreeInterbasePrimaryKeyRoot", "ATreeInterbaseUniqueConstraintRoot",
    "ATreeInterbaseForeignConstraintRoot", "ATreeInterbaseCheckConstraintRoot"};
// For views and procedures, which can use other objects and be used by them.
constexpr std::array<const char*, 2> BothDependencies{"ATreeInterbaseDependingObjectsRoot",
                                                      "ATreeInterbaseDependsOnRoot"};
// For domains, generators and exceptions, which get no folder for what they depend on.
constexpr std::array<const char*, 1> Dependents{"ATreeInterbaseDependingObjectsRoot"};
// For triggers, which get no folder for objects depending on them.
constexpr std::array<const char*, 1> DependedOn{"ATreeInterbaseDependsOnRoot"};

using TreeFamilyRows::ListingFolder;

// A folder of a table's constraints, listed by the kind's own listing.
constexpr TreeFamilyRow Folder(const char* className, int type, int iconId, int imageIndex, int title,
                               const char* count, const TreeFamilyStatement* listing) {
    // The child class is null because these listings hand over children of several classes and
    // name the class with each one.
    return ListingFolder(className, type, iconId, imageIndex, title, Named, count, listing, nullptr);
}

// An object: a leaf or one with fixed folders.
constexpr TreeFamilyRow Object(const char* className, int type, int iconId, int imageIndex, Count count,
                               std::span<const char* const> folders = {}, bool browse = false) {
    // The values are positional and follow the order of the field names written out in Root below.
    // The zeros are the bit mask and the title; the nulls are the count statement, listing,
    // follow-up and child class. A change to the fields of TreeFamilyRow has to be carried over
    // here and in Lister.
    return {className, type,    0,       iconId,  imageIndex, 0,       Named,
            count,     nullptr, nullptr, nullptr, nullptr,    folders, browse};
}

// An object that lists its children (through its kind's own listing).
constexpr TreeFamilyRow Lister(const char* className, int type, int iconId, int imageIndex, Count count,
                               const TreeFamilyStatement* listing, const char* childClass,
                               const char* countStatement = nullptr) {
    // The statement given here sits beside the kind's own listing, which decides what is run. A
    // count statement is needed only with Count::Counted and stays null for the others.
    return {className, type,           0,       iconId,  imageIndex, 0,  Named,
            count,     countStatement, listing, nullptr, childClass, {}, false};
}

} // namespace

// The root has no count and no statement: its children are the nine fixed folders, and its layout
// keeps neither schema nor name.
const InterbaseNodeRow Root{.family = {.className = "ATreeInterbaseRoot",
                                       .elementType = 500,
                                       .bitMask = 512,
                                       .iconId = 418,
                                       .imageIndex = 91,
                                       .titleString = 0,
                                       .layout = Login,
                                       .count = Count::Never,
                                       .countStatement = nullptr,
                                       .listing = nullptr,
                                       .followUp = nullptr,
                                       .childClass = nullptr,
                                       .folders = RootFolders,
                                       .browse = false}};

// No listing of its own, so TablesListing runs as it stands and FlaggedChild makes the nodes. The
// same holds for the other folders below that give only a family.
const InterbaseNodeRow TableRoot{ListingFolder("ATreeInterbaseTableRoot", 501, 420, 93, StringId::IbTables,
                                               TopFolder, Sql::TablesCount, &TablesListing,
                                               "ATreeInterbaseTable")};
// A table whose stored flag reads "1" shows icon 358 and image 82 in place of 420 and 93.
const InterbaseNodeRow Table{
    .family = Object("ATreeInterbaseTable", 502, 420, 93, Count::Always, TableFolders, true),
    .systemIconId = 358,
    .systemImageIndex = 82,
    .cloneWithConnection = true};
// The listing is needed for the labels: ColumnsListing alone would show bare column names instead
// of definitions.
const InterbaseNodeRow TableColumnRoot{.family = ListingFolder("ATreeInterbaseTableColumnRoot", 516, 425, 96,
                                                               StringId::IbColumns, Named, Sql::ColumnsCount,
                                                               &ColumnsListing, "ATreeInterbaseTableColumn"),
                                       .listing = InterbaseListings::TableColumns};
const InterbaseNodeRow TableColumn{Object("ATreeInterbaseTableColumn", 517, 425, 96, Count::Never)};
// The listing adds the table name to each index. Without it an index node would have to look the
// name up itself when it is created.
const InterbaseNodeRow TableIndexRoot{
    .family = ListingFolder("ATreeInterbaseTableIndexRoot", 505, 424, 98, StringId::IbIndexes, Named,
                            Sql::TableIndexesCount, &TableIndexesListing, "ATreeInterbaseIndex"),
    .listing = InterbaseListings::IndexesWithTables};

const InterbaseNodeRow ViewRoot{ListingFolder("ATreeInterbaseViewRoot", 508, 827, 105, StringId::IbViews,
                                              TopFolder, Sql::ViewsCount, &ViewsListing,
                                              "ATreeInterbaseView")};
// Has no system picture, which fits Dependencies handing views over without a flag.
const InterbaseNodeRow View{
    Object("ATreeInterbaseView", 509, 827, 105, Count::Always, BothDependencies, true)};
const InterbaseNodeRow IndexRoot{.family = ListingFolder("ATreeInterbaseIndexRoot", 503, 424, 98,
                                                         StringId::IbIndexes, TopFolder, Sql::IndexesCount,
                                                         &IndexesListing, "ATreeInterbaseIndex"),
                                 .listing = InterbaseListings::IndexesWithTables};
// IndexColumns needs the index's table as detail for its labels. Both index folders supply it, and
// so does Dependencies.
const InterbaseNodeRow Index{.family = Lister("ATreeInterbaseIndex", 504, 424, 98, Count::Always,
                                              &IndexSegmentsListing, "ATreeInterbaseIndexColumn"),
                             .systemIconId = 359,
                             .systemImageIndex = 83,
                             .listing = InterbaseListings::IndexColumns};
const InterbaseNodeRow IndexColumn{Object("ATreeInterbaseIndexColumn", 522, 425, 96, Count::Never)};

// Written out in full because it has both a title and fixed folders but no statement, which none
// of the helpers covers. The Named layout keeps the table's name for the constraint folders below
// it.
const InterbaseNodeRow ConstraintsRoot{.family = {.className = "ATreeInterbaseConstraintsRoot",
                                                  .elementType = 523,
                                                  .bitMask = 0,
                                                  .iconId = 858,
                                                  .imageIndex = 120,
                                                  .titleString = StringId::IbConstraints,
                                                  .layout = Named,
                                                  .count = Count::Always,
                                                  .countStatement = nullptr,
                                                  .listing = nullptr,
                                                  .followUp = nullptr,
                                                  .childClass = nullptr,
                                                  .folders = ConstraintFolders,
                                                  .browse = false}};
const InterbaseNodeRow CheckConstraintRoot{
    ListingFolder("ATreeInterbaseCheckConstraintRoot", 524, 859, 121, StringId::IbCheckConstraints, Named,
                  Sql::CheckConstraintsCount, &CheckListing, "ATreeInterbaseCheckConstraint")};
// The node's name is stored as fetched, with its padding, since FetchedChild does not trim it.
const InterbaseNodeRow CheckConstraint{
    .family = Object("ATreeInterbaseCheckConstraint", 527, 859, 121, Count::Never),
    .cloneWithConnection = true};

// Without the listing nothing could turn rows into nodes, as PrimaryKeyListing has no child
// function.
const InterbaseNodeRow PrimaryKeyRoot{.family = Folder("ATreeInterbasePrimaryKeyRoot", 521, 864, 119,
                                                       StringId::IbPrimaryKey, Sql::PrimaryKeyCount,
                                                       &PrimaryKeyListing),
                                      .listing = InterbaseListings::PrimaryKey};
// A leaf: the key's columns and the keys that reference it stand beside this node in the folder,
// not under it.
const InterbaseNodeRow PrimaryKey{Object("ATreeInterbasePrimaryKey", 530, 856, 126, Count::Never)};
// Parameter 2 holds the index of the referencing key here, not a system flag: the PrimaryKey
// listing passes it as the third identity value. This kind must therefore stay without a system
// picture.
const InterbaseNodeRow ReferencedBy{.family =
                                        Lister("ATreeInterbaseReferencedBy", 531, 863, 125, Count::Always,
                                               &KeyColumnsListing, "ATreeInterbaseTableColumn"),
                                    .byIndex = true,
                                    .indexParameter = 2,
                                    .listing = InterbaseListings::ReferencingColumns};
const InterbaseNodeRow UniqueConstraintRoot{
    ListingFolder("ATreeInterbaseUniqueConstraintRoot", 525, 860, 122, StringId::IbUniqueConstraints, Named,
                  Sql::UniqueConstraintsCount, &UniqueListing, "ATreeInterbaseUniqueConstraint")};
// No stored parameter holds the index, so indexParameter keeps its -1 and the index comes from the
// detail set by KeyChild. When the detail is empty, ConstraintColumns finds the index through the
// constraint's name.
const InterbaseNodeRow UniqueConstraint{
    .family = Lister("ATreeInterbaseUniqueConstraint", 528, 860, 122, Count::Counted, &KeyColumnsListing,
                     "ATreeInterbaseTableColumn", Sql::UniqueColumnsCount),
    .cloneWithConnection = true,
    .byIndex = true,
    .listing = InterbaseListings::ConstraintColumns};

const InterbaseNodeRow ForeignConstraintRoot{
    ListingFolder("ATreeInterbaseForeignConstraintRoot", 529, 861, 123, StringId::IbForeignKeys, Named,
                  Sql::ForeignKeysCount, &ForeignListing, "ATreeInterbaseForeignConstraint")};
// ForeignKeyColumns lists the key's columns and then one reference node, which names its own class
// and so overrides the child class given here.
const InterbaseNodeRow ForeignConstraint{
    .family = Lister("ATreeInterbaseForeignConstraint", 529, 861, 123, Count::Counted, &KeyColumnsListing,
                     "ATreeInterbaseTableColumn", Sql::ForeignColumnsCount),
    .cloneWithConnection = true,
    .byIndex = true,
    .listing = InterbaseListings::ForeignKeyColumns};
// Is not marked byIndex, because the node is handed over with only a constraint name;
// ConstraintColumns gets from there to the index and its columns.
const InterbaseNodeRow Reference{.family = Lister("ATreeInterbaseReference", 532, 862, 124, Count::Always,
                                                  &KeyColumnsListing, "ATreeInterbaseTableColumn"),
                                 .listing = InterbaseListings::ConstraintColumns};

// Shares its listing with the opposite folder below; the statement alone sets the direction. Under
// a domain, Dependencies swaps this statement for Sql::DomainUsers.
const InterbaseNodeRow DependingObjectsRoot{.family = Folder("ATreeInterbaseDependingObjectsRoot", 520, 855,
                                                             118, StringId::IbDependentObjects,
                                                             Sql::DependentsCount, &DependentsListing),
                                            .listing = InterbaseListings::Dependencies};
const InterbaseNodeRow DependsOnRoot{.family = Folder("ATreeInterbaseDependsOnRoot", 533, 865, 127,
                                                      StringId::IbDependentOn, Sql::DependsOnCount,
                                                      &DependsOnListing),
                                     .listing = InterbaseListings::Dependencies};

const InterbaseNodeRow DomainRoot{.family = ListingFolder("ATreeInterbaseDomainRoot", 506, 360, 84,
                                                          StringId::IbDomains, TopFolder, Sql::DomainsCount,
                                                          &DomainsListing, "ATreeInterbaseDomain")};
// The type is the named constant because Dependencies compares the owner's type with it; a plain
// number here could drift away from that check.
const InterbaseNodeRow Domain{
    .family = Object("ATreeInterbaseDomain", DomainType, 360, 84, Count::Always, Dependents),
    .systemIconId = 361,
    .systemImageIndex = 85};
const InterbaseNodeRow GeneratorRoot{ListingFolder("ATreeInterbaseGeneratorRoot", 514, 830, 108,
                                                   StringId::IbGenerators, TopFolder, Sql::GeneratorsCount,
                                                   &GeneratorsListing, "ATreeInterbaseGenerator")};
// A flag of "1" selects icon 364 and image 88.
const InterbaseNodeRow Generator{
    .family = Object("ATreeInterbaseGenerator", 515, 830, 108, Count::Always, Dependents),
    .systemIconId = 364,
    .systemImageIndex = 88};
const InterbaseNodeRow ExceptionRoot{ListingFolder("ATreeInterbaseExceptionRoot", 534, 866, 128,
                                                   StringId::IbExceptions, TopFolder, Sql::ExceptionsCount,
                                                   &ExceptionsListing, "ATreeInterbaseException")};
// Dependencies also hands over exceptions with a flag it reads itself, so the system picture works
// there as it does in the exceptions folder.
const InterbaseNodeRow Exception{
    .family = Object("ATreeInterbaseException", 535, 866, 128, Count::Always, Dependents),
    .systemIconId = 867,
    .systemImageIndex = 129};

const InterbaseNodeRow ProcedureRoot{ListingFolder("ATreeInterbaseProcedureRoot", 510, 828, 106,
                                                   StringId::IbProcedures, TopFolder, Sql::ProceduresCount,
                                                   &ProceduresListing, "ATreeInterbaseProcedure")};
// Opens into both dependency folders, like a view, but is not marked for browsing as tables and
// views are.
const InterbaseNodeRow Procedure{
    .family = Object("ATreeInterbaseProcedure", 511, 828, 106, Count::Always, BothDependencies),
    .systemIconId = 362,
    .systemImageIndex = 86};
const InterbaseNodeRow TriggerRoot{ListingFolder("ATreeInterbaseTriggerRoot", 512, 829, 107,
                                                 StringId::IbTriggers, TopFolder, Sql::TriggersCount,
                                                 &TriggersListing, "ATreeInterbaseTrigger")};
// A trigger with flag "3" gets icon 363 as one with "1" does; without anyFlagIsSystem it would
// show the ordinary 829.
const InterbaseNodeRow Trigger{.family =
                                   Object("ATreeInterbaseTrigger", 513, 829, 107, Count::Always, DependedOn),
                               .systemIconId = 363,
                               .systemImageIndex = 87,
                               .anyFlagIsSystem = true};
const InterbaseNodeRow RoleRoot{ListingFolder("ATreeInterbaseRoleRoot", 518, 740, 99, StringId::IbRoles,
                                              TopFolder, Sql::RolesCount, &RolesListing,
                                              "ATreeInterbaseRole")};
// A leaf without a system picture, in line with the empty flag that RoleChild stores.
const InterbaseNodeRow Role{Object("ATreeInterbaseRole", 519, 740, 99, Count::Never)};

} // namespace InterbaseNodeRows
