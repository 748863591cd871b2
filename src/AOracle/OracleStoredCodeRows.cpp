#include "AOracle/OracleStoredCodeRows.h"

#include "AOracle/OracleStoredCodeStatements.h"
#include "AOracle/OracleStoredCodeStringIds.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyStatements.h"
#include "platform/CommandIds.h"

#include <algorithm>
#include <array>

namespace OracleNodeRows {

namespace {

using namespace OracleStoredCodeStatements;

constexpr TreeFamilyLayout InSchema{0, -1, -1};
constexpr TreeFamilyLayout Named{0, 1, -1};

// A unit of the folder's schema, named by the row's first column; the second, where there is
// one, is its catalog status, which the node takes before it is made.
TreeFamilyChild UnitChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0)}, row.value(0), nullptr, row.value(1)};
}

const TreeFamilyStatement Procedures{ProcedureList, 2, UnitChild};
const TreeFamilyStatement Functions{FunctionList, 2, UnitChild};
const TreeFamilyStatement Packages{PackageList, 2, UnitChild};
const TreeFamilyStatement PackageBodies{PackageBodyList, 2, UnitChild};
const TreeFamilyStatement Types{TypeList, 2, UnitChild};
const TreeFamilyStatement TypeBodies{TypeBodyList, 2, UnitChild};

// An argument of the unit: name, data type and direction; the unnamed row is the return value.
TreeFamilyChild ArgumentChild(const QStringList& row, const TreeFamilyIdentity& list) {
    const QString& name = row.value(0);
    const QString returnValue = name.isEmpty() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    return {{list.schema, name, returnValue}, name + u' ' + row.value(2) + u' ' + row.value(1)};
}

// A member of the package: a function where the third column says 0; overloads are told apart
// by their number behind the name.
TreeFamilyChild MemberChild(const QStringList& row, const TreeFamilyIdentity& package) {
    const QString& name = row.value(1);
    const QString& overload = row.value(3);
    const char* childClass =
        row.value(2) == QLatin1String("0") ? "ATreeOraclePackageFunction" : "ATreeOraclePackageProcedure";
    return {{row.value(0), name, overload, package.name},
            overload.isEmpty() ? name : name + QStringLiteral(" - ") + overload,
            childClass};
}

const TreeFamilyStatement Members{PackageMemberList, 4, MemberChild};

QString ValidFlag(const QString& status) {
    return status == QLatin1String(ValidStatus) ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// A type body keeps whether it compiles with its stored values.
TreeFamilyChild TypeBodyChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0), ValidFlag(row.value(1))}, row.value(0)};
}

const TreeFamilyStatement TypeBodyOfTypeListing{TypeBodyOfType, 2, TypeBodyChild};
const TreeFamilyStatement TypeOfTypeBodyListing{TypeOfTypeBody, 2, UnitChild};

QString LengthSuffix(const QString& length) {
    return length.isEmpty() ? QString() : u'(' + length + u')';
}

QString PrecisionSuffix(const QString& precision, const QString& scale) {
    if (precision.isEmpty()) {
        return {};
    }
    return scale != QLatin1String("0") ? u'(' + precision + u',' + scale + u')' : u'(' + precision + u')';
}

// "name type(size)": the size from the length, or for a NUMBER from precision and scale.
TreeFamilyChild AttributeChild(const QStringList& row, const TreeFamilyIdentity& type) {
    const QString& dataType = row.value(1);
    const QString size = dataType == QLatin1String("NUMBER") ? PrecisionSuffix(row.value(3), row.value(4))
                                                             : LengthSuffix(row.value(2));
    return {{type.schema, row.value(0)}, row.value(0) + u' ' + dataType.toLower() + size};
}

// A nested table with its element type and size, or a VARRAY with its bound; another kind of
// collection makes no node (its class is none that is registered).
TreeFamilyChild CollectionChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    const QString& name = row.value(0);
    const QString& kind = row.value(1);
    const QString& element = row.value(3);
    if (kind == QLatin1String("TABLE")) {
        const QString& length = row.value(4);
        const QString size =
            length.isEmpty() ? PrecisionSuffix(row.value(5), row.value(6)) : LengthSuffix(length);
        return {{folder.schema, name, row.value(2), element},
                name + QStringLiteral(" TABLE OF ") + element + size,
                "ATreeOracleCollectionTypeTable"};
    }
    if (kind == QLatin1String("VARYING ARRAY")) {
        return {{folder.schema, name},
                name + QStringLiteral(" VARRAY(") + row.value(7) + QStringLiteral(") OF ") + element,
                "ATreeOracleCollectionTypeVArray"};
    }
    return {{}, {}, ""};
}

