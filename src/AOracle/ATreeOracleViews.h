#pragma once

#include "AOracle/ATreeOracleObjectClass.h"

// A view with its columns.

KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleViewColumnRoot)
KORVANE_ORACLE_OBJECT_CLASS(ATreeOracleViewColumn)

// A view shows whether it is valid by its picture; its folder hands over the status it listed.
class ATreeOracleView : public ATreeOracleElement {
    KORVANE_TREE_ELEMENT(ATreeOracleView)
public:
    ATreeOracleView();
    ATreeOracleView(const QString& schema, const QString& name);

    // 1 valid, 0 invalid; the picture follows it when the node is made.
    void SetStatus(int status) override;

protected:
    ATreeNodeKind Picture() const override;
    // The status the listing gave ("VALID" or another text); none keeps the view valid.
    void TakeDetail(const QString& detail) override;

private:
    bool m_valid = true;
};
