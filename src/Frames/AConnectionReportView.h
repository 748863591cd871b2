#pragma once

#include "Frames/CReportView.h"
#include "Kernel/ConnectionHandle.h"

#include <QIcon>
#include <QList>
#include <functional>
#include <optional>
#include <span>

class AConnection;
class AMenu;

// The base of the list windows over a server (process and session managers, lock manager, user
// manager): a report over the connection of the tree node selected when the window opened, kept
// for the window's lifetime when it is of the system the window serves. Its first update titles
// the window tab ("<caption> <database>"), sets the report's look, images and columns (a stored
// layout wins over the default widths) and fills the list. Refresh (32848) empties and refills
// it; the focus and every command turn the main frame's Refresh state on. What the window sends
// goes in turn with the tree's listings on the connection: while one runs, the window keeps
// answering and its statements follow the listing. While a listing or command of the window runs
// or waits, Refresh is grey, so that the list is not filled twice.
class AConnectionReportView : public CReportView {
    Q_OBJECT
public:
    struct Column {
        int titleString; // 0 for a column without a title
        int width;
        int format;
    };

    void OnInitialUpdate() override;
    bool OnCommand(int commandId) override;
    bool OnUpdateCommand(int commandId, CommandState& state) override;

    // The kept connection; null once it is gone or when the node had none of the window's system.
    AConnection* GetConnection() const { return m_connection.get(); }
    // The rows now selected, top to bottom.
    QList<int> SelectedRows();
    QString CellText(int row, int column);
    int CellImage(int row, int column);
    void SetCellText(int row, int column, const QString& text);
    // The entries of the context menu for the number of selected rows.
    virtual void FillContextMenu(AMenu& menu, int selectedRows) = 0;
    // A listing or command of the window runs or waits on the connection's worker.
    bool Working() const;

protected:
    AConnectionReportView(int dbType, int tabCaptionString, std::span<const Column> columns,
                          QList<QIcon> images, QWidget* parent);

    // What the tab title shows after the caption for the node's database (null without one).
    virtual QString TitledDatabase(const QString* database) const;
    // The window's own settings of the report, made once its columns are defined and before the
    // first filling.
    virtual void PrepareReport(CReportCtrl& report);
    // Fills the emptied list from the server, in the connection's turn.
    virtual void UpdateList() = 0;
    // The Refresh command; the base empties and refills the list.
    virtual void OnFullrefresh();
    // Empties the list, fills it again and repaints, in the connection's turn.
    void Reload();
    // Runs the use on the kept connection in turn with the tree's listings on it (at once when
    // none runs); nothing without a connection or once the window has gone.
    void UseConnection(std::function<void(AConnection&)> use);
    // Asks the question; on Yes the texts of the column in the rows, else none.
    std::optional<QStringList> ChosenAfterQuestion(const QList<int>& rows, int questionString, int column);
    // A line in the output window.
    static void ShowOutputLine(const QString& text);

    void focusInEvent(QFocusEvent* event) override;

private:
    static void SwitchRefreshOn();
    void ShowContextMenu(const QPoint& globalPosition);

    int m_dbType;
    int m_tabCaptionString;
    std::span<const Column> m_columns;
    QList<QIcon> m_images;
    ConnectionHandle m_connection;
};
