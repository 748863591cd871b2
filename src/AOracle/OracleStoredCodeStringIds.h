#pragma once

// Ids of the string table's texts that only the Oracle tree's stored-code nodes show.
namespace StringId {
inline constexpr int OracleProcedures = 518;
inline constexpr int OracleFunctions = 602;
inline constexpr int OraclePackages = 645;
inline constexpr int OraclePackageBodies = 643;
inline constexpr int OracleTypes = 702;
inline constexpr int OracleTypeBodies = 700;
inline constexpr int OracleCollectionTypes = 576;
inline constexpr int OracleArguments = 571;

inline constexpr int OracleNewProcedure = 653;
inline constexpr int OracleNewFunction = 599;
inline constexpr int OracleNewPackage = 620;
inline constexpr int OracleNewPackageBody = 632;
inline constexpr int OracleNewType = 703;
inline constexpr int OracleNewTypeBody = 697;
inline constexpr int OracleNewCollectionType = 577;
inline constexpr int OracleAlterCollectionType = 578;
inline constexpr int OracleDropCollectionType = 579;
inline constexpr int OracleNewVArrayType = 580;
inline constexpr int OracleAlterVArrayType = 581;
inline constexpr int OracleDropVArrayType = 582;

inline constexpr int OracleCompileProcedure = 651;
inline constexpr int OracleExecuteProcedure = 652;
inline constexpr int OracleAlterProcedure = 654;
inline constexpr int OracleDropProcedure = 655;
inline constexpr int OracleCompileFunction = 596;
inline constexpr int OracleExecuteFunction = 597;
inline constexpr int OracleSourcecheck = 598;
inline constexpr int OracleAlterFunction = 600;
inline constexpr int OracleDropFunction = 601;

inline constexpr int OracleCompilePackage = 618;
inline constexpr int OracleExecutePackage = 619;
inline constexpr int OracleAlterPackage = 621;
inline constexpr int OracleDropPackage = 622;
inline constexpr int OracleCompilePackageBody = 630;
inline constexpr int OracleExecutePackageBody = 631;
inline constexpr int OracleAlterPackageBody = 633;
inline constexpr int OracleDropPackageBody = 634;
inline constexpr int OracleSpec = 642;
inline constexpr int OracleBody = 644;

inline constexpr int OracleCompileType = 691;
inline constexpr int OracleNewTypeFromType = 692;
inline constexpr int OracleAlterType = 693;
inline constexpr int OracleDropType = 694;
inline constexpr int OracleAttributes = 695;
inline constexpr int OracleCompileTypeBody = 696;
inline constexpr int OracleAlterTypeBody = 698;
inline constexpr int OracleDropTypeBody = 699;
inline constexpr int OracleMethods = 701;

inline constexpr int OracleJavaClasses = 608;
inline constexpr int OracleJavaResource = 609;
inline constexpr int OracleJavaSource = 610;
inline constexpr int OracleOperators = 617;
inline constexpr int OracleDatabaseLinks = 586;
inline constexpr int OracleLibraries = 614;
inline constexpr int OracleDirectories = 593;
inline constexpr int OracleNewDatabaseLink = 583;
inline constexpr int OracleAlterDatabaseLink = 584;
inline constexpr int OracleDropDatabaseLink = 585;
inline constexpr int OracleNewDirectory = 590;
inline constexpr int OracleAlterDirectory = 591;
inline constexpr int OracleDropDirectory = 592;
inline constexpr int OracleNewLibrary = 611;
inline constexpr int OracleAlterLibrary = 612;
inline constexpr int OracleDropLibrary = 613;

inline constexpr int OracleProcedureDropped = 5053;
inline constexpr int OracleFunctionDropped = 5061;
inline constexpr int OraclePackageDropped = 5062;
inline constexpr int OraclePackageBodyDropped = 5063;
inline constexpr int OracleTypeDropped = 5064;
inline constexpr int OracleTypeBodyDropped = 5065;
inline constexpr int OracleDatabaseLinkDropped = 5043;
inline constexpr int OracleLibraryDropped = 5047;
inline constexpr int OracleDirectoryDropped = 5060;
inline constexpr int OracleLinkOfAnotherUser = 5317;
} // namespace StringId
