#pragma once

#include "Tree/TreeFamilyRow.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the PostgreSQL tree makes of catalog rows: the labels of its nodes, the words of a
// trigger's type and the column statement of an index.
namespace PostgreSQLCatalog {

// "(before row - insert or update)" from the trigger type bits; the words come from the string
// table.
QString TriggerDescription(const QString& triggerType);

// "id int4 not null": name, type and the not-null mark ("t").
QString ColumnLabel(const QString& name, const QString& type, const QString& notNull);

// The column numbers of an index's key ("1 3"); expression columns (0) are left out.
QList<int> IndexKeyColumns(const QString& indexKey);

// The statement that lists the table columns an index covers, from the key statement's row
// (key columns, table oid); empty when there is nothing to list.
QString IndexColumnStatement(const QStringList& keyRow);

// Children of the listings, from a row and the folder's identity.
TreeFamilyChild NamedChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild AggregateChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild DashedChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild ColumnChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild IndexOnTableChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild TableIndexChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild TriggerOnTableChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild TableTriggerChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild DatabaseChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild AccountChild(const QStringList& row, const TreeFamilyIdentity& folder);

} // namespace PostgreSQLCatalog
