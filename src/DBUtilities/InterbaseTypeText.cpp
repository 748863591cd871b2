#include "DBUtilities/InterbaseTypeText.h"

#include <QStringList>

namespace InterbaseTypeText {

namespace {

bool isIntegerType(const QString& name) {
    return name == QLatin1String("SHORT") || name == QLatin1String("LONG") || name == QLatin1String("INT64");
}

QString positiveScale(const QString& scale) {
    return QString::number(qAbs(scale.trimmed().toInt()));
}

// The catalog's type name in the words of a column definition, upper case.
QString sqlTypeName(const InterbaseTypeFacts& facts, const QString& name) {
    if (name == QLatin1String("VARYING"))
        return QStringLiteral("VARCHAR");
    if (name == QLatin1String("TEXT"))
        return QStringLiteral("CHAR");
    if (name == QLatin1String("LONG") && facts.length.trimmed() == QLatin1String("4"))
        return QStringLiteral("INTEGER");
    if (name == QLatin1String("SHORT"))
        return QStringLiteral("SMALLINT");
    if (name == QLatin1String("INT64"))
        return QStringLiteral("BIGINT");
    if (name == QLatin1String("DOUBLE"))
        return QStringLiteral("DOUBLE PRECISION");
    // Dialect 1 calls a timestamp a date.
    if (name == QLatin1String("TIMESTAMP") && facts.dialect < 3)
        return QStringLiteral("DATE");
    return name;
}

bool hasNoSize(const QString& type) {
    static const QStringList types = {
        QStringLiteral("integer"), QStringLiteral("smallint"),  QStringLiteral("double precision"),
        QStringLiteral("date"),    QStringLiteral("float"),     QStringLiteral("bigint"),
        QStringLiteral("time"),    QStringLiteral("timestamp"), QStringLiteral("boolean")};
    return types.contains(type);
}

} // namespace

bool IsEmptyValue(const QString& value) {
    const QString trimmed = value.trimmed();
    return trimmed.isEmpty() || trimmed == QLatin1String("NULL");
}

QString Describe(const InterbaseTypeFacts& facts) {
    const QString name = facts.typeName.trimmed().toUpper();
    const QString subType = facts.subType.trimmed();
    const QString scale = facts.scale.trimmed();
    // Exact numbers are integers with a scale: sub-type 1 NUMERIC, 2 DECIMAL.
    if (isIntegerType(name) && (subType == QLatin1String("1") || subType == QLatin1String("2") ||
                                (!IsEmptyValue(scale) && scale != QLatin1String("0")))) {
        const QString kind =
            subType == QLatin1String("2") ? QStringLiteral("decimal") : QStringLiteral("numeric");
        return QStringLiteral("%1(%2,%3)").arg(kind, facts.precision.trimmed(), positiveScale(scale));
    }
    const QString type = sqlTypeName(facts, name).toLower();
    if (hasNoSize(type) || subType == QLatin1String("1"))
        return type;
    // The length of a text counts bytes; a multi-byte character set needs the character length.
    if (type == QLatin1String("char") || type == QLatin1String("varchar"))
        return QStringLiteral("%1(%2)").arg(
            type, (IsEmptyValue(facts.characterLength) ? facts.length : facts.characterLength).trimmed());
    if (name == QLatin1String("BLOB") && subType == QLatin1String("0"))
        return QStringLiteral("%1(%2)").arg(type, facts.segmentLength.trimmed());
    const QString length = facts.length.trimmed();
    const bool noPrecision = IsEmptyValue(facts.precision);
    if (scale == QLatin1String("0") && noPrecision)
        return QStringLiteral("%1(%2)").arg(type, length);
    if (noPrecision)
        return QStringLiteral("%1(%2)").arg(type, scale);
    return QStringLiteral("%1(%2,%3)").arg(type, scale, facts.precision.trimmed());
}

} // namespace InterbaseTypeText
