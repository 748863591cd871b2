/*
 * Runs the statements of a form as a create or an alter and checks what a recording form was told:
 * the lines of output, the switches and refreshes, and the code of the outcome. The first
 * statement decides whether the object was made or altered at all; if it fails, the later ones are
 * not sent. A failure among the later ones does not stop the run and only changes its outcome. The
 * MariaDB tests see what ran by the tables it left, the Oracle ones by the statements a fake
 * server recorded.
 */
#include "Frames/Forms/RecordingForm.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/Oracle/OracleTest.h"
#include "support/TestServers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The first test drops this database, creates it afresh and drops it at the end, so anything kept
// under this name is lost.
const QString Database = QStringLiteral("korvane_tmp_form_run");

std::unique_ptr<AMySqlConnection> ConnectTo(const ServerSettings& server) {
    auto connection = std::make_unique<AMySqlConnection>();
    QString host = server.host, user = server.user, password = server.password, port = server.port;
    // connect returns false on success. The check is an EXPECT since gtest's ASSERT macros cannot
    // be used in a function that returns a value.
    EXPECT_FALSE(connection->connect(&host, &user, &password, &port)) << qPrintable(connection->GetError());
    return connection;
}

void Execute(AMySqlConnection& connection, const QString& statement) {
    // The cursor takes a pointer to a text it may change, so the constant statement is copied. No
    // result is checked here: a failure shows in the tests that build on it.
    QString text = statement;
    AMySqlCursor cursor(&connection, &text, 0);
    cursor.execute();
}

bool TableExists(AMySqlConnection& connection, const QString& table) {
    QString text =
        QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = '%1' AND "
                       "table_name = '%2'")
            .arg(Database, table);
    AMySqlCursor cursor(&connection, &text, 0);
    QString count;
    // Names the variable that receives the column, so it has to come before the fetch that fills
    // it. COUNT(*) gives one row in any case, "0" for a missing table.
    cursor.describeSelect(&connection, &count);
    cursor.execute();
    cursor.fetch();
    return count == QLatin1String("1");
}

// A statement that makes its table, so that the test sees whether it ran.
QString Makes(const QString& table) {
    return QStringLiteral("CREATE TABLE %1.%2 (a INT)").arg(Database, table);
}

// A statement the server refuses.
const QString Refused = QStringLiteral("SELECT * FROM korvane_tmp_form_run.no_such_table");

TEST(FormRunMariaDbTest, TheRunGoesOnAfterAFailureAndTheCodeSaysWhichFailed) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = ConnectTo(server);
    Execute(*connection, QStringLiteral("DROP DATABASE IF EXISTS ") + Database);
    Execute(*connection, QStringLiteral("CREATE DATABASE ") + Database);
    const QString refusedText = QStringLiteral("Table 'korvane_tmp_form_run.no_such_table' doesn't exist");

    // Code 1 is created, 2 not created and 3 created with errors; for an alter, "not" and "with
    // errors" are three higher, 5 and 6. The form switches once if the first statement ran. It
    // refreshes once after a create that sent a statement, even a refused one, and not after an
    // alter. An empty first statement counts as a failure without any text from the server.
    const struct {
        bool alter;
        QStringList statements;
        // "c3" stands after a refused statement and must exist, since the run goes on.
        QStringList madeTables;   // the tables of the statements that ran
        // "c5" stands behind a refused first statement and must not exist.
        QStringList absentTables; // the tables of the statements that must not run
        QStringList output;
        int switches;
        int refreshes;
        int code;
    } rows[] = {
        {false, {QString()}, {}, {}, {QStringLiteral("Object has not been created.")}, 0, 0, 2},
        {false,
         {Makes("c1"), Refused, Makes("c3")},
         {"c1", "c3"},
         {},
         {refusedText, QStringLiteral("Object has  been created - but some errors has been occured.")},
         1,
         1,
         3},
        {false,
         {Refused, Makes("c5")},
         {},
         {"c5"},
         {refusedText, QStringLiteral("Object has not been created.")},
         0,
         1,
         2},
        {true,
         {Makes("a1"), Refused},
         {"a1"},
         {},
         {refusedText, QStringLiteral("Object has  been altered - but some errors has been occured.")},
         1,
         0,
         6},
        {true, {QString()}, {}, {}, {QStringLiteral("Object has not been altered.")}, 0, 0, 5},
        {false, {Makes("c7")}, {"c7"}, {}, {QStringLiteral("Object has been created.")}, 1, 1, 1},
    };
    // The rows share one database, so each table name is used in one row only; otherwise a table
    // could be left from an earlier row.
    for (const auto& row : rows) {
        // The checks are the same lines for every row, so a failure names the statements it
        // belongs to.
        SCOPED_TRACE(row.statements.join(QStringLiteral(" | ")).toStdString());
        RecordingForm form(row.statements);
        AMySqlCursor cursor;
        const FormRun::Context context = form.Context(connection.get(), &cursor);
        row.alter ? FormRun::DoAlterObject(form, context) : FormRun::DoCreateObject(form, context);
        EXPECT_EQ(form.output, row.output);
        EXPECT_EQ(form.switches, row.switches);
        EXPECT_EQ(form.refreshes, row.refreshes);
        EXPECT_EQ(form.outcomes, QList<int>{row.code});
        for (const QString& table : row.madeTables)
            EXPECT_TRUE(TableExists(*connection, table)) << qPrintable(table);
        for (const QString& table : row.absentTables)
            EXPECT_FALSE(TableExists(*connection, table)) << qPrintable(table);
    }
    // The checks in the loop are EXPECTs, which do not end the test, so the database is dropped
    // after a failed row as well.
    Execute(*connection, QStringLiteral("DROP DATABASE ") + Database);
}

