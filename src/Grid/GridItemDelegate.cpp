/*
 * Chooses the in-place editor by the state that the model keeps for a cell. All three overrides
 * ask ChoicesOf: a cell with a choice list gets a combo box, and the others go to the base class.
 */
#include "Grid/GridItemDelegate.h"

#include "Grid/GridRowModel.h"

#include <QComboBox>

namespace {

constexpr int ChoiceList = 2;

} // namespace

GridItemDelegate::GridItemDelegate(GridRowModel* model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model) {}

// The pointer leads into the model's own cell state, so use it at once and do not keep it across
// changes to the model.
const QStringList* GridItemDelegate::ChoicesOf(const QModelIndex& index) const {
    const GridCellState* state = m_model->CellStateIf(index.row(), index.column());
    return state && state->editorKind == ChoiceList ? &state->choices : nullptr;
}

QWidget* GridItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    const QStringList* choices = ChoicesOf(index);
    if (!choices)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* list = new QComboBox(parent);
    list->addItems(*choices);
    return list;
}

void GridItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor); list && ChoicesOf(index)) {
        // A text that is not among the choices gives index -1, and the list then opens with
        // nothing selected.
        list->setCurrentIndex(list->findText(index.data(Qt::EditRole).toString()));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void GridItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor); list && ChoicesOf(index)) {
        model->setData(index, list->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
