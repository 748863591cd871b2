#include "Grid/CGridCtrl.h"
#include "Grid/CInPlaceCheckBox.h"
#include "Grid/RowSlabs.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A grid with a header row, the row-number column and one column of the texts; each row's
// hidden value names its first position.
struct TextGrid {
    explicit TextGrid(const QStringList& texts) {
        grid.Model()->Reset(2, 1);
        RowBlock block(2);
        for (int i = 0; i < texts.size(); ++i)
            block.appendRow(i + 1, QStringList{QStringLiteral("id%1").arg(i + 1), texts[i]});
        grid.Model()->AppendBlock(std::move(block));
        grid.SetItemText(0, 1, QStringLiteral("value"));
        grid.resize(400, 300);
        grid.show();
    }
    QStringList column(int c) const {
        QStringList texts;
        for (int row = 1; row < grid.GetRowCount(); ++row)
            texts.append(grid.GetItemText(row, c));
        return texts;
    }
    void clickHeader(int column) {
        const QHeaderView* header = grid.horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    CGridCtrl grid;
};

// An empty shown grid of the row-number column and one more, to which rows of one column,
// "row n", are appended numbered on.
struct AppendedGrid {
    AppendedGrid() {
        grid.Model()->Reset(2);
        grid.resize(400, 300);
        grid.show();
    }
    void append(int rows) {
        RowBlock block(1);
        for (int i = 0; i < rows; ++i, ++next)
            block.appendRow(next, QStringList{QStringLiteral("row %1").arg(next)});
        grid.Model()->AppendBlock(std::move(block));
    }
    CGridCtrl grid;
    int next = 1;
};

} // namespace

TEST(GridCtrlTest, AHeaderSortsTextsInTheOrderOfTheirCharactersAsTheGridShowsThem) {
    // U+FF21 goes after U+1F600 (a pair of UTF-16 units) as the grid compares texts; as UTF-8
    // bytes it would go before.
    const QString wide = QStringLiteral("\uFF21"), smile = QStringLiteral("\U0001F600 smile");
    TextGrid t({wide, smile, QStringLiteral("b")});
    t.clickHeader(1);
    EXPECT_EQ(t.column(1), (QStringList{QStringLiteral("b"), smile, wide}));
    EXPECT_EQ(t.grid.Model()->HiddenValue(2, 0), u"id1");
}

TEST(GridCtrlTest, ANumericHeaderSortsByValueAndTheSecondClickReversesWithTheHiddenValuesAlong) {
    TextGrid t({"9", "10", "100", "-5", "1.5", "n/a"});
    t.grid.SetItemNumericSort(0, 1, true);
    t.clickHeader(1);
    EXPECT_EQ(t.column(1), (QStringList{"-5", "1.5", "9", "10", "100", "n/a"}));
    EXPECT_EQ(t.grid.Model()->HiddenValue(0, 0), u"id4");
    EXPECT_EQ(t.column(0).first(), u"04");
    t.clickHeader(1);
    EXPECT_EQ(t.column(1), (QStringList{"n/a", "100", "10", "9", "1.5", "-5"}));
    EXPECT_EQ(t.grid.Model()->HiddenValue(5, 0), u"id4");

    // Without the flag the header sorts by text.
    t.grid.SetItemNumericSort(0, 1, false);
    t.clickHeader(0);
    t.clickHeader(1);
    EXPECT_EQ(t.column(1), (QStringList{"-5", "1.5", "10", "100", "9", "n/a"}));

    ASSERT_TRUE(t.grid.DeleteRow(1));
    EXPECT_EQ(t.grid.Model()->HiddenValue(0, 0), u"id5");
}

