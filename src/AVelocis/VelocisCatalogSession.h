#pragma once

#include "Tree/ReservingCatalogSession.h"

#include <mutex>

class AVelocisConnection;
class AVelocisCursor;

// The Velocis tree's catalog statements on a connection, through the program's cursor with its
// error display off: a failure comes back as the driver's text.
class VelocisCatalogSession : public ReservingCatalogSession {
public:
    explicit VelocisCatalogSession(AVelocisConnection& connection);

    bool run(const QString& statement, int columns, const RowSink& sink, QString& error) override;
    QString literal(const QString& value) override { return DoubledQuotes(value); }
    // Breaks the running statement at the driver: the session's own, or a command's on the
    // connection.
    void cancel() override;

private:
    AVelocisConnection& m_connection;
    std::mutex m_lock;
    AVelocisCursor* m_running = nullptr; // under m_lock
};
