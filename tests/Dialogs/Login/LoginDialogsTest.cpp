/*
 * Runs the PostgreSQL and MySQL login dialogs through logging in, refusal, folder choice, profile
 * selection, deletion and port checks. Each SystemCase row supplies the control ids and small
 * functions that let one test body serve both dialogs. Tests that log in need a running server:
 * they type its settings, press OK, wait for the answer, then look at the dialog's result, the
 * recorded message boxes and the stored profiles. Here the folder choice is set directly through
 * the fixture rather than by opening the folder. Two further suites check the profile list texts
 * and the trace lines.
 */
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/BitmapButton.h"
#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"
#include "Dialogs/PostgreSQLDialogs/APostgreSQLLoginDlg.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/TraceCapture.h"
#include "LoginFixture.h"
#include "support/Screens.h"
#include "support/TestServers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// What the tests need to know of one system's dialog.
struct SystemCase {
    // Also ends the test name and the file name of the screenshot.
    const char* name;
    const char* server;
    int page;
    // A folder page that makes OK do nothing, once, without a message.
    int refusedPage;
    // A folder page that leaves the login to the fields.
    int otherPage;
    std::function<std::unique_ptr<ALoginDlg>()> make;
    // Stores a profile of user, password, host, port and database.
    std::function<void(APreferences&, QString, QString, QString, QString, QString)> store;
    // Index of the last stored profile, or -1 when there is none.
    std::function<int(const APreferences&)> last;
    std::function<QString(const APreferences&, int)> storedHost;
    // Control ids within the dialog, passed to SetFieldText, FieldText and GetControl.
    int user, password, host, port, database, deleteId, folderId;
    // The second login of the same profile differs in the host's letters; otherwise in the
    // database's (a MySQL host "localhost" names the local socket).
    bool caseOnHost;
    // The connection the dialog holds, and whether it is connected.
    std::function<bool(ALoginDlg&)> connected;
};

// A test's listing names its case.
void PrintTo(const SystemCase& row, std::ostream* out) {
    *out << row.name;
}

const SystemCase kPostgreSql{
    "PostgreSQL",
    "postgresql",
    4,
    2,
    3,
    [] { return std::make_unique<APostgreSQLLoginDlg>(); },
    [](APreferences& s, QString u, QString p, QString h, QString port, QString d) {
        // The strings arrive by value, so their addresses can be handed to a setter that takes
        // pointers.
        s.SetNewPostgreSQLConnection(&u, &p, &h, &port, &d);
    },
    [](const APreferences& s) { return s.GetLastPostgreSQLConnectionIndex(); },
    [](const APreferences& s, int i) { return *s.GetPostgreSQLHost(i); },
    APostgreSQLLoginDlg::User,
    APostgreSQLLoginDlg::Password,
    APostgreSQLLoginDlg::Host,
    APostgreSQLLoginDlg::Port,
    APostgreSQLLoginDlg::Database,
    APostgreSQLLoginDlg::Delete,
    APostgreSQLLoginDlg::Folder,
    true,
    [](ALoginDlg& d) {
        // A refused login leaves no usable connection, so the pointer is tested before its status
        // is read.
        auto* c = static_cast<APostgreSQLLoginDlg&>(d).GetConnection();
        return c && c->status() == APostgreSQLConnection::StatusOk;
    },
};

const SystemCase kMySql{
    "MySQL",
    "mariadb",
    1,
    0,
    5,
    [] { return std::make_unique<ALoginMySqlDlg>(); },
    [](APreferences& s, QString u, QString p, QString h, QString port, QString d) {
        // Puts the common order of user, password, host, port, database into the order this setter
        // wants, with host and port first.
        s.SetNewMySqlConnection(&h, &port, &u, &p, &d);
    },
    [](const APreferences& s) { return s.GetLastMySqlConnectionIndex(); },
    [](const APreferences& s, int i) { return *s.GetMySqlHost(i); },
    ALoginMySqlDlg::User,
    ALoginMySqlDlg::Password,
    ALoginMySqlDlg::Host,
    ALoginMySqlDlg::Port,
    ALoginMySqlDlg::Database,
    ALoginMySqlDlg::Delete,
    ALoginMySqlDlg::Folder,
    false,
    [](ALoginDlg& d) {
        auto* c = static_cast<ALoginMySqlDlg&>(d).GetConnection();
        return c && c->GetStatus() == 1;
    },
};

