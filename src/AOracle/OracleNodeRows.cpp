#include "AOracle/OracleNodeRows.h"

#include "AOracle/OracleStringIds.h"
#include "DBUtilities/AOracleUtil.h"

#include <array>
#include <cstring>

namespace OracleNodeRows {

namespace {

constexpr TreeFamilyLayout Unnamed{-1, -1, -1};
constexpr TreeFamilyLayout InSchema{0, -1, -1};

constexpr const char* DirectoryFolder = "ATreeOracleDirectoryRoot";

// The connection's folders in the order they show; the classes that are not there are skipped.
constexpr std::array<const char*, 9> RootFolders{
    "ATreeOracleSessionPrivsRoot", "ATreeOracleResourceLimitRoot", "ATreeOracleTsQuotasRoot",
    "ATreeOracleFreeSpaceRoot",    "ATreeOracleSchemaRoot",        "ATreeOracleUserRoot",
    "ATreeOracleProfileRoot",      "ATreeOracleTablespaceRoot",    "ATreeOracleRollbackRoot"};

constexpr std::array<const char*, 23> SchemaFolders{"ATreeOracleTableRoot",
                                                    "ATreeOracleTriggerRoot",
                                                    "ATreeOracleIndexRoot",
                                                    "ATreeOracleClusterRoot",
                                                    "ATreeOracleViewRoot",
                                                    "ATreeOracleSequenceRoot",
                                                    "ATreeOracleSynonymRoot",
                                                    "ATreeOracleProcedureRoot",
                                                    "ATreeOracleFunctionRoot",
                                                    "ATreeOraclePackageRoot",
                                                    "ATreeOraclePackageBodyRoot",
                                                    "ATreeOracleTypeRoot",
                                                    "ATreeOracleTypeBodyRoot",
                                                    "ATreeOracleObjectTableRoot",
                                                    "ATreeOracleCollectionTypeRoot",
                                                    "ATreeOracleJavaClassRoot",
                                                    "ATreeOracleJavaSourceRoot",
                                                    "ATreeOracleJavaResourceRoot",
                                                    "ATreeOracleOperatorRoot",
                                                    "ATreeOracleSnapshotRoot",
                                                    "ATreeOracleDatabaseLinkRoot",
                                                    "ATreeOracleLibraryRoot",
                                                    DirectoryFolder};

constexpr std::array<ToolFlag, 3> CodeTools{ToolFlag::Sourcechecker, ToolFlag::Debugger, ToolFlag::Profiler};

TreeFamilyChild SchemaChild(const QStringList& row, const TreeFamilyIdentity&) {
    return {{row.value(0)}, row.value(0)};
}

const TreeFamilyStatement Schemas{OracleSchemaStatements::List, 1, SchemaChild};

} // namespace

bool SchemaHasFolder(const QString& schema, const char* className) {
    return std::strcmp(className, DirectoryFolder) != 0 || schema == QLatin1String("SYS");
}

const OracleNodeRow Root{
    TreeFamilyRows::ConnectionNode("ATreeOracleRoot", 120, 167, 23, RootFolders), {}, {}};

const OracleNodeRow SchemaRoot{
    TreeFamilyRows::ListingFolder("ATreeOracleSchemaRoot", 122, 146, 0, StringId::OracleSchemas, Unnamed,
                                  OracleSchemaStatements::Count, &Schemas, "ATreeOracleSchema"),
    {},
    CodeTools};

const OracleNodeRow Schema{
    TreeFamilyRows::WithFolders("ATreeOracleSchema", 121, 146, 0, InSchema, SchemaFolders, false),
    {},
    CodeTools};

} // namespace OracleNodeRows
