#include "DBUtilities/AInterbaseUtil.h"
#include "DBUtilities/AMSSQLUtil.h"
#include "DBUtilities/AVelocisUtil.h"
#include "DBUtilities/CursorQuery.h"
#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "Kernel/MSSQL/MSSQLPeer.h"
#include "Kernel/Velocis/AVelocisConnection.h"
#include "Kernel/Velocis/AVelocisCursor.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ::testing::ElementsAre;

TEST(InterbaseHelpers, ColumnLabelsFollowTheDeclaredTypes) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    MessageRecorder boxes;
    AInterbaseConnection connection;
    QString user = server.user, password = server.password, database = server.connect;
    ASSERT_EQ(connection.connect(&user, &password, &database, 0), 1) << qPrintable(connection.GetError());
    const struct {
        const char* table;
        const char* column;
        QString label;
    } cases[] = {
        {"LABEL_TYPES", "NAME_V", QStringLiteral("NAME_V varchar(30) NOT NULL")},
        {"LABEL_TYPES", "NAME_C", QStringLiteral("NAME_C char(5)")},
        {"LABEL_TYPES", "STAMP", QStringLiteral("STAMP timestamp")},
        {"LABEL_TYPES", "NUM9", QStringLiteral("NUM9 numeric(9,2)")},
        {"LABEL_TYPES", "NUM18", QStringLiteral("NUM18 numeric(18,4)")},
        {"LABEL_TYPES", "DEC4", QStringLiteral("DEC4 decimal(4,1)")},
        {"LABEL_TYPES", "BIG", QStringLiteral("BIG bigint")},
        {"LABEL_TYPES", "AT_TIME", QStringLiteral("AT_TIME time")},
        {"LABEL_TYPES", "FLAG", QStringLiteral("FLAG boolean")},
        {"LABEL_TYPES", "WHOLE", QStringLiteral("WHOLE integer")},
        {"LABEL_TYPES", "SMALL", QStringLiteral("SMALL smallint")},
        {"LABEL_TYPES", "RATIO", QStringLiteral("RATIO double precision")},
        {"LABEL_TYPES", "ROUGH", QStringLiteral("ROUGH float")},
        {"LABEL_TYPES", "ON_DAY", QStringLiteral("ON_DAY date")},
        {"LABEL_TYPES", "NOTES", QStringLiteral("NOTES blob")},
        {"LABEL_TYPES", "BYTES", QStringLiteral("BYTES blob(100)")},
        {"LABEL_TYPES", "THREE", QStringLiteral("THREE array[3] of  integer")},
        {"LABEL_TYPES", "FIVE", QStringLiteral("FIVE array[5] of  integer")},
        // A nullable column of a NOT NULL domain.
        {"LABEL_TYPES", "CODE", QStringLiteral("CODE [D_CODE] varchar(8) NOT NULL")},
        {"odd \"name\" #1", "it's", QStringLiteral("it's varchar(20)")},
        {"KERNEL_TYPES", "ID", QStringLiteral("ID integer NOT NULL")},
        {"LABEL_TYPES", "MISSING", QString()},
        {"NO_SUCH_TABLE", "ID", QString()},
    };
    AInterbaseUtil util;
    for (const auto& c : cases) {
        const QString table = QString::fromUtf8(c.table), column = QString::fromUtf8(c.column);
        EXPECT_EQ(util.FormColumnName(&connection, &table, &column), c.label) << c.table << "." << c.column;
    }
    EXPECT_EQ(boxes.count(), 0);
}

TEST(InterbaseHelpers, IndexAndConstraintLookUpTheirTableAndIndex) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    MessageRecorder boxes;
    AInterbaseConnection connection;
    QString user = server.user, password = server.password, database = server.connect;
    ASSERT_EQ(connection.connect(&user, &password, &database, 0), 1);
    AInterbaseUtil util;
    const QString index = QStringLiteral("LABEL_TYPES_SMALL"), unknown = QStringLiteral("it's unknown");
    EXPECT_EQ(util.ReadTableFromIndex(&connection, &index), QStringLiteral("LABEL_TYPES"));
    EXPECT_EQ(util.ReadTableFromIndex(&connection, &unknown), QString());

    QueryRows primary;
    {
        QString find =
            QStringLiteral("SELECT rdb$constraint_name, rdb$index_name FROM rdb$relation_constraints "
                           "WHERE rdb$relation_name = 'KERNEL_TYPES' AND rdb$constraint_type = "
                           "'PRIMARY KEY'");
        AInterbaseCursor cursor(&connection, &find, 0);
        primary = RunCursorQuery(cursor, &connection, 2);
    }
    ASSERT_EQ(primary.rows.size(), 1);
    const QString constraint = primary.rows.first().at(0).trimmed();
    EXPECT_EQ(util.ReadIndexFromConstraint(&connection, &constraint), primary.rows.first().at(1).trimmed());
    EXPECT_EQ(util.ReadIndexFromConstraint(&connection, &unknown), QString());
    EXPECT_EQ(boxes.count(), 0);
}

