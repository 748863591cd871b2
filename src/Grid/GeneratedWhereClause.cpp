/*
 * Turns selected result cells into a WHERE clause behind a cleaned copy of the statement. Generate
 * marks the line breaks, puts the text in upper case and cuts it at the first WHERE. It then
 * empties its own copy of the cell list from the back, one row per parenthesis, while condition
 * writes the comparison for each cell.
 */
#include "Grid/GeneratedWhereClause.h"

#include "DBUtilities/GeneratedText.h"

#include <QRegularExpression>

namespace GeneratedWhereClause {

namespace {

// Every line feed inside the text gets the generated-text mark after it, unless it has one.
QString markLineBreaks(const QString& text) {
    QString marked;
    marked.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        marked.append(text[i]);
        const bool inside = i + 1 < text.size();
        if (text[i] == QLatin1Char('\n') && inside && text[i + 1] != QChar(0x0E))
            marked.append(QChar(0x0E));
    }
    return marked;
}

QString condition(const Cell& cell, const Literal& literal) {
    const QString column = cell.column.toLower();
    // An empty text becomes IS NULL for number columns too, so the literal function is not called
    // for it.
    if (cell.text.isEmpty())
        return column + QStringLiteral(" IS NULL ");
    return column + QStringLiteral(" = ") + (cell.numeric ? cell.text : literal(cell.text));
}

} // namespace

QString Generate(const QString& statement, std::vector<Cell> cells, const Literal& literal) {
    QString text = markLineBreaks(statement).toUpper();
    // WHERE as a word: a name that merely contains it (SOMEWHERE_ID) keeps the text whole.
    static const QRegularExpression where(QStringLiteral("\\bWHERE\\b"));
    if (const QRegularExpressionMatch found = where.match(text); found.hasMatch())
        text = text.left(found.capturedStart()) + QLatin1Char(' ');

    QString clause;
    QString trimmedEnd = text;
    // Only this test copy loses its trailing blanks; the text itself goes into the result with
    // them.
    while (!trimmedEnd.isEmpty() && trimmedEnd.back().isSpace())
        trimmedEnd.chop(1);
    if (!trimmedEnd.endsWith(GeneratedText::LineBreak))
        clause += GeneratedText::LineBreak;
    clause += QStringLiteral("WHERE (");
    while (!cells.empty()) {
        const Cell last = cells.back();
        cells.pop_back();
        clause += condition(last, literal);
        // Gathers the other cells of that row and leaves the rest in order for later rounds. With
        // A and B of row 1 and A of row 2 given in that order, row 2 comes first, then OR with B
        // AND A of row 1.
        for (auto it = cells.begin(); it != cells.end();) {
            if (it->row != last.row) {
                ++it;
                continue;
            }
            clause += QStringLiteral(" AND ") + condition(*it, literal);
            it = cells.erase(it);
        }
        clause += QLatin1Char(')');
        if (!cells.empty())
            clause += GeneratedText::LineBreak + QStringLiteral("OR (");
    }
    return text + clause + GeneratedText::LineBreak;
}

} // namespace GeneratedWhereClause
