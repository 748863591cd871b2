#include "Grid/GridCommandIds.h"
#include "Grid/GridFixture.h"
#include "Grid/OracleGridFixture.h"
#include "Kernel/CursorRun.h"
#include "Kernel/MSSQL/AMSSQLConnection.h"
#include "Kernel/MySql/AMySqlConnection.h"
#include "Kernel/MySql/AMySqlCursor.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Settings/ARegKey.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <gtest/gtest.h>
#include <vector>

namespace {

// What the TDS peer logged since the object was made: the batches of the session that sent the
// grid's query, in order. Other test programs may talk to the peer meanwhile.
class PeerLog {
public:
    PeerLog() {
        QSettings file(QStringLiteral(KORVANE_SOURCE_DIR "/build/test-servers/servers.ini"),
                       QSettings::IniFormat);
        m_path = file.value(QStringLiteral("mssql/log")).toString();
        m_start = QFile(m_path).size();
    }
    QStringList batches() const {
        QFile file(m_path);
        QStringList texts;
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_start))
            return texts;
        std::vector<QJsonObject> batches;
        int spid = -1;
        while (!file.atEnd()) {
            const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
            if (!entry.contains(QLatin1String("batch")))
                continue;
            batches.push_back(entry);
            if (spid < 0 &&
                entry.value(QLatin1String("batch")).toString().contains(QLatin1String("database_rows")))
                spid = entry.value(QLatin1String("spid")).toInt();
        }
        for (const QJsonObject& entry : batches) {
            if (entry.value(QLatin1String("spid")).toInt() == spid)
                texts << entry.value(QLatin1String("batch")).toString().trimmed();
        }
        return texts;
    }

private:
    QString m_path;
    qint64 m_start = 0;
};

std::unique_ptr<AMSSQLConnection> peerLogin(const ServerSettings& s) {
    auto c = std::make_unique<AMSSQLConnection>();
    QString server = s.host + QLatin1Char(':') + s.port, user = s.user, password = s.password;
    EXPECT_EQ(c->connect(&server, &user, &password, 0, 0), 0);
    return c;
}

std::unique_ptr<AMySqlConnection> mariaLogin(const ServerSettings& s) {
    auto c = std::make_unique<AMySqlConnection>();
    QString host = s.host, user = s.user, password = s.password, port = s.port;
    EXPECT_FALSE(c->connect(&host, &user, &password, &port)) << qPrintable(c->GetError());
    return c;
}

} // namespace

TEST(GridStatementTest, MSSQLUseNamesTheEditorsDatabaseAndQueriesRunOnceInIt) {
    KORVANE_REQUIRE_SERVER(server, "mssql");
    auto login = peerLogin(server);
    GridWindow window(login.get(), DbType::MSSQL);
    PeerLog log;
    ASSERT_TRUE(window.run(QStringLiteral("SELECT database_rows FROM here")));
    EXPECT_EQ(window.grid()->GetItemText(1, 1), u"7");
    EXPECT_EQ(log.batches(), (QStringList{"USE [master]", "SET LOCK_TIMEOUT 1",
                                          "SELECT database_rows FROM here WITH (NOLOCK)"}));

    for (const QString& use : {QStringLiteral("USE [sales]"), QStringLiteral("USE sales;")}) {
        window.editor.schema.clear();
        ASSERT_TRUE(window.run(use));
        EXPECT_EQ(window.editor.schema, u"sales") << qPrintable(use);
        EXPECT_TRUE(window.view->IsGridHidden());
    }
    PeerLog next;
    ASSERT_TRUE(window.run(QStringLiteral("SELECT database_rows FROM here")));
    ASSERT_FALSE(next.batches().isEmpty());
    EXPECT_EQ(next.batches().first(), u"USE [sales]");

    // A procedure that returns rows shows them, though the text does not begin with SELECT.
    ASSERT_TRUE(window.run(QStringLiteral("EXEC grid_procedure")));
    EXPECT_FALSE(window.view->IsGridHidden());
    EXPECT_EQ(window.column(1), (QStringList{"1", "2"}));
}

