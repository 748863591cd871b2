#pragma once

#include "Tree/CatalogSession.h"

class AMySqlConnection;

// The MySQL tree's catalog statements on a connection, through the program's cursor with its
// error display off; rows are streamed from the server as they come.
class MySqlCatalogSession : public CatalogSession {
public:
    explicit MySqlCatalogSession(AMySqlConnection& connection) : m_connection(connection) {}

    bool run(const QString& statement, int columns, const RowSink& sink, QString& error) override;
    QString literal(const QString& value) override;
    // A MySQL connection has no busy state of its own: the tree's lane keeps its statements apart.
    bool reserve() override { return true; }
    void release() override {}
    void cancel() override;

private:
    AMySqlConnection& m_connection;
};
