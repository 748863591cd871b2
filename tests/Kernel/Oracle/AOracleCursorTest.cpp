#include "Kernel/BusyState.h"
#include "OracleTest.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <thread>

using namespace FakeOracle;
using testing::ElementsAre;

namespace {

const std::string EmpQuery = "select ename, comm from emp";

class AOracleCursorTest : public OracleTest {
protected:
    AOracleCursorTest() : connection(logOn()) {}

    void scriptEmp() {
        everySession()
            .on(EmpQuery)
            .columns({{"ENAME", Type::Varchar2, 10}, {"COMM", Type::Number, 22}})
            .rows({{"KING", "500"}, {"SCOTT", std::nullopt}});
    }

    // Executes on a worker and breaks the statement once the session has it.
    static int executeAndBreak(AOracleCursor& cursor) {
        int result = -1;
        std::thread worker([&] { result = cursor.execute(); });
        while (FakeOracle::executed(0).empty())
            std::this_thread::yield();
        cursor.cancelQuery();
        worker.join();
        return result;
    }

    std::unique_ptr<AOracleConnection> connection;
};

TEST_F(AOracleCursorTest, RowsArriveInTheCallersBuffersAndTheEndIs1403) {
    scriptEmp();
    QString statement = QString::fromStdString(EmpQuery);
    AOracleCursor cursor(connection.get(), &statement, 0);
    QString name(4096, QLatin1Char(' ')), comm(4096, QLatin1Char(' '));
    ASSERT_EQ(cursor.describeSelect(connection.get(), &name), 0);
    ASSERT_EQ(cursor.describeSelect(connection.get(), &comm), 0);
    ASSERT_EQ(cursor.execute(), 0);

    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(name, QStringLiteral("KING"));
    EXPECT_EQ(comm, QStringLiteral("500"));
    // A NULL column: the row is there, its value empty, the code says so.
    EXPECT_EQ(cursor.fetch(), 1405);
    EXPECT_EQ(cursor.get_error_code(), 1405);
    EXPECT_EQ(name, QStringLiteral("SCOTT"));
    EXPECT_EQ(comm, QString());
    EXPECT_EQ(cursor.fetch(), 1403);
    EXPECT_EQ(cursor.get_error_code(), 1403);
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AOracleCursorTest, ColumnsAreCountedAndDescribedWithoutExecuting) {
    everySession()
        .on("select * from t")
        .columns({{"HIRED", Type::Date, 7}, {"RID", Type::Rowid, 10}, {"NAME", Type::Varchar2, 30}});
    QString statement = QStringLiteral("select * from t");
    AOracleCursor cursor(connection.get(), &statement, 0);

    EXPECT_EQ(cursor.countFields(connection.get()), 3);
    struct Expected {
        int column;
        QString name;
        int type;
    };
    for (const Expected& e : {Expected{1, "HIRED", 12}, Expected{2, "RID", 11}, Expected{3, "NAME", 1}}) {
        QString name;
        int type = 0;
        cursor.getFieldInfo(e.column, &name, &type);
        EXPECT_EQ(name, e.name);
        EXPECT_EQ(type, e.type);
    }
    EXPECT_TRUE(FakeOracle::executed(0).empty());
}

TEST_F(AOracleCursorTest, ALongValueArrivesWhole) {
    const std::string longText(30000, 'x');
    everySession().on("select text from notes").columns({{"TEXT", Type::Varchar2, 32767}}).rows({{longText}});
    QString statement = QStringLiteral("select text from notes");
    AOracleCursor cursor(connection.get(), &statement, 0);
    QString text(4096, QLatin1Char(' '));
    cursor.describeSelect(connection.get(), &text);
    cursor.execute();

    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(text.size(), 30000);
}

TEST_F(AOracleCursorTest, TheRowsAnExecuteProcessedAreCountedPerExecute) {
    everySession().on("update emp set sal = 1").rowsProcessed(3);
    everySession().on("update emp set sal = 1").error(1, "unique constraint violated");
    QString statement = QStringLiteral("update emp set sal = 1");
    AOracleCursor cursor(connection.get(), &statement, 0);
    EXPECT_EQ(cursor.GetRowsProcessed(), 0u);
    ASSERT_EQ(cursor.execute(), 0);
    EXPECT_EQ(cursor.GetRowsProcessed(), 3u);
    EXPECT_NE(cursor.execute(), 0);
    EXPECT_EQ(cursor.GetRowsProcessed(), 0u);

    QString other = QStringLiteral("delete from emp");
    AOracleCursor unscripted(connection.get(), &other, 0);
    ASSERT_EQ(unscripted.execute(), 0);
    EXPECT_EQ(unscripted.GetRowsProcessed(), 0u);
}

TEST_F(AOracleCursorTest, PlaceholdersAreBoundInOrderAndReceiveOutputValues) {
    everySession().onPattern("^begin :1 := f\\(:2\\)").outBinds({"forty-two"});
    QString statement = QStringLiteral("begin :1 := f(:2); end;");
    AOracleCursor cursor(connection.get(), &statement, 0);
    QString result(4096, QLatin1Char(' '));
    QString argument = QStringLiteral("Müller");
    ASSERT_EQ(cursor.bindPlaceHolder(connection.get(), &result), 0);
    ASSERT_EQ(cursor.bindPlaceHolder(connection.get(), &argument), 0);
    ASSERT_EQ(cursor.execute(), 0);

    EXPECT_EQ(result, QStringLiteral("forty-two"));
    EXPECT_EQ(argument, QStringLiteral("Müller"));
    const auto events = FakeOracle::log(0);
    ASSERT_EQ(events.back().kind, EventKind::Execute);
    EXPECT_THAT(events.back().binds, ElementsAre(std::string(4096, ' '), "Müller"));
}

TEST_F(AOracleCursorTest, ErrorsAreShownOrLeftForTheCallerByTheShowFlag) {
    everySession().on("select * from nothing").error(942, "table or view does not exist");
    QString statement = QStringLiteral("select * from nothing");

    AOracleCursor quiet(connection.get(), &statement, 0);
    EXPECT_EQ(quiet.execute(), 942);
    quiet.display_error();
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(*quiet.GetErrorCode(), QStringLiteral("942"));
    EXPECT_EQ(*quiet.GetErrorText(), QStringLiteral("ORA-00942: table or view does not exist"));

    AOracleCursor loud(connection.get(), &statement, 1);
    EXPECT_EQ(loud.execute(), 942);
    loud.display_error();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().front().text, QStringLiteral("ORA-00942: table or view does not exist\n"));
    EXPECT_EQ(boxes.boxes().front().caption, Strings::load(StringId::ErrorCaption));
}

