#pragma once

#include "Dialogs/Controls/ReportCtrl/ReportItem.h"
#include "Dialogs/Controls/ReportCtrl/ReportModel.h"

#include <QTreeView>
#include <functional>

// The multi-column list of the program's list windows: defined columns of which the active ones
// show in the header in their order, rows with texts, images, colours, item data and state bits,
// inserted by position. A header click sorts the rows themselves, numbers by value and other
// texts by the user's collation, a second click the other way; after a sort the child rows are
// deleted and the host opens every opened row (image 4) again. Rows are addressed by position;
// since a sort reorders the rows themselves, a row's number is its position.
class CReportCtrl : public QTreeView {
    Q_OBJECT

public:
    // Style bits.
    static constexpr int SingleSelection = 0x0001;
    static constexpr int ShowSelectionAlways = 0x0002;
    static constexpr int HorizontalGrid = 0x0010;
    static constexpr int VerticalGrid = 0x0020;
    static constexpr int RemovableColumns = 0x0100;
    static constexpr int GridToBottom = 0x0400;
    static constexpr int OwnerData = 0x0800;
    static constexpr int CellTips = 0x2000;
    // Header properties.
    static constexpr int HeaderDragCursor = 4;
    static constexpr int HeaderTips = 6;
    // The state bit of a child row, and the image of an opened row.
    static constexpr int ChildState = 4;
    static constexpr int OpenedImage = 4;
    static constexpr int NoItem = -2;
    // The column formats the list windows use.
    static constexpr int ImageColumnFormat = 0x05090800;
    static constexpr int TextColumnFormat = 0x4000;

    explicit CReportCtrl(QWidget* parent = nullptr);
    ~CReportCtrl() override;

    // Places the control in its parent over the rectangle and shows it.
    bool Create(QWidget* parent, const QRect& rect, int id);
    bool IsCreated() const { return m_created; }
    void SetHost(ReportRowHost* host) { m_host = host; }
    ReportRowHost* GetHost() const { return m_host; }

    void ModifyStyle(int remove, int add);
    int GetStyle() const { return m_style; }
    void ModifyProperty(int property, int value);

    void SetImageList(const QList<QIcon>& images);
    void InsertColor(int index, const QColor& color);
    void SetColor(int index, const QColor& color);

    // Columns: defined once, shown when activated at a display position.
    void DefineSubItem(int subItem, const QString& title, int width, int format);
    bool ActivateSubItem(int subItem, int position);
    void SetSubItemWidth(int subItem, int width);
    int GetActiveSubItemCount() const;
    QHeaderView* GetHeaderCtrl() const { return header(); }
    // The layout from the settings (Software\Korvane\Settings, "ReportCtrl"); false, with the
    // columns unchanged, when none is stored or it does not fit the defined columns.
    bool GetProfile();
    bool RestoreLayout(const QString& text);

    // Rows. InsertItem answers the position, NoItem when it failed.
    int InsertItem(const ReportItem& item);
    // Rows prepared whole (a cell per column at most, made elsewhere, on a worker too) go in before
    // the row at the position in one change of the list; answers the first one's position.
    int InsertRows(int item, std::vector<ReportRow> rows);
    bool SetItem(const ReportItem& item);
    bool GetItem(ReportItem& item) const;
    void SetItemHeight(int height);
    int GetItemCount() const;
    bool DeleteItem(int item);
    void DeleteAllItems();
    void RedrawItems(int first, int last);
    // Off while a list fills: the view catches up once it is switched on again.
    void SetRedraw(bool on);
    int GetItemRow(int item) const { return item; }
    int GetRowItem(int row) const { return row; }

    int GetFirstSelectedItem() const;
    int GetNextSelectedItem(int item) const;
    // The row with the focus (NoItem for none) and its focused column.
    int CurrentFocus(int* subItem = nullptr) const;

    // Owner data: the control shows count rows and asks for the cells it paints.
    void SetItemCount(int count);
    void SetItemCallback(std::function<void(ReportItem&)> callback);

    void SetEmptyText(const QString& text) { m_emptyText = text; }
    const QString& GetEmptyText() const { return m_emptyText; }
    // Sorts as a header click does.
    void Sort(int column, Qt::SortOrder order);
    // Sorts again as the user last sorted the list, after its rows were read anew; nothing while
    // the user has not sorted it.
    void SortAgain();

signals:
    void ItemDoubleClicked(int item);
    void ItemContextMenu(const QPoint& globalPosition);
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void ReopenRows();
    // The rows of the last DeleteAllItems are freed in the turn after the list has been painted
    // with its next rows: a list emptied and filled again shows its new rows first.
    void FreeEmptiedRowsOnceShown();
    void ApplyStyle();
    void OnHeaderClicked(int section);

    ReportModel* m_model;
    ReportRowHost* m_host = nullptr;
    std::function<void(ReportItem&)> m_callback;
    bool m_created = false;
    int m_style = 0;
    int m_dragCursor = 0;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_itemHeight = 0;
    int m_redrawOff = 0;
    int m_pressedSection = -1;
    bool m_freeingQueued = false;
    QString m_emptyText;
};
