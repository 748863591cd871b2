#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

// The InterBase tree's tables, their columns and their indexes folder.
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseTableRoot)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseTable)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseTableColumnRoot)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseTableColumn)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseTableIndexRoot)
