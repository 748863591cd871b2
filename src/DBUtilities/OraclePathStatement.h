#pragma once

#include "DBUtilities/OracleDdlValues.h"

#include <QString>
#include <optional>

// What the directory and library editors share: an object that names a file or folder of the
// database server, created or replaced with its path as a string literal.
namespace OraclePathStatement {

// String id of the refusal of a path beyond Oracle's 4000 characters.
inline constexpr int PathTooLong = 9481;
inline constexpr int MaxPathLength = 4000;

struct Built {
    // Empty when a replace finds the path unchanged.
    QString statement;
    std::optional<OracleDdlValues::Refusal> refusal;
};

// "CREATE <kind> <name> AS '<path>' " (with its trailing blank), or "CREATE OR REPLACE <kind>
// <name> AS '<path>'" when replacing; the name already written by the caller's checker, whose
// refusal comes first. pathField names the path in a refusal.
Built Build(const OracleDdlValues::Checker& check, const char* kind, const QString& name, const QString& path,
            const QString& pathField, bool replace);

} // namespace OraclePathStatement
