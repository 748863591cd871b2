#include "AVelocis/VelocisCatalog.h"

#include <QRegularExpression>

namespace VelocisCatalog {

namespace {

const QString NullText = QStringLiteral("NULL");

QString ValueOf(const QString& text) {
    const QString value = text.trimmed();
    return value == NullText ? QString() : value;
}

} // namespace

QString ColumnLabel(const QString& name, const QString& type, const QString& size, const QString& precision,
                    const QString& scale) {
    const QString sizeValue = ValueOf(size);
    const QString scaleValue = ValueOf(scale);
    const QString head = name.trimmed() + u' ' + type.trimmed();
    const bool noSize = sizeValue.isEmpty() || sizeValue == u'0';
    if (noSize && scaleValue.isEmpty()) {
        return head;
    }
    if (!noSize) {
        return QStringLiteral("%1(%2)").arg(head, sizeValue);
    }
    return QStringLiteral("%1(%2,%3)").arg(head, ValueOf(precision), scaleValue);
}

QString DropUserStatement(const QString& user) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString name = plain.match(user).hasMatch()
                             ? user
                             : u'"' + QString(user).replace(u'"', QStringLiteral("\"\"")) + u'"';
    return QStringLiteral("DROP USER  ") + name;
}

QString ErrorLine(const QString& text) {
    QString line = text;
    if (line.endsWith(u'\n')) {
        line.chop(1);
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
    }
    return line;
}

bool IsGuest(const QString& user) {
    return user.trimmed() == QLatin1String("guest");
}

} // namespace VelocisCatalog
