#include "Grid/GridFixture.h"
#include "Grid/GridSystemCases.h"
#include "support/MessageRecorder.h"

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

INSTANTIATE_TEST_SUITE_P(Systems, GridSystemsTest, ::testing::ValuesIn(GridSystems::systems),
                         GridSystems::nameOf);

} // namespace
