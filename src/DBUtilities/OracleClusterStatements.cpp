#include "DBUtilities/OracleClusterStatements.h"

#include "DBUtilities/GeneratedText.h"
#include "DBUtilities/OracleColumnTypes.h"

#include <QStringList>

namespace OracleClusterStatements {

namespace {

using OracleDdlValues::Checker;

// A field that counts only with a value other than 0 (SIZE, HASHKEYS).
bool Given(const QString& value) {
    return !value.isEmpty() && value != QLatin1String("0");
}

void CheckNumbers(Checker& check, const Form& form) {
    const std::pair<const QString*, const char*> fields[] = {
        {&form.pctFree, "Pct Free"},   {&form.pctUsed, "Pct Used"},   {&form.size, "Size"},
        {&form.iniTrans, "Int trans"}, {&form.maxTrans, "Max trans"}, {&form.hashKeys, "HashKeys"},
        {&form.degree, "Parallel"},
    };
    for (const auto& [value, label] : fields) {
        check.Number(*value, QString::fromLatin1(label));
    }
}

QString QualifiedName(Checker& check, const Form& form) {
    return check.Name(form.schema) + QLatin1Char('.') + check.Name(form.cluster);
}

QString Size(const Form& form, const QString& separator) {
    return Given(form.size) ? QStringLiteral("SIZE ") + form.size + separator : QString();
}

// PCTFREE, PCTUSED, INITRANS and MAXTRANS, each with its separator, when given.
QString Attributes(const Form& form, const QString& separator) {
    const std::pair<const char*, const QString*> attributes[] = {
        {" PCTFREE ", &form.pctFree},
        {" PCTUSED ", &form.pctUsed},
        {" INITRANS ", &form.iniTrans},
        {" MAXTRANS ", &form.maxTrans},
    };
    QString text;
    for (const auto& [keyword, value] : attributes) {
        if (!value->isEmpty()) {
            text += QString::fromLatin1(keyword) + *value + separator;
        }
    }
    return text;
}

QString Parallel(const Form& form, const QString& separator) {
    return separator +
           (form.noParallel ? QStringLiteral(" NOPARALLEL") : QStringLiteral(" PARALLEL ") + form.degree);
}

QString Cache(const Form& form, const QString& separator) {
    return separator + (form.cache ? QStringLiteral(" CACHE") : QStringLiteral(" NOCACHE"));
}

// Nothing is sent once a value was refused.
Built Finish(const Checker& check, const QString& statement) {
    return {check.GetRefusal() ? QString() : statement, check.GetRefusal()};
}

} // namespace

QString KeyColumns(const std::vector<KeyColumn>& columns) {
    Checker check;
    QStringList definitions;
    for (const KeyColumn& column : columns) {
        if (column.name.isEmpty()) {
            continue;
        }
        QString definition = check.Name(column.name) + QLatin1Char(' ') + column.type;
        definition += OracleColumnTypes::SizePart(column.type, column.length, column.scale, false);
        definitions << definition;
    }
    return definitions.join(QStringLiteral(", "));
}

Built Create(const Form& form, int display) {
    Checker check;
    CheckNumbers(check, form);
    for (const KeyColumn& column : form.columns) {
        if (!column.name.isEmpty()) {
            check.Name(column.name);
            check.Require(OracleColumnTypes::IsListed(column.type), OracleDdlValues::NotAListedType,
                          column.type);
            check.Number(column.length, QStringLiteral("Len"));
            check.Number(column.scale, QStringLiteral("Scale"));
        }
    }
    const QString keys = KeyColumns(form.columns);
    if (keys.isEmpty() && !check.GetRefusal()) {
        return {QString(), OracleDdlValues::Refusal{NoKeyColumns, QString()}};
    }
    const QString separator = GeneratedText::SetNewLineTab(display);
    QString statement = QStringLiteral("CREATE CLUSTER ") + QualifiedName(check, form) +
                        QStringLiteral("  ") + separator + QLatin1Char('(') + keys + QLatin1Char(')') +
                        separator + Size(form, separator);
    if (!form.tablespace.isEmpty()) {
        statement += QStringLiteral(" TABLESPACE ") + check.Name(form.tablespace) +
                     GeneratedText::SetNewDoubleLineTab(display);
    }
    if (form.index) {
        statement += QStringLiteral(" INDEX") + separator;
    }
    statement += Attributes(form, separator);
    // INDEX and HASHKEYS are alternatives; SINGLE TABLE and HASH IS belong to HASHKEYS.
    if (!form.index && Given(form.hashKeys)) {
        if (form.singleTable) {
            statement += separator + QStringLiteral(" SINGLE TABLE");
        }
        statement += separator + QStringLiteral(" HASHKEYS ") + form.hashKeys;
        if (!form.hashExpression.isEmpty()) {
            statement += separator + QStringLiteral(" HASH IS ") + form.hashExpression;
        }
    }
    statement += Parallel(form, separator) + Cache(form, separator) + separator;
    return Finish(check, statement);
}

Built Alter(const Form& form, int display) {
    Checker check;
    CheckNumbers(check, form);
    const QString separator = GeneratedText::SetNewLineTab(display);
    // A hash cluster keeps the SIZE it was made with.
    QString statement = QStringLiteral("ALTER CLUSTER ") + QualifiedName(check, form) + QLatin1Char(' ') +
                        (form.index ? Size(form, separator) : QString()) + Attributes(form, separator) +
                        Cache(form, separator) + Parallel(form, separator) + separator;
    return Finish(check, statement);
}

} // namespace OracleClusterStatements
