/*
 * Ties each table, column and index folder node class to its row in InterbaseNodeRows, which holds
 * what sets them apart.
 */
#include "AInterbase/ATreeInterbaseTables.h"

#include "AInterbase/InterbaseNodeRows.h"

KORVANE_INTERBASE_NODE(ATreeInterbaseTableRoot, TableRoot)
KORVANE_INTERBASE_NODE(ATreeInterbaseTable, Table)
KORVANE_INTERBASE_NODE(ATreeInterbaseTableColumnRoot, TableColumnRoot)
KORVANE_INTERBASE_NODE(ATreeInterbaseTableColumn, TableColumn)
KORVANE_INTERBASE_NODE(ATreeInterbaseTableIndexRoot, TableIndexRoot)
