#pragma once

#include "Grid/GridCellState.h"
#include "Grid/GridRowStore.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>
#include <vector>

// The table behind a grid. Column 0 shows each row's number (or a text written into it), the
// other columns the row's shown cells; the header row is the horizontal header. Alignment, header
// flags and the numeric-sort flag are kept per column, any other cell state only for the cells
// that have one.
class GridRowModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridRowModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order) override;

    // Everything gone: that many columns (column 0 included), rows of that many hidden values.
    void Reset(int columns, int hidden = 0);
    void SetColumnCount(int columns);
    void SetRowCount(int rows);
    // A fetched block goes after the last row.
    void AppendBlock(RowBlock block);
    // Fetched blocks go after the last row, in one insertion.
    void AppendBlocks(std::vector<RowBlock> blocks);
    // Per column, the bytes of the longest text the blocks' rows would show in it (as
    // CGridCtrl::AutoSizeRows takes them), the row labels of their numbers in column 0.
    std::vector<std::size_t> LongestTexts(const std::vector<RowBlock>& blocks) const;
    void InsertRow(int at);
    void RemoveRow(int row);

    QString Text(int row, int column) const;
    // The length of the cell's text, read without copying it.
    qsizetype TextSize(int row, int column) const;
    // Whether the cell's text has more characters than that, mostly told without counting them.
    bool TextLongerThan(int row, int column, qsizetype length) const;
    void SetText(int row, int column, const QString& text);
    QString HiddenValue(int row, int hidden) const { return m_store.hiddenValue(row, hidden); }
    void SetHiddenValue(int row, int hidden, const QString& value) { m_store.setText(row, hidden, value); }
    int HiddenColumns() const { return m_store.hiddenColumns(); }
    GridRowStore::RowKey RowKey(int row) const { return m_store.key(row); }

    void SetHeaderText(int column, const QString& text);
    // The tip the header cell shows under the mouse.
    void SetHeaderToolTip(int column, const QString& text) { m_headerToolTips.insert(column, text); }
    QString HeaderText(int column) const;
    // The header cell's state: its format and its numeric-sort flag.
    GridCellState& HeaderState(int column);
    const GridCellState* HeaderStateIf(int column) const;
    // The alignment format of the column's cells (GridFormat), used where a cell has none.
    void SetColumnFormat(int column, int format);

    // The cell's state, made when it has none yet.
    GridCellState& CellState(int row, int column);
    const GridCellState* CellStateIf(int row, int column) const;

    void SetEditable(bool editable) { m_editable = editable; }
    bool IsEditable() const { return m_editable; }
    void SetFixedColumnCount(int columns) { m_fixedColumns = columns; }
    int FixedColumnCount() const { return m_fixedColumns; }
    void SetTextColor(const QColor& color) { m_textColor = color; }
    void SetBackgroundColor(const QColor& color) { m_background = color; }
    // The pictures of the cells' image indexes; a cell whose index has none shows no picture.
    void SetImages(QList<QIcon> images) { m_images = std::move(images); }

    // Sorts the rows by the column's text, or by value where the header has the numeric-sort
    // flag; rows keep their hidden values and cell states.
    void SortRows(int column, bool ascending, int first = 0, int last = -1);

    const GridRowStore& Store() const { return m_store; }

private:
    struct CellKey {
        GridRowStore::RowKey row;
        int column;
        bool operator==(const CellKey&) const = default;
    };
    friend std::size_t qHash(const CellKey& key, std::size_t seed) {
        return qHashMulti(seed, key.row, key.column);
    }
    int Alignment(int row, int column) const;
    void DropCellStates(GridRowStore::RowKey row);

    GridRowStore m_store;
    int m_columns = 0;
    int m_fixedColumns = 1;
    bool m_editable = false;
    QColor m_textColor;
    QColor m_background;
    QList<QIcon> m_images;
    QHash<int, QString> m_headerToolTips;
    QStringList m_header;
    std::vector<GridCellState> m_headerState;
    std::vector<int> m_columnFormat;
    QHash<CellKey, GridCellState> m_cells;
};
