#pragma once

#include "DBUtilities/CursorQuery.h"

#include <QString>

class AConnection;

// The execution wizard's and the call block generator's reads of a stored unit's arguments in
// SYS.ALL_ARGUMENTS. Every name goes in as a string literal with its quotes doubled. Only the
// arguments themselves are read (DATA_LEVEL 0: the fields of a record argument are rows of
// their own) and, for a member of a package, only those of the chosen overload.
namespace OracleArgumentQueries {

// A stand-alone unit (package empty) or a member of a package with its overload (empty when
// the member has none).
struct Unit {
    QString owner;
    QString name;
    QString package;
    QString overload;
};

// One row when the unit (packageFlag 0) or any member of the package (1) has a named IN or
// IN/OUT argument.
QString CheckArgument(const QString& owner, const QString& name, int packageFlag);
// The IN and IN/OUT arguments the values page lists: name, type.
QString ValueArguments(const Unit& unit);
// The procedures and functions of a package, one row per overload: name, overload. They come
// from ALL_PROCEDURES, which lists a member without arguments too.
QString Members(const QString& owner, const QString& package);
// Every argument with its declarable type: name, type (PL/SQL BOOLEAN as BOOLEAN), mode, and
// the owner, name and subname of a composite type.
QString Declarations(const Unit& unit);
// Every argument in position order for the call: name, type, mode.
QString CallArguments(const Unit& unit);

// Runs one of them on a cursor that keeps its errors; an error leaves `executed` false.
QueryRows Run(AConnection* connection, const QString& statement, int columns);
// Whether CheckArgument's statement answers a row; a failing statement counts as no.
bool HasInArguments(AConnection* connection, const QString& owner, const QString& name, int packageFlag);

} // namespace OracleArgumentQueries
