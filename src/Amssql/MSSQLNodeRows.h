#pragma once

#include "Tree/TreeFamilyRow.h"

// The descriptor row of every node class of the MS SQL Server tree.
namespace MSSQLNodeRows {

extern const TreeFamilyRow Root;
extern const TreeFamilyRow DatabaseRoot, Database;
extern const TreeFamilyRow TableRoot, Table, TableColumnRoot, TableColumn;
extern const TreeFamilyRow ViewRoot, View, ProcedureRoot, Procedure;
extern const TreeFamilyRow RuleRoot, Rule, UserRoot, User, RoleRoot, Role;

// The picture of a connection node whose login failed while a project was read.
inline constexpr int FailedIconId = 959;
inline constexpr int FailedImageIndex = 148;

// The database a node's statements run in: its own, or "master" for the server-wide ones.
QString DatabaseOf(const QString& schema);

} // namespace MSSQLNodeRows
