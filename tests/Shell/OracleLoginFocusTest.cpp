#include "../Editor/SqlWindowFixture.h"
#include "Dialogs/OracleDialogs/CLoginDlg.h"
#include "FakeOracleClient.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/CommandRouter.h"
#include "platform/CommandIds.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

// Oracle connect in the started program on the client stand-in, as a user gives it twice.
class OracleLoginFocus : public SqlWindowFixture {
protected:
    void SetUp() override {
        useClientLibrary(QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        SqlWindowFixture::SetUp();
        // No profile stored by an earlier test: the first login starts with empty fields.
        APreferences* store = AppContext::GetPreferences();
        while (store->GetLastOracleConnectionIndex() >= 0) {
            store->DropOracleConnectionAt(0);
        }
    }
    void TearDown() override {
        SqlWindowFixture::TearDown();
        useClientLibrary(QString());
    }

    // Triggers Oracle connect; the login dialog, once it is the active window, goes to the step.
    void connect(const std::function<void(CLoginDlg&)>& step) {
        bool stepped = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<CLoginDlg*>(QApplication::activeModalWidget()) != nullptr &&
                        QApplication::activeModalWidget()->isActiveWindow());
            auto* dialog = qobject_cast<CLoginDlg*>(QApplication::activeModalWidget());
            step(*dialog);
            // The dialog stays open and busy while its login is on its way.
            QTRY_VERIFY(!dialog->IsConnecting());
            stepped = true;
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        frame->GetCommandRouter()->GetAction(CommandId::OracleConnect)->trigger();
        ASSERT_TRUE(stepped);
    }

    // The first login: every field typed, the focus moved on with Tab, Enter logs on; the
    // profile it stores comes pre-selected in the next login.
    void firstLogin() {
        connect([](CLoginDlg& dialog) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("HR"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hr"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ORCL"));
            EXPECT_EQ(dialog.FieldText(CLoginDlg::User), QStringLiteral("HR"));
            EXPECT_EQ(dialog.FieldText(CLoginDlg::Password), QStringLiteral("hr"));
            EXPECT_EQ(dialog.FieldText(CLoginDlg::Connect), QStringLiteral("ORCL"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        ASSERT_TRUE(boxes->texts().isEmpty()) << qPrintable(boxes->texts().join(u'\n'));
    }

    FakeOracle::Scope fake;
};

TEST_F(OracleLoginFocus, WithAStoredProfileTheTypedPasswordGoesToThePasswordField) {
    ASSERT_NO_FATAL_FAILURE(firstLogin());
    // The second: the stored profile comes pre-selected with its user and connect string, and
    // what the user types goes to the password.
    connect([](CLoginDlg& dialog) {
        EXPECT_EQ(dialog.FieldText(CLoginDlg::User), QStringLiteral("HR"));
        EXPECT_EQ(dialog.FieldText(CLoginDlg::Connect), QStringLiteral("ORCL"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hr"));
        EXPECT_EQ(dialog.FieldText(CLoginDlg::Password), QStringLiteral("hr"));
        EXPECT_EQ(dialog.FieldText(CLoginDlg::Connect), QStringLiteral("ORCL"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_TRUE(boxes->texts().isEmpty()) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(FakeOracle::sessionCount(), 2);
}

TEST_F(OracleLoginFocus, AfterARefusedLoginTypingGoesToTheFieldItWasTypedIn) {
    ASSERT_NO_FATAL_FAILURE(firstLogin());
    connect([this](CLoginDlg& dialog) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("wrong"));
        FakeOracle::refuseNextLogon(1017, "invalid username/password; logon denied");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!dialog.IsConnecting());
        ASSERT_TRUE(dialog.isVisible());
        ASSERT_EQ(boxes->texts().size(), 1);
        EXPECT_TRUE(boxes->texts().first().contains(QStringLiteral("password is not correct")))
            << qPrintable(boxes->texts().first());
        // The user selects the wrong password and types it again.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hr"));
        EXPECT_EQ(dialog.FieldText(CLoginDlg::Password), QStringLiteral("hr"));
        EXPECT_EQ(dialog.FieldText(CLoginDlg::User), QStringLiteral("HR"));
        EXPECT_EQ(dialog.FieldText(CLoginDlg::Connect), QStringLiteral("ORCL"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(FakeOracle::sessionCount(), 2);
    EXPECT_EQ(FakeOracle::logonOf(FakeOracle::sessionCount() - 1).password, "hr");
}

} // namespace
