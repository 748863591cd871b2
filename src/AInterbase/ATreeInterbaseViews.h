#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

// The InterBase tree's views and indexes.
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseViewRoot)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseView)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseIndexRoot)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseIndexColumn)

// An index lists its columns, each labelled with its definition in the index's table, whose
// name the node keeps from its creation on.
class ATreeInterbaseIndex : public ATreeInterbaseElement {
    KORVANE_TREE_ELEMENT(ATreeInterbaseIndex)
public:
    ATreeInterbaseIndex();
    explicit ATreeInterbaseIndex(const QString& schema, const QString& name = {}, const QString& flag = {});

    // Looks the table up itself unless the listing that made it handed the name over.
    bool Create(AWorkTree* tree, ATreeElement* parent) override;
    // Reads the name of the index's table on the worker; a failure shows its error and keeps the
    // name.
    void RememberRelation();
    const QString& GetRelation() const { return GetDetail(); }
};
