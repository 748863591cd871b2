#include "DBUtilities/OracleBoundQuery.h"

#include "Kernel/Oracle/AOracleCursor.h"

namespace OracleBoundQuery {

namespace {

constexpr int ValueLength = 4096;
constexpr int EndOfData = 1403;
constexpr int NullColumn = 1405;

} // namespace

Rows Run(AConnection* connection, const BoundStatement& statement, int columns,
         const std::function<void(Values)>& eachRow, int rowLimit) {
    Rows result;
    QString text = statement.text;
    AOracleCursor cursor(connection, &text, 0);
    std::vector<QString> binds(statement.binds.begin(), statement.binds.end());
    for (QString& value : binds) {
        cursor.bindPlaceHolder(connection, &value);
    }
    std::vector<QString> values(static_cast<std::size_t>(columns), QString(ValueLength, QLatin1Char(' ')));
    for (std::size_t column = 0; column < values.size(); ++column) {
        if (cursor.describeSelect(connection, &values[column]) != 0 && column == 0) {
            result.error = *cursor.GetErrorText();
            cursor.close();
            return result;
        }
    }
    result.described = true;
    if (cursor.execute() != 0) {
        result.error = *cursor.GetErrorText();
        // Built without its box, the cursor's error routine writes to the trace only.
        cursor.display_error();
        cursor.close();
        return result;
    }
    result.executed = true;
    int code = 0;
    int read = 0;
    // A value equal to the one above it shares that one's text: the values a listing repeats row
    // after row (users, states, programs) are kept once, and the fetch buffers are never shared,
    // so that the next row is read into them in place.
    std::vector<QString> row(values.size());
    while ((rowLimit < 0 || read < rowLimit) && ((code = cursor.fetch()) == 0 || code == NullColumn)) {
        ++read;
        for (std::size_t column = 0; column < values.size(); ++column) {
            const QStringView trimmed = QStringView(values[column]).trimmed();
            QString& kept = row[column];
            if (kept.isNull() != trimmed.isNull() || kept != trimmed) {
                kept = trimmed.toString();
            }
        }
        if (eachRow) {
            eachRow(row);
        } else {
            result.rows.emplace_back(row.begin(), row.end());
        }
    }
    if (code != 0 && code != NullColumn && code != EndOfData) {
        result.executed = false;
        result.error = *cursor.GetErrorText();
        cursor.display_error();
    }
    cursor.close();
    return result;
}

bool Execute(AConnection* connection, const BoundStatement& statement, QString* error, bool showErrors) {
    QString text = statement.text;
    AOracleCursor cursor(connection, &text, showErrors ? 1 : 0);
    std::vector<QString> binds(statement.binds.begin(), statement.binds.end());
    for (QString& value : binds) {
        cursor.bindPlaceHolder(connection, &value);
    }
    const bool executed = cursor.execute() == 0;
    if (!executed) {
        if (error != nullptr) {
            *error = *cursor.GetErrorText();
        }
        // A statement that did not parse has had its box already.
        if (!showErrors || cursor.GetStatus() != 0) {
            cursor.display_error();
        }
    }
    cursor.close();
    return executed;
}

int DescribedColumns(AConnection* connection, const QString& query, int columns) {
    QString text = query;
    AOracleCursor cursor(connection, &text, 0);
    std::vector<QString> values(static_cast<std::size_t>(columns), QString(ValueLength, QLatin1Char(' ')));
    int described = 0;
    while (described < columns && cursor.describeSelect(connection, &values[std::size_t(described)]) == 0) {
        ++described;
    }
    cursor.execute();
    cursor.close();
    return described;
}

} // namespace OracleBoundQuery