const TreeFamilyStatement CollectionTypes{CollectionTypeList, 8, CollectionChild};

const TreeFamilyStatement JavaClasses{JavaClassList, 2, UnitChild};
const TreeFamilyStatement JavaSources{JavaSourceList, 2, UnitChild};
const TreeFamilyStatement JavaResources{JavaResourceList, 2, UnitChild};
const TreeFamilyStatement Operators{OperatorList, 1, UnitChild};
const TreeFamilyStatement DatabaseLinks{DatabaseLinkList, 1, UnitChild};

// "name : file", or the name alone for a library without a file.
TreeFamilyChild LibraryChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    const QString& name = row.value(0);
    QString file = row.value(1);
    while (file.endsWith(u' ')) {
        file.chop(1);
    }
    return {{folder.schema, name}, file.isEmpty() ? name : name + QStringLiteral(" : ") + file};
}

TreeFamilyChild DirectoryChild(const QStringList& row, const TreeFamilyIdentity& folder) {
    return {{folder.schema, row.value(0)}, row.value(0) + QStringLiteral(" : ") + row.value(1)};
}

const TreeFamilyStatement Libraries{LibraryList, 2, LibraryChild};
const TreeFamilyStatement Directories{DirectoryList, 2, DirectoryChild};

const TreeFamilyStatement Attributes{AttributeList, 5, AttributeChild};

// A method: its number tells overloads apart, and the number of its parameters and results is
// what the node shows as its count.
TreeFamilyChild MethodChild(const QStringList& row, const TreeFamilyIdentity& type) {
    return {{type.schema, row.value(0), type.name, row.value(2), row.value(3)},
            row.value(0) + u'(' + row.value(1).toLower() + u')',
            nullptr,
            row.value(4)};
}

const TreeFamilyStatement Methods{MethodList, 5, MethodChild};

// A method's parameter, or its result with the name "ReturnValue".
TreeFamilyChild MethodParameterChild(const QStringList& row, const TreeFamilyIdentity& method) {
    const bool result = row.value(0) == QLatin1String("ReturnValue");
    return {{method.schema, row.value(0), result ? QStringLiteral("TRUE") : QStringLiteral("FALSE")},
            result ? QStringLiteral("OUT ") + row.value(2)
                   : row.value(0) + u' ' + row.value(1) + u' ' + row.value(2)};
}

const TreeFamilyStatement MethodParameters{MethodParameterList, 4, MethodParameterChild};
const TreeFamilyStatement MethodParametersByName{MethodParameterListByName, 3, MethodParameterChild};

const TreeFamilyStatement StandaloneArguments{StandaloneArgumentList, 3, ArgumentChild};
const TreeFamilyStatement PackagedArguments{PackagedArgumentList, 3, ArgumentChild};

// What a stand-alone unit shows below itself; the classes that are not there are skipped.
constexpr std::array<const char*, 4> UnitFolders{"ATreeOracleArgumentRoot", "ATreeOracleGrantMadeRoot",
                                                 "ATreeOracleDependentOnRoot",
                                                 "ATreeOracleDependentObjectsRoot"};

constexpr std::array<const char*, 1> MemberFolders{"ATreeOracleArgumentRoot"};
constexpr std::array<const char*, 3> PackageBodyFolders{
    "ATreeOraclePackageBodyPackage", "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"};
constexpr std::array<const char*, 2> BodyFolderFolders{"ATreeOracleDependentOnRoot",
                                                       "ATreeOracleDependentObjectsRoot"};

// The source folders' tools; New opens the new-unit dialog.
constexpr std::array<ToolFlag, 4> SourceFolderTools{ToolFlag::Sourcechecker, ToolFlag::Debugger,
                                                    ToolFlag::Profiler, ToolFlag::NewObject};
constexpr std::array<ToolFlag, 6> FunctionFolderTools{ToolFlag::Sourcechecker, ToolFlag::ObjectFinder,
                                                      ToolFlag::Debugger,      ToolFlag::Profiler,
                                                      ToolFlag::Refresh,       ToolFlag::NewObject};
