#include "AMenu/AMenu.h"
#include "WorkTreeFixture.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

class WorkTreeSelectionTest : public WorkTreeFixture {
protected:
    void SetUp() override {
        WorkTreeFixture::SetUp();
        for (const char* title : {"A", "B", "C", "D"}) {
            items << add(root(), new SampleObjectNode(QString::fromLatin1(title), ATreeElement::BitDrop))
                         ->GetEntry();
        }
        rootItem()->setExpanded(true);
    }

    QTreeWidgetItem* item(int row) const { return items[row]; }

    QList<QTreeWidgetItem*> items;
};

TEST_F(WorkTreeSelectionTest, CtrlClickTogglesOnlyTheClickedItem) {
    click(item(0));
    click(item(1), Qt::ControlModifier);
    click(item(2), Qt::ControlModifier);
    EXPECT_EQ(selectedTexts(), QStringList({"A", "B", "C"}));

    click(item(1), Qt::ControlModifier);
    EXPECT_EQ(selectedTexts(), QStringList({"A", "C"}));
    EXPECT_EQ(tree()->currentItem(), item(1));
    EXPECT_EQ(bar->GetCurrentElement(), node(item(1)));
    EXPECT_TRUE(tree()->HasMultipleSelection());

    // A plain click starts over.
    click(item(3));
    EXPECT_EQ(selectedTexts(), QStringList({"D"}));
}

TEST_F(WorkTreeSelectionTest, ShiftClickSelectsTheVisibleRangeFromTheAnchor) {
    click(item(3));
    click(rootItem(), Qt::ControlModifier);
    click(item(1));
    click(item(3), Qt::ShiftModifier);
    EXPECT_EQ(selectedTexts(), QStringList({"B", "C", "D"}));
    EXPECT_EQ(tree()->currentItem(), item(3));

    // The anchor stays where the range began.
    click(item(0), Qt::ShiftModifier);
    EXPECT_EQ(selectedTexts(), QStringList({"A", "B"}));

    // A range ends at the top item too, and a Ctrl click forgets the anchor.
    click(rootItem(), Qt::ShiftModifier);
    EXPECT_EQ(selectedTexts(), QStringList({rootItem()->text(0), "A", "B"}));
    click(item(3), Qt::ControlModifier);
    click(item(2), Qt::ShiftModifier);
    EXPECT_EQ(selectedTexts(), QStringList({"C", "D"}));
}

// Clearing the selection takes the state from the visible items only: an item inside a folder that
// a project load collapsed (no item is selected then) keeps it.
TEST_F(WorkTreeSelectionTest, ClearingTheSelectionLeavesHiddenItems) {
    ATreeFolder* folder = addFolder(root(), QStringLiteral("F"));
    QTreeWidgetItem* inside = add(folder, new SampleObjectNode(QStringLiteral("E"), 0))->GetEntry();
    folder->GetEntry()->setExpanded(true);
    click(item(0));
    click(inside, Qt::ControlModifier);
    click(item(2), Qt::ControlModifier);
    bar->SetProjectLoading(1);
    folder->GetEntry()->setExpanded(false);
    bar->SetProjectLoading(0);
    tree()->ClearSelection();
    EXPECT_EQ(selectedTexts(), QStringList());
    bar->SetProjectLoading(1);
    folder->GetEntry()->setExpanded(true);
    bar->SetProjectLoading(0);
    EXPECT_EQ(selectedTexts(), QStringList({"E"}));
}

TEST_F(WorkTreeSelectionTest, ShiftArrowsGrowAndShrinkTheRangeAndOtherKeysEndIt) {
    click(item(1));
    QTest::keyClick(tree(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(tree(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedTexts(), QStringList({"B", "C", "D"}));
    QTest::keyClick(tree(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selectedTexts(), QStringList({"B", "C"}));
    EXPECT_EQ(tree()->currentItem(), item(2));

    // At the last item there is nowhere to go.
    click(item(3));
    QTest::keyClick(tree(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedTexts(), QStringList({"D"}));
    QTest::keyClick(tree(), Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(tree(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(selectedTexts(), QStringList({"B", "C", "D"}));

    QTest::keyClick(tree(), Qt::Key_Escape);
    EXPECT_EQ(selectedTexts(), QStringList({"B", "C", "D"}));
    QTest::keyClick(tree(), Qt::Key_Up);
    EXPECT_EQ(selectedTexts(), QStringList({"A"}));
}

TEST_F(WorkTreeSelectionTest, RightButtonMovesTheCaretAndKeepsTheOtherSelectedItems) {
    const auto rightPress = [this](const QPoint& point) {
        QMouseEvent press(QEvent::MouseButtonPress, point, tree()->viewport()->mapToGlobal(point),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(tree()->viewport(), &press);
    };
    click(item(0));
    click(item(1), Qt::ControlModifier);
    rightPress(centre(item(1)));
    EXPECT_EQ(selectedTexts(), QStringList({"A", "B"}));
    ASSERT_TRUE(bar->PrepareContextMenu(tree()->viewport()->mapToGlobal(centre(item(1)))));
    EXPECT_NE(bar->GetMenu()->FindMenuItem(32845), nullptr);

    // The caret takes its selected state along to the item under the mouse.
    rightPress(centre(item(3)));
    EXPECT_EQ(tree()->currentItem(), item(3));
    EXPECT_EQ(selectedTexts(), QStringList({"A", "D"}));
    rightPress(QPoint(5, tree()->viewport()->height() - 5));
    EXPECT_EQ(tree()->currentItem(), nullptr);
    EXPECT_EQ(selectedTexts(), QStringList({"A"}));
}

// The commands of a multiple selection, each enabled only when every selected node has its bit.
TEST_F(WorkTreeSelectionTest, MultipleSelectionMenuKeepsWhatEverySelectedNodeAllows) {
    struct Case {
        long secondMask;
        QList<int> enabled;
    };
    const Case cases[] = {
        {ATreeElement::BitDrop | ATreeElement::BitDropUnusedColumns, {32845}},
        {ATreeElement::BitDisconnect, {}},
    };
    const long firstMask = ATreeElement::BitDrop | ATreeElement::BitCompile;
    const QList<int> commands = {32856, 32938, 32939, 32845, 32937, 32941, 32925, 829, 828, 32852};
    for (const Case& c : cases) {
        node(item(0))->SetBitMask(firstMask);
        node(item(1))->SetBitMask(c.secondMask);
        click(item(0));
        click(item(1), Qt::ControlModifier);
        ASSERT_TRUE(bar->PrepareContextMenu(tree()->viewport()->mapToGlobal(centre(item(1)))));
        AMenu* menu = bar->GetMenu();
        for (int command : commands) {
            ASSERT_NE(menu->FindMenuItem(command), nullptr) << command;
            EXPECT_EQ(menu->FindMenuItem(command)->isEnabled(), c.enabled.contains(command)) << command;
        }
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        EXPECT_EQ(texts,
                  QStringList({Strings::load(541), Strings::load(542), Strings::load(543), Strings::load(544),
                               "-", Strings::load(545), Strings::load(546), Strings::load(547),
                               Strings::load(841), Strings::load(842), Strings::load(1003)}));
    }

    // One selected node fills the menu itself, followed by the common tail.
    click(item(2));
    ASSERT_TRUE(bar->PrepareContextMenu(tree()->viewport()->mapToGlobal(centre(item(2)))));
    EXPECT_EQ(bar->GetMenu()->FindMenuItem(32845), nullptr);
    EXPECT_NE(bar->GetMenu()->FindMenuItem(32787), nullptr);
}

} // namespace
