#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

// What depends on an InterBase object, and what it depends on, each listed object as a node of
// its own kind.
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseDependsOnRoot)

// The dependants of a domain are the tables and views with a column of it.
class ATreeInterbaseDependingObjectsRoot : public ATreeInterbaseElement {
    KORVANE_TREE_ELEMENT(ATreeInterbaseDependingObjectsRoot)
public:
    ATreeInterbaseDependingObjectsRoot();
    explicit ATreeInterbaseDependingObjectsRoot(const QString& schema, const QString& name = {},
                                                const QString& flag = {});

protected:
    QString CountStatement(CatalogSession& session) override;
};