TEST(GridStatementTest, MySqlSessionKeepsItsDatabaseAndAnUpdateSucceedsWithoutRows) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    auto login = mariaLogin(server);
    {
        runStatement<AMySqlCursor>(login.get(), QStringLiteral("USE `%1`").arg(server.database), 0);
        runStatement<AMySqlCursor>(login.get(),
                                   QStringLiteral("CREATE TABLE IF NOT EXISTS grid_kept (a INT)"), 0);
        runStatement<AMySqlCursor>(login.get(), QStringLiteral("DELETE FROM grid_kept"), 0);
        runStatement<AMySqlCursor>(login.get(), QStringLiteral("INSERT INTO grid_kept VALUES (1), (2)"), 0);
    }
    GridWindow window(login.get(), DbType::MySql);
    ASSERT_TRUE(window.run(QStringLiteral("USE `%1`").arg(server.database)));
    ASSERT_TRUE(window.run(QStringLiteral("SELECT a FROM grid_kept ORDER BY a")));
    EXPECT_EQ(window.column(1), (QStringList{"1", "2"})) << qPrintable(window.host.text());

    window.host.clear();
    QSignalSpy finished(window.view.get(), &CMyGridView::runFinished);
    window.start(QStringLiteral("UPDATE grid_kept SET a = a + 10"));
    EXPECT_FALSE(window.view->IsGridHidden());
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(finished.first().first().toBool(), true);
    EXPECT_TRUE(window.view->IsGridHidden());
    EXPECT_TRUE(window.host.text().contains(QStringLiteral("MySQL statement processed ...")));
    ASSERT_TRUE(window.run(QStringLiteral("SELECT a FROM grid_kept ORDER BY a")));
    EXPECT_EQ(window.column(1), (QStringList{"11", "12"}));
}

TEST_F(OracleGridTest, AQueryRunsOnceAndItsRowIdsStayHidden) {
    FakeOracle::everySession()
        .onPattern("ROWID.*FROM emp")
        .columns({{"EMP?ROWID", FakeOracle::Type::Rowid, 18}, {"ENAME", FakeOracle::Type::Varchar2, 10}})
        .rows({{"AAAE1", "KING"}, {"AAAE2", std::nullopt}});
    GridWindow window(login.get(), DbType::Oracle);
    ASSERT_TRUE(window.run(QStringLiteral("SELECT ename FROM emp")));
    EXPECT_TRUE(window.host.text().contains(QStringLiteral("Oracle statement processed ...")));
    EXPECT_EQ(window.view->GetHiddenColumns(), 1);
    EXPECT_EQ(window.grid()->GetColumnCount(), 2);
    EXPECT_EQ(window.column(1), (QStringList{"KING", ""}));
    EXPECT_EQ(window.grid()->Model()->HiddenValue(1, 0), u"AAAE2");
    EXPECT_EQ(executions("FROM emp"), 1);
    EXPECT_EQ(window.editor.updateable, 1);
}

TEST_F(OracleGridTest, APlsqlBlockHidesTheGridAndGoesToTheDebuggerOnlyWhenItIsThere) {
    GridWindow window(login.get(), DbType::Oracle);
    ASSERT_TRUE(window.run(QStringLiteral("BEGIN NULL; END;")));
    EXPECT_TRUE(window.view->IsGridHidden());
    EXPECT_EQ(executions("BEGIN NULL; END;"), 1);

    window.host.debuggerMode = true;
    window.host.clear();
    window.start(QStringLiteral("BEGIN dbms_output.put_line('x'); END;"));
    EXPECT_EQ(window.view->GetThread(), nullptr);
    // The block goes to the debugger once the block before has let the session go.
    EXPECT_TRUE(QTest::qWaitFor(
        [&window] { return window.host.text().contains(QStringLiteral("debugger is not available")); },
        20000))
        << qPrintable(window.host.text());
    EXPECT_EQ(executions("put_line"), 0);

    // A query never goes to the debugger.
    ASSERT_TRUE(window.run(QStringLiteral("SELECT 1 FROM dual")));
    EXPECT_EQ(executions("FROM dual"), 1);
}

TEST(GridStatementTest, ABlankStatementRunsNothingAndAViewWithoutSessionSaysSo) {
    MessageRecorder boxes;
    GridWindow window(nullptr, DbType::PostgreSQL);
    window.start(QStringLiteral("  \n "));
    EXPECT_EQ(window.view->GetThread(), nullptr);
    EXPECT_TRUE(window.view->IsGridHidden());
    EXPECT_EQ(boxes.count(), 0);
    window.start(QStringLiteral("SELECT 1"));
    EXPECT_EQ(window.view->GetThread(), nullptr);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes().first().text, u"You are not connected to a database.");
}

TEST(GridStatementTest, EachCommandFirstSetsTheBreakToolStateToWhetherTheViewIsBusy) {
    GridWindow window(nullptr, DbType::PostgreSQL);
    window.host.breakOn = true;
    ASSERT_TRUE(window.view->OnCommand(GridCommand::FirstRecord));
    EXPECT_FALSE(window.host.breakOn);
    window.view->SetBusy(1);
    ASSERT_TRUE(window.view->OnCommand(GridCommand::FirstRecord));
    EXPECT_TRUE(window.host.breakOn);
    window.view->SetBusy(0);
}