constexpr std::array<ToolFlag, 3> TypeFolderTools{ToolFlag::Debugger, ToolFlag::Profiler,
                                                  ToolFlag::NewObject};

constexpr std::array<OracleMenuEntry, 1> NewProcedure{{{CommandId::NewObject, StringId::OracleNewProcedure}}};
constexpr std::array<OracleMenuEntry, 1> NewFunction{{{CommandId::NewObject, StringId::OracleNewFunction}}};
constexpr std::array<OracleMenuEntry, 1> NewPackage{{{CommandId::NewObject, StringId::OracleNewPackage}}};
constexpr std::array<OracleMenuEntry, 1> NewPackageBody{
    {{CommandId::NewObject, StringId::OracleNewPackageBody}}};
constexpr std::array<OracleMenuEntry, 1> NewType{{{CommandId::NewObject, StringId::OracleNewType}}};
constexpr std::array<OracleMenuEntry, 1> NewTypeBody{{{CommandId::NewObject, StringId::OracleNewTypeBody}}};

constexpr std::array<ToolFlag, 5> CollectionFolderTools{
    ToolFlag::ObjectFinder, ToolFlag::Debugger, ToolFlag::Profiler, ToolFlag::Refresh, ToolFlag::NewObject};
// A collection type's Extract has no operation: it stays off.
constexpr std::array<ToolFlag, 7> CollectionTools{
    ToolFlag::NewObject, ToolFlag::AlterObject, ToolFlag::DropObject, ToolFlag::ObjectFinder,
    ToolFlag::Debugger,  ToolFlag::Profiler,    ToolFlag::Refresh};
constexpr std::array<const char*, 1> ElementFolder{"ATreeOracleType"};

constexpr std::array<ToolFlag, 2> ShowingTools{ToolFlag::Debugger, ToolFlag::Profiler};
constexpr std::array<ToolFlag, 5> LinkFolderTools{ToolFlag::ObjectFinder, ToolFlag::NewObject,
                                                  ToolFlag::Refresh, ToolFlag::Debugger, ToolFlag::Profiler};
constexpr std::array<ToolFlag, 3> LibraryFolderTools{ToolFlag::NewObject, ToolFlag::Debugger,
                                                     ToolFlag::Profiler};
constexpr std::array<ToolFlag, 5> DirectoryFolderTools{
    ToolFlag::NewObject, ToolFlag::Refresh, ToolFlag::ObjectFinder, ToolFlag::Debugger, ToolFlag::Profiler};
// Extract has no operation on these kinds: it stays off.
constexpr std::array<ToolFlag, 5> EditedTools{ToolFlag::NewObject, ToolFlag::AlterObject,
                                              ToolFlag::DropObject, ToolFlag::Debugger, ToolFlag::Profiler};
constexpr std::array<OracleMenuEntry, 1> NewDatabaseLink{
    {{CommandId::NewObject, StringId::OracleNewDatabaseLink}}};
constexpr std::array<OracleMenuEntry, 1> NewLibrary{{{CommandId::NewObject, StringId::OracleNewLibrary}}};
constexpr std::array<OracleMenuEntry, 1> NewDirectory{{{CommandId::NewObject, StringId::OracleNewDirectory}}};
constexpr std::array<OracleMenuEntry, 3> LibraryMenu{{{CommandId::NewObject, StringId::OracleNewLibrary},
                                                      {CommandId::AlterObject, StringId::OracleAlterLibrary},
                                                      {CommandId::DropObject, StringId::OracleDropLibrary}}};
constexpr std::array<OracleMenuEntry, 3> DirectoryMenu{
    {{CommandId::NewObject, StringId::OracleNewDirectory},
     {CommandId::AlterObject, StringId::OracleAlterDirectory},
     {CommandId::DropObject, StringId::OracleDropDirectory}}};
constexpr std::array<OracleMenuEntry, 3> DatabaseLinkMenu{
    {{CommandId::NewObject, StringId::OracleNewDatabaseLink},
     {CommandId::AlterObject, StringId::OracleAlterDatabaseLink},
     {CommandId::DropObject, StringId::OracleDropDatabaseLink}}};
constexpr long DropOnly = 1;