class LoginDialogs : public LoginFixture, public ::testing::WithParamInterface<SystemCase> {
protected:
    // Overwrites all five fields, so nothing that the dialog filled in from a stored profile
    // remains. The password is passed apart from the server so that a test can type a wrong one.
    void type(ALoginDlg& dialog, const ServerSettings& server, const QString& password) {
        const SystemCase& c = GetParam();
        dialog.SetFieldText(c.user, server.user);
        dialog.SetFieldText(c.password, password);
        dialog.SetFieldText(c.host, server.host);
        dialog.SetFieldText(c.port, server.port);
        dialog.SetFieldText(c.database, server.database);
    }
    void storeServer(const ServerSettings& server, const QString& password) {
        GetParam().store(store(), server.user, password, server.host, server.port, server.database);
    }
    // OK, and the login's answer.
    static void pressOk(ALoginDlg& dialog) {
        // Clicks the real button with control id 1 and then keeps the event loop running, as the
        // answer comes in later. When OK was turned down without an attempt, the wait ends at
        // once.
        static_cast<QPushButton*>(dialog.GetControl(1))->click();
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsConnecting(); }, 60000));
    }
};

// The second round finds the profile stored by the first and must reuse it although one field is
// in capitals. Logging in as localhost and then LOCALHOST therefore leaves one profile, at index
// 0.
TEST_P(LoginDialogs, AGoodLoginHandsOverItsConnectionAndStoresOneProtectedProfile) {
    const SystemCase& c = GetParam();
    // Brings the variable server into scope with the settings of the named test server.
    KORVANE_REQUIRE_SERVER(server, c.server);
    // The same login twice, a key field in other letters the second time.
    for (bool upper : {false, true}) {
        auto dialog = c.make();
        type(*dialog, server, server.password);
        if (c.caseOnHost)
            dialog->SetFieldText(c.host, upper ? QStringLiteral("LOCALHOST") : QStringLiteral("localhost"));
        else if (upper)
            dialog->SetFieldText(c.database, server.database.toUpper());
        pressOk(*dialog);
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << qPrintable(m_boxes.texts().join(u'\n'));
        EXPECT_TRUE(c.connected(*dialog));
        EXPECT_EQ(dialog->IsConnected(), 1);
    }
    // An index of 1 would mean that the change of letters had made a second profile.
    EXPECT_EQ(c.last(store()), 0);
    EXPECT_EQ(m_boxes.count(), 0);
    // Looks at the raw bytes of the settings file, so a password written there in plain text would
    // be found.
    EXPECT_FALSE(fileText().contains(server.password.toUtf8()));
}

TEST_P(LoginDialogs, ARefusedLoginShowsTheServersMessageOnceAndKeepsTheFields) {
    const SystemCase& c = GetParam();
    KORVANE_REQUIRE_SERVER(server, c.server);
    auto dialog = c.make();
    type(*dialog, server, QStringLiteral("wrong-password"));
    pressOk(*dialog);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(dialog->IsConnected(), 0);
    EXPECT_FALSE(c.connected(*dialog));
    // The texts stay so that the user can correct them and try again, the password included.
    EXPECT_EQ(dialog->FieldText(c.user), server.user);
    EXPECT_EQ(dialog->FieldText(c.password), QStringLiteral("wrong-password"));
    // Profiles are stored only after a successful login; -1 means the store is still empty.
    EXPECT_EQ(c.last(store()), -1);
}

