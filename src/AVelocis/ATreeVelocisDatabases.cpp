#include "AVelocis/ATreeVelocisDatabases.h"

#include "AVelocis/VelocisNodeRows.h"

KORVANE_VELOCIS_NODE(ATreeVelocisDatabaseRoot, DatabaseRoot)
KORVANE_VELOCIS_NODE(ATreeVelocisDatabase, Database)
KORVANE_VELOCIS_NODE(ATreeVelocisTableRoot, TableRoot)
KORVANE_VELOCIS_NODE(ATreeVelocisTable, Table)
KORVANE_VELOCIS_NODE(ATreeVelocisColumnRoot, ColumnRoot)
KORVANE_VELOCIS_NODE(ATreeVelocisColumn, Column)
KORVANE_VELOCIS_NODE(ATreeVelocisIndexRoot, IndexRoot)
KORVANE_VELOCIS_NODE(ATreeVelocisIndex, Index)
KORVANE_VELOCIS_NODE(ATreeVelocisViewRoot, ViewRoot)
KORVANE_VELOCIS_NODE(ATreeVelocisView, View)
