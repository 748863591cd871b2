#pragma once

#include <QStyledItemDelegate>

class GridRowModel;

// The in-place editor of a grid cell by the cell's editor kind: a list of the cell's choices for
// kind 2, the text field for any other (kind 3, the check box, the grid opens itself).
class GridItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    GridItemDelegate(GridRowModel* model, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const QStringList* ChoicesOf(const QModelIndex& index) const;

    GridRowModel* m_model;
};
