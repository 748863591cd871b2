#include "Kernel/Interbase/AInterbaseConnection.h"
#include "Kernel/Interbase/AInterbaseCursor.h"
#include "ObjectFinder/FinderStatement.h"
#include "ObjectFinder/ObjectFinderTabs.h"
#include "support/MessageRecorder.h"
#include "support/TestServers.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The InterBase searches on the tree fixture database of the Firebird test server.
class InterbaseFinderSearch : public ::testing::Test {
protected:
    bool Connect(const ServerSettings& server) {
        QString user = server.user, password = server.password;
        QString database = server.host + u'/' + server.port + u':' +
                           QFileInfo(server.database).absolutePath() + QStringLiteral("/korvane_tree.fdb");
        owner = server.user.toUpper();
        return connection.connect(&user, &password, &database, 0) == 1;
    }

    // "name owner system" of every hit, or the server's message.
    QStringList Search(int tab, const InterbaseFinderQuery& query) {
        const FinderStatement statement = FinderStatements::Interbase(tab, query);
        QString text = statement.text;
        AInterbaseCursor cursor(&connection, &text, 0);
        std::vector<QString> buffers(4), binds(statement.binds.begin(), statement.binds.end());
        for (QString& buffer : buffers)
            cursor.describeSelect(&connection, &buffer);
        for (QString& bind : binds)
            cursor.bindPlaceHolder(&connection, &bind);
        if (cursor.execute() != 0)
            return {QStringLiteral("failed: ") + *cursor.GetErrorText()};
        QStringList hits;
        while (cursor.fetch() == 0)
            hits << QStringList{buffers[0], buffers[1], buffers[2]}.join(u' ');
        cursor.close();
        return hits;
    }

    MessageRecorder boxes;
    AInterbaseConnection connection;
    QString owner;
};

TEST_F(InterbaseFinderSearch, EachTabFindsTheFixturesObjectsOfItsKind) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ASSERT_TRUE(Connect(server)) << qPrintable(connection.GetError());
    const struct {
        int tab;
        const char* pattern;
        QStringList found;
    } cases[] = {
        {4468, "CUSTOMER", {"CUSTOMER " + owner + " 0"}},
        {4466, "IX_%", {"IX_CUSTOMER_NAME  0", "IX_ORDERS_UPPER_CODE  0"}},
        {4470, "V_%", {"V_BIG_ORDERS " + owner + " 0"}},
        {4469, "T_ORDERS%", {"T_ORDERS_BI  0"}},
        {4465, "%ORDER%", {"GEN_ORDER_ID  0"}},
        {4467, "P_ADD%", {"P_ADD_ORDER " + owner + " 0"}},
        {4464, "D_%", {"D_AMOUNT  0", "D_CODE  0"}},
        {4468, "V_BIG%", {}},
        {ObjectFinderTabs::InterbaseAllObjects,
         "%ORDER%",
         {"FK_ORDERS_CODE  0", "FK_ORDERS_CUSTOMER  0", "FK_ORDERS_PARENT  0", "GEN_ORDER_ID  0",
          "IX_ORDERS_UPPER_CODE  0", "ORDERS " + owner + " 0", "P_ADD_ORDER " + owner + " 0",
          "T_ORDERS_BI  0", "V_BIG_ORDERS " + owner + " 0"}},
    };
    for (const auto& c : cases) {
        QStringList found = Search(c.tab, {QString::fromUtf8(c.pattern), QString(), 1});
        EXPECT_EQ(found, c.found) << c.tab << " " << c.pattern;
    }
    // An owner leaves out the kinds without one.
    EXPECT_EQ(Search(ObjectFinderTabs::InterbaseAllObjects, {"%ORDER%", owner, 0}),
              (QStringList{"ORDERS " + owner + " 0", "P_ADD_ORDER " + owner + " 0",
                           "V_BIG_ORDERS " + owner + " 0"}));
    EXPECT_EQ(Search(4468, {"CUSTOMER", "NOBODY", 0}), QStringList());
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(InterbaseFinderSearch, SystemObjectsAreListedApartFromTheUsersAndImplicitDomainsCountAsSystem) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ASSERT_TRUE(Connect(server)) << qPrintable(connection.GetError());
    const QStringList system = Search(4468, {"RDB$%", QString(), 2});
    EXPECT_TRUE(system.contains("RDB$RELATIONS " + owner + " 1")) << qPrintable(system.join(u'\n'));
    EXPECT_EQ(Search(4468, {"RDB$%", QString(), 1}), QStringList());
    EXPECT_EQ(Search(4468, {"CUSTOMER", QString(), 2}), QStringList());
    const QStringList everyTable = Search(4468, {"%", QString(), 0});
    EXPECT_TRUE(everyTable.contains("RDB$RELATIONS " + owner + " 1"));
    EXPECT_TRUE(everyTable.contains("CUSTOMER " + owner + " 0"));

    const QStringList userDomains = Search(4464, {"RDB$%", QString(), 0});
    EXPECT_EQ(userDomains.filter(QRegularExpression(QStringLiteral("^RDB\\$[0-9]+ "))), QStringList())
        << qPrintable(userDomains.join(u'\n'));
    const QStringList systemDomains = Search(4464, {"RDB$%", QString(), 2});
    EXPECT_FALSE(systemDomains.filter(QRegularExpression(QStringLiteral("^RDB\\$[0-9]+ "))).isEmpty())
        << "the columns' own domains";
}

TEST_F(InterbaseFinderSearch, ANameWithQuotesIsFoundThroughTheBoundPattern) {
    KORVANE_REQUIRE_SERVER(server, "firebird");
    ASSERT_TRUE(Connect(server)) << qPrintable(connection.GetError());
    EXPECT_EQ(Search(4468, {"it's%", QString(), 0}), QStringList{"it's \"odd\" " + owner + " 0"});
    EXPECT_EQ(Search(4468, {"it's \"odd\"", owner, 1}), QStringList{"it's \"odd\" " + owner + " 0"});
    EXPECT_EQ(Search(4468, {"%'; DROP TABLE CUSTOMER; --", QString(), 0}), QStringList());
    EXPECT_EQ(Search(4468, {"CUSTOMER", QString(), 0}).size(), 1);
}

} // namespace
