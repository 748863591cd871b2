#pragma once

#include "AOracle/OracleNodeRows.h"

// The descriptor rows of the Oracle tree's stored code: the schema's unit folders, the
// stand-alone procedures and functions and their argument lists.
namespace OracleNodeRows {

extern const OracleNodeRow ProcedureRoot, FunctionRoot, PackageRoot, PackageBodyRoot, TypeRoot, TypeBodyRoot;
extern const OracleNodeRow Procedure, Function;
extern const OracleNodeRow ArgumentRoot, Argument;
extern const OracleNodeRow Package, PackageBody, PackageBodyPackage, PackagePackageBody, PackageProcedure,
    PackageFunction;
extern const OracleNodeRow Type, TypeBody, TypeTypeBodyRoot, TypeBodyTypeRoot, TypeAttributeRoot,
    TypeAttribute, TypeMethodRoot, TypeMethod, TypeArgument;
extern const OracleNodeRow CollectionTypeRoot, CollectionTypeTable, CollectionTypeVArray;
extern const OracleNodeRow JavaClassRoot, JavaSourceRoot, JavaResourceRoot, OperatorRoot, DatabaseLinkRoot,
    LibraryRoot, DirectoryRoot;
extern const OracleNodeRow JavaClass, JavaSource, JavaResource, Operator, Library, Directory, DatabaseLink;

// The argument listing and count of a package's member or of a stand-alone unit.
const TreeFamilyStatement& ArgumentListing(bool packaged);
const char* ArgumentCount(bool packaged);
// A method's parameters by its number, or by its name alone for a method node without one.
const TreeFamilyStatement& MethodParameterListing(bool byNumber);

// The catalog's word for a unit that compiles.
inline constexpr char ValidStatus[] = "VALID";

} // namespace OracleNodeRows
