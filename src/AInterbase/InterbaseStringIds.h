#pragma once

// Ids of the string table's texts that only the InterBase tree shows.
namespace StringId {
inline constexpr int IbColumns = 383;
inline constexpr int IbIndexes = 387;
inline constexpr int IbDomains = 516;
inline constexpr int IbGenerators = 517;
inline constexpr int IbProcedures = 518;
inline constexpr int IbDatabaseTitle = 519;
inline constexpr int IbTables = 520;
inline constexpr int IbTriggers = 521;
inline constexpr int IbViews = 522;
inline constexpr int IbDependentObjects = 588;
inline constexpr int IbDependentOn = 589;
inline constexpr int IbConstraints = 681;
inline constexpr int IbRoles = 742;
inline constexpr int IbExceptions = 887;
inline constexpr int IbPrimaryKey = 888;
inline constexpr int IbCheckConstraints = 890;
inline constexpr int IbUniqueConstraints = 891;
inline constexpr int IbForeignKeys = 892;
inline constexpr int IbReferencedBy = 893;
inline constexpr int IbReference = 894;
} // namespace StringId
