// Copy in the result grid of the started program: the cells the user selected reach the clipboard
// with their texts, by the main frame's command and by Ctrl+C alike.
#include "Grid/ABrowseGridCtrl.h"
#include "Grid/BrowseWindowFixture.h"
#include "Grid/GridCommandIds.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

using GridSystems::SystemCase;

TEST_P(BrowseWindowTest, CopyPutsTheSelectedCellsOnTheClipboardAsRowsOfTabbedColumns) {
    const SystemCase& system = GetParam();
    run(system.rows250);
    ABrowseGridCtrl* cells = grid->GetGrid();
    ASSERT_EQ(cells->GetRowCount(), 101) << qPrintable(output());
    const auto cellCentre = [cells](int row, int column) {
        return cells->visualRect(cells->Model()->index(row - 1, column)).center();
    };
    // Rows 2 and 3, from the number to the NULL column, selected as the user drags across them.
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cellCentre(2, 1));
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(3, 3));
    ASSERT_EQ(cells->GetSelectedCount(), 6);
    const QString expected = QStringLiteral("2\trow 2\t%1\r\n3\trow 3\t%1").arg(cells->GetItemText(2, 3));
    EXPECT_EQ(cells->GetItemText(2, 3), system.nullText);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ASSERT_TRUE(eventually([this] {
        frame->GetCommandRouter()->Refresh();
        return action(GridCommand::Copy)->isEnabled();
    })) << "Copy is offered for the selected cells";
    action(GridCommand::Copy)->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(cells, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected) << "Ctrl+C copies the same cells";
    EXPECT_EQ(cells->GetRowCount(), 101) << "copying changes nothing in the grid";
}

} // namespace
