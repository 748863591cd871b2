#pragma once

#include <QAbstractTableModel>

struct TutorialRows;

// The tutorial list: the tick and status pictures, then status text, description, date and
// name, over the rows the index holds.
class TutorialListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Tick = 0, State = 1, StatusText = 2, Description = 3, Date = 4, Name = 5, ColumnCount = 6 };

    explicit TutorialListModel(const TutorialRows& rows, QObject* parent = nullptr);

    // Shows the arrays as they are now.
    void Reload();
    static int ColumnWidth(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TutorialRows& m_rows;
};
