#pragma once

#include "AVelocis/ATreeVelocisElement.h"

// The Velocis tree's databases with their tables and views, and a table's columns and indexes.

KORVANE_VELOCIS_CLASS(ATreeVelocisDatabaseRoot)
KORVANE_VELOCIS_CLASS(ATreeVelocisDatabase)
KORVANE_VELOCIS_CLASS(ATreeVelocisTableRoot)
KORVANE_VELOCIS_CLASS(ATreeVelocisTable)
KORVANE_VELOCIS_CLASS(ATreeVelocisColumnRoot)
KORVANE_VELOCIS_CLASS(ATreeVelocisColumn)
KORVANE_VELOCIS_CLASS(ATreeVelocisIndexRoot)
KORVANE_VELOCIS_CLASS(ATreeVelocisIndex)
KORVANE_VELOCIS_CLASS(ATreeVelocisViewRoot)
KORVANE_VELOCIS_CLASS(ATreeVelocisView)