TEST(FormRunMariaDbTest, ACheckThatRefusesRunsAndPrintsNothing) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto connection = ConnectTo(server);
    // Had this statement been sent, the server's refusal would stand in the output; an empty
    // output shows that it was not.
    RecordingForm form({Refused});
    form.check = 0;
    AMySqlCursor cursor;
    FormRun::DoCreateObject(form, form.Context(connection.get(), &cursor));
    FormRun::DoAlterObject(form, form.Context(connection.get(), &cursor));
    EXPECT_TRUE(form.output.isEmpty());
    EXPECT_EQ(form.switches + form.refreshes, 0);
    EXPECT_TRUE(form.outcomes.isEmpty()) << "a run the check stops has no outcome";
}

// Adds nothing of its own: it gives the tests below their suite name and passes on the logon, the
// recorded statements and the boxes.
class FormRunOracleTest : public OracleTest {};

TEST_F(FormRunOracleTest, EachStatementRunsOnceAndTheServersTextComesBeforeTheOutcome) {
    // The second of the three statements fails. The third must still be sent, and the one that
    // failed must not be sent again.
    FakeOracle::everySession()
        .on("GRANT CONNECT TO U1")
        .error(1917, "ORA-01917: user or role 'U1' does not exist");
    auto connection = logOn();
    RecordingForm form({QStringLiteral("CREATE USER U1 IDENTIFIED BY x"),
                        QStringLiteral("GRANT CONNECT TO U1"), QStringLiteral("GRANT RESOURCE TO U1")});
    AOracleCursor cursor;
    FormRun::DoCreateObject(form, form.Context(connection.get(), &cursor));
    EXPECT_EQ(executed(), std::vector<std::string>({"CREATE USER U1 IDENTIFIED BY x", "GRANT CONNECT TO U1",
                                                    "GRANT RESOURCE TO U1"}));
    // One line from the server and one for the outcome; the two statements that worked add none.
    ASSERT_EQ(form.output.size(), 2);
    EXPECT_TRUE(form.output[0].contains(QStringLiteral("ORA-01917"))) << qPrintable(form.output[0]);
    EXPECT_EQ(form.output[1], QStringLiteral("Object has  been created - but some errors has been occured."));
    EXPECT_EQ(form.switches, 1);
    // The server's error goes to the form's output and opens no message box.
    EXPECT_EQ(boxes.count(), 0);
}

// The user broke the run off before the statement numbered `brokenFrom` among the later ones (1 is
// the first after the first statement): from there on nothing is sent, the run says how many went
// and did not, and the outcome is the one with errors.
TEST_F(FormRunOracleTest, ARunBrokenOffSendsNoneOfTheLaterStatementsAndSaysHowManyWent) {
    // Each run has three statements, so sent and not sent add up to 3. A break with something left
    // unsent gives the code with errors, 3 or 6, though no statement failed.
    const struct {
        bool alter;
        int brokenFrom;
        std::size_t sent;
        QStringList output;
        int code;
    } rows[] = {
        {false,
         1,
         1,
         {"The save was broken off: 1 statement(s) sent, 2 not sent.",
          "Object has  been created - but some errors has been occured."},
         3},
        {false,
         2,
         2,
         {"The save was broken off: 2 statement(s) sent, 1 not sent.",
          "Object has  been created - but some errors has been occured."},
         3},
        // A break after the last statement leaves nothing unsent.
        {false, 3, 3, {"Object has been created."}, 1},
        {true,
         1,
         1,
         {"The save was broken off: 1 statement(s) sent, 2 not sent.",
          "Object has  been altered - but some errors has been occured."},
         6},
    };
    auto connection = logOn();
    int user = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.brokenFrom);
        // A user of its own for each run: the stand-in keeps the ones made before.
        const std::string name = "BROKEN" + std::to_string(++user);
        const std::vector<std::string> statements{"CREATE USER " + name + " IDENTIFIED BY x",
                                                  "GRANT CONNECT TO " + name, "GRANT RESOURCE TO " + name};
        QStringList texts;
        for (const std::string& statement : statements)
            texts << QString::fromStdString(statement);
        // The record of statements grows over all rows, so its length before the run marks where
        // this run's own statements begin.
        const std::size_t before = executed().size();
        RecordingForm form(texts);
        AOracleCursor cursor;
        FormRun::Context context = form.Context(connection.get(), &cursor);
        // The run asks before each later statement, and the counter numbers the questions. With
        // brokenFrom 2 the first answer is no and the second statement goes; the second answer is
        // yes, so 2 are sent and 1 is not. With brokenFrom 3 there are only two questions, the
        // answer is never yes and all three go.
        int asked = 0;
        context.brokenOff = [&asked, &row] { return ++asked >= row.brokenFrom; };
        row.alter ? FormRun::DoAlterObject(form, context) : FormRun::DoCreateObject(form, context);
        // Kept in one vector because the two iterators below must belong to the same one.
        const std::vector<std::string> all = executed();
        EXPECT_EQ(std::vector<std::string>(all.begin() + long(before), all.end()),
                  std::vector<std::string>(statements.begin(), statements.begin() + long(row.sent)));
        EXPECT_EQ(form.output, row.output);
        EXPECT_EQ(form.outcomes, QList<int>{row.code});
        EXPECT_EQ(form.switches, 1) << "the object was made or altered by the first statement";
    }
}

} // namespace
