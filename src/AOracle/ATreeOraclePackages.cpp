#include "AOracle/ATreeOraclePackages.h"

#include "AOracle/OracleStoredCodeRows.h"
#include "AOracle/OracleStoredCodeStatements.h"
#include "Tree/CatalogSession.h"
#include "Tree/TreeFamilyStatements.h"

#include <array>
#include <string_view>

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

TreeListingLane::Work ATreeOraclePackage::ListingWork(CatalogSession& session) {
    TreeListingLane::Work members = ATreeOracleSourceUnit::ListingWork(session);
    m_bodyRead = std::make_shared<std::atomic<bool>>(false);
    return [members = std::move(members), bodyRead = m_bodyRead,
            body = TreeFamilyStatements::Fill(OracleStoredCodeStatements::PackageBodyOfPackage, Identity(),
                                              [&session](const QString& value) {
                                                  return session.literal(value);
                                              })](CatalogSession& on, const TreeListingLane::Emit& handOver,
                                                  QString& error) {
        if (!members(on, handOver, error)) {
            return false;
        }
        return on.run(
            body, 1,
            [&bodyRead](const QStringList&) {
                *bodyRead = true;
                return false;
            },
            error);
    };
}

bool ATreeOraclePackage::WantsFolder(const char* className) {
    return m_hasBody || std::string_view(className) != "ATreeOraclePackagePackageBody";
}

void ATreeOraclePackage::ListingEnded(bool ok, bool cancelled, const QString& error) {
    ATreeOracleSourceUnit::ListingEnded(ok, cancelled, error);
    if (ok) {
        // A package whose body was dropped has no "Body" folder any more.
        m_hasBody = m_bodyRead == nullptr || *m_bodyRead;
        MakeFolders(PackageFolders);
    }
    m_bodyRead.reset();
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
