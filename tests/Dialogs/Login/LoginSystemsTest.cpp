/*
 * Drives the Oracle, Velocis, InterBase and MS SQL Server login dialogs from typed or stored
 * fields through OK, then checks the connection, the stored profile and the message boxes. Most
 * tests fill a dialog, call pressOk(), which runs events until the login is answered, and ask
 * accepted() for the outcome. The fixture's store belongs to the one test, so index 0 is the first
 * profile a test stores and -1 means that none was stored. Oracle logs in through a scripted
 * client library, while the others ask for a test server where they need to connect. The TnsNames
 * tests use no dialog.
 */
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/InterbaseDialogs/AInterLoginDlg.h"
#include "Dialogs/InterbaseDialogs/DefaultAdministrator.h"
#include "Dialogs/MSSQLDialogs/AMSSQLLoginDlg.h"
#include "Dialogs/OracleDialogs/CLoginDlg.h"
#include "Dialogs/OracleDialogs/TnsNames.h"
#include "Dialogs/VelocisDialogs/AVelocisLoginDlg.h"
#include "FakeOracleClient.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/TraceCapture.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "LoginFixture.h"
#include "Settings/ARegKey.h"
#include "platform/PasswordProtection.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/Screens.h"
#include "support/TestServers.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Clicks the button with id 1 and runs the event loop until no login is on its way, for 60 seconds
// at most. If OK starts no login, because a field is missing or the page is refused, the wait ends
// at once. A disabled button ignores click(), so the dialog then simply stays unaccepted.
void pressOk(ALoginDlg& dialog) {
    static_cast<QPushButton*>(dialog.GetControl(1))->click();
    // The login's answer.
    EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsConnecting(); }, 60000));
}

// A dialog that was refused and stays open still has the result it began with, Rejected, so false
// covers both a refusal and a dialog that has not ended.
bool accepted(const ALoginDlg& dialog) {
    return dialog.result() == QDialog::Accepted;
}

// Oracle over the scripted client library.
class OracleLogin : public LoginFixture {
protected:
    OracleLogin() {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
        // With either variable set, a tnsnames.ora on the test machine could add its own entries
        // to the profile list and upset the counts and positions checked below.
        qunsetenv("TNS_ADMIN");
        qunsetenv("ORACLE_HOME");
    }
    ~OracleLogin() override {
        // The setting is kept outside the fixture's own store, so it is cleared here rather than
        // left pointing at the scripted library for the tests that follow.
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                       QStringLiteral("OracleClientLibrary"), QString());
    }
    // As a member it is built before the constructor's body and destroyed after the destructor's,
    // so it spans the whole test.
    FakeOracle::Scope fake;
};

// Logs in twice with names that differ only in their letters' case, each time with a new dialog,
// and expects the second login to find the first one's profile.
TEST_F(OracleLogin, AGoodLoginIsStoredOnceWhateverTheUsersLetters) {
    for (const char* user : {"scott", "SCOTT"}) {
        CLoginDlg dialog;
        dialog.SetFieldText(CLoginDlg::User, QLatin1String(user));
        dialog.SetFieldText(CLoginDlg::Password, QStringLiteral("tiger-secret"));
        dialog.SetFieldText(CLoginDlg::Connect, QStringLiteral("ORCL"));
        pressOk(dialog);
        ASSERT_TRUE(accepted(dialog)) << qPrintable(m_boxes.texts().join(u'\n'));
        ASSERT_NE(dialog.GetConnection(), nullptr);
        EXPECT_EQ(dialog.GetConnection()->IsOpen(), 1);
        EXPECT_EQ(*dialog.GetLoginConnect(), QStringLiteral("ORCL"));
    }
    // Had "SCOTT" been stored beside "scott", the last index would be 1.
    EXPECT_EQ(store().GetLastOracleConnectionIndex(), 0);
    // Looks at the raw file instead of asking the store, so a plain password is found under
    // whatever name it was written.
    EXPECT_FALSE(fileText().contains("tiger-secret"));
    // The list names it in small letters; the fields show it as stored.
    CLoginDlg dialog;
    EXPECT_EQ(dialog.GetProfileList()->itemText(0), QStringLiteral("orcl - scott"));
    EXPECT_EQ(dialog.FieldText(CLoginDlg::Connect), QStringLiteral("ORCL"));
    // The profile fills the other fields, but the password has to be typed again.
    EXPECT_EQ(dialog.FieldText(CLoginDlg::Password), QString());
}