TEST_P(LoginDialogs, TheFolderChoiceDecidesWhereTheLoginTextsComeFrom) {
    const SystemCase& c = GetParam();
    KORVANE_REQUIRE_SERVER(server, c.server);
    storeServer(server, server.password);
    struct Step {
        const char* what;
        int page;
        int entry;
        const char* typedPassword;
        bool connects;
    };
    // The typed password decides how each step must end. With a wrong one, only the stored entry
    // can log in; nullptr stands for the server's real password. Entry 0 on another system's page
    // is an index into that system's list and must not pick a profile here.
    const Step steps[] = {
        {"own page, stored entry: its stored password", c.page, 0, "wrong-password", true},
        {"own page, no entry: the fields", c.page, -1, "wrong-password", false},
        {"own page, no entry: the fields", c.page, -1, nullptr, true},
        {"another system's page: the fields", c.otherPage, 0, nullptr, true},
        {"no choice: the fields", -1, -1, "wrong-password", false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        m_boxes.clear();
        // A new dialog for each step, so no connection or result is carried over.
        auto dialog = c.make();
        type(*dialog, server, step.typedPassword ? QString::fromLatin1(step.typedPassword) : server.password);
        choose(step.page, step.entry);
        pressOk(*dialog);
        EXPECT_EQ(dialog->result() == QDialog::Accepted, step.connects);
        // A login that fails shows exactly one box, and one that succeeds shows none.
        EXPECT_EQ(m_boxes.count(), step.connects ? 0 : 1);
        expectNoChoice();
    }
    // The successful steps used the profile stored at the start, so no second one was added.
    EXPECT_EQ(c.last(store()), 0);
}

TEST_P(LoginDialogs, ARefusedFolderPageLogsInNowhereOnceAndTheNextOkReadsTheFields) {
    const SystemCase& c = GetParam();
    KORVANE_REQUIRE_SERVER(server, c.server);
    auto dialog = c.make();
    type(*dialog, server, server.password);
    // The fields hold a good login, so the failure of the first OK can only come from the chosen
    // page.
    choose(c.refusedPage, 0);
    pressOk(*dialog);
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(m_boxes.count(), 0);
    EXPECT_FALSE(c.connected(*dialog));
    // The first OK has used up the choice, which is why the second one, with nothing retyped, logs
    // in.
    expectNoChoice();
    pressOk(*dialog);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(c.connected(*dialog));
}

TEST_P(LoginDialogs, AChosenProfileFillsItsFieldsWholeAndEmptiesThePassword) {
    const SystemCase& c = GetParam();
    // The values contain the very characters that the list text uses as separators: a colon in the
    // host, parentheses in the user, a dash in the database. Cutting the shown text apart again
    // would give wrong fields, so they have to come from the store.
    c.store(store(), QStringLiteral("a (b)"), QStringLiteral("p1"), QStringLiteral("127.0.0.1:51433"),
            QStringLiteral("5432"), QStringLiteral("x - y"));
    c.store(store(), QString(), QStringLiteral("p2"), QStringLiteral("db2"), QString(), QString());
    auto dialog = c.make();
    // A new dialog starts on the first profile, not on the one stored last.
    EXPECT_EQ(dialog->FieldText(c.user), QStringLiteral("a (b)"));
    EXPECT_EQ(dialog->FieldText(c.host), QStringLiteral("127.0.0.1:51433"));
    EXPECT_EQ(dialog->FieldText(c.port), QStringLiteral("5432"));
    EXPECT_EQ(dialog->FieldText(c.database), QStringLiteral("x - y"));
    // The profile has the password p1, yet the field stays empty.
    EXPECT_EQ(dialog->FieldText(c.password), QString());
    // Some text is needed here, or the check after the switch could not tell a cleared field from
    // one that was never filled.
    dialog->SetFieldText(c.password, QStringLiteral("typed"));
    dialog->GetProfileList()->setCurrentIndex(1);
    EXPECT_EQ(dialog->FieldText(c.password), QString());
    EXPECT_EQ(dialog->FieldText(c.user), QString());
    EXPECT_EQ(dialog->FieldText(c.host), QStringLiteral("db2"));
}

// Profile 0 is u on port 1 and profile 1 is v on port 2. With profile 1 selected and the fields
// edited to match profile 0, a delete that went by the fields would remove the wrong one and leave
// v.
TEST_P(LoginDialogs, DeleteRemovesTheSelectedProfileEvenWithEditedFields) {
    const SystemCase& c = GetParam();
    c.store(store(), QStringLiteral("u"), QString(), QStringLiteral("h"), QStringLiteral("1"),
            QStringLiteral("d"));
    c.store(store(), QStringLiteral("v"), QString(), QStringLiteral("h"), QStringLiteral("2"),
            QStringLiteral("d"));
    auto dialog = c.make();
    dialog->GetProfileList()->setCurrentIndex(1);
    // The fields now name the first profile; the selected one goes.
    dialog->SetFieldText(c.user, QStringLiteral("u"));
    dialog->SetFieldText(c.port, QStringLiteral("1"));
    dialog->OnDelete();
    ASSERT_EQ(c.last(store()), 0);
    EXPECT_EQ(dialog->GetProfileList()->count(), 1);
    // The profile that is left becomes the shown one, which lets the second delete work without a
    // new selection.
    EXPECT_EQ(dialog->FieldText(c.user), QStringLiteral("u"));
    dialog->OnDelete();
    EXPECT_EQ(c.last(store()), -1);
    EXPECT_EQ(dialog->GetProfileList()->count(), 0);
}

// Needs no server, because the port is checked before any connection is tried. The values cover a
// word, a negative number and both neighbours of the allowed range, 0 and 65536.
TEST_P(LoginDialogs, APortThatIsNotANumberIsRefusedWithoutAnAttempt) {
    const SystemCase& c = GetParam();
    for (const char* port : {"abc", "0", "65536", "-1"}) {
        SCOPED_TRACE(port);
        m_boxes.clear();
        auto dialog = c.make();
        dialog->SetFieldText(c.host, QStringLiteral("127.0.0.1"));
        dialog->SetFieldText(c.port, QString::fromLatin1(port));
        pressOk(*dialog);
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        ASSERT_EQ(m_boxes.count(), 1);
        EXPECT_EQ(
            m_boxes.texts().at(0),
            QStringLiteral("The port \"%1\" is not a number from 1 to 65535.").arg(QLatin1String(port)));
    }
}

// With an empty store there is nothing to delete and nothing to pick in the folder.
TEST_P(LoginDialogs, WithoutProfilesTheFieldsAreEmptyAndDeleteAndFolderAreOff) {
    const SystemCase& c = GetParam();
    auto dialog = c.make();
    EXPECT_EQ(dialog->GetProfileList()->count(), 0);
    for (int field : {c.user, c.password, c.host, c.port, c.database})
        EXPECT_EQ(dialog->FieldText(field), QString());
    dialog->show();
    EXPECT_FALSE(dialog->GetControl(c.deleteId)->isEnabled());
    EXPECT_FALSE(dialog->GetControl(c.folderId)->isEnabled());
    // The folder button shows its own picture for the disabled state.
    auto* folder = qobject_cast<BitmapButton*>(dialog->GetControl(c.folderId));
    // The cast gives null if the control is not a BitmapButton, and the next check uses the
    // pointer.
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->CurrentPicture().toImage(),
              QPixmap(BitmapButton::PictureFile(QStringLiteral("mappe"), BitmapButton::Disabled)).toImage());
    // Typing can start at once in the user field.
    EXPECT_EQ(dialog->focusWidget(), dialog->GetControl(c.user));
    grabToPng(dialog.get(), QStringLiteral("login-%1").arg(QLatin1String(c.name)));
}

