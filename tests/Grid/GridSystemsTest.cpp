#include "Grid/GridFixture.h"
#include "Grid/GridSystemCases.h"
#include "Grid/NumericSort.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QHeaderView>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using GridSystems::SystemCase;

class GridSystemsTest : public ::testing::TestWithParam<SystemCase> {
protected:
    void SetUp() override {
        const SystemCase& system = GetParam();
        login = GridSystems::logIn(system, scope);
        if (!login)
            return;
        window = std::make_unique<GridWindow>(login.get(), system.dbType);
        ASSERT_NE(window->view->GetConnection(), nullptr) << qPrintable(window->host.text());
    }
    void TearDown() override {
        window.reset();
        login.reset();
        scope.reset();
    }

    std::unique_ptr<GridSystems::SystemScope> scope;
    MessageRecorder boxes;
    std::unique_ptr<AConnection> login;
    std::unique_ptr<GridWindow> window;
};

TEST_P(GridSystemsTest, RowsComeOneHundredAtATimeAsTheUserScrolls) {
    ASSERT_TRUE(window->run(GetParam().rows250)) << qPrintable(window->host.text());
    ASSERT_EQ(window->grid()->GetRowCount(), 101) << qPrintable(window->host.text());
    ASSERT_EQ(window->grid()->GetColumnCount(), 4);
    EXPECT_EQ(window->grid()->GetItemText(0, 1).toLower(), u"n");
    EXPECT_EQ(window->grid()->GetItemText(1, 0), u"01");
    EXPECT_EQ(window->grid()->GetItemText(100, 1), u"100");
    EXPECT_EQ(window->grid()->GetItemText(100, 2), u"row 100");
    EXPECT_EQ(window->grid()->GetItemText(1, 3), GetParam().nullText);
    window->scrollTopTo(52);
    ASSERT_TRUE(window->waitForFetch());
    EXPECT_EQ(window->grid()->GetRowCount(), 201);
    window->view->GetNextData(0, 0, 1);
    ASSERT_TRUE(window->waitForFetch());
    EXPECT_EQ(window->grid()->GetRowCount(), 251);
    EXPECT_EQ(window->grid()->GetItemText(250, 2), u"row 250");
    EXPECT_EQ(window->view->GetMoreData(), 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_P(GridSystemsTest, BreakReachesTheServerAndTheNextStatementRuns) {
    const SystemCase& system = GetParam();
    boxes.answer(MessageBox::IdYes);
    QSignalSpy finished(window->view.get(), &CMyGridView::runFinished);
    window->start(system.longStatement);
    TickWatch ticks;
    ASSERT_NE(window->view->GetThread(), nullptr);
    pump(400);
    ASSERT_NE(window->view->GetThread(), nullptr) << qPrintable(window->host.text());
    // While the server works, the window keeps answering.
    EXPECT_TRUE(ticks.answered());
    QElapsedTimer clock;
    clock.start();
    window->view->OnBreak();
    ASSERT_TRUE(finished.wait(system.maxBreakMs + 3000));
    EXPECT_LT(clock.elapsed(), system.maxBreakMs) << qPrintable(window->host.text());
    ASSERT_TRUE(window->run(system.rows250)) << qPrintable(window->host.text());
    EXPECT_EQ(window->grid()->GetRowCount(), 101) << qPrintable(window->host.text());
}

// A header clicked on the first block: the rows fetched later, by scrolling and by End, take their
// places in its order, and each row keeps its hidden row id.
TEST_P(GridSystemsTest, RowsFetchedAfterAHeaderSortTakeTheirPlacesInIt) {
    // The first header sorts by value where the system reports a number, by text elsewhere; the
    // second click on a header reverses its order.
    const struct {
        int column;
        int clicks;
    } cases[] = {{1, 2}, {2, 1}};
    for (const auto& c : cases) {
        ASSERT_TRUE(window->run(GetParam().rows250)) << qPrintable(window->host.text());
        ABrowseGridCtrl* grid = window->grid();
        ASSERT_EQ(grid->GetRowCount(), 101);
        QHeaderView* header = grid->horizontalHeader();
        for (int click = 0; click < c.clicks; ++click) {
            const QPoint middle(header->sectionViewportPosition(c.column) + header->sectionSize(c.column) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
        }
        const bool numeric = grid->GetItemNumericSort(0, c.column);
        const auto shown = [&c](int n) {
            return c.column == 1 ? QString::number(n) : QStringLiteral("row %1").arg(n);
        };
        // The numbers of rows 1 .. rows in the order the sorted header gives them.
        const auto sortedUpTo = [&](int rows) {
            std::vector<int> numbers(std::size_t(rows), 0);
            for (int n = 1; n <= rows; ++n)
                numbers[std::size_t(n - 1)] = n;
            std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) {
                const int order =
                    numeric ? NumericSort::compare(shown(a), shown(b)) : shown(a).compare(shown(b));
                return c.clicks == 2 ? order > 0 : order < 0;
            });
            QStringList texts;
            for (int n : numbers)
                texts << QString::number(n);
            return texts;
        };
        EXPECT_EQ(window->column(1), sortedUpTo(100)) << "column " << c.column;

        // The caret stays on the row it is on while the rows fetched later go in around it.
        const int chosen = int(window->column(1).indexOf(QStringLiteral("50")));
        ASSERT_GE(chosen, 0);
        grid->setCurrentIndex(grid->Model()->index(chosen, c.column));
        window->scrollTopTo(52);
        ASSERT_TRUE(window->waitForFetch());
        ASSERT_EQ(grid->GetRowCount(), 201);
        EXPECT_EQ(window->column(1), sortedUpTo(200)) << "column " << c.column;
        EXPECT_EQ(grid->GetItemText(grid->currentIndex().row() + 1, 1), QStringLiteral("50"));

        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        ASSERT_TRUE(window->waitForFetch());
        ASSERT_EQ(grid->GetRowCount(), 251);
        EXPECT_EQ(window->column(1), sortedUpTo(250)) << "column " << c.column;
        for (int row = 1; row < grid->GetRowCount() && grid->Model()->HiddenColumns() > 0; ++row)
            ASSERT_EQ(grid->Model()->HiddenValue(row - 1, 0),
                      QStringLiteral("AAAR") + grid->GetItemText(row, 1));
        // End leaves the caret on the last row of the order.
        EXPECT_EQ(grid->currentIndex().row(), 249);
        grabToPng(window->view.get(), QStringLiteral("grid-sorted-then-fetched-%1").arg(GetParam().name));
    }
    EXPECT_EQ(boxes.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Systems, GridSystemsTest, ::testing::ValuesIn(GridSystems::systems),
                         GridSystems::nameOf);

} // namespace