TEST_F(OracleLogin, AWrongPasswordShowsItsTextOnceAndKeepsTheFields) {
    // The refusal is scripted with a number and a text, yet the box is expected to show the
    // program's own string for a wrong password, not the scripted words.
    FakeOracle::refuseNextLogon(1017, "invalid username/password; logon denied");
    CLoginDlg dialog;
    dialog.SetFieldText(CLoginDlg::User, QStringLiteral("scott"));
    dialog.SetFieldText(CLoginDlg::Password, QStringLiteral("wrong"));
    pressOk(dialog);
    EXPECT_FALSE(accepted(dialog));
    // Comparing the whole list checks the text and, at the same time, that there was just one box.
    EXPECT_EQ(m_boxes.texts(), QStringList{Strings::load(StringId::OraclePasswordWrong)});
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_EQ(dialog.IsConnected(), 0);
    EXPECT_EQ(dialog.FieldText(CLoginDlg::Password), QStringLiteral("wrong"));
    // A refused login must leave no profile behind.
    EXPECT_EQ(store().GetLastOracleConnectionIndex(), -1);
}

// Runs one good login and four refusals against a loaded set of accounts. Three refusals are shown
// with strings of the program's own, two of them with the same one. The unknown connect name is
// shown with the client's ORA-12154 text, including the line end it closes with.
TEST_F(OracleLogin, AgainstTheDictionaryTheBoxShowsTheServersTextForEachRefusal) {
    ASSERT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
    struct Case {
        const char* user;
        const char* password;
        const char* connect;
        QString box; // empty: logged on
    };
    const Case cases[] = {
        {"HR", "hr", "ORCL", {}},
        {"HR", "wrong", "ORCL", Strings::load(StringId::OraclePasswordWrong)},
        {"SCOTT", "tiger", "ORCL", Strings::load(StringId::OracleAccountLocked)},
        {"KORVANE_OLD", "old", "ORCL", Strings::load(StringId::OraclePasswordWrong)},
        {"HR", "hr", "NOWHERE",
         QStringLiteral("ORA-12154: TNS:could not resolve the connect identifier specified\n")},
    };
    for (const Case& c : cases) {
        CLoginDlg dialog;
        dialog.SetFieldText(CLoginDlg::User, QLatin1String(c.user));
        dialog.SetFieldText(CLoginDlg::Password, QLatin1String(c.password));
        dialog.SetFieldText(CLoginDlg::Connect, QLatin1String(c.connect));
        pressOk(dialog);
        // An empty box text stands for success, so the same field decides both whether the dialog
        // was accepted and whether the list of boxes must be empty.
        EXPECT_EQ(accepted(dialog), c.box.isEmpty()) << c.user << "@" << c.connect;
        EXPECT_EQ(m_boxes.texts(), c.box.isEmpty() ? QStringList() : QStringList{c.box}) << c.user;
        // The recorder adds up boxes over the whole test; without this the next case would also
        // see this one's.
        m_boxes.clear();
    }
}

// A folder choice wins over the fields. The profile is stored with one password and another is
// typed; with page 0 and entry 0 chosen, the login must use the stored one.
TEST_F(OracleLogin, TheFolderChoiceOfTheOraclePageUsesTheStoredPassword) {
    QString user = QStringLiteral("scott"), password = QStringLiteral("tiger"),
            connect = QStringLiteral("orcl");
    store().SetNewOracleConnection(&user, &password, &connect);
    CLoginDlg dialog;
    dialog.SetFieldText(CLoginDlg::Password, QStringLiteral("typed"));
    choose(0, 0);
    pressOk(dialog);
    ASSERT_TRUE(accepted(dialog));
    // Asks the scripted library what it was handed, which shows the password really used and not
    // just what the dialog holds.
    EXPECT_EQ(FakeOracle::logonOf(0).password, "tiger");
    // OK uses the choice up, so a later OK would read the fields again.
    expectNoChoice();
}

// Pages 1 and 2 are not the Oracle page. The first OK drops such a choice without a logon and
// without a box, and leaves the dialog open; the second finds no choice and logs in with the typed
// fields.
TEST_F(OracleLogin, ARefusedPageLogsInNowhereAndTheNextOkReadsTheFields) {
    for (int page : {1, 2}) {
        SCOPED_TRACE(page);
        CLoginDlg dialog;
        dialog.SetFieldText(CLoginDlg::User, QStringLiteral("scott"));
        dialog.SetFieldText(CLoginDlg::Password, QStringLiteral("tiger"));
        choose(page, 0);
        pressOk(dialog);
        EXPECT_FALSE(accepted(dialog));
        // The fields are complete, so a session here would mean that OK had fallen back to them in
        // spite of the choice.
        EXPECT_EQ(FakeOracle::sessionCount(), 0);
        EXPECT_EQ(m_boxes.count(), 0);
        expectNoChoice();
        pressOk(dialog);
        EXPECT_TRUE(accepted(dialog));
        // The second OK opened a session; it is cleared so that the count starts from 0 for page
        // 2.
        FakeOracle::reset();
    }
}

