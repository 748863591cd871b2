#include "WorkTreeFixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScreen>
#include <QScrollBar>
#include <functional>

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

} // namespace
