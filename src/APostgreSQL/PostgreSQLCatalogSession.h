#pragma once

#include "Tree/ReservingCatalogSession.h"

class APostgreSQLConnection;

// The PostgreSQL tree's catalog statements on a connection, through the program's cursor with
// its error display off.
class PostgreSQLCatalogSession : public ReservingCatalogSession {
public:
    explicit PostgreSQLCatalogSession(APostgreSQLConnection& connection);

    bool run(const QString& statement, int columns, const RowSink& sink, QString& error) override;
    QString literal(const QString& value) override;
    void cancel() override;

private:
    APostgreSQLConnection& m_connection;
};
