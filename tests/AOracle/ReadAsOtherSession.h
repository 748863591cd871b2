#pragma once

#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"

#include <QStringList>

// The first column of each row the query reads in a session of its own, logged in as SYSTEM:
// what another user of the server sees.
inline QStringList ReadAsOtherSession(const QString& query) {
    AOracleConnection other;
    if (other.connect(QStringLiteral("SYSTEM"), QStringLiteral("manager"), QStringLiteral("ORCL")) != 0) {
        return {QStringLiteral("no logon")};
    }
    QString text = query;
    QString value(4096, u' ');
    QStringList values;
    AOracleCursor cursor(&other, &text, 0);
    cursor.describeSelect(&other, &value);
    if (cursor.execute() == 0) {
        for (int code = cursor.fetch(); (code == 0 || code == 1405) && values.size() < 1000;
             code = cursor.fetch()) {
            values << value;
        }
    }
    cursor.close();
    other.disconnect();
    return values;
}