// A unit's tools; Extract has no operation on stored code and stays off.
constexpr std::array<ToolFlag, 8> UnitTools{
    ToolFlag::Sourcechecker, ToolFlag::Debugger,   ToolFlag::Profiler,      ToolFlag::NewObject,
    ToolFlag::AlterObject,   ToolFlag::DropObject, ToolFlag::CompileSource, ToolFlag::Execute};
constexpr std::array<OracleMenuEntry, 6> ProcedureMenu{
    {{CommandId::CompileObject, StringId::OracleCompileProcedure},
     {CommandId::Execute, StringId::OracleExecuteProcedure},
     {CommandId::SourceCheck, 0},
     {CommandId::NewObject, StringId::OracleNewProcedure},
     {CommandId::AlterObject, StringId::OracleAlterProcedure},
     {CommandId::DropObject, StringId::OracleDropProcedure}}};
constexpr std::array<OracleMenuEntry, 6> FunctionMenu{
    {{CommandId::CompileObject, StringId::OracleCompileFunction},
     {CommandId::Execute, StringId::OracleExecuteFunction},
     {CommandId::SourceCheck, StringId::OracleSourcecheck},
     {CommandId::NewObject, StringId::OracleNewFunction},
     {CommandId::AlterObject, StringId::OracleAlterFunction},
     {CommandId::DropObject, StringId::OracleDropFunction}}};

constexpr std::array<OracleMenuEntry, 6> PackageMenu{
    {{CommandId::CompileObject, StringId::OracleCompilePackage},
     {CommandId::Execute, StringId::OracleExecutePackage},
     {CommandId::SourceCheck, 0},
     {CommandId::NewObject, StringId::OracleNewPackage},
     {CommandId::AlterObject, StringId::OracleAlterPackage},
     {CommandId::DropObject, StringId::OracleDropPackage}}};
constexpr std::array<OracleMenuEntry, 6> PackageBodyMenu{
    {{CommandId::CompileObject, StringId::OracleCompilePackageBody},
     {CommandId::Execute, StringId::OracleExecutePackageBody},
     {CommandId::SourceCheck, StringId::OracleSourcecheck},
     {CommandId::NewObject, StringId::OracleNewPackageBody},
     {CommandId::AlterObject, StringId::OracleAlterPackageBody},
     {CommandId::DropObject, StringId::OracleDropPackageBody}}};
constexpr std::array<OracleMenuEntry, 1> MemberMenu{{{CommandId::SourceCheck, 0}}};
constexpr std::array<ToolFlag, 3> MemberTools{ToolFlag::Sourcechecker, ToolFlag::Debugger,
                                              ToolFlag::Profiler};

constexpr std::array<const char*, 6> TypeFolders{
    "ATreeOracleTypeAttributeRoot", "ATreeOracleTypeMethodRoot",  "ATreeOracleTypeTypeBodyRoot",
    "ATreeOracleGrantMadeRoot",     "ATreeOracleDependentOnRoot", "ATreeOracleDependentObjectsRoot"};
