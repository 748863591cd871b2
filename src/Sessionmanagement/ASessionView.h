#pragma once

#include "Sessionmanagement/AOracleSessionReportView.h"

// The session manager of an Oracle instance: one row per session of the instance, with a
// picture for its status (none while inactive, a green ball while active, a red cross
// otherwise), each new row put on top as it is read.
class ASessionView : public AOracleSessionReportView {
    Q_OBJECT
public:
    // The pictures of the Info column.
    enum Image { Inactive = 0, Other = 1, Active = 2 };
    // The picture for a session's status: exactly "ACTIVE" is active, exactly "INACTIVE" inactive.
    static int ImageOfStatus(const QString& status);

    explicit ASessionView(QWidget* parent = nullptr);

protected:
    void UpdateList() override;
    // The session query on the worker: its rows are then appended to the emptied list.
    void UpdateSessionView();

private:
    // What the worker read: the list's rows, the last session read first, and the server's
    // reason when the query failed.
    struct Listing {
        std::vector<ReportRow> rows;
        bool described = false;
        QString failure;
    };

    // On the worker: the session query and the rows made of its answer.
    static Listing ReadSessions(AOracleConnection& connection);
    void ShowSessions(Listing& listing);
};
