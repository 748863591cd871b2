#include "AOracle/ATreeOraclePackages.h"

#include "AOracle/OracleStoredCodeRows.h"

#include <array>

namespace {

// What follows a package's members and a body's "Spec" members; the classes that are not there
// are skipped.
constexpr std::array<const char*, 4> PackageFolders{"ATreeOraclePackagePackageBody",
                                                    "ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                                    "ATreeOracleDependentObjectsRoot"};
constexpr std::array<const char*, 3> SpecFolders{"ATreeOracleGrantMadeRoot", "ATreeOracleDependentOnRoot",
                                                 "ATreeOracleDependentObjectsRoot"};

// Where a member keeps what its row's layout does not.
enum MemberParameter { Overload = 2, Package = 3 };

} // namespace

ATreeOraclePackage::ATreeOraclePackage() : ATreeOracleSourceUnit(OracleNodeRows::Package) {}
ATreeOraclePackage::ATreeOraclePackage(const QString& schema, const QString& name)
    : ATreeOracleSourceUnit(OracleNodeRows::Package, {schema, name, {}}) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOraclePackage)

void ATreeOraclePackage::ListingEnded(bool ok, bool cancelled, const QString& error) {
    ATreeOracleSourceUnit::ListingEnded(ok, cancelled, error);
    if (ok) {
        MakeFolders(PackageFolders);
    }
}

KORVANE_ORACLE_SOURCE_UNIT_DEFINITION(ATreeOraclePackageBody, PackageBody)

KORVANE_ORACLE_NODE(ATreeOraclePackageBodyPackage, PackageBodyPackage)

void ATreeOraclePackageBodyPackage::ListingEnded(bool ok, bool cancelled, const QString& error) {
    ATreeOracleElement::ListingEnded(ok, cancelled, error);
    if (ok) {
        MakeFolders(SpecFolders);
    }
}

KORVANE_ORACLE_NODE(ATreeOraclePackagePackageBody, PackagePackageBody)

void ATreeOraclePackageMember::InitializeClass(const QStringList* parameters) {
    ATreeOracleElement::InitializeClass(parameters);
    // Both are optional: a member made before they were kept has neither.
    const QStringList& stored = GetStoredParameters();
    m_overload = stored.value(Overload);
    m_package = stored.value(Package);
}

ATreeOraclePackageProcedure::ATreeOraclePackageProcedure()
    : ATreeOraclePackageMember(OracleNodeRows::PackageProcedure) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOraclePackageProcedure)

ATreeOraclePackageFunction::ATreeOraclePackageFunction()
    : ATreeOraclePackageMember(OracleNodeRows::PackageFunction) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOraclePackageFunction)
