#include "Dialogs/OracleDialogs/TnsNames.h"

#include "platform/RegistryText.h"

#include <QDir>
#include <QFile>

namespace TnsNames {

namespace {

const QString FileName = QStringLiteral("tnsnames.ora");

QString oracleHome() {
    QString home;
    if (RegistryText::read(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\ORACLE"),
                           QStringLiteral("ORACLE_HOME"), home) &&
        !home.isEmpty())
        return home;
    return qEnvironmentVariable("ORACLE_HOME");
}

} // namespace

QString FilePath() {
    const QString admin = qEnvironmentVariable("TNS_ADMIN");
    if (!admin.isEmpty())
        return QDir(admin).filePath(FileName);
    const QString home = oracleHome();
    return home.isEmpty() ? QString() : QDir(home).filePath(QStringLiteral("network/admin/") + FileName);
}

QStringList Aliases(QIODevice& file) {
    QStringList aliases;
    QString previous;
    // Whole lines: a piece of a long line is never taken for the line before the next one.
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine()).toUpper();
        while (line.endsWith(u'\n') || line.endsWith(u'\r'))
            line.chop(1);
        if (line.indexOf(QLatin1String("DESCRIPTION =")) > 0) {
            const qsizetype equals = previous.indexOf(u'=');
            const QString alias = equals < 0 ? QString() : previous.left(equals).trimmed();
            if (!alias.isEmpty())
                aliases << alias;
        }
        previous = line;
    }
    return aliases;
}

QStringList GetTnsNamesOra() {
    const QString path = FilePath();
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return Aliases(file);
}

} // namespace TnsNames
