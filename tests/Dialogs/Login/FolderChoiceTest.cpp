/*
 * Presses the folder button in each system's login dialog and checks where the login then comes
 * from: a stored entry, the typed fields or nowhere. A FolderSystem row holds what differs between
 * systems, and the fixture uses it to store a refused login at index 0 and a good one at index 1.
 * The parameterized test then runs a table of steps, each with a fresh dialog, driving the modal
 * folder sheet by mouse. Oracle runs against a scripted client, the others against test servers
 * that may be absent.
 */
#include "Dialogs/Controls/ModalDriver.h"
#include "Dialogs/InterbaseDialogs/AInterLoginDlg.h"
#include "Dialogs/Login/AFolderPropertyPage.h"
#include "Dialogs/Login/CFolderPropSheet.h"
#include "Dialogs/MSSQLDialogs/AMSSQLLoginDlg.h"
#include "Dialogs/MySqlDialogs/ALoginMySqlDlg.h"
#include "Dialogs/OracleDialogs/CLoginDlg.h"
#include "Dialogs/PostgreSQLDialogs/APostgreSQLLoginDlg.h"
#include "Dialogs/VelocisDialogs/AVelocisLoginDlg.h"
#include "FakeOracleClient.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/PostgreSQL/APostgreSQLConnection.h"
#include "Kernel/TraceCapture.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "LoginFixture.h"
#include "Settings/ARegKey.h"
#include "support/TestServers.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <optional>

