#include "AMenu/AMenu.h"
#include "DBUtilities/AOracleUtil.h"
#include "DialectView.h"
#include "DockableWindow/ABreakpointList.h"
#include "DockableWindow/ACallstackTree.h"
#include "DockableWindow/AWatchList.h"
#include "Tree/HandOverState.h"
#include "platform/CommandIds.h"
#include "platform/gui/DeferredPixmaps.h"
#include "support/QtPrinting.h"
#include "support/Screens.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The work bar's pictures as plain colours, so that a row's picture reads back as its index.
DeferredPixmaps numberedImages() {
    DeferredPixmaps images([](const QIcon& icon) { return icon.pixmap(16, 16); });
    for (int index = 0; index < 120; ++index) {
        QPixmap image(16, 16);
        image.fill(QColor(index, 0, 0));
        images.append(QIcon(image));
    }
    return images;
}

int imageIndex(const QIcon& icon) {
    return icon.isNull() ? -1 : icon.pixmap(16, 16).toImage().pixelColor(8, 8).red();
}

QStringList rowTexts(const QTreeWidget& list, int column) {
    QStringList texts;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        texts << list.topLevelItem(row)->text(column);
    }
    return texts;
}

QStringList breakpointLines() {
    QStringList lines;
    for (int position = 0; auto fields = AOracleUtil::SelectBreakpoint(position); ++position) {
        lines << fields->line;
    }
    return lines;
}

std::vector<AOracleWatchList::Fields> watchRecords() {
    std::vector<AOracleWatchList::Fields> records;
    for (int position = 0; auto fields = AOracleUtil::SelectWatchList(position); ++position) {
        records.push_back(*fields);
    }
    return records;
}

// The lists stand on the application's records; a chosen menu command goes back to its list.
class DebuggerWindowsTest : public ::testing::Test {
protected:
    DebuggerWindowsTest() {
        HandOverState::SetApplication(&state);
        AMenu::SetCommandRouter([](int commandId, QWidget* owner) {
            if (auto* target = dynamic_cast<ACommandTarget*>(owner)) {
                target->OnCommand(commandId);
            }
        });
    }
    ~DebuggerWindowsTest() override {
        AMenu::SetCommandRouter(nullptr);
        AOracleUtil::DeleteAllBreakpoints();
        AOracleUtil::DeleteAllWatchList();
        HandOverState::SetApplication(nullptr);
    }

    // Opens the list's context menu, checks its two entries and chooses the second.
    static void chooseDeleteAll(QTreeWidget& list, int deleteCommand, int deleteAllCommand) {
        QStringList entries;
        QTimer::singleShot(0, [&] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            ASSERT_EQ(menu->actions().size(), 2);
            for (QAction* action : menu->actions()) {
                entries << QStringLiteral("%1 %2").arg(action->data().toInt()).arg(action->text());
            }
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[1]).center());
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), list.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(list.viewport(), &event);
        EXPECT_EQ(entries, QStringList({QStringLiteral("%1 Delete\tDel").arg(deleteCommand),
                                        QStringLiteral("%1 Delete all").arg(deleteAllCommand)}));
    }

    HandOverState state;
    DeferredPixmaps images = numberedImages();
};

struct BreakpointRow {
    const char* schema;
    const char* object;
    const char* number;
    int type;
    int status;
    const char* unit;
    int image;
    const char* statusText;
};

