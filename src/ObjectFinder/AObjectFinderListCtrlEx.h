#pragma once

#include "ObjectFinder/AObjectFinderDataItem.h"
#include "Tree/TextRowBlock.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <deque>
#include <utility>
#include <vector>

struct TreeFamilyChild;

// The hits of a page's last search: exactly the rows fetched, nothing more, kept in the blocks
// the search handed them over in.
class AObjectFinderRows : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void AddHeader(const QString& text);
    void Clear();
    // The blocks of rows a search handed over, put in at once; the list takes them.
    void Append(std::deque<TreeFamilyChild>& blocks);
    // A fixed row of a page that searches nothing.
    void AppendText(const QString& text);
    AObjectFinderDataItem Row(int row) const;
    // Bytes held by the rows.
    std::size_t MemoryUse() const;

private:
    // The block that holds the row, and the row's place in it.
    std::pair<const TextRowBlock*, int> Locate(int row) const;

    QStringList m_headers;
    std::vector<TextRowBlock> m_blocks;
    // The row after the last of each block, counted from the first row of the list.
    std::vector<int> m_blockEnds;
};

// The result list of a page: grid lines, columns the user can move, whole rows selected, and the
// whole text of a cut cell as its tool tip.
class AObjectFinderListCtrlEx : public QTableView {
    Q_OBJECT
public:
    explicit AObjectFinderListCtrlEx(QWidget* parent = nullptr);

    // A column headed by the text, as wide as the text (padded with blanks to widen it) and a
    // margin.
    void AddColumn(const QString& text);
    AObjectFinderRows* Rows() const { return m_rows; }

    // Rows put in at the end change nothing on the screen but the scroll bar and the rows that
    // come into view: while a search fills the list, the shown rows are not painted again for
    // every block, and new rows in view are painted a few a turn.
    void doItemsLayout() override;

private:
    void RowsInserted(int first, int last);
    // Paints the next few rows put in that show, and leaves the rest to the next turn.
    void PaintAddedRows();

    AObjectFinderRows* m_rows;
    // The first row put in at the end since the last layout; -1 when none was.
    int m_firstAdded = -1;
    // Since the last layout the model changed in another way.
    bool m_changed = false;
    // The first row put in that shows and waits to be painted; -1 when none waits.
    int m_nextToPaint = -1;
};
