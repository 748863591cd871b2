#include "AOracle/OracleObjectTitles.h"

#include "AOracle/OracleSchemaObjectStringIds.h"
#include "platform/Strings.h"

namespace OracleObjectTitles {

namespace {

QString NullText(const QString& nullable) {
    return nullable == QLatin1String("Y") ? QString() : QStringLiteral("not null");
}

} // namespace

QString ColumnType(const QString& dataType, const QString& length, const QString& precision,
                   const QString& scale) {
    const QString type = dataType.toLower();
    const bool number = type == QLatin1String("number");
    QString size;
    // A type that names its own precision (timestamp(6), interval year(2) to month) takes no size.
    if (length == QLatin1String("0") || type.contains(u'(') ||
        (length == QLatin1String("22") && number && precision.isEmpty())) {
        size.clear();
    } else if (number) {
        size = scale == QLatin1String("0") ? QStringLiteral("(%1)").arg(precision)
                                           : QStringLiteral("(%1,%2)").arg(precision, scale);
    } else if (type != QLatin1String("date") && type != QLatin1String("long")) {
        size = QStringLiteral("(%1)").arg(length);
    }
    return type + size;
}

QString Column(const QString& name, const QString& dataType, const QString& length, const QString& precision,
               const QString& scale, const QString& nullable) {
    return QStringLiteral("%1 %2 %3")
        .arg(name, ColumnType(dataType, length, precision, scale), NullText(nullable));
}

QString ViewColumn(const QString& name, const QString& dataType, const QString& length,
                   const QString& nullable) {
    const QString type = dataType.toLower();
    const bool noSize = length == QLatin1String("0") || type.contains(u'(') ||
                        (length == QLatin1String("22") && type == QLatin1String("number"));
    const QString size = noSize ? QString() : QStringLiteral("(%1)").arg(length);
    return QStringLiteral("%1 %2%3 %4").arg(name, type, size, NullText(nullable));
}

QString Uniqueness(const QString& uniqueness) {
    return uniqueness == QLatin1String("UNIQUE") ? QStringLiteral("(Unique)") : QString();
}

QString SchemaTrigger(const QString& name, const QString& type, const QString& event,
                      const QString& baseOwner, const QString& baseName, const QString& baseObjectType) {
    const int word =
        baseObjectType == QLatin1String("VIEW") ? StringId::OracleOnView : StringId::OracleOnTable;
    return QStringLiteral("%1 (%2 - %3) on %4 %5.%6")
        .arg(name, type.toLower(), event.toLower(), Strings::load(word), baseOwner, baseName);
}

QString FolderTrigger(const QString& folderSchema, const QString& owner, const QString& name,
                      const QString& type, const QString& event) {
    const QString shown = owner == folderSchema ? name : QStringLiteral("%1.%2").arg(owner, name);
    return QStringLiteral("%1 (%2 - %3)").arg(shown, type, event);
}

} // namespace OracleObjectTitles
