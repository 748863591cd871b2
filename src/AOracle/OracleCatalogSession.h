#pragma once

#include "Tree/ReservingCatalogSession.h"

#include <atomic>

class AOracleConnection;

// The Oracle tree's catalog statements on a login: one cursor per statement, one text buffer per
// column. A row is a fetch that answers 0 or 1405 (a NULL reads as empty); 1403 ends the
// statement; a value longer than its buffer (24345) or any other code ends it as a failure, so
// that no listing goes on for ever on a fetch that keeps failing and no text is silently cut.
class OracleCatalogSession : public ReservingCatalogSession {
public:
    explicit OracleCatalogSession(AOracleConnection& connection);

    bool run(const QString& statement, int columns, const RowSink& sink, QString& error) override;
    bool runBound(const QString& statement, const QStringList& values, int columns, const RowSink& sink,
                  QString& error) override;
    QString literal(const QString& value) override { return DoubledQuotes(value); }
    // Breaks the running statement at the server; no row is handed on after it.
    void cancel() override;

    // What a failed fetch reports: the server's text, or "value cut" for a value too long.
    static QString FetchError(int code, const QString& serverText);

private:
    AOracleConnection& m_connection;
    std::atomic<bool> m_cancelled{false};
};
