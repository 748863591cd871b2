#include "DBUtilities/OraclePathStatement.h"

#include "Kernel/SqlLiteral.h"

namespace OraclePathStatement {

Built Build(const OracleDdlValues::Checker& check, const char* kind, const QString& name, const QString& path,
            const QString& pathField, bool replace) {
    Built built;
    built.refusal = check.GetRefusal();
    if (!built.refusal && path.size() > MaxPathLength) {
        built.refusal = OracleDdlValues::Refusal{PathTooLong, pathField};
    }
    if (built.refusal) {
        return built;
    }
    const QString statement =
        QStringLiteral("%1 %2 %3 AS %4")
            .arg(replace ? QStringLiteral("CREATE OR REPLACE") : QStringLiteral("CREATE"),
                 QString::fromLatin1(kind), name, SqlLiteral::quoted(path));
    built.statement = replace ? statement : statement + QLatin1Char(' ');
    return built;
}

} // namespace OraclePathStatement
