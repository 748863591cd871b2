#include "Dialogs/AConfirmDlg.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "ShellFixture.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedTree.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kMySqlConnection = 300;

// The main frame with its own work bar, on which the tests run the commands as the menu does.
class MainFrameConfirmedTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallTestPreferences();
        frame = std::make_unique<CMainFrame>();
        ASSERT_TRUE(frame->Create());
        t = std::make_unique<ScriptedTree>(frame->GetWorkBar());
    }

    // A connection node with its login strings and one loaded child.
    ScriptedNode* addConnection(const QString& label, int type) {
        ScriptedNode* node = t->add(label);
        node->SetType(type);
        node->SetConnection(nullptr, &user, nullptr, &database, &host, nullptr);
        t->add(QStringLiteral("Tables"), {}, {}, ~0L, node);
        return node;
    }

    QString outputText() const { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); }

    MessageRecorder boxes;
    std::unique_ptr<CMainFrame> frame;
    std::unique_ptr<ScriptedTree> t;
    QString user, database = QStringLiteral("shop"), host = QStringLiteral("localhost");
};

TEST_F(MainFrameConfirmedTest, DisconnectAsksWithTheDatabaseAndRemovesTheConnectionNode) {
    ScriptedNode* node = addConnection(QStringLiteral("shop on localhost"), kMySqlConnection);
    const int children = node->GetEntry()->childCount();
    boxes.answer(MessageBox::IdNo);
    frame->DisconnectElement(node, 1);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Are you sure that you want to disconnect from the "
                                                        "database localhost shop - (default) ?")});
    EXPECT_TRUE(t->inTree(node));
    EXPECT_EQ(node->GetEntry()->childCount(), children);

    boxes.answer(MessageBox::IdYes);
    frame->DisconnectElement(node, 1);
    EXPECT_FALSE(t->inTree(node));
    EXPECT_EQ(t->tree()->topLevelItem(0)->childCount(), 0);
}

TEST_F(MainFrameConfirmedTest, ANodeOfNoDatabaseIsNotDisconnected) {
    ScriptedNode* folder = addConnection(QStringLiteral("My folder"), 2);
    frame->DisconnectElement(folder, 0);
    EXPECT_EQ(boxes.texts(), QStringList{Strings::load(StringId::DisconnectUnknownDatabase)});
    EXPECT_TRUE(t->inTree(folder));
}

TEST_F(MainFrameConfirmedTest, SeveralConnectionsAreDisconnectedThroughTheFramesRoute) {
    ScriptedNode* first = addConnection(QStringLiteral("shop"), kMySqlConnection);
    ScriptedNode* second = addConnection(QStringLiteral("stock"), kMySqlConnection);
    frame->SetDbDisconnect(true);
    t->select({first, second});
    t->workBar->GetSelectedElement();
    whenModalOpens<AConfirmDlg>([](AConfirmDlg* dialog) { dialog->accept(); });
    EXPECT_TRUE(frame->OnCommand(32852));
    EXPECT_EQ(boxes.count(), 0) << "the dialog asked for all of them";
    EXPECT_FALSE(t->inTree(first));
    EXPECT_FALSE(t->inTree(second));
    EXPECT_EQ(outputText(), QStringLiteral("Database shop has been disconnected\n"
                                           "Database stock has been disconnected"));
}

TEST_F(MainFrameConfirmedTest, OnlyADisconnectedNodeIsReportedInTheOutput) {
    ScriptedNode* node = addConnection(QStringLiteral("shop"), kMySqlConnection);
    ScriptedNode* folder = addConnection(QStringLiteral("My folder"), 2);
    frame->SetDbDisconnect(true);
    boxes.answer(MessageBox::IdNo);
    t->select({node});
    EXPECT_TRUE(frame->OnCommand(32852));
    EXPECT_TRUE(t->inTree(node));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(outputText(), QString());
    EXPECT_FALSE(frame->DisconnectElement(folder, 0));
    EXPECT_TRUE(frame->DisconnectElement(node, 0));
}

TEST_F(MainFrameConfirmedTest, TheDropCommandIsOnlyOfferedWhileItsFlagIsOn) {
    ScriptedNode* node = t->add(QStringLiteral("EMP"), QStringLiteral("SCOTT"), QStringLiteral("EMP"));
    t->select({node});
    CommandState state;
    ASSERT_TRUE(frame->OnUpdateCommand(32845, state));
    EXPECT_FALSE(state.enabled);
    frame->SetDropObject(true);
    ASSERT_TRUE(frame->OnUpdateCommand(32845, state));
    EXPECT_TRUE(state.enabled);
    boxes.answer(MessageBox::IdYes);
    EXPECT_TRUE(frame->OnCommand(32845));
    EXPECT_FALSE(t->inTree(node));
}

} // namespace
