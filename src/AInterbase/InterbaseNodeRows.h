#pragma once

#include "AInterbase/InterbaseNodeRow.h"

// The descriptor row of every node class of the InterBase tree.
namespace InterbaseNodeRows {

extern const InterbaseNodeRow Root;
extern const InterbaseNodeRow TableRoot, Table, TableColumnRoot, TableColumn, TableIndexRoot;
extern const InterbaseNodeRow ViewRoot, View, IndexRoot, Index, IndexColumn;
extern const InterbaseNodeRow ConstraintsRoot, CheckConstraintRoot, CheckConstraint;
extern const InterbaseNodeRow PrimaryKeyRoot, PrimaryKey, ReferencedBy, UniqueConstraintRoot,
    UniqueConstraint;
extern const InterbaseNodeRow ForeignConstraintRoot, ForeignConstraint, Reference;
extern const InterbaseNodeRow DependingObjectsRoot, DependsOnRoot;
extern const InterbaseNodeRow DomainRoot, Domain, GeneratorRoot, Generator, ExceptionRoot, Exception;
extern const InterbaseNodeRow ProcedureRoot, Procedure, TriggerRoot, Trigger, RoleRoot, Role;

// The picture of a connection node whose stored login failed while a project was read.
inline constexpr int FailedIconId = 957;
inline constexpr int FailedImageIndex = 146;
// The element type code of a domain, whose dependants are the tables and views using it.
inline constexpr int DomainType = 507;
// Where an object keeps its system flag.
inline constexpr int FlagParameter = 2;

} // namespace InterbaseNodeRows
