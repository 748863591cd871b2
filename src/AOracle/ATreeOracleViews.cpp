#include "AOracle/ATreeOracleViews.h"

#include "AOracle/OracleSchemaObjectRows.h"
#include "Tree/HandOverState.h"

#include <QCoreApplication>

KORVANE_ORACLE_OBJECT(ATreeOracleViewColumnRoot, ViewColumnRoot)
KORVANE_ORACLE_OBJECT(ATreeOracleViewColumn, ViewColumn)

ATreeOracleView::ATreeOracleView() : ATreeOracleTextObject(OracleNodeRows::View) {}
KORVANE_REGISTER_TREE_ELEMENT(ATreeOracleView)
ATreeOracleView::ATreeOracleView(const QString& schema, const QString& name)
    : ATreeOracleTextObject(OracleNodeRows::View, {schema, name, {}}) {}

void ATreeOracleView::TakeDetail(const QString& detail) {
    if (!detail.isEmpty()) {
        SetIconValid(detail == QLatin1String("VALID") ? 1 : 0);
    }
}

void ATreeOracleView::OpenOnText() {
    const QString owner = *GetSchema();
    const QString name = *GetObjectA();
    ReadText(OracleSchemaObjectStatements::ViewText, owner, name,
             QCoreApplication::translate("ATreeOracleView", "The view %1.%2 has no text to open.")
                 .arg(owner, name),
             [this](const QString& text) {
                 if (HandOverState* state = HandOverState::Application(); state != nullptr) {
                     state->SetSqlStatementForBrowsing(text);
                     OpenEditor(true);
                 }
             });
}

void ATreeOracleView::OnDblclk() {
    OpenOnText();
    ATreeFamilyElement::OnDblclk();
}

void ATreeOracleView::OnAlterObject() {
    OpenOnText();
    ATreeFamilyElement::OnAlterObject();
}
