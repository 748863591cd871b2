/*
 * Edits tree labels in place, capping the typed length at MaxLabelLength and passing the result to
 * the tree.
 */
#include "Tree/AWorkTreeLabelDelegate.h"

#include "Tree/AWorkTree.h"

#include <QLineEdit>

AWorkTreeLabelDelegate::AWorkTreeLabelDelegate(AWorkTree* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

QWidget* AWorkTreeLabelDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr) {
        line->setMaxLength(AWorkTree::MaxLabelLength);
    }
    return editor;
}

void AWorkTreeLabelDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                          const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor); line != nullptr) {
        // The base version is not called, so the delegate itself writes nothing to the model; what
        // becomes of the text is left to EndLabelEdit.
        m_tree->EndLabelEdit(m_tree->GetItemOfIndex(index), line->text());
    }
}
