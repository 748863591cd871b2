#pragma once

#include "AInterbase/ATreeInterbaseElement.h"

// The constraint folders of an InterBase table: check constraints, the primary key with the
// foreign keys that reference it, unique constraints, and foreign keys with the key they
// reference.
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseConstraintsRoot)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseCheckConstraintRoot)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseCheckConstraint)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbasePrimaryKey)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseReferencedBy)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseUniqueConstraintRoot)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseUniqueConstraint)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseForeignConstraintRoot)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseForeignConstraint)
KORVANE_INTERBASE_NODE_CLASS(ATreeInterbaseReference)

// The primary key folder is labelled with the key's index name ("<none>" without a key or when
// the statement fails), which it reads on the worker when it is made (also while a project is
// read); its label names the key once the server has answered.
class ATreeInterbasePrimaryKeyRoot : public ATreeInterbaseElement {
    KORVANE_TREE_ELEMENT(ATreeInterbasePrimaryKeyRoot)
public:
    ATreeInterbasePrimaryKeyRoot();
    explicit ATreeInterbasePrimaryKeyRoot(const QString& schema, const QString& name = {},
                                          const QString& flag = {});

    bool Create(AWorkTree* tree, ATreeElement* parent) override;

protected:
    QString FolderLabel() const override;

private:
    QString m_label;
};