TEST_F(DebuggerWindowsTest, BreakpointRowsShowTheUnitItsPictureTheLineAndTheServersAnswer) {
    const BreakpointRow rows[] = {
        {"S1", "P", "3", 118, 1, "S1.P", 1, "Valid"},
        {"", "F", "-1", 105, 1, "F", 2, "Unchecked"},
        {"S1", "", "0", 115, 1, "", 4, "Invalid"},
        {"S1", "PKG", "7", 114, 0, "S1.PKG", 3, "Invalid"},
        {"S1", "TRG", "-1", 130, 0, "S1.TRG", 10, "Unchecked"},
        {"S1", "T", "2", 132, 1, "S1.T", 34, "Valid"},
        {"S1", "T", "0", 166, 0, "S1.T", 35, "Invalid"},
        {"", "", "-1", 0, 1, "", 79, "Unchecked"},
    };
    // Newest first: the last record made is the first row.
    for (int i = std::size(rows) - 1; i >= 0; --i) {
        const BreakpointRow& row = rows[i];
        AOracleUtil::AddBreakpoint(nullptr, QString::fromLatin1(row.schema), QString::fromLatin1(row.object),
                                   QStringLiteral("1"), QString::number(10 + i),
                                   QString::fromLatin1(row.number), row.type, row.status);
    }
    ABreakpointList bar(&images);
    ABreakpointListCtrl& list = *bar.GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), static_cast<int>(std::size(rows)));
    EXPECT_EQ(list.headerItem()->text(0), QString());
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Line"));
    EXPECT_EQ(list.headerItem()->text(2), QStringLiteral("Status"));
    EXPECT_EQ(list.columnWidth(0), 200);
    EXPECT_EQ(list.columnWidth(1), 100);
    EXPECT_EQ(list.columnWidth(2), 80);
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        SCOPED_TRACE(i);
        const QTreeWidgetItem* item = list.topLevelItem(i);
        EXPECT_EQ(item->text(0), QString::fromLatin1(rows[i].unit));
        EXPECT_EQ(imageIndex(item->icon(0)), rows[i].image);
        EXPECT_EQ(item->text(1), QString::number(10 + i));
        EXPECT_EQ(item->text(2), QString::fromLatin1(rows[i].statusText));
    }
    bar.resize(440, 220);
    grabToPng(&bar, QStringLiteral("breakpoint-window"));
}

TEST_F(DebuggerWindowsTest, DeletingBreakpointsRemovesTheirRecordsAndTheirEditorsMarks) {
    CCrystalTextBuffer buffer;
    buffer.LoadFromStringA(QStringLiteral("BEGIN\n  a;\n  b;\n  c;\n  d;\nEND;"));
    DialectView editor(&buffer);
    for (int line = 1; line <= 5; ++line) {
        const std::uint32_t mark = line == 4 ? LineFlag::InvalidBreakpoint : LineFlag::Breakpoint;
        buffer.SetLineFlag(line - 1, mark, true, false);
        AOracleUtil::AddBreakpoint(&editor, QStringLiteral("APP"), QStringLiteral("P1"), QStringLiteral("1"),
                                   QString::number(line), QStringLiteral("-1"), 118, 1);
    }
    ABreakpointList bar(&images);
    ABreakpointListCtrl& list = *bar.GetListCtrl();
    ASSERT_EQ(rowTexts(list, 1), QStringList({"5", "4", "3", "2", "1"}));

    // The second and the fourth row go, with their records and marks; the others stay in order.
    list.topLevelItem(1)->setSelected(true);
    list.topLevelItem(3)->setSelected(true);
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(rowTexts(list, 1), QStringList({"5", "3", "1"}));
    EXPECT_EQ(breakpointLines(), QStringList({"5", "3", "1"}));
    const auto marks = [&](int line) {
        return buffer.GetLineFlags(line - 1) & (LineFlag::Breakpoint | LineFlag::InvalidBreakpoint);
    };
    EXPECT_EQ(marks(4), 0u);
    EXPECT_EQ(marks(2), 0u);
    EXPECT_EQ(marks(5), LineFlag::Breakpoint);
    EXPECT_EQ(marks(1), LineFlag::Breakpoint);

    chooseDeleteAll(list, CommandId::EditDelete, CommandId::EditDeleteAll);
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_TRUE(breakpointLines().isEmpty());
    for (int line = 1; line <= 5; ++line) {
        EXPECT_EQ(marks(line), 0u) << line;
    }
    // Nothing left: Delete all changes nothing.
    list.DeleteAllEntry();
    EXPECT_EQ(list.GetItemCount(), 0);
}

struct BacktraceCase {
    const char* name;
    const char* backtrace;
    QStringList chain; // from the root down
};

