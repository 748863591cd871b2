#pragma once

#include "OracleTest.h"

#include <algorithm>

using Rows = std::vector<std::vector<std::string>>;

struct Result {
    int code = 0;
    std::string error;
    Rows rows;
    unsigned rowsProcessed = 0;
};

// The program's statements against the stand-in's dictionary, through the real call layer.
class DictionaryTest : public OracleTest {
protected:
    DictionaryTest() { EXPECT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY)); }

    std::unique_ptr<AOracleConnection> logOnAs(const char* user, const char* password) {
        auto connection = std::make_unique<AOracleConnection>();
        EXPECT_EQ(connection->connect(QString::fromLatin1(user), QString::fromLatin1(password),
                                      QStringLiteral("ORCL")),
                  0)
            << user;
        return connection;
    }

    // The name and the type code of each column of the query, as the describe tells them.
    static std::vector<std::pair<std::string, int>> described(AOracleConnection* connection,
                                                              const std::string& sql) {
        QString statement = QString::fromStdString(sql);
        AOracleCursor cursor(connection, &statement, 0);
        std::vector<std::pair<std::string, int>> columns;
        const int count = cursor.countFields(connection);
        for (int i = 0; i < count; ++i) {
            QString name;
            int type = 0;
            cursor.getFieldInfo(i + 1, &name, &type);
            columns.emplace_back(name.toStdString(), type);
        }
        cursor.close();
        return columns;
    }

    // The rows of a query, each column read into its own buffer, or the failure.
    static Result run(AOracleConnection* connection, const std::string& sql,
                      std::vector<QString> binds = {}) {
        QString statement = QString::fromStdString(sql);
        AOracleCursor cursor(connection, &statement, 0);
        Result result;
        for (QString& bind : binds)
            cursor.bindPlaceHolder(connection, &bind);
        const int columns = cursor.countFields(connection);
        std::vector<QString> buffers(std::size_t(std::max(columns, 0)), QString(4096, QLatin1Char(' ')));
        for (QString& buffer : buffers)
            cursor.describeSelect(connection, &buffer);
        result.code = cursor.execute();
        if (result.code != 0) {
            result.error = cursor.GetErrorText()->toStdString();
            cursor.close();
            return result;
        }
        result.rowsProcessed = cursor.GetRowsProcessed();
        while (cursor.fetch() != 1403) {
            std::vector<std::string> row;
            for (const QString& buffer : buffers)
                row.push_back(buffer.toStdString());
            result.rows.push_back(row);
        }
        cursor.close();
        return result;
    }
};