constexpr std::array<const char*, 4> TypeBodyFolders{"ATreeOracleTypeBodyTypeRoot",
                                                     "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                                     "ATreeOracleDependentObjectsRoot"};
// A type's tools; New opens the new-unit dialog, and types run nothing.
constexpr std::array<ToolFlag, 6> TypeTools{ToolFlag::Debugger,   ToolFlag::Profiler,
                                            ToolFlag::NewObject,  ToolFlag::AlterObject,
                                            ToolFlag::DropObject, ToolFlag::CompileSource};
constexpr std::array<OracleMenuEntry, 4> TypeMenu{{{CommandId::CompileObject, StringId::OracleCompileType},
                                                   {CommandId::NewObject, StringId::OracleNewTypeFromType},
                                                   {CommandId::AlterObject, StringId::OracleAlterType},
                                                   {CommandId::DropObject, StringId::OracleDropType}}};
constexpr std::array<OracleMenuEntry, 4> TypeBodyMenu{
    {{CommandId::CompileObject, StringId::OracleCompileTypeBody},
     {CommandId::NewObject, StringId::OracleNewTypeBody},
     {CommandId::AlterObject, StringId::OracleAlterTypeBody},
     {CommandId::DropObject, StringId::OracleDropTypeBody}}};

constexpr std::array<ToolFlag, 2> ArgumentTools{ToolFlag::Debugger, ToolFlag::Profiler};

// The values the argument and method statements take beside schema and name.
constexpr std::array<OracleParameter, 2> ArgumentRootValues{{{2, "overload"}, {3, "package"}}};
constexpr std::array<OracleParameter, 2> MethodParameterValues{{{2, "type"}, {4, "method", true}}};

constexpr std::array<OracleMenuEntry, 1> NewCollection{
    {{CommandId::NewObject, StringId::OracleNewCollectionType}}};
constexpr std::array<OracleMenuEntry, 3> CollectionMenu{
    {{CommandId::NewObject, StringId::OracleNewCollectionType},
     {CommandId::AlterObject, StringId::OracleAlterCollectionType},
     {CommandId::DropObject, StringId::OracleDropCollectionType}}};
constexpr std::array<OracleMenuEntry, 3> VArrayMenu{
    {{CommandId::NewObject, StringId::OracleNewVArrayType},
     {CommandId::AlterObject, StringId::OracleAlterVArrayType},
     {CommandId::DropObject, StringId::OracleDropVArrayType}}};

// The picture of a Java object that does not compile.
constexpr OraclePicture InvalidJava{261, 63};

// Drop and compile in a multiple selection.
constexpr long DropAndCompile = 9;

constexpr TreeFamilyRow UnitFolder(const char* className, int type, int iconId, int imageIndex, int title,
                                   const char* count, const TreeFamilyStatement* listing,
                                   const char* childClass) {
    return TreeFamilyRows::ListingFolder(className, type, iconId, imageIndex, title, InSchema, count, listing,
                                         childClass);
}

constexpr TreeFamilyRow Unit(const char* className, int type, int iconId, int imageIndex,
                             std::span<const char* const> folders = UnitFolders) {
    TreeFamilyRow row =
        TreeFamilyRows::WithFolders(className, type, iconId, imageIndex, Named, folders, false);
    row.bitMask = DropAndCompile;
    return row;
}

// A package lists its members first; its folders follow them (ATreeOraclePackage).
constexpr TreeFamilyRow MemberListing(const char* className, int type, int iconId, int imageIndex,
                                      int title) {
    TreeFamilyRow row = TreeFamilyRows::ListingFolder(className, type, iconId, imageIndex, title, Named,
                                                      nullptr, &Members, nullptr);
    row.count = TreeChildCount::Always;
    return row;
}

constexpr TreeFamilyRow Member(const char* className, int type, int iconId, int imageIndex) {
    return TreeFamilyRows::WithFolders(className, type, iconId, imageIndex, Named, MemberFolders, false);
}

} // namespace

const TreeFamilyStatement& ArgumentListing(bool packaged) {
    return packaged ? PackagedArguments : StandaloneArguments;
}

const TreeFamilyStatement& MethodParameterListing(bool byNumber) {
    return byNumber ? MethodParameters : MethodParametersByName;
}

const char* ArgumentCount(bool packaged) {
    return packaged ? PackagedArgumentCount : StandaloneArgumentCount;
}

const OracleNodeRow ProcedureRoot{UnitFolder("ATreeOracleProcedureRoot", 119, 142, 1,
                                             StringId::OracleProcedures, ProcedureCount, &Procedures,
                                             "ATreeOracleProcedure"),
                                  NewProcedure, SourceFolderTools};
const OracleNodeRow FunctionRoot{UnitFolder("ATreeOracleFunctionRoot", 106, 141, 2, StringId::OracleFunctions,
                                            FunctionCount, &Functions, "ATreeOracleFunction"),
                                 NewFunction, FunctionFolderTools};
const OracleNodeRow PackageRoot{UnitFolder("ATreeOraclePackageRoot", 117, 143, 3, StringId::OraclePackages,
                                           PackageCount, &Packages, "ATreeOraclePackage"),
                                NewPackage, SourceFolderTools};
const OracleNodeRow PackageBodyRoot{UnitFolder("ATreeOraclePackageBodyRoot", 116, 144, 4,
                                               StringId::OraclePackageBodies, PackageBodyCount,
                                               &PackageBodies, "ATreeOraclePackageBody"),
                                    NewPackageBody, SourceFolderTools};
