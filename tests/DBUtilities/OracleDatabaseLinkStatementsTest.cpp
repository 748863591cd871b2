#include "DBUtilities/OracleDatabaseLinkStatements.h"

#include <gtest/gtest.h>

namespace {

using namespace OracleDatabaseLinkStatements;

Form Link(bool isPublic, const char* name, const char* user, const char* password, const char* using_) {
    return Form{isPublic, QString::fromLatin1(name), QString::fromLatin1(user), QString::fromLatin1(password),
                QString::fromUtf8(using_)};
}

TEST(OracleDatabaseLinkStatementsTest, CreateRunsThePasswordAndShowsOnlyTheMask) {
    struct Case {
        Form form;
        const char* statement;
        const char* display;
    };
    const Case cases[] = {
        {Link(false, "SALES", "SCOTT", "tiger", "sales.example.com:1521/SALES"),
         "CREATE  DATABASE LINK SALES  CONNECT TO SCOTT IDENTIFIED BY \"tiger\" USING "
         "'sales.example.com:1521/SALES'",
         "CREATE  DATABASE LINK SALES  CONNECT TO SCOTT IDENTIFIED BY \"********\" USING "
         "'sales.example.com:1521/SALES'"},
        {Link(true, "HQ.EXAMPLE.COM", "CURRENT_USER", "", "hq"),
         "CREATE  PUBLIC  DATABASE LINK HQ.EXAMPLE.COM  CONNECT TO CURRENT_USER USING 'hq'",
         "CREATE  PUBLIC  DATABASE LINK HQ.EXAMPLE.COM  CONNECT TO CURRENT_USER USING 'hq'"},
        {Link(false, "SALES", "SCOTT", "ti ger'; x", "o'brien\n(DESCRIPTION=x)"),
         "CREATE  DATABASE LINK SALES  CONNECT TO SCOTT IDENTIFIED BY \"ti ger'; x\" USING "
         "'o''brien\n(DESCRIPTION=x)'",
         "CREATE  DATABASE LINK SALES  CONNECT TO SCOTT IDENTIFIED BY \"********\" USING "
         "'o''brien\n(DESCRIPTION=x)'"},
        {Link(false, "LOCAL_DB", "", "", ""), "CREATE  DATABASE LINK LOCAL_DB ",
         "CREATE  DATABASE LINK LOCAL_DB "},
        // A user typed in small letters goes in as typed, for the server to take in capitals as
        // from a statement typed by hand; quoted, the remote login would be the small-letter one.
        {Link(false, "SALES", "scott", "tiger", ""),
         "CREATE  DATABASE LINK SALES  CONNECT TO scott IDENTIFIED BY \"tiger\"",
         "CREATE  DATABASE LINK SALES  CONNECT TO scott IDENTIFIED BY \"********\""},
        // What no unquoted name can be keeps its quotes.
        {Link(false, "SALES", "Remote User", "tiger", ""),
         "CREATE  DATABASE LINK SALES  CONNECT TO \"Remote User\" IDENTIFIED BY \"tiger\"",
         "CREATE  DATABASE LINK SALES  CONNECT TO \"Remote User\" IDENTIFIED BY \"********\""},
        {Link(false, "SALES", "select", "tiger", ""),
         "CREATE  DATABASE LINK SALES  CONNECT TO \"select\" IDENTIFIED BY \"tiger\"",
         "CREATE  DATABASE LINK SALES  CONNECT TO \"select\" IDENTIFIED BY \"********\""},
    };
    for (const Case& c : cases) {
        const Built built = Create(c.form);
        EXPECT_FALSE(built.refusal) << c.statement;
        EXPECT_EQ(built.statement.toStdString(), c.statement);
        EXPECT_EQ(built.display.toStdString(), c.display);
    }
}

TEST(OracleDatabaseLinkStatementsTest, WhatTheServerWouldRefuseIsRefusedFirst) {
    struct Case {
        const char* what;
        Form form;
        int messageId;
    };
    Form nul = Link(false, "SALES", "SCOTT", "ti", "");
    nul.password += QChar(0) + QStringLiteral("ger");
    const Case cases[] = {
        {"a user without a password", Link(false, "SALES", "SCOTT", "", ""), PasswordMissing},
        {"a password without a user", Link(false, "SALES", "", "tiger", ""), UserMissing},
        {"a password for the current user", Link(false, "SALES", "CURRENT_USER", "tiger", ""), UserMissing},
        {"a password with a double quote", Link(false, "SALES", "SCOTT", "ti\"ger", ""), PasswordWithQuote},
        {"a password with a NUL", nul, PasswordWithNul},
        {"a name with a blank", Link(false, "SALES LINK", "", "", ""), OracleDdlValues::InvalidName},
        {"a name with a quote", Link(false, "SALES'", "", "", ""), OracleDdlValues::InvalidName},
        {"no name", Link(false, "", "", "", ""), OracleDdlValues::InvalidName},
        {"a user with a quote", Link(false, "SALES", "SC\"OTT", "tiger", ""), OracleDdlValues::InvalidName},
    };
    for (const Case& c : cases) {
        const Built built = Create(c.form);
        ASSERT_TRUE(built.refusal) << c.what;
        EXPECT_EQ(built.refusal->messageId, c.messageId) << c.what;
        EXPECT_TRUE(built.statement.isEmpty() && built.display.isEmpty()) << c.what;
        EXPECT_EQ(built.refusal->argument.indexOf(QStringLiteral("tiger")), -1)
            << "a refusal never names the password";
    }
}

} // namespace