INSTANTIATE_TEST_SUITE_P(Systems, LoginDialogs, ::testing::Values(kPostgreSql, kMySql),
                         [](const auto& param) { return std::string(param.param.name); });

using ItemTexts = LoginFixture;

TEST_F(ItemTexts, LoginListsNameEachProfileAsTheSystemShowsIt) {
    struct Case {
        const SystemCase& system;
        QString user, host, port, database, item;
    };
    // A host of DB1 is shown as db1, and a blank one as (default) for PostgreSQL but (localhost)
    // for MySQL. PostgreSQL puts the database last, MySQL right after the port, and an empty MySQL
    // database drops its parentheses altogether.
    const Case cases[] = {
        {kPostgreSql, "u", "DB1", "5432", "d", "db1:5432 - u (d)"},
        {kPostgreSql, "u", " ", "5432", "d", "(default):5432 - u (d)"},
        {kMySql, "", "", "3306", "Sales", "(localhost):3306(sales) - (DefaultUser)"},
        {kMySql, "bob", "db1", "3306", "Shop", "db1:3306(shop) - bob"},
        {kMySql, "", "", "3306", "", "(localhost):3306 - (DefaultUser)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        c.system.store(store(), c.user, QString(), c.host, c.port, c.database);
        auto dialog = c.system.make();
        // The store is not emptied between cases, so the new profile is found by its index: 0 and
        // 1 for PostgreSQL, then 0, 1 and 2 for MySQL, which counts its own.
        const int last = c.system.last(store());
        EXPECT_EQ(dialog->GetProfileList()->itemText(last), c.item);
    }
}

using LoginTrace = LoginFixture;

TEST_F(LoginTrace, TheLinesOfALoginNeverHoldThePassword) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    TraceCapture trace;
    {
        // The inner block ends the dialog's life before the trace is read, as one of the expected
        // lines is written by its destructor.
        APostgreSQLLoginDlg dialog;
        dialog.SetFieldText(APostgreSQLLoginDlg::User, server.user);
        dialog.SetFieldText(APostgreSQLLoginDlg::Password, server.password);
        dialog.SetFieldText(APostgreSQLLoginDlg::Host, server.host);
        dialog.SetFieldText(APostgreSQLLoginDlg::Port, server.port);
        dialog.SetFieldText(APostgreSQLLoginDlg::Database, server.database);
        dialog.OnOK();
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsConnecting(); }, 60000));
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        // Page 4 is PostgreSQL and entry 0 is the profile that the first login has just stored, so
        // the second login takes its password from the store. That brings both sources of a
        // password under the trace check.
        choose(4, 0);
        dialog.OnOK();
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsConnecting(); }, 60000));
        // Taking the connection moves ownership to the caller and leaves the dialog with null. The
        // taken connection is declared after the dialog and is therefore released first.
        auto taken = dialog.TakeConnection();
        EXPECT_TRUE(taken);
        EXPECT_EQ(dialog.GetConnection(), nullptr);
    }
    const QString log = trace.text();
    for (const char* line :
         {"APostgreSQLLoginDlg::APostgreSQLLoginDlg -> Constructor has been called",
          "APostgreSQLLoginDlg::APostgreSQLLoginDlg -> OK Button pressed",
          "APostgreSQLLoginDlg::SetConnection -> Try to set the connection into internal structures",
          "APostgreSQLLoginDlg::SetConnection -> PostgreSQL connection detected",
          "APostgreSQLLoginDlg::SetConnection -> Allocate space for connection",
          "APostgreSQLLoginDlg::SetConnection -> OK now connected",
          "APostgreSQLLoginDlg::APostgreSQLLoginDlg -> Destructor has been called"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
    EXPECT_FALSE(log.contains(server.password));
}

} // namespace
