#pragma once

#include "Grid/GridCellState.h"
#include "Grid/GridRowModel.h"

#include <QColor>
#include <QElapsedTimer>
#include <QRect>
#include <QTableView>
#include <QTimer>
#include <optional>
#include <vector>

class CMyGridView;
class QWidget;

// The program's grid: a table over its own row model, addressed as the rows and columns of a
// grid whose row 0 is the header row and whose column 0 holds the row numbers. Besides cells,
// fixed row and column, editing and text sort on a header click it asks its view for more rows
// while the user scrolls, renumbers and flags rows, sorts numeric columns by value and edits a
// cell of kind 3 with a check box.
class CGridCtrl : public QTableView {
    Q_OBJECT
public:
    explicit CGridCtrl(QWidget* parent = nullptr);
    ~CGridCtrl() override;

    GridRowModel* Model() const { return m_model; }

    // The kit's interface, in grid rows (0 the header) and columns.
    int GetRowCount() const { return m_model->rowCount() + 1; }
    int GetColumnCount() const { return m_model->columnCount(); }
    void SetRowCount(int rows);
    void SetColumnCount(int columns);
    void SetFixedRowCount(int) {}
    void SetFixedColumnCount(int columns) { m_model->SetFixedColumnCount(columns); }
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    void SetItemFormat(int row, int column, int format);
    int GetItemFormat(int row, int column) const;
    void SetItemNumericSort(int row, int column, bool on);
    bool GetItemNumericSort(int row, int column) const;
    void SetItemImage(int row, int column, int image);
    // -1 for a cell without image; nothing for a cell outside the grid.
    std::optional<int> GetItemImage(int row, int column) const;
    void SetItemColors(int row, int column, const QColor& foreground, const QColor& background);
    void SetItemModified(int row, int column, bool modified);
    bool GetItemModified(int row, int column) const;
    void SetItemEditor(int row, int column, int kind, const QStringList& choices = {});
    // A read-only cell cannot be edited in an editable grid.
    void SetItemReadOnly(int row, int column, bool readOnly);
    // The pictures of the image indexes of SetItemImage.
    void SetImageList(QList<QIcon> images) { m_model->SetImages(std::move(images)); }
    int GetItemEditorKind(int row, int column) const;
    QStringList GetItemChoices(int row, int column) const;
    void SetEditable(bool editable);
    bool IsEditable() const { return m_model->IsEditable(); }
    void SetEnableDragAndDrop(bool on) { m_dragAndDrop = on; }
    bool GetEnableDragAndDrop() const { return m_dragAndDrop; }
    void SetRowResize(bool on);
    void SetBkColor(const QColor& color) { m_model->SetBackgroundColor(color); }
    void SetTextColor(const QColor& color) { m_model->SetTextColor(color); }
    int GetRowHeight(int row) const;
    void SetRowHeight(int row, int height);
    void SetRedraw(bool on);
    void DeleteAllItems();
    bool DeleteRow(int row);
    int InsertRow(const QString& label, int before = -1);
    // Widths that fit the header and every row, no wider.
    void AutoSize();
    // Widths that fit the header and the rows from first on (grid rows); a column only grows, and
    // only for a text longer than those measured before. Where mostBytes gives a column's bound
    // (the bytes of its longest UTF-8 text in those rows), a column whose measured texts are at
    // least that long is not looked at row by row.
    void AutoSizeRows(int firstRow, const std::vector<std::size_t>& mostBytes = {});
    bool IsValid(int row, int column) const;
    // The selected cells, in grid rows and columns.
    QList<QPoint> GetSelectedCells() const;
    int GetSelectedCount() const;
    // The top non-fixed row shown (grid rows).
    int GetTopRow() const;

    // The additions.
    void SetView(CMyGridView* view) { m_view = view; }
    CMyGridView* GetView() const { return m_view; }
    void SetBrowser(int on) { m_browser = on; }
    int GetBrowser() const { return m_browser; }
    void SetDynamicScroll(int on) { m_dynamicScroll = on; }
    int GetDynamicScroll() const { return m_dynamicScroll; }
    void SetMoreData(int more) { m_moreData = more; }
    int GetMoreData() const { return m_moreData; }
    void SetHardEscape() { m_hardEscape = 1; }
    // Flips the image of cell (row, imageColumn) between 0 and 1 for the rows of the selected
    // cells in column selectedColumn + 1 (only that row unless it is -1).
    void MarkSelectedRows(int imageColumn, int selectedColumn, int row);
    // Writes each row's number into the column.
    void RenumRowCount(int column);
    void GoHome();
    // As the End key: every remaining row is asked for, and the caret goes to the last row there is.
    void GoEnd();
    void SortIntItems(int column, int ascending);
    // Rows added after a header click take their places in its order; without a click, nothing.
    void KeepSortOrder();
    void SortIntItems(int column, int ascending, int low, int high);
    // The cell's text right-justified to 40 characters; empty outside the grid.
    QString GetItemInt(int row, int column) const;
    // The cursor while a column is moved over the header row.
    void MoveColumn();
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // Rows appended shortly after the last layout are laid out with the next frame.
    void doItemsLayout() override;
    void reset() override;

    // Opens the check box editor over the cell.
    virtual QWidget* CreateInPlaceCheckBoxControl(const QRect& rect, int style, int id, int row, int column,
                                                  const QString& text, int firstChar);
    // The end of an in-place edit, before the grid takes the text; a hard escape skips the rest.
    virtual void OnEndEditCell(int row, int column, const QString& text);
    // Called by the check box editor with its text and the key that ended it.
    void EndCheckBoxEdit(int row, int column, const QString& text, int lastKey);

signals:
    // The header of that column was clicked and sorted.
    void columnSorted(int column, bool ascending);
    // The user's in-place edit of the cell has gone into the grid.
    void cellEdited(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void commitData(QWidget* editor) override;

private:
    void OnHeaderClicked(int column);
    void OnScrollAction(int action);
    void AskForRows(int topRow, bool toEnd);
    QModelIndex CellIndex(int row, int column) const;
    // What changed since the last layout: nothing, only rows at the end, or anything else.
    enum class Pending { Nothing, Appended, Other };
    void NoteChange() { m_pending = Pending::Other; }
    void LayOutNow();
    // The last model row that the viewport can show at its scroll position, or one below it.
    int LastRowThatCanShow() const;
    // A layout put off to the next frame is done now.
    void LayOutPutOff();

    GridRowModel* m_model;
    CMyGridView* m_view = nullptr;
    int m_browser = 0;
    int m_dynamicScroll = 1;
    int m_moreData = 0;
    int m_hardEscape = 0;
    int m_columnMoving = 0;
    bool m_dragAndDrop = false;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    int m_lastTopRow = 1;
    int m_redrawOff = 0;
    std::vector<int> m_measuredLength; // per column: the longest text measured, -1 before the header
    // A layout walks every row; while blocks of rows stream in, they are laid out at most once a
    // frame rather than once a block.
    Pending m_pending = Pending::Nothing;
    int m_firstAppended = 0; // the first model row appended since the last layout
    QElapsedTimer m_sinceLayout;
    qint64 m_layoutCostMs = 0;
    bool m_takingQueuedLayout = false;
    QTimer m_appendLayout;
};
