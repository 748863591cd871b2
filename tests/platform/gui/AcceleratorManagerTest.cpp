#include "Settings/ARegKey.h"
#include "Shell/CAcceleratorManager.h"

#include <QAction>
#include <QHash>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString KorvaneKey = QStringLiteral("Software\\Korvane");

// A window with the actions of three commands, one of them bound to F5 and Ctrl+R.
class AcceleratorManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegDelete(HKEY_CURRENT_USER, KorvaneKey, &keyboard);
        for (int id : {1, 2, 3}) {
            m_actions.insert(id, new QAction(&m_window));
        }
        m_actions.value(1)->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(QStringLiteral("Ctrl+R"))});
    }

    std::unique_ptr<CAcceleratorManager> Manager() {
        auto manager = std::make_unique<CAcceleratorManager>();
        manager->Connect([this](int id) { return m_actions.value(id); }, true);
        manager->AddCommand(1, QStringLiteral("Refresh"));
        manager->AddCommand(2, QStringLiteral("Execute statement"));
        manager->AddCommand(3, QStringLiteral("About"));
        return manager;
    }

    QList<QKeySequence> Keys(int id) const { return m_actions.value(id)->shortcuts(); }

    const QString keyboard = QStringLiteral("Keyboard");
    QWidget m_window;
    QHash<int, QAction*> m_actions;
};

TEST_F(AcceleratorManagerTest, UserKeysSurviveARestartBesideTheLockedOnes) {
    {
        auto manager = Manager();
        EXPECT_FALSE(manager->Load());
        EXPECT_TRUE(manager->SetUserKeys(QStringLiteral("Execute statement"),
                                         {QKeySequence(QStringLiteral("Ctrl+E"))}));
        EXPECT_TRUE(manager->SetUserKeys(QStringLiteral("Refresh"), {QKeySequence(QStringLiteral("Alt+R"))}));
        EXPECT_FALSE(manager->SetUserKeys(QStringLiteral("No such command"), {QKeySequence(Qt::Key_F7)}));
    }
    for (QAction* action : m_actions) {
        action->setShortcuts({});
    }
    m_actions.value(1)->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(QStringLiteral("Ctrl+R"))});
    auto manager = Manager();
    EXPECT_TRUE(manager->Load());
    manager->UpdateWndTable();
    EXPECT_EQ(Keys(1), (QList<QKeySequence>{QKeySequence(Qt::Key_F5), QKeySequence(QStringLiteral("Ctrl+R")),
                                            QKeySequence(QStringLiteral("Alt+R"))}));
    EXPECT_EQ(Keys(2), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+E"))});
    EXPECT_TRUE(Keys(3).isEmpty());
}

TEST_F(AcceleratorManagerTest, StoredKeysThatAreTakenUnknownOrBrokenAreLeftOut) {
    RegWriteMultiString(HKEY_CURRENT_USER, KorvaneKey, keyboard,
                        {QStringLiteral("Execute statement\tF5\tCtrl+E\tnot a key+++"),
                         QStringLiteral("About\tCtrl+E\tF1"), QStringLiteral("Gone command\tF2"), QString()});
    auto manager = Manager();
    EXPECT_TRUE(manager->Load());
    manager->UpdateWndTable();
    EXPECT_EQ(Keys(2), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+E"))});
    EXPECT_EQ(Keys(3), QList<QKeySequence>{QKeySequence(Qt::Key_F1)});
    EXPECT_EQ(Keys(1).size(), 2);
}

} // namespace