TEST(GridCtrlTest, RowsAreRenumberedFlaggedAndReadRightJustified) {
    TextGrid t({"a", "b", "c"});
    EXPECT_EQ(t.grid.GetItemInt(2, 1), QString(39, u' ') + QStringLiteral("b"));
    EXPECT_TRUE(t.grid.GetItemInt(9, 1).isEmpty());
    t.grid.SortIntItems(1, 0);
    t.grid.RenumRowCount(0);
    EXPECT_EQ(t.column(0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(t.column(1), (QStringList{"c", "b", "a"}));

    t.grid.SetItemImage(2, 0, 0);
    t.grid.setCurrentIndex(t.grid.Model()->index(1, 1));
    t.grid.MarkSelectedRows(0, 0, -1);
    EXPECT_EQ(t.grid.GetItemImage(2, 0), 1);
    t.grid.MarkSelectedRows(0, 0, -1);
    EXPECT_EQ(t.grid.GetItemImage(2, 0), 0);

    TextGrid empty({});
    empty.grid.RenumRowCount(0);
    EXPECT_EQ(empty.grid.GetRowCount(), 1);
}

TEST(GridCtrlTest, ACheckBoxCellOpensCheckedForOneAndEndsWithItsState) {
    TextGrid t({"1", "0"});
    t.grid.SetEditable(true);
    t.grid.SetItemEditor(1, 1, 3);
    t.grid.setCurrentIndex(t.grid.Model()->index(0, 1));
    t.grid.setFocus();
    QTest::keyClick(&t.grid, Qt::Key_F2);
    auto* box = t.grid.viewport()->findChild<CInPlaceCheckBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->width(), 15);
    QTest::keyClick(box, Qt::Key_Space);
    QTest::keyClick(box, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(t.grid.GetItemText(1, 1), u"0");
    EXPECT_EQ(t.grid.GetItemText(2, 1), u"0");
}

TEST(GridCtrlTest, ACellWithChoicesIsEditedFromItsList) {
    TextGrid t({"red"});
    t.grid.SetEditable(true);
    t.grid.SetItemEditor(1, 1, 2, {QStringLiteral("green"), QStringLiteral("red"), QStringLiteral("blue")});
    EXPECT_EQ(t.grid.GetItemChoices(1, 1).size(), 3);
    t.grid.setCurrentIndex(t.grid.Model()->index(0, 1));
    t.grid.setFocus();
    QTest::keyClick(&t.grid, Qt::Key_F2);
    auto* list = t.grid.viewport()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->currentText(), u"red");
    list->setCurrentIndex(2);
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(t.grid.GetItemText(1, 1), u"blue");
}

TEST(GridCtrlTest, BlocksAppendedInQuickSuccessionAreReachedByScrollingAtOnceAndByTheScrollBarAfterAFrame) {
    AppendedGrid f;
    CGridCtrl& grid = f.grid;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    auto appendBlocks = [&](int blocks) {
        for (int b = 0; b < blocks; ++b) {
            f.append(100);
            QApplication::processEvents();
        }
    };
    auto shown = [&](int modelRow) {
        return grid.viewport()->rect().contains(grid.visualRect(grid.Model()->index(modelRow, 1)));
    };
    appendBlocks(5);
    grid.scrollTo(grid.Model()->index(499, 1));
    EXPECT_TRUE(shown(499));

    appendBlocks(5);
    // The deferred layout comes with a later frame; a loaded machine may need a few.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            grid.scrollToBottom();
            return shown(999);
        },
        5000));
    EXPECT_EQ(grid.GetItemText(1000, 1), u"row 1000");
}

