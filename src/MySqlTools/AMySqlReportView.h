#pragma once

#include "Frames/AConnectionReportView.h"

#include <functional>

class AMySqlConnection;

// The base of the MySQL list windows (process manager, user manager): a report over the MySQL
// connection of the node selected when the window opened, titled "(default)" where the node
// names no database.
class AMySqlReportView : public AConnectionReportView {
    Q_OBJECT
public:
    // The kept connection; null once it is gone or when the node had none.
    AMySqlConnection* GetMySqlConnection() const;

protected:
    AMySqlReportView(int tabCaptionString, std::span<const Column> columns, QList<QIcon> images,
                     QWidget* parent);

    QString TitledDatabase(const QString* database) const override;
    // Sends the server part on the connection's worker, in turn with the tree's listings on it;
    // what it answers runs on this thread after, unless the view has gone or its window has been
    // closed by then. Meanwhile the window shows it waits, and Escape in it breaks the statement
    // at the server.
    void RunOnWorker(AMySqlConnection& connection, std::function<std::function<void()>()> serverPart);
    // The same for a series of statements: between them the server part asks whether the user
    // has broken one (Escape or Break in the window, or closing it), and then sends no more.
    void
    RunSeriesOnWorker(AMySqlConnection& connection,
                      std::function<std::function<void()>(const std::function<bool()>& broken)> serverPart);
};
