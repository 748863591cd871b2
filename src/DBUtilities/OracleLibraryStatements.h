#pragma once

#include "DBUtilities/OraclePathStatement.h"

// The statements of the Oracle library editor: a library of a schema names a file of external
// routines; a changed file specification replaces it.
namespace OracleLibraryStatements {

using OraclePathStatement::Built;

struct Form {
    QString schema;
    QString library;
    QString fileSpec;
    // ALTER: the file specification as the last load found it.
    QString loadedFileSpec;
};

Built Create(const Form& form);
// Nothing to send when the file specification is unchanged.
Built Alter(const Form& form);

} // namespace OracleLibraryStatements
