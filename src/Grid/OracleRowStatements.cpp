/*
 * Builds the SQL text and the list of bind values side by side. A placeholder's number comes from
 * the length of that list, so the order of appending decides which value belongs to which
 * placeholder. Numeric values skip the list and go into the text, which is why Update and Insert
 * check them with IsNumber before placing them.
 */
#include "Grid/OracleRowStatements.h"

#include "DBUtilities/AString.h"
#include "Kernel/SqlIdentifier.h"
#include "Kernel/SqlLiteral.h"

#include <QRegularExpression>

namespace OracleRowStatements {

namespace {

QString placeholder(qsizetype index) {
    return QStringLiteral(":%1").arg(index + 1);
}

// The value's place in a statement: a checked number bare, anything else a new placeholder.
QString placeValue(const ColumnValue& value, Statement& statement) {
    if (value.numeric)
        return value.value;
    statement.binds.append(value.value);
    // The value is already in the list, so the first one has index 0 and becomes :1.
    return placeholder(statement.binds.size() - 1);
}

} // namespace

QString TableOfHiddenColumn(const QString& hiddenName) {
    const int last = AString(hiddenName).FindLast(QStringLiteral("?"));
    if (last < 0)
        return {};
    QString table = hiddenName.left(last);
    table.replace(QLatin1Char('?'), QLatin1Char('.'));
    return table;
}

// The parts are quoted separately because quotes around the whole would make the point part of a
// single identifier.
QString QuotedTable(const QString& table) {
    QStringList parts = table.split(QLatin1Char('.'));
    for (QString& part : parts)
        part = SqlIdentifier::doubleQuoted(part);
    return parts.join(QLatin1Char('.'));
}

bool IsNumber(const QString& text) {
    // \A and \z tie the match to the whole text; a $ at the end would also let a trailing line
    // break through.
    static const QRegularExpression number(
        QStringLiteral("\\A[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?\\z"));
    return number.match(text).hasMatch();
}

QString ShownValue(const QString& value, bool numeric) {
    return numeric ? value : SqlLiteral::quoted(value);
}

std::optional<Statement> Update(const QString& table, const ColumnValue& value, const QString& rowid) {
    if (value.numeric && !IsNumber(value.value))
        return std::nullopt;
    Statement statement;
    const QString placed = placeValue(value, statement);
    // The row id is appended after the value: a text value is :1 and the row id :2, while a bare
    // number leaves the row id as :1.
    statement.binds.append(rowid);
    // The arg call with several strings fills all places in one pass, so a "%1" inside a column
    // name is not taken for a place. Chained calls would replace it.
    statement.sql = QStringLiteral("UPDATE %1 SET %2 = %3 WHERE ROWID = %4")
                        .arg(QuotedTable(table), SqlIdentifier::doubleQuoted(value.column), placed,
                             placeholder(statement.binds.size() - 1));
    return statement;
}

Statement Delete(const QString& table, const QString& rowid) {
    Statement statement;
    statement.binds.append(rowid);
    statement.sql = QStringLiteral("DELETE FROM %1 WHERE ROWID = :1").arg(QuotedTable(table));
    return statement;
}

std::optional<Statement> Insert(const QString& table, const std::vector<ColumnValue>& values) {
    Statement statement;
    QStringList columns;
    QStringList placed;
    for (const ColumnValue& value : values) {
        columns.append(SqlIdentifier::doubleQuoted(value.column));
        // This comes before the number check, so an empty number column is written as NULL and
        // does not fail the whole insert.
        if (value.value.isEmpty()) {
            placed.append(QStringLiteral("NULL"));
            continue;
        }
        if (value.numeric && !IsNumber(value.value))
            return std::nullopt;
        placed.append(placeValue(value, statement));
    }
    const QString insert =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ")
            .arg(QuotedTable(table), columns.join(QStringLiteral(", ")), placed.join(QStringLiteral(", ")));
    // The output placeholder is one past the binds and has no entry among them. A text and the
    // number 800 give "VALUES (:1, 800)" with the row id returned into :2.
    statement.sql = QStringLiteral("BEGIN ") + insert + QStringLiteral("RETURNING rowid INTO ") +
                    placeholder(statement.binds.size()) + QStringLiteral(";END;");
    statement.returnsRowid = true;
    return statement;
}

} // namespace OracleRowStatements
