#pragma once

#include "AOracle/OracleRowClass.h"

// The folders of an Oracle login that describe the logged-in account itself, and their rows:
// the session's privileges, the account's resource limits, its quota on each tablespace and the
// free space it can see. Nothing here changes the database.

KORVANE_ORACLE_ROW_CLASS(ATreeOracleSessionPrivsRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleSessionPrivs)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleResourceLimitRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleResourceLimit)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleTsQuotasRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleTsQuotas)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleFreeSpaceRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleFreeSpace)
