#include "AOracle/ATreeOracleViews.h"

#include "AOracle/OracleSchemaObjectRows.h"

KORVANE_ORACLE_OBJECT(ATreeOracleViewColumnRoot, ViewColumnRoot)
KORVANE_ORACLE_OBJECT(ATreeOracleViewColumn, ViewColumn)
KORVANE_ORACLE_OBJECT(ATreeOracleView, View)

void ATreeOracleView::SetStatus(int status) {
    ATreeOracleElement::SetStatus(status);
    m_valid = status != 0;
}

ATreeNodeKind ATreeOracleView::Picture() const {
    return OracleNodeRows::ViewPicture(m_valid);
}

void ATreeOracleView::TakeDetail(const QString& detail) {
    if (!detail.isEmpty()) {
        SetStatus(detail == QLatin1String("VALID") ? 1 : 0);
    }
}
