#include "Kernel/Oracle/RowidRewrite.h"

#include <QRegularExpression>

namespace RowidRewrite {

namespace {

// "SELECT" and the character after it.
constexpr qsizetype AfterSelect = 7;

// The FROM list as one line: single blanks, no blank around a comma, one blank at the end.
QString normalizedFromList(const QString& upper, qsizetype from) {
    QString text = upper.mid(from + 4).trimmed().replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
    text.replace(QStringLiteral(", "), QStringLiteral(","))
        .replace(QStringLiteral(" ,"), QStringLiteral(","));
    return text + QLatin1Char(' ');
}

bool isSeparator(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char(',');
}

// The word from position i up to a blank or a comma; i moves past it.
QString wordAt(const QString& text, qsizetype& i) {
    const qsizetype start = i;
    while (i < text.size() && !isSeparator(text[i]))
        ++i;
    return text.mid(start, i - start);
}

void skipBlanks(const QString& text, qsizetype& i) {
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
}

} // namespace

QString upperSameLength(const QString& text) {
    QString upper = text;
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

bool ExtractTablesFromSQL(QStringList& tables, QStringList& aliases, const QString& statement) {
    const QString upper = upperSameLength(statement);
    const qsizetype from = upper.indexOf(QStringLiteral("FROM"));
    if (from < 0)
        return false;
    const QString list = normalizedFromList(upper, from);
    QStringList foundTables, foundAliases;
    qsizetype i = 0;
    while (i < list.size()) {
        const QString name = wordAt(list, i);
        if (name.isEmpty())
            break;
        foundTables << name;
        foundAliases << QString();
        skipBlanks(list, i);
        if (i < list.size() && list[i] == QLatin1Char(',')) {
            ++i;
            continue;
        }
        const QString alias = wordAt(list, i);
        if (alias.isEmpty() || alias == QLatin1String("WHERE") || alias == QLatin1String("ORDER"))
            break;
        foundAliases.last() = alias;
        skipBlanks(list, i);
        if (i < list.size() && list[i] == QLatin1Char(',')) {
            ++i;
            continue;
        }
        break;
    }
    if (foundTables.isEmpty())
        return false;
    tables << foundTables;
    aliases << foundAliases;
    return true;
}

Result rewrite(const QString& statement) {
    Result result{false, statement, 0};
    QString upper = upperSameLength(statement);
    const qsizetype select = upper.indexOf(QStringLiteral("SELECT"));
    if (select < 0)
        return result;
    QStringList tables, aliases;
    if (!ExtractTablesFromSQL(tables, aliases, statement))
        return result;
    result.tables = int(tables.size());

    QString work = statement;
    // Both texts get every edit at the same place, so a position found in the upper-case copy
    // holds in the text.
    auto insert = [&](qsizetype at, const QString& text) {
        work.insert(at, text);
        upper.insert(at, text);
    };
    QStringList items;
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const QString name = aliases[t].isEmpty() ? tables[t] : aliases[t];
        items << name + QStringLiteral(".*");
        QString hidden = tables[t] + QStringLiteral(".ROWID");
        hidden.replace(QLatin1Char('.'), QLatin1Char('?'));
        insert(select + AfterSelect, name + QStringLiteral(".ROWID ") + QStringLiteral(" AS ") +
                                         QLatin1Char('"') + hidden + QLatin1Char('"') + QStringLiteral(", "));
    }
    const qsizetype from = upper.indexOf(QStringLiteral("FROM"));
    for (qsizetype i = 1; i < from; ++i) {
        if (upper[i] == QLatin1Char('*') && upper[i - 1] == QLatin1Char(' ')) {
            work.remove(i, 1);
            upper.remove(i, 1);
            insert(i, items.join(QLatin1Char(',')));
            break;
        }
    }
    result.statement = work;
    result.rewritten = true;
    return result;
}

} // namespace RowidRewrite
