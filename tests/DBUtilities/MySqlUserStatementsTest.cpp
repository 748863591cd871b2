#include "DBUtilities/MySqlUserStatements.h"

#include "Kernel/CursorRun.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/SqlLiteral.h"
#include "support/TestServers.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace MySqlUserStatements;

// Quotes as a session that is not connected does: the client library's escapes.
const Quote offline = [](const QString& value) {
    AMySqlConnection none;
    return SqlLiteral::mySqlQuoted(none, value);
};

Form Account(const char* user, const char* host) {
    Form form;
    form.user = QString::fromUtf8(user);
    form.host = QString::fromUtf8(host);
    return form;
}

TEST(MySqlUserStatementsTest, TheFormsValuesMakeTheseStatements) {
    struct Case {
        const char* what;
        Form form;
        const char* statement;
    };
    Form none = Account("ann", "localhost");
    Form some = none;
    some.privileges[Select] = some.privileges[Alter] = some.privileges[Index] = true;
    Form all = none;
    all.allPrivileges = all.grantOption = true;
    all.privileges[Drop] = true;
    Form unchanged = some;
    unchanged.password = unchanged.storedPassword = QStringLiteral("*HASH");
    Form changed = none;
    changed.password = changed.confirmation = QStringLiteral("p'w\\1");
    changed.storedPassword = QStringLiteral("*HASH");
    Form victim = Account("x' OR '1'='1", "%");
    const Case cases[] = {
        {"no privilege", none, "GRANT  USAGE  ON *.* TO 'ann'@'localhost'  "},
        {"three in the boxes' order", some, "GRANT SELECT, INDEX, ALTER ON *.* TO 'ann'@'localhost'  "},
        {"all with grant option", all, "GRANT ALL PRIVILEGES ON *.* TO 'ann'@'localhost'  WITH GRANT OPTION"},
        {"the stored password is not sent", unchanged,
         "GRANT SELECT, INDEX, ALTER ON *.* TO 'ann'@'localhost'  "},
        {"a new password", changed, "GRANT  USAGE  ON *.* TO 'ann'@'localhost' IDENTIFIED BY 'p\\'w\\\\1' "},
        {"names are literals", victim, "GRANT  USAGE  ON *.* TO 'x\\' OR \\'1\\'=\\'1'@'%'  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Grant(c.form, offline), QString::fromUtf8(c.statement)) << c.what;
    }
}

TEST(MySqlUserStatementsTest, AlteringGrantsFirstAndRevokesOnlyWhatTheFormShowsUnchecked) {
    Form form = Account("ann", "localhost");
    form.privileges[Select] = true;
    form.grantOption = true;
    QStringList expected{"GRANT SELECT ON *.* TO 'ann'@'localhost'  WITH GRANT OPTION",
                         "REVOKE INSERT, UPDATE, DELETE, CREATE, DROP, RELOAD, SHUTDOWN, PROCESS, FILE, "
                         "REFERENCES, INDEX, ALTER ON "
                         "*.* FROM 'ann'@'localhost'"};
    EXPECT_EQ(AlterExisting(form, offline), expected);
    form.grantOption = false;
    expected[0] = "GRANT SELECT ON *.* TO 'ann'@'localhost'  ";
    expected << "REVOKE GRANT OPTION ON *.* FROM 'ann'@'localhost'";
    EXPECT_EQ(AlterExisting(form, offline), expected);
    form.allPrivileges = true;
    EXPECT_EQ(AlterExisting(form, offline),
              QStringList({"GRANT ALL PRIVILEGES ON *.* TO 'ann'@'localhost'  ",
                           "REVOKE GRANT OPTION ON *.* FROM 'ann'@'localhost'"}));

    // A host without an account: it is made; without a host a password is set by name.
    Form newHost = Account("ann", "127.0.0.1");
    EXPECT_EQ(AlterNew(newHost, offline), CreateAccount(newHost, offline));
    Form noHost = Account("ann", "");
    noHost.password = noHost.confirmation = QStringLiteral("secret");
    EXPECT_EQ(AlterNew(noHost, offline), QStringList{"SET PASSWORD FOR 'ann' = PASSWORD('secret')"});
}

TEST(MySqlUserStatementsTest, AnAccountIsCreatedBeforeItIsGrantedAndThePasswordGoesOnlyToTheCreate) {
    struct Case {
        const char* what;
        const char* password;
        const char* storedPassword;
        QStringList statements;
    };
    const Case cases[] = {
        {"no password",
         "",
         "",
         {"CREATE USER 'ann'@'%'", "GRANT SELECT ON *.* TO 'ann'@'%'  WITH GRANT OPTION"}},
        {"a password",
         "p'w\\1",
         "",
         {"CREATE USER 'ann'@'%' IDENTIFIED BY 'p\\'w\\\\1'",
          "GRANT SELECT ON *.* TO 'ann'@'%'  WITH GRANT OPTION"}},
        // What the server showed for another account of the name is no password to set.
        {"the stored password",
         "*HASH",
         "*HASH",
         {"CREATE USER 'ann'@'%'", "GRANT SELECT ON *.* TO 'ann'@'%'  WITH GRANT OPTION"}},
    };
    for (const Case& c : cases) {
        Form form = Account("ann", "%");
        form.privileges[Select] = form.grantOption = true;
        form.password = form.confirmation = QString::fromUtf8(c.password);
        form.storedPassword = QString::fromUtf8(c.storedPassword);
        EXPECT_EQ(CreateAccount(form, offline), c.statements) << c.what;
    }
    EXPECT_EQ(MaskPasswords(QStringLiteral("CREATE USER 'ann'@'%' IDENTIFIED BY 'p\\'w'")),
              QStringLiteral("CREATE USER 'ann'@'%' IDENTIFIED BY '********'"));
}

TEST(MySqlUserStatementsTest, PasswordsAreConfirmedAndNeverShown) {
    Form form = Account("ann", "localhost");
    form.storedPassword = QStringLiteral("*HASH");
    form.password = QStringLiteral("*HASH");
    EXPECT_TRUE(PasswordConfirmed(form)) << "the stored password needs no confirmation";
    form.password = QStringLiteral("new");
    EXPECT_FALSE(PasswordConfirmed(form));
    form.confirmation = QStringLiteral("new");
    EXPECT_TRUE(PasswordConfirmed(form));

    const char* statements[][2] = {
        {"GRANT  USAGE  ON *.* TO 'ann'@'localhost' IDENTIFIED BY 'p\\'w\\\\1' ",
         "GRANT  USAGE  ON *.* TO 'ann'@'localhost' IDENTIFIED BY '********' "},
        {"SET PASSWORD FOR 'ann' = PASSWORD('it''s')", "SET PASSWORD FOR 'ann' = PASSWORD('********')"},
        {"You have an error near 'IDENTIFIED BY 'top secret' ' at line 1",
         "You have an error near 'IDENTIFIED BY '********' ' at line 1"},
        {"near 'IDENTIFIED BY 'cut off", "near 'IDENTIFIED BY '********'"},
        {"GRANT SELECT ON *.* TO 'ann'@'%'  ", "GRANT SELECT ON *.* TO 'ann'@'%'  "},
    };
    for (const auto& [statement, masked] : statements) {
        EXPECT_EQ(MaskPasswords(QString::fromUtf8(statement)), QString::fromUtf8(masked));
    }
}

// Against the server: the statements run as the form runs them, the first failure stopping.
class MySqlUserStatementsServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KORVANE_REQUIRE_SERVER(found, "mariadb");
        server = found;
        admin = Login(server.adminUser, server.adminPassword);
        ASSERT_TRUE(admin);
        Run(admin.get(), QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_form'@'localhost'"));
        Run(admin.get(), QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_form'@'127.0.0.1'"));
    }

    void TearDown() override {
        if (admin) {
            Run(admin.get(), QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_form'@'localhost'"));
            Run(admin.get(), QStringLiteral("DROP USER IF EXISTS 'korvane_tmp_form'@'127.0.0.1'"));
        }
    }

    std::unique_ptr<AMySqlConnection> Login(const QString& user, const QString& password) const {
        auto session = std::make_unique<AMySqlConnection>();
        QString host = server.host, name = user, secret = password, port = server.port;
        if (session->connect(&host, &name, &secret, &port)) {
            return nullptr;
        }
        return session;
    }

    static CursorRun Run(AMySqlConnection* session, const QString& statement, int columns = 0) {
        return runStatement<AMySqlCursor>(session, statement, columns);
    }

    // True when every statement ran.
    static bool RunAll(AMySqlConnection* session, const QStringList& statements) {
        for (const QString& statement : statements) {
            if (Run(session, statement).executeResult != 0) {
                return false;
            }
        }
        return true;
    }

    QString Grants(const char* host = "127.0.0.1") {
        QStringList lines;
        for (const QStringList& row :
             Run(admin.get(),
                 QStringLiteral("SHOW GRANTS FOR 'korvane_tmp_form'@'%1'").arg(QLatin1String(host)), 1)
                 .rows) {
            lines << row.value(0);
        }
        return lines.join(u'\n');
    }

    Quote QuoteOn(AMySqlConnection* session) const {
        return [session](const QString& value) { return SqlLiteral::mySqlQuoted(*session, value); };
    }

    ServerSettings server;
    std::unique_ptr<AMySqlConnection> admin;
};

TEST_F(MySqlUserStatementsServerTest, CreateAlterAndAPasswordThatLogsIn) {
    Form form = Account("korvane_tmp_form", "127.0.0.1");
    form.password = form.confirmation = QStringLiteral("p'w\\1");
    form.privileges[Select] = form.privileges[Insert] = true;
    form.grantOption = true;
    ASSERT_TRUE(RunAll(admin.get(), {Grant(form, QuoteOn(admin.get()))})) << qPrintable(Grants());
    EXPECT_TRUE(Grants().contains(QStringLiteral("GRANT SELECT, INSERT ON *.*"))) << qPrintable(Grants());
    EXPECT_TRUE(Grants().contains(QStringLiteral("WITH GRANT OPTION")));
    EXPECT_TRUE(Login(form.user, form.password)) << "the password arrives exactly";

    // A privilege the form does not show stays; clearing the grant option removes it.
    ASSERT_EQ(Run(admin.get(), QStringLiteral("GRANT EXECUTE ON *.* TO 'korvane_tmp_form'@'127.0.0.1'"))
                  .executeResult,
              0);
    form.storedPassword = form.password;
    form.confirmation.clear();
    form.privileges[Insert] = false;
    form.privileges[Update] = true;
    form.grantOption = false;
    const QStringList alter = AlterExisting(form, QuoteOn(admin.get()));
    EXPECT_FALSE(alter.first().contains(QStringLiteral("IDENTIFIED")));
    ASSERT_TRUE(RunAll(admin.get(), alter));
    EXPECT_TRUE(Grants().contains(QStringLiteral("GRANT SELECT, UPDATE, EXECUTE ON *.*")))
        << qPrintable(Grants());
    EXPECT_FALSE(Grants().contains(QStringLiteral("WITH GRANT OPTION"))) << qPrintable(Grants());
    EXPECT_TRUE(Login(form.user, form.password)) << "the password did not change";
}

TEST_F(MySqlUserStatementsServerTest, AnAccountWithoutAPasswordIsMadeAndLogsInWithoutOne) {
    // The server makes no account from a GRANT without a password.
    const CursorRun mode = Run(admin.get(), QStringLiteral("SELECT @@SESSION.sql_mode"), 1);
    EXPECT_TRUE(mode.rows.value(0).value(0).contains(QStringLiteral("NO_AUTO_CREATE_USER")))
        << qPrintable(mode.rows.value(0).value(0));
    Form form = Account("korvane_tmp_form", "127.0.0.1");
    form.privileges[Select] = true;
    EXPECT_NE(Run(admin.get(), Grant(form, QuoteOn(admin.get()))).executeResult, 0);
    ASSERT_TRUE(RunAll(admin.get(), CreateAccount(form, QuoteOn(admin.get()))));
    EXPECT_TRUE(Grants().contains(QStringLiteral("GRANT SELECT ON *.*"))) << qPrintable(Grants());
    EXPECT_FALSE(Grants().contains(QStringLiteral("PASSWORD"))) << qPrintable(Grants());
    EXPECT_TRUE(Login(form.user, QString())) << "the account has no password";
}

TEST_F(MySqlUserStatementsServerTest, AGrantBeyondTheAdministratorsRightsChangesNothing) {
    ASSERT_EQ(Run(admin.get(), QStringLiteral("CREATE USER 'korvane_tmp_form'@'127.0.0.1'")).executeResult,
              0);
    ASSERT_EQ(
        Run(admin.get(), QStringLiteral("GRANT SELECT, EXECUTE ON *.* TO 'korvane_tmp_form'@'127.0.0.1'"))
            .executeResult,
        0);
    const QString before = Grants();
    const std::unique_ptr<AMySqlConnection> grantor =
        Login(QStringLiteral("korvane_grantor"), server.adminPassword);
    ASSERT_TRUE(grantor);
    Form form = Account("korvane_tmp_form", "127.0.0.1");
    form.privileges[Select] = form.privileges[Drop] = true;
    EXPECT_FALSE(RunAll(grantor.get(), AlterExisting(form, QuoteOn(grantor.get()))));
    EXPECT_EQ(Grants(), before);
}

} // namespace