TEST_F(OracleLogin, TheNetServiceNamesOfTheClientConfigurationAreListed) {
    const QString admin = TestEnvironment::freshFolder(QStringLiteral("tns"));
    QFile file(admin + QStringLiteral("/tnsnames.ora"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The alias stands at the start of its line and the description is indented below it, the form
    // that TnsNames::Aliases() accepts.
    file.write("sales.world =\n  (DESCRIPTION =\n    (ADDRESS = (HOST = db1))\n  )\n");
    file.close();
    // Set before the dialog is made, because the constructor already fills the list.
    qputenv("TNS_ADMIN", admin.toUtf8());
    // The connect name is left empty on purpose: the list shows such a part as "(default)".
    QString user = QStringLiteral("scott"), password = QStringLiteral("tiger"), connect;
    store().SetNewOracleConnection(&user, &password, &connect);
    CLoginDlg dialog;
    // Stored profiles come first and net service names after them: one of each gives two entries.
    ASSERT_EQ(dialog.GetProfileList()->count(), 2);
    EXPECT_EQ(dialog.GetProfileList()->itemText(0), QStringLiteral("(default) - scott"));
    EXPECT_EQ(dialog.GetProfileList()->itemText(1), QStringLiteral("SALES.WORLD - (default)"));
    dialog.GetProfileList()->setCurrentIndex(1);
    // A net service name supplies the connect field alone. The user field is emptied instead of
    // keeping "scott" from the entry before, and Delete is off because no stored profile stands
    // behind the entry.
    EXPECT_EQ(dialog.FieldText(CLoginDlg::Connect), QStringLiteral("SALES.WORLD"));
    EXPECT_EQ(dialog.FieldText(CLoginDlg::User), QString());
    EXPECT_FALSE(dialog.GetControl(CLoginDlg::Delete)->isEnabled());
    qunsetenv("TNS_ADMIN");
}

TEST_F(OracleLogin, TheTraceHasTheLoginsStepsAndNeverThePassword) {
    TraceCapture trace;
    {
        // The inner block destroys the dialog before the trace is read, so the destructor's line
        // is in it.
        CLoginDlg dialog;
        dialog.SetFieldText(CLoginDlg::User, QStringLiteral("scott"));
        dialog.SetFieldText(CLoginDlg::Password, QStringLiteral("Secret-4711"));
        pressOk(dialog);
        ASSERT_TRUE(accepted(dialog));
        // The first login was stored as entry 0, so this second OK takes its password from the
        // store, and the trace is checked for that way as well.
        choose(0, 0);
        dialog.OnOK();
        EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.IsConnecting(); }, 60000));
    }
    const QString log = trace.text();
    for (const char* line :
         {"CLoginDlg::CLoginDlg -> Constructor has been called", "CLoginDlg::CLoginDlg -> OK Button pressed",
          "CLoginDlg::SetConnection -> Try to set the connection into internal structures",
          "CLoginDlg::SetConnection -> Oracleconnection detected scott",
          "CLoginDlg::SetConnection -> OK now connected",
          "CLoginDlg::CLoginDlg -> Destructor has been called"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
    EXPECT_FALSE(log.contains(QStringLiteral("Secret-4711")));
}

// The cases in turn: an indented description makes the line before it an alias, given in capitals;
// one at the start of its line does not; a description deep inside a long line still counts; and
// CRLF line ends, a blank after the equals sign and a missing last bracket do no harm, so the last
// text gives both "A" and "B.X".
TEST(TnsNamesTest, AnAliasIsTheLineBeforeAnIndentedDescription) {
    const struct {
        const char* file;
        QStringList aliases;
    } cases[] = {
        {"sales.world =\n  (DESCRIPTION =\n    (ADDRESS = (HOST = db1))\n  )\n", {"SALES.WORLD"}},
        {"sales.world =\nDESCRIPTION =\n  (ADDRESS = (HOST = db1))\n", {}},
        // The inner description stands far past the first 79 characters of its line.
        {"sales.world =\n  (DESCRIPTION_LIST = (LOAD_BALANCE = on) (FAILOVER = on) (SOURCE_ROUTE = off) "
         "(DESCRIPTION = (ADDRESS = (HOST = db1))))\n",
         {"SALES.WORLD"}},
        {"a =\r\n  (DESCRIPTION =\r\n  )\r\nb.x = \r\n  (DESCRIPTION =\r\n", {"A", "B.X"}},
    };
    for (const auto& c : cases) {
        // The buffer reads from this array without copying it, so the array is declared first and
        // outlives it.
        QByteArray bytes(c.file);
        QBuffer buffer(&bytes);
        ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
        EXPECT_EQ(TnsNames::Aliases(buffer), c.aliases) << c.file;
    }
}

// Steps through the sources of the path by taking one away or adding one. TNS_ADMIN names the
// folder of the file itself, while an Oracle home gets "/network/admin" appended.
TEST(TnsNamesTest, TnsAdminWinsOverTheOracleHome) {
    qputenv("ORACLE_HOME", "/opt/oracle");
    qputenv("TNS_ADMIN", "/etc/oracle");
    EXPECT_EQ(TnsNames::FilePath(), QStringLiteral("/etc/oracle/tnsnames.ora"));
    qunsetenv("TNS_ADMIN");
    EXPECT_EQ(TnsNames::FilePath(), QStringLiteral("/opt/oracle/network/admin/tnsnames.ora"));
    // The registry's home is set while the environment still says "/opt/oracle", so "/u01/home" in
    // the result shows that the registry comes first.
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\ORACLE"), QStringLiteral("ORACLE_HOME"),
                   QStringLiteral("/u01/home"));
    EXPECT_EQ(TnsNames::FilePath(), QStringLiteral("/u01/home/network/admin/tnsnames.ora"));
    const QString name = QStringLiteral("ORACLE_HOME");
    RegDelete(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\ORACLE"), &name);
    qunsetenv("ORACLE_HOME");
    // With neither variables nor registry value there is no path at all, not a relative one.
    EXPECT_EQ(TnsNames::FilePath(), QString());
}

// Velocis over the ODBC test source.
using VelocisLogin = LoginFixture;

TEST_F(VelocisLogin, ATypedDataSourceShowsInCapitalsAndLogsIn) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    TestServers::useOdbcFiles(server);
    TraceCapture trace;
    {
        // Kept in an inner block so that both destructor lines are traced before the log is read.
        AVelocisLoginDlg dialog;
        dialog.show();
        dialog.SetFieldText(AVelocisLoginDlg::User, server.user);
        dialog.SetFieldText(AVelocisLoginDlg::Password, server.password);
        // Sent as key presses, the way a user fills the field, then read back: a source typed as
        // "abc" has to read "ABC". The login below uses the name in that form.
        QTest::keyClicks(dialog.GetControl(AVelocisLoginDlg::Server), server.dsn);
        EXPECT_EQ(dialog.FieldText(AVelocisLoginDlg::Server), server.dsn.toUpper());
        pressOk(dialog);
        ASSERT_TRUE(accepted(dialog)) << qPrintable(m_boxes.texts().join(u'\n'));
        EXPECT_TRUE(dialog.TakeConnection());
        grabToPng(&dialog, QStringLiteral("login-Velocis"));
    }
    EXPECT_EQ(store().GetLastVelocisConnectionIndex(), 0);
    // Neither the preference file nor, further down, the trace may hold the password in plain
    // text.
    EXPECT_FALSE(fileText().contains(server.password.toUtf8()));
    const QString log = trace.text();
    for (const char* line : {"AVelocisLoginDlg::AVelocisLoginDlg -> Start Constructor",
                             "AVelocisLoginDlg::AVelocisLoginDlg -> End Constructor",
                             "AVelocisLoginDlg::OnInitDialog -> Start OnInitDialog",
                             "AVelocisLoginDlg::InitializeListbox -> End InitializeListbox",
                             "AVelocisLoginDlg::~AVelocisLoginDlg -> Start Destructor",
                             "AVelocisLoginDlg::~AVelocisLoginDlg -> End Destructor"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
    EXPECT_FALSE(log.contains(server.password));
}

// Everything but the data source is right, so the refusal comes from the name. The dialog must
// keep what was typed for another try, hold no connection and store no profile.
TEST_F(VelocisLogin, AnUnknownDataSourceStoresNothingAndLeavesNoConnection) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    TestServers::useOdbcFiles(server);
    AVelocisLoginDlg dialog;
    dialog.SetFieldText(AVelocisLoginDlg::User, server.user);
    dialog.SetFieldText(AVelocisLoginDlg::Password, server.password);
    dialog.SetFieldText(AVelocisLoginDlg::Server, QStringLiteral("NO_SUCH_SOURCE"));
    pressOk(dialog);
    EXPECT_FALSE(accepted(dialog));
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_EQ(dialog.FieldText(AVelocisLoginDlg::Server), QStringLiteral("NO_SUCH_SOURCE"));
    EXPECT_EQ(store().GetLastVelocisConnectionIndex(), -1);
}

// InterBase over the Firebird test server.
class InterbaseLogin : public LoginFixture {
protected:
    // Fills the fields for a TCP login. The server field takes host and port with a slash between
    // them, so "db1" and "3050" become "db1/3050". The password is a separate argument so that a
    // test can type a wrong one.
    static void typeTcp(AInterLoginDlg& dialog, const ServerSettings& server, const QString& password) {
        dialog.SetFieldText(AInterLoginDlg::User, server.user);
        dialog.SetFieldText(AInterLoginDlg::Password, password);
        dialog.SetFieldText(AInterLoginDlg::Protocol, QStringLiteral("TCP"));
        dialog.SetFieldText(AInterLoginDlg::Server, server.host + u'/' + server.port);
        dialog.SetFieldText(AInterLoginDlg::Database, server.database);
    }
};

// The same login is made twice with a new dialog each time, and the second must reuse the first
// one's profile.
TEST_F(InterbaseLogin, AGoodTcpLoginIsStoredOnceWithThePathAsTyped) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    for (int attempt = 0; attempt < 2; ++attempt) {
        AInterLoginDlg dialog;
        typeTcp(dialog, server, server.password);
        pressOk(dialog);
        ASSERT_TRUE(accepted(dialog)) << qPrintable(m_boxes.texts().join(u'\n'));
        // The connection's string joins the server and the path with a colon, as in
        // "db1/3050:/data/x.fdb", whereas the dialog and the profile keep the path alone.
        EXPECT_EQ(*dialog.GetConnection()->GetConnect(),
                  server.host + u'/' + server.port + u':' + server.database);
        EXPECT_EQ(*dialog.GetLoginConnect(), server.database);
    }
    // Index 0 after two logins shows that no second profile was added. It is an ASSERT because the
    // lines below read entry 0.
    ASSERT_EQ(store().GetLastInterbaseConnectionIndex(), 0);
    EXPECT_EQ(*store().GetInterbaseDatabase(0), server.database);
    EXPECT_EQ(*store().GetInterbaseProtocol(0), QStringLiteral("TCP"));
    EXPECT_FALSE(fileText().contains(server.password.toUtf8()));
}

