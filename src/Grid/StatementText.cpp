#include "Grid/StatementText.h"

#include "Kernel/ConnectionIds.h"

#include <QRegularExpression>

namespace {

const QString GeneratedBreak = QStringLiteral("\n\x0E");
const QString CrLf = QStringLiteral("\r\n");

// The upper-cased text trimmed on the left, as the keyword tests read it.
QString keywordText(const QString& statement) {
    QString text = statement;
    StatementText::FilterString(&text);
    qsizetype start = 0;
    while (start < text.size() && text[start].isSpace())
        ++start;
    return text.mid(start).toUpper();
}

// A text shorter than six characters begins with no keyword.
bool beginsWith(const QString& keywordText, const char* keyword) {
    return keywordText.size() >= 6 && keywordText.startsWith(QLatin1String(keyword));
}

QString unquoted(QString name) {
    if (name.size() >= 2 && name.startsWith(u'[') && name.endsWith(u']'))
        return name.mid(1, name.size() - 2).replace(QStringLiteral("]]"), QStringLiteral("]"));
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        return name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return name;
}

} // namespace

namespace StatementText {

void FilterString(QString* statement) {
    statement->replace(GeneratedBreak, QStringLiteral(" ")).replace(CrLf, QStringLiteral(" "));
}

void FilterStringForDebug(QString* statement) {
    statement->replace(GeneratedBreak, QStringLiteral("\n")).replace(CrLf, QStringLiteral("\n"));
}

void FilterAllString(QString* statement) {
    FilterString(statement);
    statement->replace(u'\n', u' ');
}

QString FilterTheStatement(const QString& statement) {
    QString text = statement;
    return text.replace(CrLf, QStringLiteral("\n"));
}

bool ExpectsRows(int dbType, const QString& statement) {
    const QString text = keywordText(statement);
    switch (dbType) {
    case DbType::MySql:
        return true;
    case DbType::Velocis:
        return beginsWith(text, "SELECT") || text.startsWith(QLatin1String("EXEC"));
    case DbType::Oracle:
    case DbType::Interbase:
    case DbType::PostgreSQL:
    case DbType::MSSQL:
        return beginsWith(text, "SELECT");
    default:
        return false;
    }
}

bool EndsTransaction(const QString& statement) {
    static const QRegularExpression ending(
        QStringLiteral("^\\s*(COMMIT|ROLLBACK|END)(\\s+(WORK|TRAN|TRANSACTION))?\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    return ending.match(statement).hasMatch();
}

bool IsOracleDdl(const QString& statement) {
    static const QRegularExpression ddl(
        QStringLiteral(
            "^\\s*(CREATE|ALTER(?!\\s+(SESSION|SYSTEM)\\b)|DROP|TRUNCATE|GRANT|REVOKE|RENAME|COMMENT|"
            "ANALYZE|AUDIT|NOAUDIT|PURGE|FLASHBACK)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(statement).hasMatch();
}

std::optional<QString> UsedDatabase(const QString& statement) {
    QString text = statement;
    FilterString(&text);
    text = text.trimmed();
    if (text.size() < 4 || text.left(3).compare(QLatin1String("USE"), Qt::CaseInsensitive) != 0 ||
        !text[3].isSpace())
        return std::nullopt;
    QString name = text.mid(4).trimmed();
    if (name.endsWith(u';'))
        name = name.left(name.size() - 1).trimmed();
    return unquoted(name);
}

} // namespace StatementText