namespace {

const QString WrongPassword = QStringLiteral("wrong-password");

// One system's login dialog as the folder-choice cases drive it. A login is typed or stored
// either as one the server takes or as one it refuses.
struct FolderSystem {
    const char* name;
    // Null: the scripted Oracle client, which takes every login unless told otherwise.
    const char* server;
    // Pages count from 0 in the order Oracle, MySQL, Interbase, Velocis, PostgreSQL, MSSQL. The
    // dialog's folder must open on this one.
    int page;
    // Choosing this page ends the attempt with no login and no message, and leaves the dialog
    // open.
    int refusedPage;
    // A page of another system that the dialog does not refuse.
    int otherPage;
    int folderId;
    std::function<std::unique_ptr<ALoginDlg>()> make;
    // A refused login is typed with the right user and, except for Velocis, a wrong password, so
    // the failure comes from the server and not from a missing field.
    std::function<void(ALoginDlg&, const ServerSettings&, bool good)> type;
    // The refused login differs from the good one in user or data source, not just in password, so
    // the store keeps them as two entries.
    std::function<void(APreferences&, const ServerSettings&, bool good)> store;
    // Index of the last stored login: 0 after the first, 1 after the second.
    std::function<int(const APreferences&)> last;
    std::function<bool(ALoginDlg&)> holdsConnection;
};

// A test's listing names its case.
void PrintTo(const FolderSystem& row, std::ostream* out) {
    *out << row.name;
}

// Hides the concrete dialog type behind the base class so that all systems fit in one table.
template <class Dialog> std::function<std::unique_ptr<ALoginDlg>()> maker() {
    return [] { return std::make_unique<Dialog>(); };
}

// The cast is unchecked, so the dialog passed in must come from the maker of the same row.
template <class Dialog> std::function<bool(ALoginDlg&)> holder() {
    return [](ALoginDlg& dialog) { return static_cast<Dialog&>(dialog).GetConnection() != nullptr; };
}

QString passwordOf(const ServerSettings& server, bool good) {
    return good ? server.password : WrongPassword;
}

// The three numbers are page, refusedPage and otherPage: Oracle's own page is 0, it refuses
// Interbase's page 2, and Velocis's page 3 lets it fall back to the fields.
const FolderSystem kOracle{
    "Oracle",
    nullptr,
    0,
    2,
    3,
    CLoginDlg::Folder,
    maker<CLoginDlg>(),
    [](ALoginDlg& d, const ServerSettings& s, bool good) {
        d.SetFieldText(CLoginDlg::User, s.user);
        d.SetFieldText(CLoginDlg::Password, passwordOf(s, good));
        d.SetFieldText(CLoginDlg::Connect, s.database);
    },
    [](APreferences& p, const ServerSettings& s, bool good) {
        // The decoy user keeps this entry apart from the good one. The scripted client would take
        // it all the same, so its refusal has to be ordered through expectRefusal. The values are
        // named variables because the setters take pointers.
        QString user = good ? s.user : QStringLiteral("decoy"), password = passwordOf(s, good),
                connect = s.database;
        p.SetNewOracleConnection(&user, &password, &connect);
    },
    [](const APreferences& p) { return p.GetLastOracleConnectionIndex(); },
    holder<CLoginDlg>(),
};

// Own page 1, refuses Oracle's page 0, and reads the fields after MSSQL's page 5.
const FolderSystem kMySql{
    "MySQL",
    "mariadb",
    1,
    0,
    5,
    ALoginMySqlDlg::Folder,
    maker<ALoginMySqlDlg>(),
    [](ALoginDlg& d, const ServerSettings& s, bool good) {
        d.SetFieldText(ALoginMySqlDlg::User, s.user);
        d.SetFieldText(ALoginMySqlDlg::Password, passwordOf(s, good));
        d.SetFieldText(ALoginMySqlDlg::Host, s.host);
        d.SetFieldText(ALoginMySqlDlg::Port, s.port);
        d.SetFieldText(ALoginMySqlDlg::Database, s.database);
    },
    [](APreferences& p, const ServerSettings& s, bool good) {
        QString host = s.host, port = s.port, user = good ? s.user : QStringLiteral("korvane_nobody"),
                password = passwordOf(s, good), database = s.database;
        // This setter takes host and port before user and password, unlike the Oracle and
        // PostgreSQL ones. All arguments are QString pointers, so a swapped pair would still
        // compile.
        p.SetNewMySqlConnection(&host, &port, &user, &password, &database);
    },
    [](const APreferences& p) { return p.GetLastMySqlConnectionIndex(); },
    holder<ALoginMySqlDlg>(),
};

// Own page 2, refuses MySQL's page 1, and reads the fields after PostgreSQL's page 4.
const FolderSystem kInterbase{
    "Interbase",
    "firebird",
    2,
    1,
    4,
    AInterLoginDlg::Folder,
    maker<AInterLoginDlg>(),
    [](ALoginDlg& d, const ServerSettings& s, bool good) {
        d.SetFieldText(AInterLoginDlg::User, s.user);
        d.SetFieldText(AInterLoginDlg::Password, passwordOf(s, good));
        d.SetFieldText(AInterLoginDlg::Protocol, QStringLiteral("TCP"));
        // The dialog has no separate port field set here; the port follows the host after a slash,
        // and the stored entry below must use the same form to count as the same login.
        d.SetFieldText(AInterLoginDlg::Server, s.host + u'/' + s.port);
        d.SetFieldText(AInterLoginDlg::Database, s.database);
    },
    [](APreferences& p, const ServerSettings& s, bool good) {
        // The role stays empty, as the typed login sets none either.
        QString protocol = QStringLiteral("TCP"), server = s.host + u'/' + s.port, role,
                database = s.database, user = good ? s.user : QStringLiteral("KORVANE_NOBODY"),
                password = passwordOf(s, good);
        p.SetNewInterbaseConnection(&protocol, &server, &role, &database, &user, &password);
    },
    [](const APreferences& p) { return p.GetLastInterbaseConnectionIndex(); },
    holder<AInterLoginDlg>(),
};

// The ODBC source takes any password: a refused login names a data source that does not exist.
const FolderSystem kVelocis{
    "Velocis",
    "odbc",
    3,
    2,
    5,
    AVelocisLoginDlg::Folder,
    maker<AVelocisLoginDlg>(),
    [](ALoginDlg& d, const ServerSettings& s, bool good) {
        d.SetFieldText(AVelocisLoginDlg::User, s.user);
        // The password is the right one even for a refused login, since only the data source name
        // decides.
        d.SetFieldText(AVelocisLoginDlg::Password, s.password);
        d.SetFieldText(AVelocisLoginDlg::Server, good ? s.dsn : QStringLiteral("NO_SUCH_SOURCE"));
    },
    [](APreferences& p, const ServerSettings& s, bool good) {
        QString user = s.user, password = s.password,
                server = good ? s.dsn : QStringLiteral("NO_SUCH_SOURCE");
        p.SetNewVelocisConnection(&user, &password, &server);
    },
    [](const APreferences& p) { return p.GetLastVelocisConnectionIndex(); },
    holder<AVelocisLoginDlg>(),
};

// Own page 4, refuses Oracle's page 0, and reads the fields after Velocis's page 3.
const FolderSystem kPostgreSql{
    "PostgreSQL",
    "postgresql",
    4,
    0,
    3,
    APostgreSQLLoginDlg::Folder,
    maker<APostgreSQLLoginDlg>(),
    [](ALoginDlg& d, const ServerSettings& s, bool good) {
        d.SetFieldText(APostgreSQLLoginDlg::User, s.user);
        d.SetFieldText(APostgreSQLLoginDlg::Password, passwordOf(s, good));
        d.SetFieldText(APostgreSQLLoginDlg::Host, s.host);
        d.SetFieldText(APostgreSQLLoginDlg::Port, s.port);
        d.SetFieldText(APostgreSQLLoginDlg::Database, s.database);
    },
    [](APreferences& p, const ServerSettings& s, bool good) {
        QString user = good ? s.user : QStringLiteral("korvane_nobody"), password = passwordOf(s, good),
                host = s.host, port = s.port, database = s.database;
        p.SetNewPostgreSQLConnection(&user, &password, &host, &port, &database);
    },
    [](const APreferences& p) { return p.GetLastPostgreSQLConnectionIndex(); },
    holder<APostgreSQLLoginDlg>(),
};

// Own page 5, refuses PostgreSQL's page 4, and reads the fields after Velocis's page 3.
const FolderSystem kMSSQL{
    "MSSQL",
    "mssql",
    5,
    4,
    3,
    AMSSQLLoginDlg::Folder,
    maker<AMSSQLLoginDlg>(),
    [](ALoginDlg& d, const ServerSettings& s, bool good) {
        // Host and port share one field, joined by a colon here and not by a slash as for
        // Interbase.
        d.SetFieldText(AMSSQLLoginDlg::Server, s.host + u':' + s.port);
        d.SetFieldText(AMSSQLLoginDlg::User, s.user);
        d.SetFieldText(AMSSQLLoginDlg::Password, passwordOf(s, good));
    },
    [](APreferences& p, const ServerSettings& s, bool good) {
        QString user = good ? s.user : QStringLiteral("nobody"), password = passwordOf(s, good),
                server = s.host + u':' + s.port, authentication = QStringLiteral("SQL Server");
        p.SetNewMSSQLConnection(&user, &password, &server, &authentication);
    },
    [](const APreferences& p) { return p.GetLastMSSQLConnectionIndex(); },
    holder<AMSSQLLoginDlg>(),
};

// Each system's dialog with a refused login stored first and a good one second, its folder
// button pressed and the folder driven as a user would, tracing on throughout.
class FolderChoice : public LoginFixture, public ::testing::WithParamInterface<FolderSystem> {
protected:
    // Settles the server before anything is stored, because both logins are built from its
    // settings. A missing server fails the test under CI and skips it elsewhere; either way the
    // test body does not run.
    void SetUp() override {
        const FolderSystem& system = GetParam();
        if (system.server == nullptr) {
            RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                           QStringLiteral("OracleClientLibrary"),
                           QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
            m_oracle.emplace();
            server.user = QStringLiteral("scott");
            server.password = QStringLiteral("tiger-4711");
            server.database = QStringLiteral("ORCL");
        } else {
            std::optional<ServerSettings> found = TestServers::require(QString::fromUtf8(system.server));
            if (!found) {
                if (TestServers::underCi())
                    FAIL() << qPrintable(TestServers::missingMessage(QString::fromUtf8(system.server)));
                GTEST_SKIP() << qPrintable(TestServers::missingMessage(QString::fromUtf8(system.server)));
            }
            server = *found;
            if (!server.dsn.isEmpty())
                TestServers::useOdbcFiles(server);
        }
        // The order matters: the steps rely on entry 0 being the refused login and entry 1 the
        // good one.
        system.store(store(), server, false);
        system.store(store(), server, true);
        // Guards against the two logins being merged into one entry, which would make the steps
        // click the wrong row.
        ASSERT_EQ(system.last(store()), 1);
    }
    // m_oracle is set only for the scripted client, so it also tells whether the library setting
    // was written and has to be emptied again.
    void TearDown() override {
        if (m_oracle)
            RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                           QStringLiteral("OracleClientLibrary"), QString());
    }