TEST_F(InterbaseLogin, AWrongPasswordShowsTheServersMessageOnce) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    AInterLoginDlg dialog;
    typeTcp(dialog, server, QStringLiteral("wrong-password"));
    pressOk(dialog);
    EXPECT_FALSE(accepted(dialog));
    // The text comes from the server and is not compared; what counts is that the failure is
    // reported once and not again by a second layer.
    EXPECT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(dialog.GetConnection(), nullptr);
    EXPECT_EQ(dialog.FieldText(AInterLoginDlg::Password), QStringLiteral("wrong-password"));
    EXPECT_EQ(store().GetLastInterbaseConnectionIndex(), -1);
}

// Each case leaves out one needed field. The dialog has to name that field in a single information
// box, put the focus on it and try no login, so no server is needed here.
TEST_F(InterbaseLogin, IncompleteFieldsAreNamedAndNothingConnects) {
    struct Case {
        const char* protocol;
        const char* server;
        const char* database;
        int message;
        int focus;
    };
    const Case cases[] = {
        {"", "db1", "/data/x.fdb", StringId::InterbaseSelectProtocol, AInterLoginDlg::Protocol},
        {"TCP", "db1", "", StringId::InterbaseEnterDatabase, AInterLoginDlg::Database},
        {"TCP", "", "/data/x.fdb", StringId::InterbaseEnterServer, AInterLoginDlg::Server},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_boxes.clear();
        AInterLoginDlg dialog;
        // Shown before OK, since the test goes on to check which control has the focus.
        dialog.show();
        dialog.SetFieldText(AInterLoginDlg::Protocol, QLatin1String(c.protocol));
        dialog.SetFieldText(AInterLoginDlg::Server, QLatin1String(c.server));
        dialog.SetFieldText(AInterLoginDlg::Database, QLatin1String(c.database));
        pressOk(dialog);
        EXPECT_FALSE(accepted(dialog));
        ASSERT_EQ(m_boxes.count(), 1);
        EXPECT_EQ(m_boxes.boxes().front().text, Strings::load(c.message));
        EXPECT_EQ(m_boxes.boxes().front().caption, Strings::load(StringId::InformationCaption));
        EXPECT_EQ(dialog.focusWidget(), dialog.GetControl(c.focus));
    }
}