const OracleNodeRow TypeRoot{UnitFolder("ATreeOracleTypeRoot", 134, 188, 34, StringId::OracleTypes, TypeCount,
                                        &Types, "ATreeOracleType"),
                             NewType, TypeFolderTools};
const OracleNodeRow TypeBodyRoot{UnitFolder("ATreeOracleTypeBodyRoot", 133, 189, 35,
                                            StringId::OracleTypeBodies, TypeBodyCount, &TypeBodies,
                                            "ATreeOracleTypeBody"),
                                 NewTypeBody, TypeFolderTools};

const OracleNodeRow CollectionTypeRoot{UnitFolder("ATreeOracleCollectionTypeRoot", 102, 191, 37,
                                                  StringId::OracleCollectionTypes, CollectionTypeCount,
                                                  &CollectionTypes, nullptr),
                                       NewCollection,
                                       CollectionFolderTools,
                                       {},
                                       TemplateKind::OracleCollection};
// A nested table shows its element type when it is a type of a schema.
const OracleNodeRow CollectionTypeTable{.family =
                                            TreeFamilyRows::WithFolders("ATreeOracleCollectionTypeTable", 169,
                                                                        255, 60, Named, ElementFolder, false),
                                        .menu = CollectionMenu,
                                        .tools = CollectionTools,
                                        .drop = {"DROP TYPE ", StringId::OracleTypeDropped},
                                        .opener = TemplateKind::OracleCollection};
const OracleNodeRow CollectionTypeVArray{
    .family = TreeFamilyRows::Leaf("ATreeOracleCollectionTypeVArray", 170, 256, 61, Named),
    .menu = VArrayMenu,
    .tools = CollectionTools,
    .drop = {"DROP TYPE ", StringId::OracleTypeDropped},
    .opener = TemplateKind::OracleCollection};

const OracleNodeRow JavaClassRoot{UnitFolder("ATreeOracleJavaClassRoot", 109, 192, 38,
                                             StringId::OracleJavaClasses, JavaClassCount, &JavaClasses,
                                             "ATreeOracleJavaClass"),
                                  {},
                                  ShowingTools};
const OracleNodeRow JavaSourceRoot{UnitFolder("ATreeOracleJavaSourceRoot", 111, 192, 39,
                                              StringId::OracleJavaSource, JavaSourceCount, &JavaSources,
                                              "ATreeOracleJavaSource"),
                                   {},
                                   ShowingTools};
const OracleNodeRow JavaResourceRoot{UnitFolder("ATreeOracleJavaResourceRoot", 110, 192, 40,
                                                StringId::OracleJavaResource, JavaResourceCount,
                                                &JavaResources, "ATreeOracleJavaResource"),
                                     {},
                                     ShowingTools};
const OracleNodeRow OperatorRoot{UnitFolder("ATreeOracleOperatorRoot", 200, 365, 89,
                                            StringId::OracleOperators, OperatorCount, &Operators,
                                            "ATreeOracleOperator"),
                                 {},
                                 ShowingTools};
const OracleNodeRow DatabaseLinkRoot{UnitFolder("ATreeOracleDatabaseLinkRoot", 103, 161, 17,
                                                StringId::OracleDatabaseLinks, DatabaseLinkCount,
                                                &DatabaseLinks, "ATreeOracleDatabaseLink"),
                                     NewDatabaseLink,
                                     LinkFolderTools,
                                     {},
                                     TemplateKind::OracleDatabaseLink};
const OracleNodeRow LibraryRoot{UnitFolder("ATreeOracleLibraryRoot", 112, 168, 25, StringId::OracleLibraries,
                                           LibraryCount, &Libraries, "ATreeOracleLibrary"),
                                NewLibrary,
                                LibraryFolderTools,
                                {},
                                TemplateKind::OracleLibrary};
const OracleNodeRow DirectoryRoot{UnitFolder("ATreeOracleDirectoryRoot", 104, 197, 41,
                                             StringId::OracleDirectories, DirectoryCount, &Directories,
                                             "ATreeOracleDirectory"),
                                  NewDirectory,
                                  DirectoryFolderTools,
                                  {},
                                  TemplateKind::OracleDirectory};

const OracleNodeRow JavaClass{.family = TreeFamilyRows::Leaf("ATreeOracleJavaClass", 177, 192, 38, Named),
                              .tools = ShowingTools,
                              .valid = {192, 38},
                              .invalid = InvalidJava};