TEST(GridCtrlTest, RowsAppendedBelowTheShownOnesWidenTheScrollRangeWithoutRepaintingTheShownRows) {
    AppendedGrid f;
    CGridCtrl& grid = f.grid;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    auto append = [&](int rows) { f.append(rows); };
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } count;
    grid.viewport()->installEventFilter(&count);

    // Appended rows are laid out at most 20 times a second: wait a few of those frames.
    auto waitFor = [](const auto& condition) {
        for (int frame = 0; frame < 40 && !condition(); ++frame) {
            QTest::qWait(50);
        }
        return condition();
    };
    // A few rows leave room below them: rows appended there are painted.
    append(3);
    EXPECT_TRUE(waitFor([&] { return count.paints > 0; }));

    append(97);
    // Start counting once the grid is quiet: the layout of those rows may still be due, and a
    // busy machine can delay its paint.
    for (int settle = 0; settle < 20; ++settle) {
        count.paints = 0;
        QTest::qWait(150);
        if (count.paints == 0) {
            break;
        }
    }
    count.paints = 0;
    const int range = grid.verticalScrollBar()->maximum();
    // Blocks in quick succession, as a fetch to the end delivers them, over several layouts.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 100) {
        append(100);
        QTest::qWait(2);
    }
    EXPECT_TRUE(waitFor([&] { return grid.verticalScrollBar()->maximum() > range; }));
    QTest::qWait(150);
    EXPECT_EQ(count.paints, 0);

    const int last = grid.GetRowCount() - 1;
    grid.scrollToBottom();
    QTest::qWait(50);
    EXPECT_EQ(grid.GetItemText(last, 1), QStringLiteral("row %1").arg(last));
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.Model()->index(last - 1, 1))));
}

TEST(GridCtrlTest, ColumnsSizedByTheBlocksLongestTextsGrowAsWhenEveryRowIsMeasured) {
    // Rows of a hidden value and two shown cells, appended block by block as the browse worker
    // hands them over (packed), to one grid told each block's longest texts and to one that
    // measures every row. Each block brings a longer text in one column only, beside short ones;
    // a text of two-byte characters has twice as many bytes as characters. The row numbers reach
    // three digits, and the last one is negative.
    const QString h = QStringLiteral("h");
    const QString wide(60, u'w');
    const QString umlauts(20, u'\u00E4');
    const std::vector<std::vector<QStringList>> blocks = {
        {{h, QStringLiteral("a"), QStringLiteral("b")}, {h, QStringLiteral("ab"), QString()}},
        {{h, umlauts, QStringLiteral("bb")}},
        {{h, QStringLiteral("a"), wide}},
        {{h, QString(30, u'x'), QStringLiteral("c")}, {h, QString(), QStringLiteral("b")}},
    };
    // Narrow columns to begin with, so that every text can widen them.
    auto narrow = [](CGridCtrl& grid) {
        grid.Model()->Reset(3, 1);
        grid.resize(600, 300);
        for (int column = 0; column < 3; ++column)
            grid.setColumnWidth(column, 10);
    };
    CGridCtrl told, measured;
    narrow(told);
    narrow(measured);
    RowSlabs slabs;
    int number = 98;
    for (const std::vector<QStringList>& rows : blocks) {
        RowBlock filling(3);
        for (const QStringList& row : rows)
            filling.appendRow(&row == &blocks.back().back() ? -1000 : number++, row);
        for (CGridCtrl* grid : {&told, &measured}) {
            std::vector<RowBlock> appended;
            appended.push_back(filling.packedInto(slabs));
            const int first = grid->GetRowCount();
            const std::vector<std::size_t> longest =
                grid == &told ? grid->Model()->LongestTexts(appended) : std::vector<std::size_t>();
            grid->Model()->AppendBlocks(std::move(appended));
            grid->AutoSizeRows(first, longest);
        }
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(told.columnWidth(column), measured.columnWidth(column)) << number << " " << column;
    }
    EXPECT_EQ(told.GetItemText(3, 1), umlauts);
    EXPECT_EQ(told.GetItemText(6, 0), u"-1000");
    // The shown texts widened their columns beyond what the first block needed.
    CGridCtrl firstOnly;
    narrow(firstOnly);
    RowBlock first(3);
    first.appendRow(98, blocks[0][0]);
    firstOnly.Model()->AppendBlock(std::move(first));
    firstOnly.AutoSizeRows(1);
    EXPECT_GT(told.columnWidth(0), firstOnly.columnWidth(0));
    EXPECT_GT(told.columnWidth(1), firstOnly.columnWidth(1));
    EXPECT_GT(told.columnWidth(2), firstOnly.columnWidth(2));
}
