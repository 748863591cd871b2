#include "OracleTest.h"

using namespace FakeOracle;
using testing::ElementsAre;

namespace {

const std::string SerialQuery = "SELECT serial# FROM   v$session WHERE  sid = :1";

class AOracleSessionTest : public OracleTest {
protected:
    AOracleSessionTest() : connection(logOn()) {}
    std::unique_ptr<AOracleConnection> connection;
};

TEST_F(AOracleSessionTest, KillSessionLooksUpTheSerialAndKills) {
    everySession().on(SerialQuery).columns({{"SERIAL#", Type::Number, 22}}).rows({{"4711"}});
    AOracleCursor killer;
    QString sid = QStringLiteral("12");

    EXPECT_EQ(killer.killSession(connection.get(), &sid), 1);
    EXPECT_THAT(executed(), ElementsAre(SerialQuery, "ALTER SYSTEM KILL SESSION '12,4711'"));
    EXPECT_THAT(executedEvent(SerialQuery).binds, ElementsAre("12"));
}

TEST_F(AOracleSessionTest, KillSessionSendsNothingForASidThatIsNotANumber) {
    AOracleCursor killer;
    for (const char* sid : {"12,1' --", "abc", "", " 1 2"}) {
        QString text = QString::fromLatin1(sid);
        EXPECT_EQ(killer.killSession(connection.get(), &text), 0) << sid;
    }
    EXPECT_TRUE(executed().empty());
    EXPECT_EQ(killer.get_error_code(), 26);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(AOracleSessionTest, KillSessionWithoutASessionRowSendsNoKill) {
    everySession().on(SerialQuery).columns({{"SERIAL#", Type::Number, 22}});
    AOracleCursor killer;
    QString sid = QStringLiteral("99");

    EXPECT_EQ(killer.killSession(connection.get(), &sid), 0);
    EXPECT_THAT(executed(), ElementsAre(SerialQuery));
    EXPECT_EQ(*killer.GetErrorText(), QStringLiteral("ORA-00030: User session ID does not exist."));
}

TEST_F(AOracleSessionTest, AFailedKillReportsTheServersMessage) {
    everySession().on(SerialQuery).columns({{"SERIAL#", Type::Number, 22}}).rows({{"7"}});
    everySession().onPattern("^ALTER SYSTEM KILL").error(1031, "insufficient privileges");
    AOracleCursor killer;
    QString sid = QStringLiteral("12");

    EXPECT_EQ(killer.killSession(connection.get(), &sid), 0);
    EXPECT_EQ(*killer.GetErrorText(), QStringLiteral("ORA-01031: insufficient privileges"));
}

TEST_F(AOracleSessionTest, TheActiveSessionIsTheSessionsUniqueId) {
    everySession().onPattern("dbms_session\\.unique_session_id").outBinds({"000B00010001"});
    QString statement = QStringLiteral("select 1 from dual");
    AOracleCursor cursor(connection.get(), &statement, 0);
    QString id;
    cursor.GetActiveSession(&id);

    EXPECT_EQ(id, QStringLiteral("000B00010001"));
    EXPECT_THAT(FakeOracle::log(0).back().indicators, ElementsAre(-1));
    EXPECT_THAT(executed(), ElementsAre("DECLARE \tn VARCHAR2(2000); BEGIN \tn := "
                                        "sys.dbms_session.unique_session_id;    :1 := n; END;"));
}

} // namespace