TEST_F(InterbaseLogin, TheDefaultAdministratorSettingLogsInWhateverUserWasTyped) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    // Read before the settings are written, so these are the values used when nothing is set.
    EXPECT_EQ(DefaultAdministrator::User(), QStringLiteral("sysdba"));
    EXPECT_EQ(DefaultAdministrator::Password(), QStringLiteral("quillwort"));
    RegWriteString(HKEY_CURRENT_USER, DefaultAdministrator::keyName(), QStringLiteral("DefaultAdminUser"),
                   server.adminUser);
    // The password setting holds the protected form, unlike the user name, which is written as it
    // is.
    RegWriteString(HKEY_CURRENT_USER, DefaultAdministrator::keyName(), QStringLiteral("DefaultAdminPassword"),
                   PasswordProtection::protect(server.adminPassword));
    AInterLoginDlg dialog;
    typeTcp(dialog, server, QStringLiteral("not used"));
    // A wrong user and a wrong password are typed on purpose: the login can only succeed if the
    // ticked box replaces both.
    dialog.SetFieldText(AInterLoginDlg::User, QStringLiteral("somebody"));
    static_cast<QCheckBox*>(dialog.GetControl(AInterLoginDlg::UseDefaultAdministrator))->setChecked(true);
    pressOk(dialog);
    ASSERT_TRUE(accepted(dialog)) << qPrintable(m_boxes.texts().join(u'\n'));
    // The replaced name is also the one reported and stored, so the profile shows the
    // administrator and not "somebody".
    EXPECT_EQ(*dialog.GetLoginUser(), server.adminUser);
    EXPECT_EQ(*store().GetInterbaseUser(0), server.adminUser);
    // These values lie outside the fixture's store and would change the defaults that a later run
    // checks first.
    for (const char* value : {"DefaultAdminUser", "DefaultAdminPassword"}) {
        const QString name = QLatin1String(value);
        RegDelete(HKEY_CURRENT_USER, DefaultAdministrator::keyName(), &name);
    }
}