TEST(MSSQLHelpers, OwnerIsLookedUpWithANationalLiteralAndTrimmed) {
    KORVANE_REQUIRE_SERVER(settings, "mssql");
    MessageRecorder boxes;
    auto connection = MSSQLPeer(settings).connect();
    const MSSQLPeer peer(settings); // logs from here on
    AMSSQLUtil util;
    const QString quoted = QStringLiteral("o'brien"), missing = QStringLiteral("missing"),
                  broken = QStringLiteral("not scripted");
    EXPECT_EQ(util.GetOwnerOfObject(connection.get(), &quoted), QStringLiteral("dbo"));
    EXPECT_EQ(util.GetOwnerOfObject(connection.get(), &missing), QString());
    EXPECT_EQ(util.GetOwnerOfObject(connection.get(), &broken), QString());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(
        peer.logged("batch").first(),
        QStringLiteral(
            "SELECT u.name FROM sysusers u, sysobjects o WHERE u.uid = o.uid AND o.name = N'o''brien'"));
}

TEST(MSSQLHelpers, TheLockTimeoutGoesFirstOnlyWhenAsked) {
    KORVANE_REQUIRE_SERVER(settings, "mssql");
    MessageRecorder boxes;
    auto connection = MSSQLPeer(settings).connect();
    const MSSQLPeer peer(settings);
    AMSSQLUtil util;
    const QString select = QStringLiteral(" select * from people ");
    EXPECT_EQ(util.AddWithNoLock(connection.get(), &select, 0),
              QStringLiteral("select * from people WITH (NOLOCK) "));
    EXPECT_THAT(peer.logged("batch"), ElementsAre());
    EXPECT_EQ(util.AddWithNoLock(connection.get(), &select, 1),
              QStringLiteral("select * from people WITH (NOLOCK) "));
    EXPECT_THAT(peer.logged("batch"), ElementsAre("SET LOCK_TIMEOUT 1"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST(MSSQLHelpers, NoLockFormKeepsTheTextAndPutsTheHintAfterTheFirstTable) {
    const struct {
        const char* statement;
        const char* result;
    } cases[] = {
        {"  SELECT * FROM people  ", "SELECT * FROM people WITH (NOLOCK) "},
        {"select name from people where name = 'Smith'",
         "select name from people WITH (NOLOCK) where name = 'Smith'"},
        {"SELECT p.name FROM people p, orders o WHERE p.id = o.id",
         "SELECT p.name FROM people p WITH (NOLOCK) , orders o WHERE p.id = o.id"},
        {"SELECT x.a FROM dbo.t AS x WHERE x.a > 1",
         "SELECT x.a FROM dbo.t AS x WITH (NOLOCK) WHERE x.a > 1"},
        {"SELECT * FROM [my table] t", "SELECT * FROM [my table] t"},
        {"SELECT * FROM people ORDER BY name", "SELECT * FROM people ORDER BY name"},
        {"select * from people order\nby name", "select * from people order\nby name"},
        {"SELECT COUNT(*) FROM people GROUP BY name", "SELECT COUNT(*) FROM people GROUP BY name"},
        {"SELECT * FROM people WITH (NOLOCK)", "SELECT * FROM people WITH (NOLOCK)"},
        {"update people set name = 'Smith'", "update people set name = 'Smith'"},
        {"SELECT 1", "SELECT 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AMSSQLUtil::NoLockForm(QString::fromUtf8(c.statement)), QString::fromUtf8(c.result))
            << c.statement;
}

TEST(VelocisHelpers, CountUsersCountsEveryUserAndTheRunHelperCountsRows) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    TestServers::useOdbcFiles(server);
    MessageRecorder boxes;
    AVelocisConnection connection;
    QString user = server.user, password = server.password, dsn = server.dsn;
    ASSERT_EQ(connection.connect(&user, &password, &dsn), 0);
    // The test data source's stand-in answers the user list: guest, Guest, bob and o'hara.
    EXPECT_EQ(AVelocisUtil().CountUsers(&connection), 4);
    EXPECT_EQ(boxes.count(), 0);

    QString statement = QStringLiteral("SELECT id, label, amount FROM kernel_types ORDER BY id");
    AVelocisCursor cursor(&connection, &statement, 0);
    const QueryRows result = RunCursorQuery(cursor, &connection, 3);
    EXPECT_TRUE(result.executed);
    EXPECT_EQ(result.rows.size(), 3);
    EXPECT_EQ(result.rows.first(), QStringList({"1", "ab", "12.34"}));
}

} // namespace
