#pragma once

#include "AVelocis/ATreeVelocisElement.h"

// The Velocis tree's stored procedures, functions and filters of the whole server.

KORVANE_VELOCIS_CLASS(ATreeVelocisProcedureRoot)
KORVANE_VELOCIS_CLASS(ATreeVelocisProcedure)
KORVANE_VELOCIS_CLASS(ATreeVelocisFunctionRoot)
// A function keeps its name alone; its label adds the module.
KORVANE_VELOCIS_CLASS(ATreeVelocisFunction)
KORVANE_VELOCIS_CLASS(ATreeVelocisFilterRoot)
KORVANE_VELOCIS_CLASS(ATreeVelocisFilter)