// The second path contains " - ", the same mark that parts the list's entries. A dialog that cut
// the entry's text at that mark would split the path; the fields must come from the stored profile
// instead.
TEST_F(InterbaseLogin, AChosenProfileRestoresItsProtocolAndFillsItsFieldsWhole) {
    const QString local = QStringLiteral("LOCAL"), tcp = QStringLiteral("TCP"), none,
                  server = QStringLiteral("DB1"), role = QStringLiteral("reader"),
                  path = QStringLiteral("/data/a - b.fdb"), windowsPath = QStringLiteral("C:\\data\\x.gdb"),
                  user = QStringLiteral("u"), password = QStringLiteral("p");
    store().SetNewInterbaseConnection(&local, &none, &none, &windowsPath, &user, &password);
    store().SetNewInterbaseConnection(&tcp, &server, &role, &path, &user, &password);
    AInterLoginDlg dialog;
    // An empty server is listed as "(default)", and a server name appears in small letters,
    // although the field gives it back as stored, "DB1".
    EXPECT_EQ(dialog.GetProfileList()->itemText(0), QStringLiteral("(default) - C:\\data\\x.gdb - u"));
    EXPECT_EQ(dialog.GetProfileList()->itemText(1), QStringLiteral("db1 - /data/a - b.fdb - u"));
    // The box shows "(local)" for the protocol that FieldText() reports as "LOCAL", so the shown
    // text is read from the combo box itself.
    EXPECT_EQ(static_cast<QComboBox*>(dialog.GetControl(AInterLoginDlg::Protocol))->currentText(),
              QStringLiteral("(local)"));
    EXPECT_EQ(dialog.FieldText(AInterLoginDlg::Server), QString());
    // A local database has no server, so the field is empty and turned off; choosing the TCP
    // profile below turns it on again.
    EXPECT_FALSE(dialog.GetControl(AInterLoginDlg::Server)->isEnabled());
    EXPECT_EQ(dialog.FieldText(AInterLoginDlg::Database), windowsPath);
    dialog.GetProfileList()->setCurrentIndex(1);
    EXPECT_EQ(dialog.FieldText(AInterLoginDlg::Protocol), tcp);
    EXPECT_TRUE(dialog.GetControl(AInterLoginDlg::Server)->isEnabled());
    EXPECT_EQ(dialog.FieldText(AInterLoginDlg::Server), server);
    EXPECT_EQ(dialog.FieldText(AInterLoginDlg::Role), role);
    EXPECT_EQ(dialog.FieldText(AInterLoginDlg::Database), path);
    // Choosing "(local)" by hand turns the server field off.
    auto* protocol = static_cast<QComboBox*>(dialog.GetControl(AInterLoginDlg::Protocol));
    // The key press needs a visible dialog and the focus on the box.
    dialog.show();
    protocol->setFocus();
    // The local entry stands above TCP, so one step up selects it.
    QTest::keyClick(protocol, Qt::Key_Up);
    EXPECT_EQ(dialog.FieldText(AInterLoginDlg::Protocol), local);
    EXPECT_FALSE(dialog.GetControl(AInterLoginDlg::Server)->isEnabled());
    grabToPng(&dialog, QStringLiteral("login-Interbase"));
}