TEST_F(DebuggerWindowsTest, TheCallStackIsOneChainWithTheOutermostCallAtTheRoot) {
    const QStringList three = {"3: ANONYMOUS BLOCK line 3", "2: APP.P1 line 2", "1: APP.PKG line 4"};
    const BacktraceCase cases[] = {
        {"each line ended", "1: APP.PKG line 4\n2: APP.P1 line 2\n3: ANONYMOUS BLOCK line 3\n", three},
        {"last line without its line feed", "1: APP.PKG line 4\n2: APP.P1 line 2\n3: ANONYMOUS BLOCK line 3",
         three},
        {"buffer padded after the last line",
         "1: APP.PKG line 4\n2: APP.P1 line 2\n3: ANONYMOUS BLOCK line 3\n   ", three},
        {"a leading line feed", "\n1: APP.PKG line 4\n", {}},
        {"nothing", "", {}},
    };
    ACallstackTree bar(&images);
    ACallstackTreeCtrl& tree = *bar.GetTreeCtrl();
    for (const BacktraceCase& c : cases) {
        SCOPED_TRACE(c.name);
        bar.Refresh(QString::fromLatin1(c.backtrace));
        QStringList chain;
        ASSERT_LE(tree.topLevelItemCount(), 1);
        for (QTreeWidgetItem* item = tree.topLevelItem(0); item != nullptr; item = item->child(0)) {
            chain << item->text(0);
            EXPECT_LE(item->childCount(), 1);
            EXPECT_EQ(imageIndex(item->icon(0)), 101);
            EXPECT_TRUE(item->childCount() == 0 || item->isExpanded());
        }
        EXPECT_EQ(chain, c.chain);
    }
    bar.Refresh(QStringLiteral("1: APP.PKG line 4\n2: APP.P1 line 2\n3: ANONYMOUS BLOCK line 3\n"));
    bar.resize(440, 220);
    grabToPng(&bar, QStringLiteral("callstack-window"));
}

TEST_F(DebuggerWindowsTest, TheWatchWindowAlwaysHasARowAndItsMenuEmptiesIt) {
    AWatchList bar;
    AWatchListCtrl& list = *bar.GetListCtrl();
    const QStringList headings = {list.headerItem()->text(0), list.headerItem()->text(1),
                                  list.headerItem()->text(2), list.headerItem()->text(3)};
    EXPECT_EQ(headings, QStringList({"Variable", "Value", "Schema", "Object"}));
    EXPECT_EQ(list.columnWidth(1), 300);
    const QStringList empty = {"(unknown)", "<Variable not found>", "(unknown)", "(unknown)"};
    const auto firstRow = [&] {
        QStringList cells;
        for (int column = 0; column < 4; ++column) {
            cells << list.topLevelItem(0)->text(column);
        }
        return cells;
    };
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(firstRow(), empty);
    ASSERT_EQ(watchRecords().size(), 1u);

    // Deleting the last entry leaves an empty one again.
    list.topLevelItem(0)->setSelected(true);
    QTest::keyClick(&list, Qt::Key_Delete);
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(firstRow(), empty);
    EXPECT_EQ(watchRecords().size(), 1u);

    // Insert without an editor: an entry for no unit; the menu's Delete all leaves one.
    QTest::keyClick(&list, Qt::Key_Insert);
    EXPECT_EQ(watchRecords().size(), 2u);
    chooseDeleteAll(list, CommandId::DeleteItem, CommandId::DeleteAllItems);
    ASSERT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(firstRow(), empty);
    EXPECT_EQ(watchRecords().size(), 1u);
}

// The cell as drawn: how many of its pixels differ from its ground, the colour most of them have.
struct DrawnCell {
    QColor ground;
    int marks = 0;
};

DrawnCell drawnCell(QTreeWidget& list, QTreeWidgetItem* item, int column) {
    const QImage shown = list.viewport()->grab().toImage();
    const QRect cell = list.visualItemRect(item).intersected(
        QRect(list.header()->sectionViewportPosition(column), 0, list.columnWidth(column), shown.height()));
    QHash<QRgb, int> counts;
    for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
        for (int x = cell.left() + 2; x < cell.right() - 1; ++x)
            ++counts[shown.pixel(x, y)];
    DrawnCell drawn;
    QRgb most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > counts.value(most))
            most = count.key();
    drawn.ground = QColor(most);
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.key() != most)
            drawn.marks += count.value();
    return drawn;
}

