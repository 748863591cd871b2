#include "Kernel/Oracle/RowidRewrite.h"

#include "Kernel/SqlFromList.h"

#include <algorithm>

namespace RowidRewrite {

namespace {

// "SELECT" and the character after it.
constexpr qsizetype AfterSelect = 7;

} // namespace

QString upperSameLength(const QString& text) {
    QString upper = text;
    for (QChar& c : upper)
        c = c.toUpper();
    return upper;
}

bool ExtractTablesFromSQL(QStringList& tables, QStringList& aliases, const QString& statement) {
    return SqlFromList::Extract(tables, aliases, statement);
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
    QStringList hiddenColumns;
    for (qsizetype t = 0; t < tables.size(); ++t) {
        const QString name = aliases[t].isEmpty() ? tables[t] : aliases[t];
        items << name + QStringLiteral(".*");
        QString hidden = tables[t] + QStringLiteral(".ROWID");
        hidden.replace(QLatin1Char('.'), QLatin1Char('?'));
        hiddenColumns << name + QStringLiteral(".ROWID ") + QStringLiteral(" AS ") + QLatin1Char('"') +
                             hidden + QLatin1Char('"') + QStringLiteral(", ");
    }
    // The hidden columns stand after SELECT, the last table's first. They go in as one text, so a
    // long FROM list costs no more than its length.
    std::reverse(hiddenColumns.begin(), hiddenColumns.end());
    insert(select + AfterSelect, hiddenColumns.join(QString()));
    const qsizetype from = SqlFromList::Read(work).fromPosition;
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