// No database has to exist: the attach is expected to fail, and the test is about the path that
// was used for it. The literal holds a single backslash, which must not be turned into a slash or
// doubled.
TEST_F(InterbaseLogin, ALocalPathIsAttachedAsTypedWithItsBackslashes) {
    AInterLoginDlg dialog;
    dialog.SetFieldText(AInterLoginDlg::Protocol, QStringLiteral("LOCAL"));
    dialog.SetFieldText(AInterLoginDlg::Database, QStringLiteral("/tmp/no\\such.fdb"));
    pressOk(dialog);
    EXPECT_FALSE(accepted(dialog));
    // The failed attach named the path as typed.
    ASSERT_EQ(m_boxes.count(), 1);
    EXPECT_EQ(*dialog.GetLoginConnect(), QStringLiteral("/tmp/no\\such.fdb"));
}

// MS SQL Server over the TDS peer.
class MSSQLLogin : public LoginFixture {
protected:
    // The port follows a colon here, not a slash as in the InterBase server field.
    static QString peerServer(const ServerSettings& server) { return server.host + u':' + server.port; }
    static QWidget* ok(AMSSQLLoginDlg& dialog) { return dialog.GetControl(1); }
};

// SQL Server authentication needs a server and a user; integrated security needs only the server.
// The test adds and removes one field at a time and reads the button after each step.
TEST_F(MSSQLLogin, TheOkButtonFollowsTheFieldsTheAuthenticationNeeds) {
    AMSSQLLoginDlg dialog;
    EXPECT_FALSE(ok(dialog)->isEnabled());
    EXPECT_TRUE(
        static_cast<QRadioButton*>(dialog.GetControl(AMSSQLLoginDlg::SqlServerAuthentication))->isChecked());
    dialog.SetFieldText(AMSSQLLoginDlg::Server, QStringLiteral("sql1"));
    EXPECT_FALSE(ok(dialog)->isEnabled());
    dialog.SetFieldText(AMSSQLLoginDlg::User, QStringLiteral("u"));
    // The password is still empty at this point: it is not among the needed fields.
    EXPECT_TRUE(ok(dialog)->isEnabled());
    dialog.SetFieldText(AMSSQLLoginDlg::User, QString());
    EXPECT_FALSE(ok(dialog)->isEnabled());
    // Typed so that there is something to lose when the authentication changes.
    dialog.SetFieldText(AMSSQLLoginDlg::Password, QStringLiteral("p"));
    static_cast<QRadioButton*>(dialog.GetControl(AMSSQLLoginDlg::WindowsNtOnly))->click();
    // The user field is empty, which kept the button off a moment ago. With integrated security it
    // no longer counts, so the server name is enough; the password is emptied and the user field
    // is turned off.
    EXPECT_TRUE(ok(dialog)->isEnabled());
    EXPECT_EQ(dialog.FieldText(AMSSQLLoginDlg::Password), QString());
    EXPECT_FALSE(dialog.GetControl(AMSSQLLoginDlg::User)->isEnabled());
    dialog.SetFieldText(AMSSQLLoginDlg::Server, QString());
    EXPECT_FALSE(ok(dialog)->isEnabled());
    static_cast<QRadioButton*>(dialog.GetControl(AMSSQLLoginDlg::SqlServerAuthentication))->click();
    EXPECT_TRUE(dialog.GetControl(AMSSQLLoginDlg::User)->isEnabled());
}