    // The scripted client refuses the next logon as the server would refuse a wrong login.
    void expectRefusal() {
        // Does nothing for a real server, which refuses the wrong login by itself. The order
        // covers one logon, so it has to be given again for each refused step.
        if (m_oracle)
            FakeOracle::refuseNextLogon(1017, "invalid username/password; logon denied");
    }

    ServerSettings server;
    std::optional<FakeOracle::Scope> m_oracle;
};

// What the folder is made to do: a double click on an item of a page (-1: on its empty space),
// or a click on an item and Cancel.
struct FolderAction {
    // Relative to the system under test; the test turns it into page, refusedPage or otherPage.
    enum Page { Own, Refused, Other } page;
    int entry;
    bool cancel;
};

// Silent: refused without a word. Untouched: no login tried, the dialog as it was made.
enum class Outcome { LoggedIn, Refused, Silent, Untouched };

TEST_P(FolderChoice, TheFolderButtonsChoiceDecidesWhereTheLoginComesFrom) {
    const FolderSystem& c = GetParam();
    struct Step {
        const char* what;
        FolderAction action;
        bool typedGood;
        Outcome outcome;
    };
    // In the first two steps the typed login is the opposite of the stored one, so the outcome
    // tells which was used: a wrong typed password with entry 1 must log in, and a right one with
    // entry 0 must be refused. The steps without an entry run both ways, so the result has to
    // follow the fields.
    const Step steps[] = {
        {"own page, the good stored login: its stored password, whatever the fields hold",
         {FolderAction::Own, 1, false},
         false,
         Outcome::LoggedIn},
        {"own page, the refused stored login, whatever the fields hold",
         {FolderAction::Own, 0, false},
         true,
         Outcome::Refused},
        {"own page, no entry: the fields", {FolderAction::Own, -1, false}, true, Outcome::LoggedIn},
        {"own page, no entry: the fields", {FolderAction::Own, -1, false}, false, Outcome::Refused},
        {"another system's page: the fields", {FolderAction::Other, -1, false}, true, Outcome::LoggedIn},
        {"another system's page: the fields", {FolderAction::Other, -1, false}, false, Outcome::Refused},
        {"a refused page: nowhere", {FolderAction::Refused, -1, false}, true, Outcome::Silent},
        {"Cancel after a click: nothing", {FolderAction::Own, 1, true}, true, Outcome::Untouched},
    };
    // Stands outside the loop so that the password checks at the end cover every step.
    TraceCapture trace;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The box count is checked for each step, so boxes of the step before must go.
        m_boxes.clear();
        auto dialog = c.make();
        c.type(*dialog, server, step.typedGood);
        const int page = step.action.page == FolderAction::Own       ? c.page
                         : step.action.page == FolderAction::Refused ? c.refusedPage
                                                                     : c.otherPage;
        int openedOn = -1;
        // Set up before the folder button is pressed, as the sheet is modal and the click does not
        // return until it closes. The opening page is noted before the switch to the step's page.
        whenModalOpens<CFolderPropSheet>([&](CFolderPropSheet* sheet) {
            openedOn = sheet->GetTabControl()->currentIndex();
            sheet->GetTabControl()->setCurrentIndex(page);
            QListWidget* list = sheet->GetFolderPage(page)->GetList();
            list->doItemsLayout();
            // Near the bottom right corner, below the two stored rows; used as it is when the step
            // names no entry.
            QPoint at(list->viewport()->width() - 2, list->viewport()->height() - 2);
            if (step.action.entry >= 0) {
                at = list->visualItemRect(list->item(step.action.entry)).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            }
            if (step.action.cancel)
                sheet->GetButtons()->button(QDialogButtonBox::Cancel)->click();
            else
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        });
        // Comes before the click, because the click itself starts the login.
        if (step.outcome == Outcome::Refused)
            expectRefusal();
        static_cast<QAbstractButton*>(dialog->GetControl(c.folderId))->click();
        // A login is answered later, through the event loop. Where none was started this returns
        // at once, otherwise it waits up to 60 seconds.
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog->IsConnecting(); }, 60000));
        EXPECT_EQ(openedOn, c.page);
        const bool loggedIn = step.outcome == Outcome::LoggedIn;
        EXPECT_EQ(dialog->result() == QDialog::Accepted, loggedIn);
        EXPECT_EQ(c.holdsConnection(*dialog), loggedIn);
        // A dialog that has tried nothing reports 1 here although it holds no connection, so
        // Untouched expects 1 while Refused and Silent expect 0.
        EXPECT_EQ(dialog->IsConnected(), loggedIn || step.outcome == Outcome::Untouched ? 1 : 0);
        // Only a refusal by the server brings up a box; a refused page and Cancel stay quiet.
        EXPECT_EQ(m_boxes.count(), step.outcome == Outcome::Refused ? 1 : 0)
            << qPrintable(m_boxes.texts().join(u'\n'));
        // The choice must be used up or dropped after each step, or it would steer the next login.
        expectNoChoice();
        // The scripted client takes any password, so a login that succeeds proves little. The
        // newest session's password must be the stored one, even in the first step, where a wrong
        // one was typed.
        if (m_oracle && loggedIn) {
            EXPECT_EQ(FakeOracle::logonOf(FakeOracle::sessionCount() - 1).password,
                      server.password.toStdString());
        }
        // Both of these steps typed a good login, so pressing OK on the same dialog has to succeed
        // unless the earlier choice still has a hold on it.
        if (step.outcome == Outcome::Silent || step.outcome == Outcome::Untouched) {
            // Nothing is left over: the next OK reads the fields.
            static_cast<QPushButton*>(dialog->GetControl(1))->click();
            EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog->IsConnecting(); }, 60000));
            EXPECT_EQ(dialog->result(), QDialog::Accepted) << qPrintable(m_boxes.texts().join(u'\n'));
            EXPECT_TRUE(c.holdsConnection(*dialog));
        }
    }
    // No login was stored twice, and no password reached the trace.
    EXPECT_EQ(c.last(store()), 1);
    const QString log = trace.text();
    // An empty password is left out because every text contains the empty string.
    EXPECT_FALSE(!server.password.isEmpty() && log.contains(server.password));
    EXPECT_FALSE(log.contains(WrongPassword));
}

// The row's name becomes the end of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Systems, FolderChoice,
                         ::testing::Values(kOracle, kMySql, kInterbase, kVelocis, kPostgreSql, kMSSQL),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
