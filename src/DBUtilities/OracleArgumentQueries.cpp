#include "DBUtilities/OracleArgumentQueries.h"

#include "Kernel/Oracle/AOracleCursor.h"
#include "Kernel/SqlLiteral.h"

#include <vector>

namespace {

// The arguments themselves, not the fields of a composite argument.
// The fetch's answer for a row that holds a NULL.
constexpr int RowWithNull = 1405;

constexpr char OwnLevel[] = "AND    data_level = 0 ";

QString OverloadFilter(const QString& overload) {
    return QStringLiteral("AND    NVL(overload, '0') = ") +
           SqlLiteral::quoted(overload.isEmpty() ? QStringLiteral("0") : overload) + QLatin1Char(' ');
}

// The rows of the unit: of the stand-alone unit without a package, else of the package's member.
QString UnitFilter(const OracleArgumentQueries::Unit& unit) {
    const QString owner = SqlLiteral::quoted(unit.owner);
    if (unit.package.isEmpty()) {
        return QStringLiteral("WHERE  owner       = ") + owner + QStringLiteral(" AND    object_name = ") +
               SqlLiteral::quoted(unit.name) + QStringLiteral(" AND    package_name IS NULL ") + OwnLevel +
               OverloadFilter(QString());
    }
    return QStringLiteral("WHERE  owner        = ") + owner + QStringLiteral(" AND    package_name = ") +
           SqlLiteral::quoted(unit.package) + QStringLiteral(" AND    object_name  = ") +
           SqlLiteral::quoted(unit.name) + QLatin1Char(' ') + OwnLevel + OverloadFilter(unit.overload);
}

} // namespace

QString OracleArgumentQueries::CheckArgument(const QString& owner, const QString& name, int packageFlag) {
    QString statement = QStringLiteral("SELECT 1 FROM   sys.all_arguments WHERE  owner = ") +
                        SqlLiteral::quoted(owner) + QLatin1Char(' ');
    if (packageFlag != 0) {
        statement += QStringLiteral("AND argument_name IS NOT NULL AND    package_name = ") +
                     SqlLiteral::quoted(name) + QStringLiteral(" AND in_out LIKE '%IN%' ");
    } else {
        statement += QStringLiteral("AND object_name = ") + SqlLiteral::quoted(name) +
                     QStringLiteral(" AND argument_name IS NOT NULL AND    package_name IS NULL AND    "
                                    "in_out LIKE '%IN%' ");
    }
    return statement + OwnLevel + QStringLiteral("ORDER BY position");
}

QString OracleArgumentQueries::ValueArguments(const Unit& unit) {
    return QStringLiteral("SELECT argument_name, data_type FROM   sys.all_arguments ") + UnitFilter(unit) +
           QStringLiteral("AND    argument_name IS NOT NULL AND    in_out LIKE '%IN%' ORDER BY position");
}

QString OracleArgumentQueries::Members(const QString& owner, const QString& package) {
    return QStringLiteral("SELECT procedure_name, overload FROM   sys.all_procedures WHERE  owner = ") +
           SqlLiteral::quoted(owner) + QStringLiteral(" AND    object_name = ") +
           SqlLiteral::quoted(package) +
           QStringLiteral(" AND    procedure_name IS NOT NULL ORDER BY subprogram_id");
}

QString OracleArgumentQueries::Declarations(const Unit& unit) {
    return QStringLiteral("SELECT argument_name,        DECODE(data_type, 'PL/SQL BOOLEAN', 'BOOLEAN', "
                          "data_type),        in_out,        type_owner,        type_name,        "
                          "type_subname,        type_object_type FROM   sys.all_arguments ") +
           UnitFilter(unit) + QStringLiteral("ORDER BY position");
}

QString OracleArgumentQueries::CallArguments(const Unit& unit) {
    return QStringLiteral("SELECT argument_name,        data_type,        in_out FROM   sys.all_arguments ") +
           UnitFilter(unit) + QStringLiteral("ORDER BY position");
}

QueryRows OracleArgumentQueries::Run(AConnection* connection, const QString& statement, int columns) {
    QueryRows result;
    if (connection == nullptr) {
        return result;
    }
    QString text = statement;
    AOracleCursor cursor(connection, &text, KeepErrors);
    std::vector<QString> buffers(static_cast<std::size_t>(columns));
    for (QString& buffer : buffers) {
        cursor.describeSelect(connection, &buffer);
    }
    result.executed = cursor.execute() == 0;
    if (result.executed) {
        // A row with a NULL in it (a function's return value has no name) is a row as any other.
        for (int code = cursor.fetch(); code == 0 || code == RowWithNull; code = cursor.fetch()) {
            result.rows.append(QStringList(buffers.begin(), buffers.end()));
        }
    } else {
        result.error = *cursor.GetErrorText();
    }
    cursor.close();
    return result;
}

bool OracleArgumentQueries::HasInArguments(AConnection* connection, const QString& owner, const QString& name,
                                           int packageFlag) {
    const QueryRows result = Run(connection, CheckArgument(owner, name, packageFlag), 1);
    return result.executed && !result.rows.isEmpty();
}
