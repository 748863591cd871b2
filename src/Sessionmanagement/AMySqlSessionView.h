#pragma once

#include "MySqlTools/AMySqlReportView.h"

#include <functional>

class AMySqlConnection;
struct QueryRows;

// The process manager of a MySQL server: one row per thread of SHOW FULL PROCESSLIST, with a
// picture for what the thread does (none while it sleeps, a green ball while it runs a query, a
// red cross otherwise), read on the connection's worker; a listing the server refuses shows its
// text in a box. Kills one or all selected threads after asking, then lists again.
class AMySqlSessionView : public AMySqlReportView {
    Q_OBJECT
public:
    // The pictures of the Active column.
    enum Image { Idle = 0, Other = 1, Running = 2 };
    // The picture for a thread's command: exactly "Sleep" is idle, exactly "Query" running.
    static int ImageOfCommand(const QString& command);

    explicit AMySqlSessionView(QWidget* parent = nullptr);

    bool OnCommand(int commandId) override;
    void FillContextMenu(AMenu& menu, int selectedRows) override;

    // Kill process and Kill all selected processes.
    void OnKillProcess();
    void OnKillProcesses();

protected:
    void UpdateList() override;

private:
    // After the question: the thread of each row, then one new listing.
    void KillRows(const QList<int>& rows, int questionString);
    // The threads read, or the server's refusal of the listing in a box.
    void ShowThreads(const QueryRows& threads);
};