TEST_F(AOracleCursorTest, EachCursorKeepsItsOwnErrorText) {
    everySession().on("select a from x").error(942, "table or view does not exist");
    everySession().on("select b from y").error(904, "\"B\": invalid identifier");
    QString first = QStringLiteral("select a from x"), second = QStringLiteral("select b from y");
    AOracleCursor one(connection.get(), &first, 0), two(connection.get(), &second, 0);
    one.execute();
    const QString* text = one.GetErrorText();
    two.execute();
    two.GetErrorText();

    EXPECT_EQ(*text, QStringLiteral("ORA-00942: table or view does not exist"));
}

TEST_F(AOracleCursorTest, ACursorThatIsNotOpenSaysFatalError) {
    AOracleConnection closed;
    QString statement = QStringLiteral("select 1 from dual");
    AOracleCursor cursor(&closed, &statement, 0);

    EXPECT_EQ(cursor.GetStatus(), 0);
    EXPECT_NE(cursor.execute(), 0);
    EXPECT_EQ(*cursor.GetErrorText(), QStringLiteral("Fatal Error %1").arg(cursor.get_error_code()));
    EXPECT_EQ(cursor.close(), -4);
}

TEST_F(AOracleCursorTest, ACursorOpensOnce) {
    QString statement = QStringLiteral("select 1 from dual");
    AOracleCursor cursor(connection.get(), &statement, 0);
    EXPECT_EQ(cursor.open(connection.get(), &statement), -3);
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_EQ(cursor.close(), -4);
}

TEST_F(AOracleCursorTest, AConnectionRunningAStatementRefusesOthers) {
    scriptEmp();
    connection->SetBusy(BusyState::Executing);
    QString statement = QString::fromStdString(EmpQuery);
    AOracleCursor cursor(connection.get(), &statement, 0);
    QString buffer(4096, QLatin1Char(' '));

    EXPECT_EQ(cursor.describeSelect(connection.get(), &buffer), 1);
    EXPECT_EQ(cursor.execute(), 1);
    EXPECT_THAT(texts(boxes.texts()), ElementsAre(Strings::load(StringId::OracleBusy).toStdString(),
                                                  Strings::load(StringId::OracleBusy).toStdString()));
    EXPECT_TRUE(FakeOracle::executed(0).empty());
    // Closing the refused cursor does not free the statement that runs elsewhere.
    cursor.close();
    EXPECT_EQ(connection->GetBusy(), BusyState::Executing);
}

