#pragma once

#include "AOracle/OracleNodeRows.h"

// The descriptor rows of the folders of an Oracle login that describe the logged-in account, the
// database's accounts and its storage: session privileges, resource limits, tablespace quotas,
// free space, users, profiles, tablespaces with their data files and dependents, and rollback
// segments. Their statements name no schema: only the lists below a profile or a tablespace take
// a value, the name of that profile or tablespace, as a string literal.
namespace OracleNodeRows {

// The account's own folders and the rows they list.
extern const OracleNodeRow SessionPrivsRoot, SessionPrivs, ResourceLimitRoot, ResourceLimit, TsQuotasRoot,
    TsQuotas, FreeSpaceRoot, FreeSpace;

// The database's accounts.
extern const OracleNodeRow UserRoot, User, ProfileRoot, Profile, ProfileUserRoot;

// The database's storage.
extern const OracleNodeRow TablespaceRoot, Tablespace, TablespaceDependenciesRoot, DataFilesRoot, DataFiles,
    RollbackRoot, Rollback;

// Where a tablespace node keeps the status the listing read ("ONLINE", "OFFLINE", "READ ONLY").
inline constexpr int TablespaceStatusParameter = 2;

// Only the exact status "ONLINE" counts as online; a read-only tablespace shows as offline.
bool IsOnline(const QString& status);

} // namespace OracleNodeRows
