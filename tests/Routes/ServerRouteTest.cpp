#include "AInterbase/ATreeInterbaseRoot.h"
#include "AMySql/ATreeMySqlRoot.h"
#include "APostgreSQL/ATreePostgreSQLRoot.h"
#include "AVelocis/ATreeVelocisRoot.h"
#include "Amssql/ATreeMSSQLRoot.h"
#include "Kernel/MSSQL/MSSQLPeer.h"
#include "Tree/ATreeProject.h"
#include "TreeRouteFixture.h"
#include "platform/CommandIds.h"
#include "support/OdbcStatementLog.h"
#include "support/StoredLogons.h"
#include "support/TestServers.h"

#include <QFileInfo>
#include <optional>

namespace {

namespace C = CommandId;

// A login to one of the test servers, made silently as a stored profile makes it.
class ServerRouteTest : public TreeRouteFixture {
protected:
    QStringList Statements() const override {
        if (m_odbc) {
            return m_odbc->Sent();
        }
        return m_peer ? m_peer->logged("batch") : QStringList();
    }

    ATreeElement* Registered(ATreeElement* root) {
        return bar->CreateAndRegister(root, bar->GetProjectRoot()) && StoredLogons::Connected(*bar, root)
                   ? root
                   : nullptr;
    }

    std::optional<OdbcStatementLog> m_odbc;
    std::optional<MSSQLPeer> m_peer;
};

// Every node of these systems adds Refresh; where the server's statements cannot be read, the
// folder's children made again show it.
std::vector<CommandEffect> Common(Effect refresh, std::initializer_list<CommandEffect> more = {}) {
    std::vector<CommandEffect> common = EveryNodeCommands();
    common.push_back({C::Refresh, refresh});
    common.insert(common.end(), more);
    return common;
}

const CommandEffect NoRefresh{C::Refresh, Effect::Greyed};
const CommandEffect Browses{C::BrowseData, Effect::Window, "CBrowseChildFrame"};
const CommandEffect Disconnects{C::Disconnect, Effect::Asks, "Are you sure that you want to disconnect"};

const std::vector<KindRow> VelocisKinds{
    {"ATreeVelocisRoot", {Disconnects}},
    {"ATreeVelocisDatabaseRoot", {}},
    {"ATreeVelocisDatabase", {}},
    {"ATreeVelocisTableRoot", {}},
    {"ATreeVelocisTable", {Browses}},
    {"ATreeVelocisColumnRoot", {}},
    {"ATreeVelocisColumn", {NoRefresh}},
    {"ATreeVelocisIndexRoot", {}},
    {"ATreeVelocisIndex", {NoRefresh}},
    {"ATreeVelocisViewRoot", {}},
    {"ATreeVelocisView", {NoRefresh}},
    {"ATreeVelocisProcedureRoot", {}},
    {"ATreeVelocisProcedure", {NoRefresh}},
    {"ATreeVelocisFunctionRoot", {}},
    {"ATreeVelocisFunction", {NoRefresh}},
    {"ATreeVelocisFilterRoot", {}},
    {"ATreeVelocisUserRoot", FormCommands("AVelocisUserChildFrame", false)},
    {"ATreeVelocisUser", With(FormCommands("AVelocisUserChildFrame", true), {NoRefresh})},
};

const std::vector<KindRow> PostgreSQLKinds{
    {"ATreePostgreSQLRoot", {Disconnects}},
    {"ATreePostgreSQLAggregateRoot", {}},
    {"ATreePostgreSQLAggregate", {NoRefresh}},
    {"ATreePostgreSQLFunctionRoot", {}},
    {"ATreePostgreSQLFunction", {NoRefresh}},
    {"ATreePostgreSQLLanguageRoot", {}},
    {"ATreePostgreSQLLanguage", {NoRefresh}},
    {"ATreePostgreSQLOperatorRoot", {}},
    {"ATreePostgreSQLOperator", {NoRefresh}},
    {"ATreePostgreSQLSequenceRoot", {}},
    {"ATreePostgreSQLSequence", {NoRefresh}},
    {"ATreePostgreSQLTableRoot", {}},
    {"ATreePostgreSQLTable", {Browses}},
    {"ATreePostgreSQLTableColumnRoot", {}},
    {"ATreePostgreSQLTableColumn", {NoRefresh}},
    {"ATreePostgreSQLTableConstraintRoot", {}},
    {"ATreePostgreSQLTableCheckConstraint", {NoRefresh}},
    {"ATreePostgreSQLTableTriggerRoot", {}},
    {"ATreePostgreSQLTableTrigger", {NoRefresh}},
    {"ATreePostgreSQLTableIndexRoot", {}},
    {"ATreePostgreSQLTableIndex", {}},
    {"ATreePostgreSQLTableRuleRoot", {}},
    {"ATreePostgreSQLTableRule", {NoRefresh}},
    {"ATreePostgreSQLIndexRoot", {}},
    {"ATreePostgreSQLIndex", {}},
    {"ATreePostgreSQLTriggerRoot", {}},
    {"ATreePostgreSQLTypeRoot", {}},
    {"ATreePostgreSQLType", {NoRefresh}},
    {"ATreePostgreSQLViewRoot", {}},
    {"ATreePostgreSQLView", {Browses, NoRefresh}},
    {"ATreePostgreSQLDatabaseRoot", {}},
    {"ATreePostgreSQLDatabase", {NoRefresh}},
    {"ATreePostgreSQLUsergroupRoot", {}},
    {"ATreePostgreSQLUsergroup", {NoRefresh}},
    {"ATreePostgreSQLUserRoot", {}},
    {"ATreePostgreSQLUser", {NoRefresh}},
};

const std::vector<KindRow> MySqlKinds{
    {"ATreeMySqlRoot", {Disconnects}},
    {"ATreeMySqlDatabase", {{C::DropMySqlDatabase, Effect::Asks, "drop"}}},
    {"ATreeMySqlTable",
     {Browses,
      {C::MySqlOptimize, Effect::Window, "ANormalChildFrm"},
      {C::MySqlAnalyze, Effect::Window, "ANormalChildFrm"}}},
    {"ATreeMySqlColumnRoot", {}},
    {"ATreeMySqlColumn", {NoRefresh}},
    {"ATreeMySqlIndexRoot", {}},
    {"ATreeMySqlIndex", {}},
    {"ATreeMySqlIndexColumn", {NoRefresh}},
    {"ATreeMySqlUserRoot", FormCommands("AMySqlUserChildFrame", false)},
    {"ATreeMySqlUser", With(FormCommands("AMySqlUserChildFrame", true), {NoRefresh})},
};

const std::vector<KindRow> InterbaseKinds{
    {"ATreeInterbaseRoot", {Disconnects}},
    {"ATreeInterbaseDomainRoot", {}},
    {"ATreeInterbaseDomain", {}},
    {"ATreeInterbaseTableRoot", {}},
    {"ATreeInterbaseTable", {Browses}},
    {"ATreeInterbaseTableColumnRoot", {}},
    {"ATreeInterbaseTableColumn", {NoRefresh}},
    {"ATreeInterbaseTableIndexRoot", {}},
    {"ATreeInterbaseConstraintsRoot", {}},
    {"ATreeInterbasePrimaryKeyRoot", {}},
    {"ATreeInterbasePrimaryKey", {NoRefresh}},
    {"ATreeInterbaseUniqueConstraintRoot", {}},
    {"ATreeInterbaseUniqueConstraint", {}},
    {"ATreeInterbaseForeignConstraintRoot", {}},
    {"ATreeInterbaseCheckConstraintRoot", {}},
    {"ATreeInterbaseCheckConstraint", {NoRefresh}},
    {"ATreeInterbaseReferencedBy", {}},
    {"ATreeInterbaseDependingObjectsRoot", {}},
    {"ATreeInterbaseDependsOnRoot", {}},
    {"ATreeInterbaseIndexRoot", {}},
    {"ATreeInterbaseIndex", {}},
    {"ATreeInterbaseIndexColumn", {NoRefresh}},
    {"ATreeInterbaseViewRoot", {}},
    {"ATreeInterbaseView", {Browses}},
    {"ATreeInterbaseProcedureRoot", {}},
    {"ATreeInterbaseProcedure", {}},
    {"ATreeInterbaseTriggerRoot", {}},
    {"ATreeInterbaseTrigger", {}},
    {"ATreeInterbaseGeneratorRoot", {}},
    {"ATreeInterbaseGenerator", {}},
    {"ATreeInterbaseExceptionRoot", {}},
    {"ATreeInterbaseException", {}},
    {"ATreeInterbaseRoleRoot", {}},
    {"ATreeInterbaseRole", {NoRefresh}},
};

const std::vector<KindRow> MSSQLKinds{
    {"ATreeMSSQLRoot", {Disconnects}},
    {"ATreeMSSQLDatabaseRoot", {}},
    {"ATreeMSSQLDatabase", {}},
    {"ATreeMSSQLTableRoot", {}},
    {"ATreeMSSQLViewRoot", {}},
    {"ATreeMSSQLProcedureRoot", {}},
    {"ATreeMSSQLRuleRoot", {}},
    {"ATreeMSSQLUserRoot", {}},
    {"ATreeMSSQLRoleRoot", {}},
    {"ATreeMSSQLTable", {Browses}},
    {"ATreeMSSQLTableColumnRoot", {}},
    {"ATreeMSSQLTableColumn", {NoRefresh}},
    {"ATreeMSSQLView", {Browses, NoRefresh}},
    {"ATreeMSSQLProcedure", {NoRefresh}},
    {"ATreeMSSQLRule", {NoRefresh}},
    {"ATreeMSSQLUser", {NoRefresh}},
    {"ATreeMSSQLRole", {NoRefresh}},
};

TEST_F(ServerRouteTest, EveryCommandOfEveryVelocisNodeKind) {
    KORVANE_REQUIRE_SERVER(server, "odbc");
    TestServers::useOdbcFiles(server);
    m_odbc.emplace();
    ATreeElement* root = Registered(new ATreeVelocisRoot(&server.user, &server.password, &server.dsn));
    ASSERT_NE(root, nullptr);
    CheckRoutes(Discover(root), Common(Effect::Statement), VelocisKinds);
}

TEST_F(ServerRouteTest, EveryCommandOfEveryPostgreSQLNodeKind) {
    KORVANE_REQUIRE_SERVER(server, "postgresql");
    const QString database = QStringLiteral("KorvaneTree");
    ATreeElement* root = Registered(
        new ATreePostgreSQLRoot(&server.host, &server.port, &server.user, &server.password, &database));
    ASSERT_NE(root, nullptr);
    CheckRoutes(Discover(root), Common(Effect::Relisted), PostgreSQLKinds);
}

TEST_F(ServerRouteTest, EveryCommandOfEveryMySqlNodeKind) {
    KORVANE_REQUIRE_SERVER(server, "mariadb");
    ATreeElement* root = Registered(
        new ATreeMySqlRoot(&server.host, &server.port, &server.user, &server.password, &server.database));
    ASSERT_NE(root, nullptr);
    // Every MySQL node offers the process and user management. Other tests make databases and
    // tables meanwhile: the test's own database and a table of it with an index are opened
    // whichever come first.
    CheckRoutes(
        Discover(root, {server.database, QStringLiteral("kernel_types")}),
        Common(Effect::Relisted, {{C::SessionManager, Effect::Window, "CMySqlSessionChildFrame", true},
                                  {C::UserManager, Effect::Window, "AMySqlUsermanagerChildFrm", true}}),
        MySqlKinds);
}

TEST_F(ServerRouteTest, EveryCommandOfEveryInterbaseNodeKind) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    const QString database = QFileInfo(server.database).absolutePath() + QStringLiteral("/korvane_tree.fdb");
    const QString serverName = server.host + u'/' + server.port;
    ATreeElement* root =
        Registered(new ATreeInterbaseRoot(&server.user, &server.password, &database, &serverName));
    ASSERT_NE(root, nullptr);
    CheckRoutes(Discover(root), Common(Effect::Relisted), InterbaseKinds);
}

TEST_F(ServerRouteTest, EveryCommandOfEveryMSSQLNodeKind) {
    KORVANE_REQUIRE_SERVER(server, "mssql");
    m_peer.emplace(server);
    const QString address = server.host + u':' + server.port;
    const QString authentication = QStringLiteral("SQL Server");
    ATreeElement* root =
        Registered(new ATreeMSSQLRoot(&server.user, &server.password, &address, &authentication));
    ASSERT_NE(root, nullptr);
    // The first database holds nothing: the objects' kinds are those of "shop".
    CheckRoutes(Discover(root, {QStringLiteral("shop")}), Common(Effect::Statement), MSSQLKinds);
}

} // namespace
