/*
 * Feeds hand-written listing rows to the folder descriptions for security and storage and checks
 * what comes out: class, title and parameters. A row goes straight through the folder's child
 * function, so no login or tree widget takes part. The last test goes the other way: it fills a
 * name into the statement texts and counts where it landed. The tests share no changing state and
 * can run in any order.
 */
#include "AOracle/OracleSecurityStorageRows.h"

#include "Tree/TreeFamilyStatements.h"

#include <gtest/gtest.h>

namespace {

using namespace OracleNodeRows;

// What a row of a folder's listing makes.
TreeFamilyChild Made(const OracleNodeRow& folder, const QStringList& row) {
    // The second argument is left value-initialised, so what the tests check can come only from
    // the row and from the folder's own rules.
    return folder.family.listing->child(row, {});
}

TEST(OracleSecurityStorageRowsTest, TheLabelsOfTheRowsAndTheKeyTheNodesKeep) {
    const struct {
        const OracleNodeRow& folder;
        QStringList row;
        QString label;
        QString key;
    } cases[] = {
        {SessionPrivsRoot, {"UNLIMITED TABLESPACE"}, "UNLIMITED TABLESPACE", "UNLIMITED TABLESPACE"},
        {ResourceLimitRoot,
         {"SESSIONS_PER_USER", "UNLIMITED"},
         "SESSIONS_PER_USER=UNLIMITED",
         "SESSIONS_PER_USER"},
        {TsQuotasRoot, {"USERS", "1024", "-1"}, "USERS Used=1024K, Max=UNLIMITED", "USERS"},
        {TsQuotasRoot, {"USERS", "1024", "10240"}, "USERS Used=1024K, Max=10240K", "USERS"},
        {TsQuotasRoot, {"USERS", "1.5", "10240"}, "USERS Used=1.5K, Max=10240K", "USERS"},
        {DataFilesRoot,
         {"/u01/app/oracle/oradata/ORCL/users01.dbf", "5"},
         "/u01/app/oracle/oradata/ORCL/users01.dbf (5 Mb)",
         "/u01/app/oracle/oradata/ORCL/users01.dbf"},
        // A free-space node is known by its whole label.
        {FreeSpaceRoot, {"USERS", "1234.5"}, "USERS Free = 1234.5K", "USERS Free = 1234.5K"},
        {FreeSpaceRoot, {"SYSTEM", ".5"}, "SYSTEM Free = .5K", "SYSTEM Free = .5K"},
        {UserRoot, {"Mixed Case"}, "Mixed Case", "Mixed Case"},
        {RollbackRoot, {"_SYSSMU1_1000007919$"}, "_SYSSMU1_1000007919$", "_SYSSMU1_1000007919$"},
    };
    // The quota and free-space rows show that numbers are joined as text: a limit of -1 reads
    // Max=UNLIMITED while 10240 reads Max=10240K, 1.5 stays 1.5K, and .5 gets no leading zero.
    for (const auto& c : cases) {
        const TreeFamilyChild child = Made(c.folder, c.row);
        EXPECT_EQ(child.title, c.label);
        // QString() compares equal to an empty string, so this accepts a null or an empty first
        // parameter. The label goes into the message to tell which row failed.
        EXPECT_EQ(child.parameters, QStringList({QString(), c.key})) << qPrintable(c.label);
    }
}

TEST(OracleSecurityStorageRowsTest, ATablespaceKeepsItsStatusAndOnlyOnlineCountsAsOnline) {
    EXPECT_EQ(Made(TablespaceRoot, {"Korvane Ts", "READ ONLY"}).parameters,
              QStringList({QString(), "Korvane Ts", "READ ONLY"}));
    const struct {
        const char* status;
        bool online;
    } cases[] = {{"ONLINE", true}, {"OFFLINE", false}, {"READ ONLY", false}, {"", false}, {"online", false}};
    // The comparison is exact: lower-case "online" and an empty status both count as not online.
    for (const auto& c : cases) {
        EXPECT_EQ(IsOnline(QString::fromLatin1(c.status)), c.online) << c.status;
    }
}

TEST(OracleSecurityStorageRowsTest, ADependentMakesTheNodeOfItsKind) {
    const struct {
        QStringList row;
        const char* className;
        QStringList parameters;
        QString label;
    } cases[] = {
        {{"ROLLBACK SEGMENT", "KORVANE_RBS", "", ""},
         "ATreeOracleRollback",
         {"", "KORVANE_RBS"},
         "KORVANE_RBS"},
        {{"USER", "HR", "", ""}, "ATreeOracleUser", {"", "HR"}, "HR"},
        {{"CLUSTER", "C1", "SCOTT", ""}, "ATreeOracleCluster", {"SCOTT", "C1"}, "SCOTT.C1"},
        {{"TABLE", "EMPLOYEES", "HR", ""}, "ATreeOracleTable", {"HR", "EMPLOYEES"}, "HR.EMPLOYEES"},
        // The index comes with its type, so that its node does not look it up.
        {{"INDEX", "EMP_EMAIL_UK", "HR", "NORMAL"},
         "ATreeOracleIndex",
         {"HR", "EMP_EMAIL_UK", "NORMAL"},
         "HR.EMP_EMAIL_UK"},
    };
    for (const auto& c : cases) {
        const TreeFamilyChild child = Made(TablespaceDependenciesRoot, c.row);
        // A null class must stop the test here, since the lines below describe a node that would
        // not exist. EXPECT_STREQ then compares the characters, not the pointers.
        ASSERT_NE(child.childClass, nullptr) << qPrintable(c.label);
        EXPECT_STREQ(child.childClass, c.className);
        EXPECT_EQ(child.parameters, c.parameters) << qPrintable(c.label);
        EXPECT_EQ(child.title, c.label);
    }
    // A kind without a node class of its own gives a null class, not some general node.
    EXPECT_EQ(Made(TablespaceDependenciesRoot, {"TYPE BODY", "T", "OE", ""}).childClass, nullptr);
}

TEST(OracleSecurityStorageRowsTest, TheNameOfAProfileOrTablespaceGoesInAsALiteralInEveryPlace) {
    // Doubles the quotes inside the name and adds none around it, so "my 'ts" becomes "my ''ts".
    const TreeFamilyStatements::Escape doubled = [](const QString& value) {
        return QString(value).replace(u'\'', QLatin1String("''"));
    };
    const TreeFamilyIdentity quoted{QString(), QStringLiteral("my 'ts"), QString()};
    const QString literal = QStringLiteral("'my ''ts'");
    const struct {
        const char* text;
        int places;
    } cases[] = {
        {TablespaceDependenciesRoot.family.listing->text, 6},
        {TablespaceDependenciesRoot.family.countStatement, 6},
        {DataFilesRoot.family.listing->text, 1},
        {DataFilesRoot.family.countStatement, 1},
        {ProfileUserRoot.family.listing->text, 1},
        {ProfileUserRoot.family.countStatement, 1},
    };
    for (const auto& c : cases) {
        // Counting the finished literal catches a place that was left unfilled or filled without
        // escaping: either would give fewer than the expected number, such as 5 instead of 6.
        EXPECT_EQ(TreeFamilyStatements::Fill(c.text, quoted, doubled).count(literal), c.places) << c.text;
    }
}

} // namespace
