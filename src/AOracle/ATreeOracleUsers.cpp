#include "AOracle/ATreeOracleUsers.h"

#include "AOracle/OracleSecurityStorageRows.h"

KORVANE_ORACLE_NODE(ATreeOracleUserRoot, UserRoot)
KORVANE_ORACLE_NODE(ATreeOracleUser, User)
KORVANE_ORACLE_NODE(ATreeOracleProfileRoot, ProfileRoot)
KORVANE_ORACLE_NODE(ATreeOracleProfile, Profile)
KORVANE_ORACLE_NODE(ATreeOracleProfileUserRoot, ProfileUserRoot)
