#include "DBUtilities/OracleDirectoryStatements.h"

namespace OracleDirectoryStatements {

namespace {

Built Build(const Form& form, bool replace) {
    OracleDdlValues::Checker check;
    const QString name = check.Name(form.directory);
    return OraclePathStatement::Build(check, "DIRECTORY", name, form.path, QStringLiteral("Path name"),
                                      replace);
}

} // namespace

Built Create(const Form& form) {
    return Build(form, false);
}

Built Alter(const Form& form) {
    return form.path == form.loadedPath ? Built{} : Build(form, true);
}

} // namespace OracleDirectoryStatements
