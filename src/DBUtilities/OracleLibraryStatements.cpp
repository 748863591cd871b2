#include "DBUtilities/OracleLibraryStatements.h"

namespace OracleLibraryStatements {

namespace {

Built Build(const Form& form, bool replace) {
    OracleDdlValues::Checker check;
    const QString name = check.Name(form.schema) + QLatin1Char('.') + check.Name(form.library);
    return OraclePathStatement::Build(check, "LIBRARY", name, form.fileSpec,
                                      QStringLiteral("File specification"), replace);
}

} // namespace

Built Create(const Form& form) {
    return Build(form, false);
}

Built Alter(const Form& form) {
    return form.fileSpec == form.loadedFileSpec ? Built{} : Build(form, true);
}

} // namespace OracleLibraryStatements
