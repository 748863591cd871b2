/*
 * Checks the texts MySqlCatalog builds for the tree and the server: connection titles, column and
 * index labels, and the statements and titles of table maintenance. Every case passes plain
 * strings and compares the result exactly, blanks at the end included, so no server is needed.
 */
#include "AMySql/MySqlCatalog.h"

#include <gtest/gtest.h>

namespace {

using MySqlCatalog::Maintenance;

// An empty host, port or user is replaced by localhost, 3306 and (Defaultuser). Without a database
// the title ends in a blank; with one, "at shop" follows that blank and nothing comes after it.
TEST(MySqlCatalogTest, ServerTitles) {
    struct Case {
        const char *host, *port, *user, *database, *title;
    };
    const Case cases[] = {
        {"", "", "", "", "MySQL Server : localhost:3306 - (Defaultuser) "},
        {"db.example", "3307", "Shop", "", "MySQL Server : db.example:3307 - Shop "},
        {"", "", "ann", "shop", "MySQL Server : localhost:3306 - ann at shop"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MySqlCatalog::ServerTitle(QString::fromUtf8(c.host), QString::fromUtf8(c.port),
                                            QString::fromUtf8(c.user), QString::fromUtf8(c.database)),
                  QString::fromUtf8(c.title));
    }
}

TEST(MySqlCatalogTest, ColumnDescriptionsFollowTheirFormat) {
    // Name, type, null word and the seventh column joined by single blanks: a nullable column of a
    // six-column row ends in two blanks, a column declared not null in one.
    EXPECT_EQ(MySqlCatalog::ColumnDescription({"id", "int(11)", "YES", "", "NULL", ""}),
              QStringLiteral("ID int(11)  "));
    // The key and default columns leave no trace: "PRI" and "NULL" are in the row but not in the
    // label.
    EXPECT_EQ(MySqlCatalog::ColumnDescription({"id", "int(11)", "NO", "PRI", "NULL", ""}),
              QStringLiteral("ID int(11) not null "));
    // Upper-casing works on Unicode, so ß becomes SS and the name grows by a letter. The seventh
    // column loses the blanks at its end.
    EXPECT_EQ(MySqlCatalog::ColumnDescription({"Grüße", "text", "NO", "", "", "", "extra  "}),
              QStringLiteral("GRÜSSE text not null extra"));
    // A "0" in the second argument marks a unique index, as in the server's Non_unique column.
    EXPECT_EQ(MySqlCatalog::IndexLabel(QStringLiteral("PRIMARY"), QStringLiteral("0")),
              QStringLiteral("PRIMARY (Unique)"));
    EXPECT_EQ(MySqlCatalog::IndexLabel(QStringLiteral("by_customer"), QStringLiteral("1")),
              QStringLiteral("by_customer"));
}

TEST(MySqlCatalogTest, MaintenanceStatementsAndTitles) {
    struct Case {
        Maintenance kind;
        int mode;
        const char* statement;
        const char* title;
    };
    // Check has a word for the modes 1 to 4, Repair is shown with words for 1 and 4. A mode
    // without a word still leaves the blank before it, as Check with 7 and Repair with 2 show.
    // Optimize and Analyze end without a blank and ignore the mode: Analyze with 3 gets no
    // CHANGED.
    const Case cases[] = {
        {Maintenance::Optimize, 0, "OPTIMIZE TABLE `shop`.`orders`",
         "MySQL Database - optimize table shop.orders"},
        {Maintenance::Analyze, 3, "ANALYZE TABLE `shop`.`orders`",
         "MySQL Database - analyze table shop.orders"},
        {Maintenance::Check, 1, "CHECK TABLE `shop`.`orders` QUICK",
         "MySQL Database - check table shop.orders (Quick)"},
        {Maintenance::Check, 2, "CHECK TABLE `shop`.`orders` FAST",
         "MySQL Database - check table shop.orders (Fast)"},
        {Maintenance::Check, 3, "CHECK TABLE `shop`.`orders` CHANGED",
         "MySQL Database - check table shop.orders (Changed)"},
        {Maintenance::Check, 4, "CHECK TABLE `shop`.`orders` EXTENDED",
         "MySQL Database - check table shop.orders (Extended)"},
        {Maintenance::Check, 7, "CHECK TABLE `shop`.`orders` ", "MySQL Database - check table shop.orders "},
        {Maintenance::Repair, 1, "REPAIR TABLE `shop`.`orders` QUICK",
         "MySQL Database - repair table shop.orders (Quick)"},
        {Maintenance::Repair, 2, "REPAIR TABLE `shop`.`orders` ",
         "MySQL Database - repair table shop.orders "},
        {Maintenance::Repair, 4, "REPAIR TABLE `shop`.`orders` EXTENDED",
         "MySQL Database - repair table shop.orders (Extended)"},
    };
    for (const Case& c : cases) {
        const QString database = QStringLiteral("shop");
        const QString table = QStringLiteral("orders");
        EXPECT_EQ(MySqlCatalog::MaintenanceStatement(c.kind, database, table, c.mode),
                  QString::fromUtf8(c.statement));
        EXPECT_EQ(MySqlCatalog::MaintenanceTitle(c.kind, database, table, c.mode),
                  QString::fromUtf8(c.title));
    }
    // Names are quoted whatever they hold, so that no name can add another table to the statement.
    EXPECT_EQ(MySqlCatalog::MaintenanceStatement(Maintenance::Repair, QStringLiteral("a`b"),
                                                 QStringLiteral("order`, mysql.user"), 4),
              QStringLiteral("REPAIR TABLE `a``b`.`order``, mysql.user` EXTENDED"));
    // An empty database leaves out the qualifier and its dot, so the server takes the connection's
    // current database.
    EXPECT_EQ(
        MySqlCatalog::MaintenanceStatement(Maintenance::Optimize, QString(), QStringLiteral("order"), 0),
        QStringLiteral("OPTIMIZE TABLE `order`"));
}

} // namespace
