#pragma once

#include "Tree/ReservingCatalogSession.h"

#include <QString>
#include <atomic>

class AMSSQLConnection;

// The MS SQL Server tree's catalog statements on a connection, each run in the session's
// database: it is made current before every statement, so that no statement reads another
// database's catalog. A database that cannot be made current fails the statement with the
// server's message.
class MSSQLCatalogSession : public ReservingCatalogSession {
public:
    MSSQLCatalogSession(AMSSQLConnection& connection, const QString& database);

    bool run(const QString& statement, int columns, const RowSink& sink, QString& error) override;
    QString literal(const QString& value) override { return DoubledQuotes(value); }
    // The rows stop coming, and a batch the server has not answered yet is broken there.
    void cancel() override;

private:
    AMSSQLConnection& m_connection;
    QString m_database;
    std::atomic<bool> m_cancelled{false};
};
