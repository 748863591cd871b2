#pragma once

#include "Amssql/ATreeMSSQLElement.h"

// The MS SQL Server tree's databases and the tables of a database with their columns.

// The server's databases, listed in "master".
class ATreeMSSQLDatabaseRoot : public ATreeMSSQLElement {
    KORVANE_TREE_ELEMENT(ATreeMSSQLDatabaseRoot)
public:
    ATreeMSSQLDatabaseRoot();
};

KORVANE_MSSQL_DATABASE_CLASS(ATreeMSSQLDatabase)
KORVANE_MSSQL_DATABASE_CLASS(ATreeMSSQLTableRoot)
KORVANE_MSSQL_OBJECT_CLASS(ATreeMSSQLTable)
KORVANE_MSSQL_OBJECT_CLASS(ATreeMSSQLTableColumnRoot)
// A column keeps its table's name; its own name and type are its label.
KORVANE_MSSQL_OBJECT_CLASS(ATreeMSSQLTableColumn)
