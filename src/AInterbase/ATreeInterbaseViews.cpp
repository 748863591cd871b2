#include "AInterbase/ATreeInterbaseViews.h"

#include "AInterbase/InterbaseNodeRows.h"
#include "AInterbase/InterbaseStatements.h"
#include "DBUtilities/CursorQuery.h"
#include "DBUtilities/InterbaseCatalogReader.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "Kernel/SqlLiteral.h"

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
    AInterbaseConnection* connection = Attachment();
    if (connection == nullptr) {
        return;
    }
    WaitForListings();
    QString statement = QString::fromLatin1(InterbaseStatements::IndexTable);
    statement.replace(QLatin1String("'{name}'"), SqlLiteral::quoted(*GetObjectA()));
    const QueryRows table = RunQuery<AInterbaseCursor>(connection, statement, 1, ShowErrors);
    if (table.executed) {
        SetDetail(table.rows.isEmpty() ? QString()
                                       : InterbaseCatalogReader::TrimmedRight(table.rows.first().value(0)));
    }
}
