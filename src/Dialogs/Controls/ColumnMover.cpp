/*
 * Moves column names between two list widgets and tells listeners when entries have moved. A
 * button click or a call of MoveColumns collects row numbers from the source list, and MoveRows
 * then copies the texts over and deletes the old items; Choose takes the same path with rows found
 * by text. The lists themselves are the only store, so the results are read back from their items.
 * Filling or clearing the lists from code emits no columnsMoved.
 */
#include "Dialogs/Controls/ColumnMover.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

namespace {

// The list starts without a parent; the constructor's layout hands it to the ColumnMover, which
// then owns it.
QListWidget* NewColumnList(ColumnMover::Order order) {
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setSortingEnabled(order == ColumnMover::Order::Sorted);
    return list;
}

// Puts the texts into the empty list in one insertion: a sorted list takes them in the order it
// keeps (a plain comparison of the texts, as its items compare), so that it need not place each
// one by itself.
void AddAll(QListWidget* list, QStringList texts) {
    if (!list->isSortingEnabled()) {
        list->addItems(texts);
        return;
    }
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a < b; });
    list->setSortingEnabled(false);
    list->addItems(texts);
    // Sorting goes back on so that entries which MoveRows adds later take their sorted place.
    list->setSortingEnabled(true);
}

QStringList Texts(const QListWidget* list) {
    QStringList texts;
    texts.reserve(list->count());
    for (int row = 0; row < list->count(); ++row) {
        texts << list->item(row)->text();
    }
    return texts;
}

// Moves the rows given in list order from one list to the other: appended in that order, then
// taken from the source from the highest row down so that the lower rows keep their places.
void MoveRows(QListWidget* from, QListWidget* to, const QList<int>& rows) {
    for (const int row : rows) {
        from->item(row)->setSelected(false);
        to->addItem(from->item(row)->text());
    }
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        // takeItem hands the item to the caller, so it is deleted here. With rows 1 and 3, taking
        // 3 first leaves 1 valid; the other way round, the old row 3 would have become 2.
        delete from->takeItem(*row);
    }
}

// The rows come out ascending whatever order they were clicked in, and MoveRows depends on that
// when it deletes from the back.
QList<int> SelectedRows(const QListWidget* list) {
    QList<int> rows;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->isSelected()) {
            rows << row;
        }
    }
    return rows;
}

QList<int> AllRows(const QListWidget* list) {
    QList<int> rows(list->count());
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

} // namespace

ColumnMover::ColumnMover(const QString& availableCaption, const QString& chosenCaption, Order order,
                         QWidget* parent)
    : QWidget(parent), m_available(NewColumnList(order)), m_chosen(NewColumnList(order)) {
    // The captions stand in the order of the Move enumerators, because the index is cast to Move
    // on a click and Button casts it back.
    static const char* const captions[] = {">", ">>", "<", "<<"};
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (int move = 0; move < 4; ++move) {
        m_buttons[move] = new QPushButton(QString::fromLatin1(captions[move]));
        buttons->addWidget(m_buttons[move]);
        connect(m_buttons[move], &QPushButton::clicked, this,
                [this, move] { MoveColumns(static_cast<Move>(move)); });
    }
    buttons->addStretch();

    // Installed on this widget, the layout makes the lists, labels and buttons its children.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(availableCaption), 0, 0);
    layout->addWidget(new QLabel(chosenCaption), 0, 2);
    layout->addWidget(m_available, 1, 0);
    layout->addLayout(buttons, 1, 1);
    layout->addWidget(m_chosen, 1, 2);
}

void ColumnMover::SetAvailable(const QStringList& columns) {
    Clear();
    AddAll(m_available, columns);
}

void ColumnMover::SetColumns(const QStringList& available, const QStringList& chosen) {
    Clear();
    QStringList offered;
    offered.reserve(available.size());
    for (const QString& column : available) {
        // The texts must match exactly. Available A, B, C with chosen B, D gives A, C on the left
        // and B, D on the right: a chosen column is listed even if it is not among the available
        // ones.
        if (!chosen.contains(column)) {
            offered << column;
        }
    }
    AddAll(m_available, offered);
    AddAll(m_chosen, chosen);
}

void ColumnMover::Choose(const QString& column) {
    QList<int> rows;
    for (int row = 0; row < m_available->count(); ++row) {
        if (m_available->item(row)->text() == column) {
            rows << row;
        }
    }
    if (rows.isEmpty()) {
        return;
    }
    // Several entries with the same text move together and cause one signal.
    MoveRows(m_available, m_chosen, rows);
    emit columnsMoved();
}

void ColumnMover::Clear() {
    m_available->clear();
    m_chosen->clear();
}

QStringList ColumnMover::AvailableColumns() const {
    return Texts(m_available);
}

QStringList ColumnMover::ChosenColumns() const {
    return Texts(m_chosen);
}

void ColumnMover::MoveColumns(Move move) {
    const bool toChosen = move == Move::SelectedToChosen || move == Move::AllToChosen;
    QListWidget* from = toChosen ? m_available : m_chosen;
    QListWidget* to = toChosen ? m_chosen : m_available;
    const bool all = move == Move::AllToChosen || move == Move::AllToAvailable;
    // The rows are fixed before anything moves, since each removal renumbers the list.
    const QList<int> rows = all ? AllRows(from) : SelectedRows(from);
    if (rows.isEmpty()) {
        return;
    }
    MoveRows(from, to, rows);
    emit columnsMoved();
}

QPushButton* ColumnMover::Button(Move move) const {
    return m_buttons[static_cast<int>(move)];
}
