#pragma once

#include "Tree/ATreeFamilyElement.h"
#include "Tree/ATreeNodeClass.h"

// The common base of every node class of the MS SQL Server tree: the family behaviour with the
// MS SQL Server catalog reader, which makes the node's database current before each statement
// ("master" for the server-wide ones). A refresh counts the node's children again; a drop sends
// nothing and counts the parent's children again.
class ATreeMSSQLElement : public ATreeFamilyElement {
public:
    void RefreshNode() override;
    int OnDropObject() override;

protected:
    // A node without values, as the project file's reader makes it.
    explicit ATreeMSSQLElement(const TreeFamilyRow& row);
    // A node with its database and name, as its folder makes it.
    ATreeMSSQLElement(const TreeFamilyRow& row, const TreeFamilyIdentity& identity);

    std::unique_ptr<CatalogSession> OpenSession() override;
    // The fixed folders of a database or table belong to its database.
    TreeFamilyIdentity FolderIdentity() override;
};

// A node class that knows its database, and one that knows its database and its object's name.
#define KORVANE_MSSQL_DATABASE_CLASS(Class)                                                                  \
    class Class : public ATreeMSSQLElement {                                                                 \
        KORVANE_TREE_ELEMENT(Class)                                                                          \
    public:                                                                                                  \
        Class();                                                                                             \
        explicit Class(const QString& database);                                                             \
    };
#define KORVANE_MSSQL_OBJECT_CLASS(Class)                                                                    \
    class Class : public ATreeMSSQLElement {                                                                 \
        KORVANE_TREE_ELEMENT(Class)                                                                          \
    public:                                                                                                  \
        Class();                                                                                             \
        Class(const QString& database, const QString& name);                                                 \
    };

// Their constructors and by-name registration, for their source file.
#define KORVANE_MSSQL_NODE(Class, Row)                                                                       \
    Class::Class() : ATreeMSSQLElement(MSSQLNodeRows::Row) {}                                                \
    KORVANE_REGISTER_TREE_ELEMENT(Class)
#define KORVANE_MSSQL_DATABASE_NODE(Class, Row)                                                              \
    KORVANE_MSSQL_NODE(Class, Row)                                                                           \
    Class::Class(const QString& database) : ATreeMSSQLElement(MSSQLNodeRows::Row, {database, {}, {}}) {}
#define KORVANE_MSSQL_OBJECT_NODE(Class, Row)                                                                \
    KORVANE_MSSQL_NODE(Class, Row)                                                                           \
    Class::Class(const QString& database, const QString& name)                                               \
        : ATreeMSSQLElement(MSSQLNodeRows::Row, {database, name, {}}) {}
