#include "AVelocis/ATreeVelocisServerObjects.h"

#include "AVelocis/VelocisNodeRows.h"

KORVANE_VELOCIS_NODE(ATreeVelocisProcedureRoot, ProcedureRoot)
KORVANE_VELOCIS_NODE(ATreeVelocisProcedure, Procedure)
KORVANE_VELOCIS_NODE(ATreeVelocisFunctionRoot, FunctionRoot)
KORVANE_VELOCIS_NODE(ATreeVelocisFunction, Function)
KORVANE_VELOCIS_NODE(ATreeVelocisFilterRoot, FilterRoot)
KORVANE_VELOCIS_NODE(ATreeVelocisFilter, Filter)