const OracleNodeRow JavaSource{.family = TreeFamilyRows::Leaf("ATreeOracleJavaSource", 179, 192, 38, Named),
                               .tools = ShowingTools,
                               .valid = {192, 38},
                               .invalid = InvalidJava};
const OracleNodeRow JavaResource{.family =
                                     TreeFamilyRows::Leaf("ATreeOracleJavaResource", 178, 192, 40, Named),
                                 .tools = ShowingTools,
                                 .valid = {192, 40},
                                 .invalid = InvalidJava};
const OracleNodeRow Operator{
    TreeFamilyRows::Leaf("ATreeOracleOperator", 201, 365, 89, Named), {}, ShowingTools};
const OracleNodeRow Library{
    .family = TreeFamilyRows::Leaf("ATreeOracleLibrary", 138, 168, 25, Named, false, DropOnly),
    .menu = LibraryMenu,
    .tools = EditedTools,
    .drop = {"DROP LIBRARY ", StringId::OracleLibraryDropped},
    .opener = TemplateKind::OracleLibrary};
// A directory belongs to no schema: its drop names it alone, after the Part's text with its
// second blank.
const OracleNodeRow Directory{
    .family = TreeFamilyRows::Leaf("ATreeOracleDirectory", 168, 197, 41, Named, false, DropOnly),
    .menu = DirectoryMenu,
    .tools = EditedTools,
    .drop = {"DROP DIRECTORY  ", StringId::OracleDirectoryDropped, false},
    .opener = TemplateKind::OracleDirectory};
// A link's drop depends on its schema (ATreeOracleDatabaseLink::OnDropObject).
const OracleNodeRow DatabaseLink{
    .family = TreeFamilyRows::Leaf("ATreeOracleDatabaseLink", 176, 161, 17, Named, false, DropOnly),
    .menu = DatabaseLinkMenu,
    .tools = EditedTools,
    .opener = TemplateKind::OracleDatabaseLink};

const OracleNodeRow Procedure{.family = Unit("ATreeOracleProcedure", 118, 142, 1),
                              .menu = ProcedureMenu,
                              .tools = UnitTools,
                              .drop = {"DROP PROCEDURE ", StringId::OracleProcedureDropped},
                              .valid = {142, 1},
                              .invalid = {152, 5}};
const OracleNodeRow Function{.family = Unit("ATreeOracleFunction", 105, 141, 2),
                             .menu = FunctionMenu,
                             .tools = UnitTools,
                             .drop = {"DROP FUNCTION ", StringId::OracleFunctionDropped},
                             .valid = {141, 2},
                             .invalid = {150, 6}};

// A specification's drop takes its body with it.
constexpr std::array<const char*, 1> PackageTakesAlong{"ATreeOraclePackageBody"};
constexpr std::array<const char*, 1> TypeTakesAlong{"ATreeOracleTypeBody"};

const OracleNodeRow Package{[] {
                                TreeFamilyRow row = MemberListing("ATreeOraclePackage", 114, 143, 3, 0);
                                row.bitMask = DropAndCompile;
                                return row;
                            }(),
                            PackageMenu,
                            UnitTools,
                            {"DROP PACKAGE ", StringId::OraclePackageDropped, true, PackageTakesAlong},
                            std::nullopt,
                            0,
                            {143, 3},
                            {151, 7},
                            {},
                            "PACKAGE"};
const OracleNodeRow PackageBody{.family = Unit("ATreeOraclePackageBody", 115, 144, 4, PackageBodyFolders),
                                .menu = PackageBodyMenu,
                                .tools = UnitTools,
                                .drop = {"DROP PACKAGE BODY ", StringId::OraclePackageBodyDropped},
                                .valid = {144, 4},
                                .invalid = {145, 8},
                                .objectType = "PACKAGE BODY"};
const OracleNodeRow PackageBodyPackage{
    .family = MemberListing("ATreeOraclePackageBodyPackage", 175, 143, 3, StringId::OracleSpec),
    .tools = MemberTools,
    .objectType = "PACKAGE"};
