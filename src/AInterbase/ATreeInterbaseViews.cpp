/*
 * Ties the view and index node classes to their rows and lets an index node find its own table
 * name. Create completes the base node first, then runs the lookup only when no detail came with
 * the node.
 */
#include "AInterbase/ATreeInterbaseViews.h"

#include "AInterbase/InterbaseNodeRows.h"
#include "AInterbase/InterbaseStatements.h"
#include "DBUtilities/InterbaseCatalogReader.h"

KORVANE_INTERBASE_NODE(ATreeInterbaseViewRoot, ViewRoot)
KORVANE_INTERBASE_NODE(ATreeInterbaseView, View)
KORVANE_INTERBASE_NODE(ATreeInterbaseIndexRoot, IndexRoot)
KORVANE_INTERBASE_NODE(ATreeInterbaseIndexColumn, IndexColumn)
KORVANE_INTERBASE_NODE(ATreeInterbaseIndex, Index)

bool ATreeInterbaseIndex::Create(AWorkTree* tree, ATreeElement* parent) {
    if (!ATreeInterbaseElement::Create(tree, parent)) {
        return false;
    }
    if (!DetailTaken()) {
        RememberRelation();
    }
    return true;
}

void ATreeInterbaseIndex::RememberRelation() {
    // Only the first row counts; without one the callback does not run and the detail stays as it
    // was.
    ReadFirstRow(InterbaseStatements::IndexTable, 1, [this](const QStringList& row) {
        SetDetail(InterbaseCatalogReader::TrimmedRight(row.value(0)));
    });
}
