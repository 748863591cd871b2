#pragma once

#include "ObjectFinder/AObjectFinderDataItem.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <deque>
#include <vector>

struct TreeFamilyChild;

// The hits of a page's last search: exactly the rows fetched, nothing more.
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
    // Empties the list and hands its rows over, for freeing where the window does not wait.
    std::vector<AObjectFinderDataItem> TakeRows();
    // A block of a search's rows, each handed over as its texts, which the rows take.
    void Append(std::deque<TreeFamilyChild>& block);
    // A fixed row of a page that searches nothing.
    void AppendText(const QString& text);
    const AObjectFinderDataItem& Row(int row) const { return m_rows[std::size_t(row)]; }

private:
    QStringList m_headers;
    std::vector<AObjectFinderDataItem> m_rows;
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

private:
    AObjectFinderRows* m_rows;
};
