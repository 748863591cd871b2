#pragma once

#include "Tree/TreeFamilyRow.h"

#include <QString>
#include <QStringList>

// What the MySQL tree makes of the server's rows and what it sends: the labels of its nodes, the
// names of its statements and the table maintenance statements with their window titles.
namespace MySqlCatalog {

// `database`.`table` with both names quoted as identifiers; the table alone when the database
// is empty.
QString QualifiedName(const QString& database, const QString& table);

// "MySQL Server : host:port - user at database", before a number is added for a login shown
// already: "localhost" for an empty host, ":3306" for an empty port, "(Defaultuser)" for an empty
// user, nothing behind the user without a database.
QString ServerTitle(const QString& host, const QString& port, const QString& user, const QString& database);

// A column as the tree shows it, from a row of DESCRIBE: the name in upper case, the type, "not
// null" unless the column allows nulls, and the seventh column, joined by single blanks.
QString ColumnDescription(const QStringList& describeRow);

// "PRIMARY (Unique)" for a unique key, the key name alone otherwise.
QString IndexLabel(const QString& keyName, const QString& nonUnique);

enum class Maintenance { Optimize, Analyze, Check, Repair };

// The option word of a check (1 QUICK, 2 FAST, 3 CHANGED, 4 EXTENDED) or a repair (1 QUICK, 4
// EXTENDED); empty for any other mode and for optimize and analyze.
QString MaintenanceOption(Maintenance kind, int mode);
// "CHECK TABLE `shop`.`orders` CHANGED"; check and repair keep the blank before an empty option.
QString MaintenanceStatement(Maintenance kind, const QString& database, const QString& table, int mode);
// The window title: "MySQL Database - check table shop.orders (Changed)".
QString MaintenanceTitle(Maintenance kind, const QString& database, const QString& table, int mode);

// Children of the listings, from a row and the folder's identity.
TreeFamilyChild DatabaseChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild TableChild(const QStringList& row, const TreeFamilyIdentity& folder);
TreeFamilyChild ColumnChild(const QStringList& row, const TreeFamilyIdentity& folder);
// The account name as it is, trimmed; the empty name of the anonymous account is labelled
// "(Anonymous)" and keeps its empty name.
TreeFamilyChild UserChild(const QStringList& row, const TreeFamilyIdentity& folder);

} // namespace MySqlCatalog
