/*
 * Checks the behaviour that dialogs and edit fields share: help on F1, the What's This mode, and
 * the edit commands by key and by context menu. The help tests replace the global help handler
 * with one that collects the topic numbers, and the menu test does the same with the global
 * command router. Both capture local objects, so they have to be taken out again before those
 * objects go.
 */
#include "AMenu/AMenu.h"
#include "Dialogs/Controls/ADialog.h"
#include "Dialogs/Controls/AEdit.h"
#include "platform/gui/ContextHelp.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QList>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <gtest/gtest.h>

namespace {

// A dialog with one control that has a help topic.
class HelpDialog : public ADialog {
public:
    HelpDialog() : ADialog(4711) {
        auto* layout = new QVBoxLayout(this);
        field = new QLineEdit(this);
        // The object name is the control's number as text; it ties the field to the pair {1002,
        // 77} in GetHelpIDs(). The other field has no name and so no topic.
        field->setObjectName(QStringLiteral("1002"));
        layout->addWidget(field);
        other = new QLineEdit(this);
        layout->addWidget(other);
    }
    std::vector<std::pair<int, int>> GetHelpIDs() const override { return {{1002, 77}}; }
    QLineEdit* field;
    QLineEdit* other;
};

class DialogHelpTest : public ::testing::Test {
protected:
    DialogHelpTest() {
        ContextHelp::SetHandler([this](int topic) { topics << topic; });
    }
    ~DialogHelpTest() override {
        // The handler holds a pointer to this fixture and would outlive it. The What's This mode
        // belongs to the whole application too, and a test may end while it is on.
        ContextHelp::SetHandler({});
        QWhatsThis::leaveWhatsThisMode();
    }
    QList<int> topics;
};

TEST_F(DialogHelpTest, F1OpensTheGeneralTopicAndShiftF1TheWhatsThisMode) {
    HelpDialog dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_F1);
    // Topic 0 is what F1 asks for until SetGeneralHelpID() has set another.
    EXPECT_EQ(topics, QList<int>{0});
    dialog.SetGeneralHelpID(815);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(topics, (QList<int>{0, 815}));
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    QTest::keyClick(&dialog, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // Shift+F1 has only switched the mode on; no third topic was opened.
    EXPECT_EQ(topics.size(), 2);
}

TEST_F(DialogHelpTest, AClickInWhatsThisModeOpensTheControlsTopic) {
    HelpDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // A control without a topic has no help to give.
    QHelpEvent none(QEvent::WhatsThis, dialog.other->pos() + QPoint(2, 2), QPoint());
    QApplication::sendEvent(dialog.other, &none);
    EXPECT_TRUE(topics.isEmpty());
    QWhatsThis::enterWhatsThisMode();
    QHelpEvent click(QEvent::WhatsThis, QPoint(2, 2), dialog.field->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(dialog.field, &click);
    // The click opens topic 77 and also ends the mode, as the next check shows.
    EXPECT_EQ(topics, QList<int>{77});
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
}

TEST(AEditTest, DeleteEmptiesTheWholeTextAndTheKeysEditOnce) {
    AEdit edit;
    edit.setText(QStringLiteral("SELECT * FROM emp"));
    // Only the word SELECT is selected, yet the command has to clear the whole text and not just
    // the selection.
    edit.setSelection(0, 6);
    EXPECT_TRUE(edit.OnCommand(32798));
    EXPECT_TRUE(edit.text().isEmpty());
    edit.setText(QStringLiteral("scott"));
    edit.show();
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("scott"));
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("scott"));
    // End drops the selection made by Ctrl+A, so the paste is added after scott. A key handled
    // twice would give the word three times.
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("scottscott"));
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(edit.text().isEmpty());
    // False tells the caller that the field does not handle this command.
    EXPECT_FALSE(edit.OnCommand(32852));
}

TEST(AEditTest, TheContextMenuOffersTheEditCommandsAndTheChoiceComesBackToTheField) {
    AEdit edit;
    edit.setText(QStringLiteral("abc"));
    edit.show();
    QList<int> offered;
    QWidget* owner = nullptr;
    AMenu::SetCommandRouter([&owner](int commandId, QWidget* target) {
        // The widget is remembered so the test can see that the menu names the edit field as its
        // owner. The cast then finds the command interface of that same object, and the command
        // ends in AEdit::OnCommand().
        owner = target;
        if (auto* field = dynamic_cast<ACommandTarget*>(target))
            field->OnCommand(commandId);
    });
    // Queued before the event is sent, because the open menu keeps sendEvent() from returning; the
    // timer fires while the menu is up and clicks the entry for 32798.
    QTimer::singleShot(0, [&offered] {
        auto* menu = qobject_cast<AMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            offered << (action->isSeparator() ? 0 : action->data().toInt());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->FindMenuItem(32798)).center());
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&edit, &event);
    // The router refers to the local variable owner, so it must not stay installed after the test.
    AMenu::SetCommandRouter({});
    EXPECT_EQ(offered, (QList<int>{57643, 0, 57635, 57634, 57637, 32798, 0, 57642}));
    EXPECT_EQ(owner, &edit);
    EXPECT_TRUE(edit.text().isEmpty());
}

} // namespace