// A selected row of the watch and the breakpoint windows shows its text on the selection's
// ground, whether the list has the focus or not.
TEST_F(DebuggerWindowsTest, ASelectedRowShowsItsTextOnTheSelectionsGround) {
    new AOracleWatchList({QStringLiteral("HR"), QStringLiteral("ADD_JOB_HISTORY"), QStringLiteral("1"),
                          QStringLiteral("p_emp_id"), QStringLiteral("118")});
    AOracleUtil::AddBreakpoint(nullptr, QStringLiteral("HR"), QStringLiteral("ADD_JOB_HISTORY"),
                               QStringLiteral("1"), QStringLiteral("11"), QStringLiteral("-1"), 118, 1);
    AWatchList watches;
    ABreakpointList breakpoints(&images);
    for (QTreeWidget* list : {static_cast<QTreeWidget*>(watches.GetListCtrl()),
                              static_cast<QTreeWidget*>(breakpoints.GetListCtrl())}) {
        SCOPED_TRACE(list->metaObject()->className());
        list->window()->resize(400, 160);
        list->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        ASSERT_GE(list->topLevelItemCount(), 1);
        QTreeWidgetItem* row = list->topLevelItem(0);
        list->setCurrentItem(row);
        row->setSelected(true);
        for (bool focused : {true, false}) {
            if (focused)
                list->setFocus();
            else
                list->clearFocus();
            const DrawnCell cell = drawnCell(*list, row, 0);
            // The style shades the selection's ground a little.
            const QColor highlight = list->palette().color(QPalette::Highlight);
            EXPECT_LE(std::abs(cell.ground.red() - highlight.red()) +
                          std::abs(cell.ground.green() - highlight.green()) +
                          std::abs(cell.ground.blue() - highlight.blue()),
                      24)
                << qPrintable(cell.ground.name()) << " for " << qPrintable(highlight.name()) << ", focused "
                << focused;
            EXPECT_GT(cell.marks, 10)
                << "the text of \"" << qPrintable(row->text(0)) << "\", focused " << focused;
        }
        grabToPng(list,
                  QStringLiteral("debugger-selected-row-") + QString::number(list == watches.GetListCtrl()));
    }
}

struct ValueCase {
    const char* variable;
    const char* object;
    int code;
    const char* value;
    const char* shown;
};

TEST_F(DebuggerWindowsTest, AStopsValuesShowInTheRowsThatWatchThem) {
    // Rows of APP.PKG's body, one of another unit and an entry without a name.
    const ValueCase cases[] = {
        {"v_text", "PKG", 1, "abc", "abc"},
        {"v_empty", "PKG", 1, "", ""},
        {"v_null", "PKG", 6, "", "(null)"},
        {"v_gone", "PKG", 4, "", "(no such object found)"},
        {"v_raised", "PKG", 0, "", "<Variable not found>"},
        {"v_text", "OTHER", -1, "", "<Variable not found>"},
    };
    std::vector<WatchValue> values;
    for (const ValueCase& c : cases) {
        AOracleWatchList::Fields fields{QStringLiteral("APP"), QString::fromLatin1(c.object),
                                        QStringLiteral("2"), QString::fromLatin1(c.variable),
                                        QStringLiteral("115")};
        new AOracleWatchList(fields);
        if (c.code >= 0) {
            values.push_back({fields.schema, QStringLiteral("PKG"), fields.nameSpace, fields.variable, 115,
                              c.code, QString::fromLatin1(c.value)});
        }
    }
    new AOracleWatchList();
    AWatchList bar;
    AWatchListCtrl& list = *bar.GetListCtrl();
    values.push_back({AOracleWatchList::Unknown(), AOracleWatchList::Unknown(), QStringLiteral("0"),
                      AOracleWatchList::Unknown(), 0, 1, QStringLiteral("never read")});
    bar.Refresh(values);

    QStringList expected = {"<Variable not found>"};
    for (auto c = std::crbegin(cases); c != std::crend(cases); ++c) {
        expected << QString::fromLatin1(c->shown);
    }
    EXPECT_EQ(rowTexts(list, AWatchListCtrl::Value), expected);

    // A value read on request shows in its row only.
    list.ShowValues({{QStringLiteral("APP"), QStringLiteral("PKG"), QStringLiteral("2"),
                      QStringLiteral("v_null"), 115, 1, QStringLiteral("42")}});
    expected[4] = QStringLiteral("42");
    EXPECT_EQ(rowTexts(list, AWatchListCtrl::Value), expected);
    bar.resize(660, 220);
    grabToPng(&bar, QStringLiteral("watch-window"));
}

} // namespace
