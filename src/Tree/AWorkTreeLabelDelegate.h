#pragma once

#include <QStyledItemDelegate>

class AWorkTree;

// The in-place editor of a work tree label: at most AWorkTree::MaxLabelLength characters, and the
// typed text goes to the tree's end-of-edit handling instead of straight into the item.
class AWorkTreeLabelDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit AWorkTreeLabelDelegate(AWorkTree* tree);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    AWorkTree* m_tree;
};
