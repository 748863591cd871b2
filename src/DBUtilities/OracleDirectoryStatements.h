#pragma once

#include "DBUtilities/OraclePathStatement.h"

// The statements of the Oracle directory editor. A directory belongs to SYS and is named without
// a schema; a changed path replaces it.
namespace OracleDirectoryStatements {

using OraclePathStatement::Built;

struct Form {
    QString directory;
    QString path;
    // ALTER: the path as the last load found it.
    QString loadedPath;
};

Built Create(const Form& form);
// Nothing to send when the path is unchanged.
Built Alter(const Form& form);

} // namespace OracleDirectoryStatements
