#pragma once

#include "AOracle/OracleRowClass.h"

// The accounts of the database: the "Users" folder with one node per user, and the "Profiles"
// folder with one node per profile, each with the users assigned to it.

KORVANE_ORACLE_ROW_CLASS(ATreeOracleUserRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleUser)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleProfileRoot)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleProfile)
KORVANE_ORACLE_ROW_CLASS(ATreeOracleProfileUserRoot)
