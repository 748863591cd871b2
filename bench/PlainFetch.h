#pragma once

// The benchmark's query of five columns (integer, numeric, short text, date, text that is NULL on
// every third row) and the plain loops over the client libraries that every benchmark of fetched
// rows is measured against.

#include "BenchServers.h"

#include <QElapsedTimer>
#include <QString>
#include <libpq-fe.h>
#include <mysql.h>

inline constexpr int Columns = 5;

struct Measure {
    double seconds = 0;
    long rows = 0;
    long long characters = 0; // keeps the values from being optimised away (NULL texts differ)
    long memoryAtStartKb = 0;
    long memoryGrowthKb = 0; // resident memory at the end minus after the first 1000 rows
};

QString pgQuery(long rows);
QString mariaQuery(long rows);

// The clock starts before the statement is sent (start returns false when it failed), as the
// measured side's does, and stops after the last row.
template <class Start, class Step> Measure timed(Start start, Step step) {
    Measure measure;
    QElapsedTimer timer;
    timer.start();
    if (!start()) {
        return {};
    }
    while (step(measure)) {
        if (++measure.rows == 1000)
            measure.memoryAtStartKb = ResidentKilobytes();
    }
    measure.seconds = double(timer.nsecsElapsed()) / 1e9;
    measure.memoryGrowthKb = ResidentKilobytes() - measure.memoryAtStartKb;
    return measure;
}

// A server cursor fetched blockRows rows per round trip, each value copied out.
Measure pgPlain(PGconn* connection, const QString& query, int blockRows);
// A streamed result, each value copied out.
Measure mariaPlain(MYSQL* connection, const QString& query);
