#pragma once

#include "platform/ACommandTarget.h"

#include <QList>
#include <QTreeWidget>
#include <functional>

// A list in report view whose row i shows the record at position i of an application list:
// left-aligned columns, full-row selection, grid lines, several rows selected at once. Its
// context menu holds a delete and a delete-all command, which come back to the list.
class ReportListCtrl : public QTreeWidget, public ACommandTarget {
    Q_OBJECT
public:
    explicit ReportListCtrl(QWidget* parent = nullptr);

    // A left-aligned column; a width of 0 fits the heading and 15 pixels more.
    void AddColumn(const QString& heading, int column, int width);
    // Sub-item 0 appends a new row at the item's place, any other sets that cell's text; an
    // image other than -1 goes into the cell too.
    void AddItem(int item, int subItem, const QString& text, const QIcon& image = {});
    // Full-row selection, grid lines, tips for cut texts, movable headings.
    void SetListCtrlExStyle();

    int GetItemCount() const { return topLevelItemCount(); }
    // The row with the focus; -1 when there is none.
    int GetSelectionMark() const;
    // The row gets the selected and focused states; false when there is no such row.
    bool SelectRow(int row);

    bool OnUpdateCommand(int commandId, CommandState& state) override;
    // As wide as its columns as they were made (the last one stretches to the list's width), so
    // the window opens showing all of them.
    QSize sizeHint() const override;

protected:
    // Removes the selected rows from the top, each after its record: removeRecord gets the
    // position of the record (the row's index) before the row goes.
    void DeleteSelectedRows(const std::function<void(int position)>& removeRecord);
    // Removes every row from the top, each after its record.
    void DeleteAllRows(const std::function<void(int position)>& removeRecord);
    // The context menu with the two delete commands, tracked at the screen point.
    void ShowDeleteMenu(const QPoint& screenPoint, int deleteCommand, int deleteAllCommand);

private:
    int FirstSelectedRow() const;

    QList<int> m_madeWidths;
};
