#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The tree's way to read a server's catalog, one implementation per database system. A listing
// runs on a worker thread: reserve marks the connection busy for other windows before the worker
// starts, run sends the statements there, release frees it again; cancel may come from any
// thread. Nothing here shows a window: failures come back as text.
class CatalogSession {
public:
    // Receives one row, its columns as text; false stops the statement.
    using RowSink = std::function<bool(const QStringList& row)>;

    virtual ~CatalogSession() = default;

    // False with the server's message when the statement failed.
    virtual bool run(const QString& statement, int columns, const RowSink& sink, QString& error) = 0;
    // The statement with its placeholders bound to the values, in order. A session of a system
    // whose searches bind nothing refuses values.
    virtual bool runBound(const QString& statement, const QStringList& values, int columns,
                          const RowSink& sink, QString& error) {
        if (!values.isEmpty()) {
            error = QStringLiteral("bound values are not supported");
            return false;
        }
        return run(statement, columns, sink, error);
    }
    // The text as the contents of a string literal of the session.
    virtual QString literal(const QString& value) = 0;
    // False when the connection is busy already.
    virtual bool reserve() = 0;
    virtual void release() = 0;
    // Breaks the statement that runs on the session.
    virtual void cancel() = 0;
};
