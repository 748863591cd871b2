#pragma once

#include "Dialogs/Controls/ReportCtrl/ReportRows.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

// A defined column of the report: header text, width and format.
struct ReportColumn {
    QString title;
    int width = 100;
    int format = 0;
};

// The rows of a report control in display order, inserted by position. While a list fills (Bulk) the model
// tells its view nothing until the filling ends, so that inserting many rows costs no view work per row. In
// owner-data mode it holds no rows: it has a row count and asks its owner for the cells shown.
class ReportModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // The format bits the program uses: a column shows its image, its text, or both.
    static constexpr int ImageFormat = 0x0800;
    static constexpr int TextFormat = 0x4000;
    // Asks the owner for the cell of an owner-data row.
    using CellRequest = std::function<ReportCell(int row, int column)>;

    explicit ReportModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    void multiData(const QModelIndex& index, QModelRoleDataSpan roles) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void SetColumn(int column, const ReportColumn& definition);
    const ReportColumn* Column(int column) const;
    int ColumnTotal() const { return int(m_columns.size()); }

    void SetImages(const QList<QIcon>& images) { m_images = images; }
    // The colour table: entries by index.
    void InsertColor(int index, const QColor& color);
    void SetColor(int index, const QColor& color);

    // Inserts before the row at that position (the end for a position past it); returns the
    // position.
    int InsertRow(int position, ReportRow row);
    // Inserts the rows in their order as one change of the list; returns the position of the first.
    int InsertRows(int position, std::vector<ReportRow> rows);
    bool RemoveRow(int position);
    // Removes every row whose state has all the bits; returns how many went.
    int RemoveRowsWithState(int bits);
    // Empties the list; the rows themselves are kept until FreeEmptiedRows, the next Clear or the
    // model's end, so that a list emptied to be filled again need not wait for them to be freed.
    void Clear();
    bool HoldsEmptiedRows() const { return m_emptied.size() > 0; }
    void FreeEmptiedRows();
    // The row at a position, or null.
    ReportRow* Row(int position);
    const ReportRow* Row(int position) const;
    // The cell, made when the row has none yet; null for a row or column that does not exist.
    ReportCell* Cell(int position, int column);
    void CellsChanged(int firstRow, int lastRow);

    // Stable sort by the column's texts: numbers by value when every text of the column is one,
    // other texts by the user's collation. Selections follow their rows.
    void SortRows(int column, Qt::SortOrder order);

    void SetOwnerData(bool on, CellRequest request);
    bool IsOwnerData() const { return m_ownerData; }
    void SetItemCount(int count);

    // Filling: the view hears of the rows once, when the last Bulk ends.
    void BeginBulk();
    void EndBulk();

private:
    ReportCell cellAt(int row, int column) const;

    std::vector<ReportColumn> m_columns;
    ReportRows m_rows;
    // The rows the last Clear took out, until they are freed.
    ReportRows m_emptied;
    QList<QIcon> m_images;
    std::vector<QColor> m_colors;
    bool m_ownerData = false;
    int m_itemCount = 0;
    CellRequest m_request;
    int m_bulk = 0;
};
