#include "Shell/ShellFixture.h"
#include "Tree/ClosedItemChange.h"
#include "WorkTreeFixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <functional>
#include <utility>

namespace {

using WorkTreeRowsTest = WorkTreeFixture;

// Every row is as high as the others while the items keep the tree's font (an unsaved node's
// italic one included); an item given a higher font gets a row that fits it.
TEST_F(WorkTreeRowsTest, RowsFitTheirItemsFont) {
    QList<QTreeWidgetItem*> items;
    for (const char* title : {"A", "B", "C"}) {
        items << add(root(), new SampleObjectNode(QString::fromLatin1(title), 0))->GetEntry();
    }
    rootItem()->setExpanded(true);
    node(items[1])->SetUnsaved(1);
    QApplication::processEvents();
    const int height = tree()->visualItemRect(items[0]).height();
    EXPECT_GT(height, 0);
    for (QTreeWidgetItem* item : items) {
        EXPECT_EQ(tree()->visualItemRect(item).height(), height) << item->text(0).toStdString();
    }

    QFont large = tree()->font();
    large.setPointSize(large.pointSize() * 3);
    tree()->SetItemFont(items[2], large);
    QApplication::processEvents();
    EXPECT_GE(tree()->visualItemRect(items[2]).height(), QFontMetrics(large).height());
    EXPECT_EQ(tree()->visualItemRect(items[0]).height(), height);
}

// The vertical scroll bar as the screen shows it is the one its values draw, whether the tree
// grows by a few rows that do not move the slider, loses rows, grows by one that shrinks it or
// scrolls to the end.
TEST_F(WorkTreeRowsTest, TheScrollBarShownFollowsTheRowsAndThePosition) {
    rootItem()->setExpanded(true);
    const auto addRows = [this](int count) {
        for (int i = 0; i < count; ++i) {
            add(root(), new SampleObjectNode(QStringLiteral("Row"), 0));
        }
    };
    addRows(300);
    QScrollBar* scroll = tree()->verticalScrollBar();
    QWidget* window = bar->window();
    const auto shownAsDrawn = [&] {
        const QPoint at = scroll->mapTo(window, QPoint());
        const QImage shown =
            window->screen()
                ->grabWindow(window->winId(), at.x(), at.y(), scroll->width(), scroll->height())
                .toImage();
        return shown.convertToFormat(QImage::Format_RGB32) ==
               scroll->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto settles = [&] {
        // The view lays its rows out in the next turn, then the window paints.
        QApplication::processEvents();
        const QDeadlineTimer deadline(5000);
        while (!shownAsDrawn() && !deadline.hasExpired()) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return shownAsDrawn();
    };
    ASSERT_TRUE(settles());
    ASSERT_TRUE(scroll->isVisible());
    // Each step, and whether the slider must move by it.
    const struct {
        const char* step;
        bool moves;
        std::function<void()> take;
    } steps[] = {
        {"a few rows more", false, [&] { addRows(3); }},
        {"to the bottom", true, [&] { tree()->scrollToBottom(); }},
        {"a few rows more at the bottom", false, [&] { addRows(3); }},
        {"rows fewer", true,
         [&] {
             bar->DeleteChildElements(root(), false, false);
             addRows(30);
         }},
        {"a row more", true, [&] { addRows(1); }},
        {"to the bottom again", true, [&] { tree()->scrollToBottom(); }},
    };
    for (const auto& step : steps) {
        const QImage before = scroll->grab().toImage();
        step.take();
        EXPECT_TRUE(settles()) << step.step;
        if (step.moves) {
            EXPECT_NE(scroll->grab().toImage(), before) << step.step;
        }
    }
}

// The rows the view shows below the item, as the user walks them with the Down key.
QStringList RowsShownBelow(const AWorkTree& tree, QTreeWidgetItem* item) {
    QStringList rows;
    for (const QTreeWidgetItem* row = tree.itemBelow(item); row != nullptr && row->parent() == item;
         row = tree.itemBelow(row)) {
        rows << row->text(0);
    }
    return rows;
}

// A listing appends thousands of rows to an open folder over many turns of the window while the
// view holds them: at its end (or, when the listing is dropped without a word, once the interval is
// over) the view shows every row in order, the rows after the folder follow them, and the selection
// and the scroll position are those the user had; rows the window could show came at once.
TEST_F(WorkTreeRowsTest, RowsAppendedToAnOpenFolderEndLaidOutWithSelectionAndScrollKept) {
    for (const bool released : {true, false}) {
        SCOPED_TRACE(released ? "released" : "dropped");
        ATreeFolder* folder = addFolder(root(), QStringLiteral("Tables"));
        QTreeWidgetItem* after = addFolder(root(), QStringLiteral("After"))->GetEntry();
        QTreeWidgetItem* item = folder->GetEntry();
        QStringList expected;
        const auto append = [&](int count) {
            QList<QTreeWidgetItem*> rows;
            for (int row = 0; row < count; ++row) {
                expected << QStringLiteral("table %1").arg(expected.size());
                rows << new QTreeWidgetItem(QStringList{expected.last()});
            }
            item->addChildren(rows);
        };
        rootItem()->setExpanded(true);
        item->setExpanded(true);
        append(40);
        QApplication::processEvents();
        QTreeWidgetItem* selected = item->child(7);
        tree()->SelectElementItem(selected);
        tree()->verticalScrollBar()->setValue(5);
        const int scrolled = tree()->verticalScrollBar()->value();
        ASSERT_GT(scrolled, 0);

        tree()->HoldArrivingRows(item);
        for (int turn = 0; turn < 20; ++turn) {
            append(500);
            QApplication::processEvents();
        }
        if (released) {
            tree()->ReleaseArrivingRows(item);
            QApplication::processEvents();
            EXPECT_EQ(RowsShownBelow(*tree(), item), expected);
        } else {
            EXPECT_TRUE(WaitFor([&] { return RowsShownBelow(*tree(), item).size() == expected.size(); }));
            EXPECT_EQ(RowsShownBelow(*tree(), item), expected);
        }
        EXPECT_EQ(tree()->itemBelow(item->child(item->childCount() - 1)), after);
        EXPECT_EQ(tree()->currentItem(), selected);
        EXPECT_EQ(tree()->selectedItems(), QList<QTreeWidgetItem*>{selected});
        EXPECT_EQ(tree()->verticalScrollBar()->value(), scrolled);
        tree()->scrollToItem(item->child(item->childCount() - 1));
        EXPECT_TRUE(tree()->visualItemRect(item->child(item->childCount() - 1)).isValid());
        tree()->ReleaseArrivingRows(item);
        bar->DeleteChildElements(root(), false, false);
    }
}

// While the rows a listing appends are few enough for the window to show, each is shown at once.
TEST_F(WorkTreeRowsTest, RowsTheWindowCanShowComeAtOnceWhileTheFolderIsHeld) {
    QTreeWidgetItem* item = addFolder(root(), QStringLiteral("Tables"))->GetEntry();
    rootItem()->setExpanded(true);
    item->setExpanded(true);
    tree()->HoldArrivingRows(item);
    for (int row = 0; row < 5; ++row) {
        item->addChild(new QTreeWidgetItem(QStringList{QStringLiteral("table %1").arg(row)}));
        QApplication::processEvents();
        EXPECT_EQ(RowsShownBelow(*tree(), item).size(), row + 1);
    }
    tree()->ReleaseArrivingRows(item);
}

// The region of the widget its paints covered since the last look.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    QRegion Take() { return std::exchange(m_region, {}); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            m_region += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }

private:
    QRegion m_region;
};

// A childless closed item among many rows gains its first row below (a connection node's expand
// button when its logon answers): the window paints that item's row again and no other, with the
// button a whole layout of the view draws, and opening the item shows the row. An item open or
// with rows already takes the row as the view always does.
TEST_F(WorkTreeRowsTest, AClosedItemsFirstRowBelowPaintsOnlyItsOwnRowWithTheButton) {
    rootItem()->setExpanded(true);
    QList<QTreeWidgetItem*> items;
    for (int row = 0; row < 12; ++row) {
        items << add(root(), new SampleObjectNode(QStringLiteral("Node %1").arg(row), 0))->GetEntry();
    }
    items[4]->setExpanded(true);
    items[8]->addChild(new QTreeWidgetItem(QStringList{QStringLiteral("first")}));
    PaintedRegion painted(tree()->viewport());
    const auto rowOf = [this](QTreeWidgetItem* item) {
        const QRect rect = tree()->visualItemRect(item);
        return QRect(0, rect.top(), tree()->viewport()->width(), rect.height());
    };
    const struct {
        const char* item;
        int index;
        bool rowOnly;
    } cases[] = {
        {"closed and childless", 2, true},
        {"open", 4, false},
        {"with a row below", 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        QTreeWidgetItem* item = items[c.index];
        ASSERT_TRUE(tree()->visualItemRect(item).isValid());
        // Whatever the window had to lay out and paint is done first.
        tree()->doItemsLayout();
        tree()->viewport()->repaint();
        const QImage before = tree()->viewport()->grab(rowOf(item)).toImage();
        painted.Take();
        QTreeWidgetItem* added = nullptr;
        {
            const ClosedItemChange change(item);
            added = new QTreeWidgetItem(item, QStringList{QStringLiteral("added")});
        }
        if (c.rowOnly) {
            QRegion region;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                region += painted.Take();
                return !region.isEmpty();
            }));
            QApplication::processEvents();
            region += painted.Take();
            EXPECT_TRUE(rowOf(item).contains(region.boundingRect()));
            const QImage shown = tree()->viewport()->grab(rowOf(item)).toImage();
            EXPECT_NE(shown, before) << "the expand button";
            tree()->doItemsLayout();
            EXPECT_EQ(shown, tree()->viewport()->grab(rowOf(item)).toImage());
        }
        item->setExpanded(true);
        QApplication::processEvents();
        EXPECT_TRUE(RowsShownBelow(*tree(), item).contains(QStringLiteral("added")));
        EXPECT_TRUE(tree()->visualItemRect(added).isValid());
    }
}

} // namespace
