/*
 * Moves column names between the two lists of a ColumnMover and checks the order they end up in.
 * With Order::AsInserted moved names go to the end of the other list; with Order::Sorted both
 * lists stay sorted after loading and after moves. The moves are made through the buttons, through
 * MoveColumns() or by name through Choose(), and some tests count the columnsMoved signal to tell
 * a real move from an empty one.
 */
#include "Dialogs/Controls/ColumnMover.h"

#include "support/Screens.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Move = ColumnMover::Move;

const QStringList Columns = {QStringLiteral("EMP_NO"), QStringLiteral("LAST_NAME"), QStringLiteral("DEPT_ID"),
                             QStringLiteral("HIRED")};

// Selects the rows with Ctrl-clicks, as a user picks entries that do not lie together.
void CtrlClickRows(QListWidget* list, std::initializer_list<int> rows) {
    for (const int row : rows) {
        // visualItemRect() is in the coordinates of the viewport, so the click has to go to the
        // viewport and not to the list itself.
        const QRect place = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, place.center());
    }
}

TEST(ColumnMover, PickedColumnsGoRightInListOrderAndComeBackAtTheEnd) {
    ColumnMover mover(QStringLiteral("Table/Cluster columns"), QStringLiteral("Indexed columns"),
                      ColumnMover::Order::AsInserted);
    mover.resize(420, 220);
    mover.show();
    mover.SetAvailable(Columns);
    int moves = 0;
    QObject::connect(&mover, &ColumnMover::columnsMoved, [&moves] { ++moves; });

    // Row 2 is clicked before row 0 to show that the order of the clicks does not matter: EMP_NO
    // still arrives ahead of DEPT_ID.
    CtrlClickRows(mover.AvailableList(), {2, 0});
    mover.Button(Move::SelectedToChosen)->click();
    EXPECT_EQ(mover.ChosenColumns(), (QStringList{"EMP_NO", "DEPT_ID"})) << "list order, not click order";
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"LAST_NAME", "HIRED"}));
    EXPECT_TRUE(mover.ChosenList()->selectedItems().isEmpty()) << "moved entries arrive unselected";
    grabToPng(&mover, QStringLiteral("column-mover"));

    mover.Button(Move::AllToChosen)->click();
    EXPECT_EQ(mover.ChosenColumns(), (QStringList{"EMP_NO", "DEPT_ID", "LAST_NAME", "HIRED"}));
    EXPECT_EQ(mover.AvailableList()->count(), 0);

    // Row 1 of the chosen list is DEPT_ID, so it is the first to return and stays ahead of the
    // three that follow.
    mover.ChosenList()->item(1)->setSelected(true);
    mover.Button(Move::SelectedToAvailable)->click();
    mover.Button(Move::SelectedToAvailable)->click(); // nothing selected any more: no move
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"DEPT_ID"}));
    mover.Button(Move::AllToAvailable)->click();
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"DEPT_ID", "EMP_NO", "LAST_NAME", "HIRED"}));
    EXPECT_TRUE(mover.ChosenColumns().isEmpty());
    // Five clicks on the move buttons, less the one with nothing selected. The signal comes once
    // per move, not once per column.
    EXPECT_EQ(moves, 4);
}

TEST(ColumnMover, SortedListsKeepEveryMoveInOrder) {
    ColumnMover mover(QStringLiteral("Tables columns"), QStringLiteral("Fire trigger when updated"),
                      ColumnMover::Order::Sorted);
    mover.SetAvailable(Columns);
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"DEPT_ID", "EMP_NO", "HIRED", "LAST_NAME"}));

    // Chosen in reverse alphabetical order, so appending them would give LAST_NAME first and fail
    // the check.
    mover.Choose(QStringLiteral("LAST_NAME"));
    mover.Choose(QStringLiteral("EMP_NO"));
    EXPECT_EQ(mover.ChosenColumns(), (QStringList{"EMP_NO", "LAST_NAME"}));
    // The rows count in the sorted list: with LAST_NAME and EMP_NO gone, DEPT_ID and HIRED remain
    // and row 0 is DEPT_ID.
    mover.AvailableList()->item(0)->setSelected(true); // DEPT_ID
    mover.MoveColumns(Move::SelectedToChosen);
    EXPECT_EQ(mover.ChosenColumns(), (QStringList{"DEPT_ID", "EMP_NO", "LAST_NAME"}));
    mover.ChosenList()->item(1)->setSelected(true); // EMP_NO
    mover.MoveColumns(Move::SelectedToAvailable);
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"EMP_NO", "HIRED"}));
}

TEST(ColumnMover, ALoadedChoiceShowsOnTheRightInItsOwnOrder) {
    ColumnMover mover(QString(), QString(), ColumnMover::Order::AsInserted);
    // An earlier content that SetColumns() has to replace; OLD must turn up in neither list
    // afterwards.
    mover.SetAvailable({"OLD"});
    mover.SetColumns(Columns, {"HIRED", "EMP_NO", "SYS_NC00005$"});
    EXPECT_EQ(mover.ChosenColumns(), (QStringList{"HIRED", "EMP_NO", "SYS_NC00005$"}))
        << "key order kept, a column the table list lacks still shown";
    // The left list holds what the choice leaves over, still in the order of the table.
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"LAST_NAME", "DEPT_ID"}));
}

TEST(ColumnMover, ChooseMovesOnlyExactNamesAndAFreshListEmptiesTheChosenOnes) {
    ColumnMover mover(QString(), QString(), ColumnMover::Order::AsInserted);
    mover.SetAvailable({"A", "a", "B", "A"});
    int moves = 0;
    QObject::connect(&mover, &ColumnMover::columnsMoved, [&moves] { ++moves; });
    mover.Choose(QStringLiteral("A"));
    mover.Choose(QStringLiteral("MISSING"));
    // Both entries named A move in one call, which is one signal; the unknown name moves nothing
    // and sends none.
    EXPECT_EQ(mover.ChosenColumns(), (QStringList{"A", "A"}));
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"a", "B"})) << "the comparison keeps case";
    EXPECT_EQ(moves, 1);

    mover.SetAvailable({"X"});
    EXPECT_TRUE(mover.ChosenColumns().isEmpty());
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"X"}));
}

} // namespace

TEST(ColumnMover, ALoadedChoiceInSortedListsIsInOrderAndMovesStayInOrder) {
    ColumnMover mover(QString(), QString(), ColumnMover::Order::Sorted);
    // Upper case sorts before lower case and the underscore between them, as the items compare.
    mover.SetColumns({"b_col", "ZED", "a_col", "_X", "Emp", "HIRED"}, {"HIRED", "a_col"});
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"Emp", "ZED", "_X", "b_col"}));
    EXPECT_EQ(mover.ChosenColumns(), (QStringList{"HIRED", "a_col"}));

    mover.Choose(QStringLiteral("Emp"));
    EXPECT_EQ(mover.ChosenColumns(), (QStringList{"Emp", "HIRED", "a_col"}));
    // The row is 2 only because Emp was sorted in at the top; before that a_col was in row 1.
    mover.ChosenList()->item(2)->setSelected(true); // a_col
    mover.MoveColumns(Move::SelectedToAvailable);
    EXPECT_EQ(mover.AvailableColumns(), (QStringList{"ZED", "_X", "a_col", "b_col"}));
}
