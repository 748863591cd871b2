#include "DBUtilities/AInterbaseUtil.h"

#include "DBUtilities/CursorQuery.h"
#include "DBUtilities/InterbaseTypeText.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "Kernel/SqlLiteral.h"

#include <QRegularExpression>
#include <optional>

namespace {


QueryRows query(AInterbaseConnection* connection, const QString& statement, int columns, int show) {
    return RunQuery<AInterbaseCursor>(connection, statement, columns, show);
}

// The first row of a lookup, nothing when the statement failed or found no row.
std::optional<QStringList> firstRow(AInterbaseConnection* connection, const QString& statement, int columns,
                                    int show) {
    const QueryRows result = query(connection, statement, columns, show);
    if (!result.executed || result.rows.isEmpty())
        return std::nullopt;
    return result.rows.first();
}

QString trimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

QString lookUp(AInterbaseConnection* connection, const char* statement, const QString* name) {
    const auto row =
        firstRow(connection, QString::fromLatin1(statement).arg(SqlLiteral::quoted(name ? *name : QString())),
                 1, ShowErrors);
    return row ? trimmedRight(row->at(0)) : QString();
}

bool isNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\A-?[0-9]+\\z"));
    return number.match(text.trimmed()).hasMatch();
}

int databaseDialect(AInterbaseConnection* connection) {
    const auto row =
        firstRow(connection, QStringLiteral("SELECT MON$SQL_DIALECT FROM MON$DATABASE"), 1, KeepErrors);
    return row && isNumber(row->at(0)) ? row->at(0).trimmed().toInt() : 3;
}

} // namespace

QString AInterbaseUtil::FormColumnName(AInterbaseConnection* connection, const QString* table,
                                       const QString* column) const {
    const QString columnName = column ? *column : QString();
    QString label = trimmedRight(columnName);
    const auto field =
        firstRow(connection,
                 QStringLiteral("SELECT rdb$field_name, rdb$field_source, rdb$null_flag FROM "
                                "RDB$RELATION_FIELDS WHERE rdb$relation_name = %1 AND "
                                "rdb$field_name = %2")
                     .arg(SqlLiteral::quoted(table ? *table : QString()), SqlLiteral::quoted(columnName)),
                 3, ShowErrors);
    if (!field)
        return QString();
    const QString domain = field->at(1).trimmed();
    QString nullFlag = field->at(2);

    InterbaseTypeFacts facts;
    QString typeCode;
    const auto source =
        firstRow(connection,
                 QStringLiteral("SELECT rdb$field_name, rdb$field_length, rdb$field_scale, "
                                "rdb$field_type, rdb$field_precision, rdb$system_flag, "
                                "rdb$null_flag, rdb$segment_length, rdb$field_sub_type, "
                                "rdb$character_length FROM rdb$fields WHERE rdb$field_name = %1")
                     .arg(SqlLiteral::quoted(domain)),
                 10, KeepErrors);
    if (source) {
        const QString sourceName = source->at(0).trimmed();
        if (!sourceName.isEmpty() && source->at(5).trimmed() != QLatin1String("1") &&
            !sourceName.startsWith(QLatin1String("RDB$")))
            label += QStringLiteral(" [%1]").arg(sourceName);
        facts.length = source->at(1);
        facts.scale = source->at(2);
        typeCode = source->at(3).trimmed();
        facts.precision = source->at(4);
        facts.segmentLength = source->at(7);
        facts.subType = source->at(8);
        facts.characterLength = source->at(9);
        if (InterbaseTypeText::IsEmptyValue(nullFlag))
            nullFlag = source->at(6);
    }
    const auto bound =
        firstRow(connection,
                 QStringLiteral("SELECT rdb$upper_bound FROM rdb$field_dimensions WHERE rdb$field_name = %1")
                     .arg(SqlLiteral::quoted(domain)),
                 1, KeepErrors);
    if (bound)
        label += QStringLiteral(" array[%1] of ").arg(bound->at(0).trimmed());

    // The type code comes from the catalog; anything but a number means the domain was not found.
    if (!isNumber(typeCode))
        return QString();
    const QueryRows type = query(connection,
                                 QStringLiteral("SELECT rdb$TYPE_NAME FROM RDB$TYPES WHERE rdb$type = %1 AND "
                                                "rdb$field_name = 'RDB$FIELD_TYPE'")
                                     .arg(typeCode),
                                 1, ShowErrors);
    if (!type.executed)
        return QString();
    facts.typeName = type.rows.isEmpty() ? QStringLiteral("UNKNOWN") : type.rows.first().at(0);
    if (facts.typeName.trimmed().compare(QLatin1String("TIMESTAMP"), Qt::CaseInsensitive) == 0)
        facts.dialect = databaseDialect(connection);
    label += QLatin1Char(' ') + InterbaseTypeText::Describe(facts);
    if (!InterbaseTypeText::IsEmptyValue(nullFlag))
        label += QLatin1String(" NOT NULL");
    return label;
}

QString AInterbaseUtil::ReadTableFromIndex(AInterbaseConnection* connection, const QString* index) const {
    return lookUp(connection, "SELECT rdb$relation_name FROM rdb$indices WHERE rdb$index_name = %1", index);
}

QString AInterbaseUtil::ReadIndexFromConstraint(AInterbaseConnection* connection,
                                                const QString* constraint) const {
    return lookUp(connection,
                  "SELECT rdb$index_name FROM rdb$relation_constraints WHERE rdb$constraint_name = %1",
                  constraint);
}
