#pragma once

#include "Tree/CatalogSession.h"

class AInterbaseConnection;

// The InterBase tree's catalog statements on an attachment, through the program's cursor with its
// error boxes off: a listing runs them on a worker, where no window may open.
class InterbaseCatalogSession : public CatalogSession {
public:
    explicit InterbaseCatalogSession(AInterbaseConnection& connection) : m_connection(connection) {}

    bool run(const QString& statement, int columns, const RowSink& sink, QString& error) override;
    // The values go to the statement's "?" placeholders in order.
    bool runBound(const QString& statement, const QStringList& values, int columns, const RowSink& sink,
                  QString& error) override;
    // The text with its single quotes doubled, for a statement that has the quotes around it.
    QString literal(const QString& value) override;
    // Refused while another window's statement runs: the busy message, and false.
    bool reserve() override;
    void release() override;
    void cancel() override;

    // Ends the attachment's open transaction, so that a listing reads the current catalog.
    bool commit(QString& error);

private:
    AInterbaseConnection& m_connection;
    bool m_reserved = false;
};
