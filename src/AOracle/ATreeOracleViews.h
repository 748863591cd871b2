#pragma once

#include "AOracle/ATreeOracleObjectClass.h"
#include "AOracle/ATreeOracleTextObject.h"

// A view with its columns.

KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleViewColumnRoot)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleViewColumn)

// A view shows whether it is valid by its picture; its folder hands over the status it listed.
// Its editor opens on the view's query as the server keeps it.
class ATreeOracleView : public ATreeOracleTextObject {
    KORVANE_TREE_ELEMENT(ATreeOracleView)
public:
    ATreeOracleView();
    ATreeOracleView(const QString& schema, const QString& name);

    // Alter and double click hand the view's text to the view's editor.
    void OnDblclk() override;
    void OnAlterObject() override;

protected:
    // The status the listing gave ("VALID" or another text); none keeps the view valid.
    void TakeDetail(const QString& detail) override;

private:
    void OpenOnText();
};
