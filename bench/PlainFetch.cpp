#include "PlainFetch.h"

#include <array>
#include <string>

QString pgQuery(long rows) {
    return QStringLiteral(
               "SELECT i, (i * 0.01)::numeric(12,2), 'row ' || i, DATE '2024-01-01' + (i % 1000), "
               "CASE WHEN i % 3 = 0 THEN NULL ELSE 'text ' || i END FROM generate_series(1, %1) AS i")
        .arg(rows);
}

QString mariaQuery(long rows) {
    return QStringLiteral(
               "SELECT seq, seq * 0.01, CONCAT('row ', seq), DATE '2024-01-01' + INTERVAL (seq % 1000) "
               "DAY, IF(seq % 3 = 0, NULL, CONCAT('text ', seq)) FROM seq_1_to_%1")
        .arg(rows);
}

Measure pgPlain(PGconn* connection, const QString& query, int blockRows) {
    const QByteArray fetch = "FETCH " + QByteArray::number(blockRows) + " IN plain";
    std::array<std::string, Columns> values;
    PGresult* block = nullptr;
    int row = 0;
    const auto start = [&] {
        PQclear(PQexec(connection, "BEGIN"));
        PGresult* declared = PQexec(connection, ("DECLARE plain CURSOR FOR " + query).toUtf8().constData());
        const bool made = PQresultStatus(declared) == PGRES_COMMAND_OK;
        PQclear(declared);
        return made;
    };
    const Measure measure = timed(start, [&](Measure& m) {
        if (!block || row >= PQntuples(block)) {
            PQclear(block);
            block = PQexec(connection, fetch.constData());
            row = 0;
            if (PQresultStatus(block) != PGRES_TUPLES_OK || PQntuples(block) == 0)
                return false;
        }
        for (int i = 0; i < Columns; ++i) {
            values[std::size_t(i)].assign(PQgetvalue(block, row, i), std::size_t(PQgetlength(block, row, i)));
            m.characters += qsizetype(values[std::size_t(i)].size());
        }
        ++row;
        return true;
    });
    PQclear(block);
    PQclear(PQexec(connection, "CLOSE plain"));
    PQclear(PQexec(connection, "COMMIT"));
    return measure;
}

Measure mariaPlain(MYSQL* connection, const QString& query) {
    const QByteArray text = query.toUtf8();
    MYSQL_RES* result = nullptr;
    const auto start = [&] {
        if (mysql_real_query(connection, text.constData(), static_cast<unsigned long>(text.size())) != 0)
            return false;
        result = mysql_use_result(connection);
        return result != nullptr;
    };
    std::array<std::string, Columns> values;
    const Measure measure = timed(start, [&](Measure& m) {
        MYSQL_ROW row = mysql_fetch_row(result);
        if (!row)
            return false;
        const unsigned long* lengths = mysql_fetch_lengths(result);
        for (int i = 0; i < Columns; ++i) {
            values[std::size_t(i)].assign(row[i] ? row[i] : "", row[i] ? lengths[i] : 0);
            m.characters += qsizetype(values[std::size_t(i)].size());
        }
        return true;
    });
    mysql_free_result(result);
    return measure;
}
