#pragma once

#include "Tree/CatalogSession.h"

class APostgreSQLConnection;

// The PostgreSQL tree's catalog statements on a connection, through the program's cursor with
// its error display off.
class PostgreSQLCatalogSession : public CatalogSession {
public:
    explicit PostgreSQLCatalogSession(APostgreSQLConnection& connection) : m_connection(connection) {}

    bool run(const QString& statement, int columns, const RowSink& sink, QString& error) override;
    QString literal(const QString& value) override;
    bool reserve() override;
    void release() override;
    void cancel() override;

private:
    APostgreSQLConnection& m_connection;
    bool m_reserved = false;
};
