#include "DBUtilities/OracleColumnTypes.h"

#include "Kernel/Oracle/AOracleConnection.h"

#include <QStringList>

namespace OracleColumnTypes {

bool TakesSize(const QString& type) {
    static const QStringList sizeless = {
        QStringLiteral("DATE"),  QStringLiteral("LONG"),    QStringLiteral("LONG RAW"),
        QStringLiteral("ROWID"), QStringLiteral("INTEGER"), QStringLiteral("CLOB"),
        QStringLiteral("BLOB"),
    };
    const QString name = type.trimmed().toUpper();
    return !sizeless.contains(name) && !name.contains(QLatin1Char('('));
}

bool IsListed(const QString& type, const QString& loadedType) {
    return AOracleConnection::GetDataTypes()->contains(type) || (!loadedType.isEmpty() && type == loadedType);
}

QString ShownLength(const QString& type, const QString& dataLength, const QString& precision,
                    const QString& charUsed, const QString& charLength) {
    if (!TakesSize(type)) {
        return QString();
    }
    if (!precision.trimmed().isEmpty()) {
        return precision.trimmed();
    }
    if (type.trimmed().compare(QLatin1String("NUMBER"), Qt::CaseInsensitive) == 0) {
        return QString();
    }
    if (charUsed.trimmed() == QLatin1String("C") && !charLength.trimmed().isEmpty()) {
        return charLength.trimmed();
    }
    return dataLength.trimmed();
}

QString SizePart(const QString& type, const QString& length, const QString& scale, bool inCharacters) {
    if (!TakesSize(type) || (length.isEmpty() && scale.isEmpty())) {
        return QString();
    }
    QString part = QLatin1Char('(') + (length.isEmpty() ? QStringLiteral("*") : length);
    if (inCharacters && !length.isEmpty()) {
        part += QLatin1String(" CHAR");
    }
    if (!scale.isEmpty()) {
        part += QLatin1Char(',') + scale;
    }
    return part + QLatin1Char(')');
}

} // namespace OracleColumnTypes
