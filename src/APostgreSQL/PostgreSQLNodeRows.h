#pragma once

#include "Tree/TreeFamilyRow.h"

// The descriptor row of every node class of the PostgreSQL tree.
namespace PostgreSQLNodeRows {

extern const TreeFamilyRow Root;
extern const TreeFamilyRow DatabaseRoot, Database;
extern const TreeFamilyRow TableRoot, Table, TableColumnRoot, TableColumn, TableConstraintRoot,
    TableCheckConstraint;
extern const TreeFamilyRow ViewRoot, View;
extern const TreeFamilyRow IndexRoot, Index, TableIndexRoot, TableIndex;
extern const TreeFamilyRow TriggerRoot, TableTriggerRoot, TableTrigger, TableRuleRoot, TableRule;
extern const TreeFamilyRow SequenceRoot, Sequence;
extern const TreeFamilyRow FunctionRoot, Function, AggregateRoot, Aggregate, OperatorRoot, Operator;
extern const TreeFamilyRow TypeRoot, Type, LanguageRoot, Language;
extern const TreeFamilyRow UserRoot, User, UsergroupRoot, Usergroup;

// The picture of a database that does not accept connections, and of a connection node whose
// login failed.
inline constexpr int FailedIconId = 878;
inline constexpr int FailedImageIndex = 138;

} // namespace PostgreSQLNodeRows
