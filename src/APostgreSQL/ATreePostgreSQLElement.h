#pragma once

#include "Tree/ATreeFamilyElement.h"
#include "Tree/ATreeNodeClass.h"

// The common base of every node class of the PostgreSQL tree: the family behaviour with the
// PostgreSQL catalog reader.
class ATreePostgreSQLElement : public ATreeFamilyElement {
protected:
    // A node without values, as the project file's reader makes it.
    explicit ATreePostgreSQLElement(const TreeFamilyRow& row);
    // A node with its identity, as its folder makes it.
    ATreePostgreSQLElement(const TreeFamilyRow& row, const TreeFamilyIdentity& identity);

    std::unique_ptr<CatalogSession> OpenSession() override;
};

// The constructor without values and the by-name registration of a PostgreSQL node class,
// for its source file.
#define KORVANE_POSTGRESQL_NODE(Class, Row)                                                                  \
    Class::Class() : ATreePostgreSQLElement(PostgreSQLNodeRows::Row) {}                                      \
    KORVANE_REGISTER_TREE_ELEMENT(Class)
