#pragma once

#include <QStringList>
#include <QWidget>

class QListWidget;
class QPushButton;

// Two column lists side by side with four buttons between them: ">" moves the selected entries of
// the left list ("available") to the right one ("chosen"), ">>" moves all of them, "<" and "<<"
// do the same back. Both lists take several entries at once (click, Shift and Ctrl).
//
// In the as-inserted order a moved entry goes to the end of the other list, so the chosen list
// keeps the order in which the user picked the columns (an index's key order). In the sorted
// order both lists keep their entries sorted by text (a trigger's UPDATE OF columns).
//
// Disable the whole widget to disable both lists and the four buttons together.
class ColumnMover : public QWidget {
    Q_OBJECT

public:
    enum class Order { AsInserted, Sorted };
    enum class Move { SelectedToChosen, AllToChosen, SelectedToAvailable, AllToAvailable };

    ColumnMover(const QString& availableCaption, const QString& chosenCaption, Order order,
                QWidget* parent = nullptr);

    // Empties both lists and lists the columns on the left, in the order given (or sorted).
    void SetAvailable(const QStringList& columns);
    // Empties both lists, lists the chosen columns on the right in the order given (or sorted) and
    // the others of the available ones on the left: what a loaded object has chosen.
    void SetColumns(const QStringList& available, const QStringList& chosen);
    // Moves every available entry whose text is exactly the column to the chosen list; a column
    // that is not available is left alone.
    void Choose(const QString& column);
    // Empties both lists.
    void Clear();

    QStringList AvailableColumns() const;
    QStringList ChosenColumns() const;

    void MoveColumns(Move move);

    QListWidget* AvailableList() const { return m_available; }
    QListWidget* ChosenList() const { return m_chosen; }
    QPushButton* Button(Move move) const;

signals:
    // Either list gained or lost entries through a button or Choose.
    void columnsMoved();

private:
    QListWidget* m_available;
    QListWidget* m_chosen;
    QPushButton* m_buttons[4];
};
