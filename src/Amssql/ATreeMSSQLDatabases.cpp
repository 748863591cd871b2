#include "Amssql/ATreeMSSQLDatabases.h"

#include "Amssql/MSSQLNodeRows.h"

KORVANE_MSSQL_NODE(ATreeMSSQLDatabaseRoot, DatabaseRoot)
KORVANE_MSSQL_DATABASE_NODE(ATreeMSSQLDatabase, Database)
KORVANE_MSSQL_DATABASE_NODE(ATreeMSSQLTableRoot, TableRoot)
KORVANE_MSSQL_OBJECT_NODE(ATreeMSSQLTable, Table)
KORVANE_MSSQL_OBJECT_NODE(ATreeMSSQLTableColumnRoot, TableColumnRoot)
KORVANE_MSSQL_OBJECT_NODE(ATreeMSSQLTableColumn, TableColumn)
