/*
 * Checks the statement builder without a form or a server, using SqlLiteral::quoted for its
 * literals. One set of values feeds both tests: the first compares the text to run with the text
 * to show, the second breaks off a pass halfway and starts it again.
 */
#include "TestUserStatements.h"

#include "Frames/Forms/FormDdl.h"
#include "Frames/Forms/FormStatements.h"
#include "Kernel/SqlLiteral.h"

#include <gtest/gtest.h>

namespace {

// The underscore needs escaping in a grant, the quote in the password needs doubling, and the
// privilege lists share only SELECT, which leaves an alter one privilege to revoke and one to
// grant.
TestUserValues Values() {
    TestUserValues values;
    values.database = QStringLiteral("my_db");
    values.user = QStringLiteral("u");
    values.host = QStringLiteral("localhost");
    values.password = QStringLiteral("it's");
    values.maxConnections = QStringLiteral("5");
    values.limitConnections = true;
    values.granted = {QStringLiteral("INSERT"), QStringLiteral("SELECT")};
    values.loadedGranted = {QStringLiteral("DELETE"), QStringLiteral("SELECT")};
    return values;
}

TEST(TestUserStatementsTest, OneBuilderRunsOneLineAndShowsBrokenLinesWithTheSecretMasked) {
    TestUserStatements statements(SqlLiteral::quoted);
    const QString run = statements.Create(Values(), 0);
    EXPECT_EQ(
        run, QStringLiteral("CREATE USER 'u'@'localhost' IDENTIFIED BY 'it''s' WITH MAX_USER_CONNECTIONS 5"));
    const QString shown = statements.Create(Values(), 1);
    EXPECT_EQ(shown, QStringLiteral("CREATE USER 'u'@'localhost'\n\x0E\n\nIDENTIFIED BY ********\n\x0E\n\n"
                                    "WITH MAX_USER_CONNECTIONS 5"));
    // The search is case-sensitive and the keywords are upper case, so this fragment could only
    // come from the password.
    EXPECT_FALSE(FormDdl::EditorText(shown).contains(QStringLiteral("it")));
}

TEST(TestUserStatementsTest, EachMainStatementStartsTheFollowUpsAgain) {
    TestUserStatements statements(SqlLiteral::quoted);
    statements.Alter(Values(), 1);
    EXPECT_EQ(statements.More(Values(), 1),
              QStringLiteral("REVOKE DELETE ON `my\\_db`.* FROM 'u'@'localhost'"));
    // A save after the DDL tab asked gets every follow-up.
    statements.Alter(Values(), 0);
    // Without the restart, the GRANT INSERT left over from the first pass would come out here
    // first.
    EXPECT_EQ(statements.More(Values(), 0),
              QStringLiteral("REVOKE DELETE ON `my\\_db`.* FROM 'u'@'localhost'"));
    EXPECT_EQ(statements.More(Values(), 0), QStringLiteral("GRANT INSERT ON `my\\_db`.* TO 'u'@'localhost'"));
    EXPECT_EQ(statements.More(Values(), 0), FormStatements::NoMoreStatements);
}

} // namespace