// The profile is put into the store first, so the dialog must open with it chosen and its server
// and user filled in.
TEST_F(MSSQLLogin, AStoredPeerProfileIsChosenWholeAndLogsIn) {
    KORVANE_REQUIRE_SERVER(server, "mssql");
    QString user = server.user, password = server.password, host = peerServer(server),
            authentication = QStringLiteral("SQL Server");
    store().SetNewMSSQLConnection(&user, &password, &host, &authentication);
    AMSSQLLoginDlg dialog;
    EXPECT_EQ(dialog.GetProfileList()->itemText(0), QStringLiteral("%1:%2 - SQL Server").arg(host, user));
    EXPECT_EQ(dialog.FieldText(AMSSQLLoginDlg::Server), host);
    EXPECT_EQ(dialog.FieldText(AMSSQLLoginDlg::User), user);
    // The password is typed in even though the profile was stored with one.
    dialog.SetFieldText(AMSSQLLoginDlg::Password, password);
    pressOk(dialog);
    ASSERT_TRUE(accepted(dialog)) << qPrintable(m_boxes.texts().join(u'\n'));
    EXPECT_EQ(dialog.GetConnection()->IsConnected(), 1);
    EXPECT_EQ(*dialog.GetLoginAuthentication(), authentication);
    // Logging in with a profile that is already stored must not add another, so the last index
    // stays 0.
    EXPECT_EQ(store().GetLastMSSQLConnectionIndex(), 0);
    dialog.show();
    grabToPng(&dialog, QStringLiteral("login-MSSQL"));
}

TEST_F(MSSQLLogin, RefusedLoginsShowTheLoginMessageOnceAndStoreNothing) {
    KORVANE_REQUIRE_SERVER(server, "mssql");
    // A wrong password, and integrated security, for which the peer has no ticket.
    for (bool integrated : {false, true}) {
        SCOPED_TRACE(integrated);
        m_boxes.clear();
        AMSSQLLoginDlg dialog;
        dialog.SetFieldText(AMSSQLLoginDlg::Server, peerServer(server));
        dialog.SetFieldText(AMSSQLLoginDlg::User, server.user);
        dialog.SetFieldText(AMSSQLLoginDlg::Password, QStringLiteral("wrong-password"));
        // Clicked after the fields are filled, so the switch also has to set aside the user and
        // password typed above.
        if (integrated)
            static_cast<QRadioButton*>(dialog.GetControl(AMSSQLLoginDlg::WindowsNtOnly))->click();
        pressOk(dialog);
        EXPECT_FALSE(accepted(dialog));
        // Both ways of failing end in the same text, and in one box only.
        EXPECT_EQ(m_boxes.texts(), QStringList{Strings::load(StringId::MSSQLLoginFailed)});
        EXPECT_EQ(dialog.GetConnection(), nullptr);
    }
    // Checked after the loop, so it holds for both refusals.
    EXPECT_EQ(store().GetLastMSSQLConnectionIndex(), -1);
}

// The stored authentication is compared letter for letter. "Windows NT" chooses integrated
// security, while "windows nt" is treated like any other text and falls to SQL Server
// authentication.
TEST_F(MSSQLLogin, OnlyWindowsNtMeansIntegratedSecurity) {
    const QString server = QStringLiteral("SQL1"), user = QStringLiteral("u"), none, password;
    const QString sqlLogin = QStringLiteral("SQL Server"), integrated = QStringLiteral("Windows NT"),
                  other = QStringLiteral("windows nt");
    store().SetNewMSSQLConnection(&user, &password, &server, &sqlLogin);
    store().SetNewMSSQLConnection(&none, &password, &server, &integrated);
    store().SetNewMSSQLConnection(&user, &password, &server, &other);
    AMSSQLLoginDlg dialog;
    EXPECT_EQ(dialog.GetProfileList()->itemText(0), QStringLiteral("sql1:u - SQL Server"));
    // A profile without a user is listed with "(default)" in its place, and the server's name in
    // small letters.
    EXPECT_EQ(dialog.GetProfileList()->itemText(1), QStringLiteral("sql1:(default) - Windows NT"));
    const struct {
        int item;
        int checked;
    } cases[] = {{0, AMSSQLLoginDlg::SqlServerAuthentication},
                 {1, AMSSQLLoginDlg::WindowsNtOnly},
                 {2, AMSSQLLoginDlg::SqlServerAuthentication}};
    // The order matters: item 1 switches to integrated security, so item 2 passes only if choosing
    // it really switches back.
    for (const auto& c : cases) {
        dialog.GetProfileList()->setCurrentIndex(c.item);
        EXPECT_TRUE(static_cast<QRadioButton*>(dialog.GetControl(c.checked))->isChecked()) << c.item;
    }
}

} // namespace