TEST_F(AOracleCursorTest, AReservedConnectionRunsItsStatementAndIsFreedByTheClose) {
    scriptEmp();
    connection->SetBusy(BusyState::Reserved);
    QString statement = QString::fromStdString(EmpQuery);
    AOracleCursor cursor(connection.get(), &statement, 0);
    EXPECT_EQ(cursor.execute(), 0);
    EXPECT_EQ(connection->GetBusy(), BusyState::Executing);
    EXPECT_EQ(cursor.close(), 0);
    EXPECT_EQ(connection->GetBusy(), BusyState::Free);
}

TEST_F(AOracleCursorTest, AReservationOfAnotherThreadOutlivesThisCursorsClose) {
    // The worker reserved the connection and has not started its statement yet.
    connection->SetBusy(BusyState::Reserved);
    QString statement = QStringLiteral("select 1 from dual");
    AOracleCursor other(connection.get(), &statement, 0);
    EXPECT_EQ(other.close(), 0);
    EXPECT_EQ(connection->GetBusy(), BusyState::Reserved);
}

TEST_F(AOracleCursorTest, AStatementThatSucceedsWithInformationKeepsIt) {
    const std::string create = "create procedure p is begin x; end;";
    everySession().on(create).warning(24344, "success with compilation error");
    QString statement = QString::fromStdString(create);
    AOracleCursor cursor(connection.get(), &statement, 1);

    EXPECT_EQ(cursor.execute(), 0);
    EXPECT_EQ(cursor.get_error_code(), 24344);
    EXPECT_EQ(*cursor.GetErrorText(), QStringLiteral("ORA-24344: success with compilation error"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_THAT(FakeOracle::executed(0), ElementsAre(create));
}

TEST_F(AOracleCursorTest, CancelBreaksAStatementRunningOnAnotherThread) {
    everySession().on("select slow from t").blockUntilBreak();
    QString statement = QStringLiteral("select slow from t");
    AOracleCursor cursor(connection.get(), &statement, 0);

    EXPECT_EQ(executeAndBreak(cursor), 1013);
    // A break alone: a reset is for sessions that do not block.
    std::vector<EventKind> kinds;
    for (const Event& event : FakeOracle::log(0))
        kinds.push_back(event.kind);
    EXPECT_THAT(kinds, ElementsAre(EventKind::Logon, EventKind::Execute, EventKind::Break));
}

// The stand-in's answers for a statement that only its execute refuses, and for a slow one.
TEST_F(AOracleCursorTest, AnAnswerCanDescribeFineAndFailOnlyAtExecute) {
    everySession()
        .on("select 1/0 from dual")
        .columns({{"Q", Type::Number, 22}})
        .failAtExecute(1476, "divisor is equal to zero");
    QString statement = QStringLiteral("select 1/0 from dual");
    AOracleCursor cursor(connection.get(), &statement, 0);
    QString value;

    EXPECT_EQ(cursor.describeSelect(connection.get(), &value), 0);
    EXPECT_EQ(cursor.execute(), 1476);
    EXPECT_EQ(*cursor.GetErrorText(), QStringLiteral("ORA-01476: divisor is equal to zero"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AOracleCursorTest, ADelayedExecuteAnswersAfterItsDelayOrAtABreak) {
    everySession()
        .on("select slow from t")
        .columns({{"SLOW", Type::Number, 22}})
        .rows({{"7"}})
        .delayExecute(60000);
    QString statement = QStringLiteral("select slow from t");
    AOracleCursor cursor(connection.get(), &statement, 0);
    QString value;
    cursor.describeSelect(connection.get(), &value);

    // The delay ends early at the break; the answer is still the scripted one.
    EXPECT_EQ(executeAndBreak(cursor), 0);
    EXPECT_EQ(cursor.fetch(), 0);
    EXPECT_EQ(value.trimmed(), QStringLiteral("7"));
}

TEST_F(AOracleCursorTest, ThroughTheBaseClassTheCursorIsStillTheOracleCursor) {
    scriptEmp();
    QString statement = QString::fromStdString(EmpQuery);
    std::unique_ptr<ACursor> cursor = std::make_unique<AOracleCursor>();
    cursor->Instantiate(connection.get(), &statement, 0);

    EXPECT_EQ(cursor->countFields(connection.get()), 2);
}

} // namespace
