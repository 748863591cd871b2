#include "DBUtilities/InterbaseCatalogReader.h"

#include "DBUtilities/InterbaseTypeText.h"
#include "Kernel/SqlLiteral.h"

#include <QRegularExpression>

namespace {

bool isNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("\\A-?[0-9]+\\z"));
    return number.match(text.trimmed()).hasMatch();
}

} // namespace

QString InterbaseCatalogReader::TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

std::optional<QStringList> InterbaseCatalogReader::firstRow(const QString& statement, int columns,
                                                            bool show) const {
    const QueryRows result = query(statement, columns, show);
    if (!result.executed || result.rows.isEmpty())
        return std::nullopt;
    return result.rows.first();
}

QString InterbaseCatalogReader::lookUp(const char* statement, const QString& name) const {
    const auto row = firstRow(QString::fromLatin1(statement).arg(SqlLiteral::quoted(name)), 1, true);
    return row ? TrimmedRight(row->at(0)) : QString();
}

int InterbaseCatalogReader::databaseDialect() const {
    const auto row = firstRow(QStringLiteral("SELECT MON$SQL_DIALECT FROM MON$DATABASE"), 1, false);
    return row && isNumber(row->at(0)) ? row->at(0).trimmed().toInt() : 3;
}

QString InterbaseCatalogReader::FormColumnName(const QString& table, const QString& column) const {
    QString label = TrimmedRight(column);
    const auto field = firstRow(QStringLiteral("SELECT rdb$field_name, rdb$field_source, rdb$null_flag FROM "
                                               "RDB$RELATION_FIELDS WHERE rdb$relation_name = %1 AND "
                                               "rdb$field_name = %2")
                                    .arg(SqlLiteral::quoted(table), SqlLiteral::quoted(column)),
                                3, true);
    if (!field)
        return QString();
    const QString domain = field->at(1).trimmed();
    QString nullFlag = field->at(2);

    InterbaseTypeFacts facts;
    QString typeCode;
    const auto source =
        firstRow(QStringLiteral("SELECT rdb$field_name, rdb$field_length, rdb$field_scale, "
                                "rdb$field_type, rdb$field_precision, rdb$system_flag, "
                                "rdb$null_flag, rdb$segment_length, rdb$field_sub_type, "
                                "rdb$character_length FROM rdb$fields WHERE rdb$field_name = %1")
                     .arg(SqlLiteral::quoted(domain)),
                 10, false);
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
        firstRow(QStringLiteral("SELECT rdb$upper_bound FROM rdb$field_dimensions WHERE rdb$field_name = %1")
                     .arg(SqlLiteral::quoted(domain)),
                 1, false);
    if (bound)
        label += QStringLiteral(" array[%1] of ").arg(bound->at(0).trimmed());

    // The type code comes from the catalog; anything but a number means the domain was not found.
    if (!isNumber(typeCode))
        return QString();
    const QueryRows type = query(QStringLiteral("SELECT rdb$TYPE_NAME FROM RDB$TYPES WHERE rdb$type = %1 AND "
                                                "rdb$field_name = 'RDB$FIELD_TYPE'")
                                     .arg(typeCode),
                                 1, true);
    if (!type.executed)
        return QString();
    facts.typeName = type.rows.isEmpty() ? QStringLiteral("UNKNOWN") : type.rows.first().at(0);
    if (facts.typeName.trimmed().compare(QLatin1String("TIMESTAMP"), Qt::CaseInsensitive) == 0)
        facts.dialect = databaseDialect();
    label += QLatin1Char(' ') + InterbaseTypeText::Describe(facts);
    if (!InterbaseTypeText::IsEmptyValue(nullFlag))
        label += QLatin1String(" NOT NULL");
    return label;
}

QString InterbaseCatalogReader::ReadTableFromIndex(const QString& index) const {
    return lookUp("SELECT rdb$relation_name FROM rdb$indices WHERE rdb$index_name = %1", index);
}

QString InterbaseCatalogReader::ReadIndexFromConstraint(const QString& constraint) const {
    return lookUp("SELECT rdb$index_name FROM rdb$relation_constraints WHERE rdb$constraint_name = %1",
                  constraint);
}