const OracleNodeRow PackagePackageBody{.family =
                                           [] {
                                               TreeFamilyRow row = TreeFamilyRows::WithFolders(
                                                   "ATreeOraclePackagePackageBody", 174, 144, 4, Named,
                                                   BodyFolderFolders, false);
                                               row.titleString = StringId::OracleBody;
                                               return row;
                                           }(),
                                       .tools = MemberTools,
                                       .objectType = "PACKAGE BODY"};
const OracleNodeRow Type{.family = Unit("ATreeOracleType", 132, 188, 34, TypeFolders),
                         .menu = TypeMenu,
                         .tools = TypeTools,
                         .drop = {"DROP TYPE ", StringId::OracleTypeDropped, true, TypeTakesAlong},
                         .valid = {188, 34},
                         .invalid = {253, 58},
                         .objectType = "TYPE"};
const OracleNodeRow TypeBody{.family = Unit("ATreeOracleTypeBody", 166, 189, 35, TypeBodyFolders),
                             .menu = TypeBodyMenu,
                             .tools = TypeTools,
                             .drop = {"DROP TYPE BODY ", StringId::OracleTypeBodyDropped},
                             .valid = {189, 35},
                             .invalid = {254, 59},
                             .objectType = "TYPE BODY"};
const OracleNodeRow TypeTypeBodyRoot{
    TreeFamilyRows::ListingFolder("ATreeOracleTypeTypeBodyRoot", 162, 189, 35, StringId::OracleBody, Named,
                                  TypeBodyOfTypeCount, &TypeBodyOfTypeListing, "ATreeOracleTypeBody"),
    {},
    ArgumentTools};
const OracleNodeRow TypeBodyTypeRoot{
    TreeFamilyRows::ListingFolder("ATreeOracleTypeBodyTypeRoot", 167, 188, 34, StringId::OracleSpec, Named,
                                  TypeOfTypeBodyCount, &TypeOfTypeBodyListing, "ATreeOracleType"),
    {},
    ArgumentTools};
const OracleNodeRow TypeAttributeRoot{
    TreeFamilyRows::ListingFolder("ATreeOracleTypeAttributeRoot", 160, 162, 18, StringId::OracleAttributes,
                                  Named, AttributeCount, &Attributes, "ATreeOracleTypeAttribute"),
    {},
    ArgumentTools};
const OracleNodeRow TypeAttribute{
    TreeFamilyRows::Leaf("ATreeOracleTypeAttribute", 163, 162, 18, Named), {}, ArgumentTools};
const OracleNodeRow TypeMethodRoot{TreeFamilyRows::ListingFolder("ATreeOracleTypeMethodRoot", 161, 252, 57,
                                                                 StringId::OracleMethods, Named, MethodCount,
                                                                 &Methods, "ATreeOracleTypeMethod"),
                                   {},
                                   ArgumentTools};
// The method counts its children by the statement the node chooses (ATreeOracleTypeMethod).
const OracleNodeRow TypeMethod{.family = TreeFamilyRows::ListingFolder(
                                   "ATreeOracleTypeMethod", 164, 142, 1, 0, Named, MethodParameterCountByName,
                                   &MethodParameters, "ATreeOracleTypeArgument"),
                               .tools = ArgumentTools,
                               .parameters = MethodParameterValues};
const OracleNodeRow TypeArgument{
    TreeFamilyRows::Leaf("ATreeOracleTypeArgument", 165, 232, 51, Named), {}, ArgumentTools};

const OracleNodeRow PackageProcedure{Member("ATreeOraclePackageProcedure", 173, 142, 1), MemberMenu,
                                     MemberTools};
const OracleNodeRow PackageFunction{Member("ATreeOraclePackageFunction", 172, 141, 2), MemberMenu,
                                    MemberTools};

// The row lists a stand-alone unit's arguments; a package's member takes the packaged
// statements (ATreeOracleArgumentRoot).
const OracleNodeRow ArgumentRoot{
    .family = TreeFamilyRows::ListingFolder("ATreeOracleArgumentRoot", 156, 232, 51,
                                            StringId::OracleArguments, Named, StandaloneArgumentCount,
                                            &StandaloneArguments, "ATreeOracleArgument"),
    .tools = ArgumentTools,
    .parameters = ArgumentRootValues};
const OracleNodeRow Argument{
    TreeFamilyRows::Leaf("ATreeOracleArgument", 157, 232, 51, Named), {}, ArgumentTools};

} // namespace OracleNodeRows
