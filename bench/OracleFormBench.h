#pragma once

#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "TreeBenchTiming.h"

#include <QList>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <vector>

// What the Oracle forms' benchmarks share.

// The benchmark's own rows in the stand-in's dictionary; false, with SQLite's message, when one
// could not be written.
inline bool AddToDictionary(const std::vector<std::string>& statements) {
    for (const std::string& statement : statements) {
        std::string error;
        if (!FakeOracle::dictionaryStatement(statement, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
    }
    return true;
}

// The rows of a query as text, as a plain client reads them through the cursor: the baseline the
// Oracle forms' loads are measured against.
inline QList<QStringList> FetchOracleRows(AOracleConnection& connection, const QString& statement,
                                          int columns) {
    QString text = statement;
    AOracleCursor cursor(&connection, &text, 0);
    std::vector<QString> buffers(static_cast<std::size_t>(columns));
    for (QString& buffer : buffers) {
        cursor.describeSelect(&connection, &buffer);
    }
    QList<QStringList> rows;
    if (cursor.execute() == 0) {
        int code = 0;
        while ((code = cursor.fetch()) == 0 || code == 1405) {
            rows << QStringList(buffers.begin(), buffers.end());
        }
    }
    cursor.close();
    return rows;
}

// The first column of the rows, as a form's list or box shows them.
inline QStringList Texts(const QList<QStringList>& rows) {
    QStringList texts;
    texts.reserve(rows.size());
    for (const QStringList& row : rows) {
        texts << row.value(0);
    }
    return texts;
}

// The form's load against the median of the baseline runs, with the longest heartbeat gap of the
// form's runs; the baseline is described by what it did.
inline void ReportLoad(const char* what, const std::vector<TreeBench::Sample>& form, double base,
                       const char* baselineDid) {
    TreeBench::Print(what, form, base, 2.0, 100.0, TreeBench::StallUnit::Milliseconds);
    double gap = 0;
    for (const TreeBench::Sample& sample : form) {
        gap = std::max(gap, sample.stallMs);
    }
    std::printf("baseline (%s): %.1f ms; longest heartbeat gap of the load %.1f ms (target <= 100 ms)\n",
                baselineDid, base, gap);
}
