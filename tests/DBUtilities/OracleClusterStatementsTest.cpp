#include "DBUtilities/OracleClusterStatements.h"

#include "DBUtilities/GeneratedText.h"

#include <gtest/gtest.h>

using namespace OracleClusterStatements;

namespace {

// A cluster of HR with the form's defaults and one key column.
Form Cluster(const char* name, KeyColumn key = {QStringLiteral("ORDER_ID"), QStringLiteral("NUMBER"),
                                                QStringLiteral("10"), QString()}) {
    Form form;
    form.schema = QStringLiteral("HR");
    form.cluster = QString::fromLatin1(name);
    form.columns = {std::move(key)};
    form.pctFree = QStringLiteral("10");
    form.pctUsed = QStringLiteral("40");
    form.iniTrans = QStringLiteral("2");
    form.maxTrans = QStringLiteral("255");
    return form;
}

TEST(OracleClusterStatementsTest, StatementsFollowOraclesClauseOrder) {
    Form indexed = Cluster("ORD_CLU");
    indexed.index = true;
    indexed.tablespace = QStringLiteral("USERS");
    indexed.size = QStringLiteral("512");
    Form hashed =
        Cluster("CUST_HASH", {QStringLiteral("CUST_ID"), QStringLiteral("NUMBER"), QStringLiteral("10"), {}});
    hashed.singleTable = true;
    hashed.hashKeys = QStringLiteral("1000");
    hashed.hashExpression = QStringLiteral("CUST_ID");
    hashed.noParallel = false;
    hashed.degree = QStringLiteral("4");
    hashed.cache = true;
    hashed.size = QStringLiteral("256");
    Form both = Cluster("BAD", {QStringLiteral("K"), QStringLiteral("NUMBER"), {}, {}});
    both.index = true;
    both.hashKeys = QStringLiteral("1000");
    both.singleTable = false;
    Form noKeys = Cluster("LOOSE");
    noKeys.hashExpression = QStringLiteral("ORDER_ID");
    noKeys.singleTable = true;
    noKeys.size = QStringLiteral("0");
    noKeys.noParallel = false;
    Form twoKeys = Cluster("PAIR");
    twoKeys.columns = {
        {QStringLiteral("A"), QStringLiteral("NUMBER"), QStringLiteral("12"), QStringLiteral("2")},
        {},
        {QStringLiteral("b c"), QStringLiteral("CHAR"), QStringLiteral("8"), {}}};
    twoKeys.index = true;
    const struct {
        const char* what;
        Form form;
        const char* statement;
    } cases[] = {
        {"index cluster: SIZE after the key", indexed,
         "CREATE CLUSTER HR.ORD_CLU   (ORDER_ID NUMBER(10)) SIZE 512  TABLESPACE USERS  INDEX  PCTFREE 10  "
         "PCTUSED 40  INITRANS 2  MAXTRANS 255   NOPARALLEL  NOCACHE "},
        {"single-table hash cluster", hashed,
         "CREATE CLUSTER HR.CUST_HASH   (CUST_ID NUMBER(10)) SIZE 256  PCTFREE 10  PCTUSED 40  INITRANS 2  "
         "MAXTRANS 255   SINGLE TABLE  HASHKEYS 1000  HASH IS CUST_ID  PARALLEL 4  CACHE "},
        {"INDEX wins over HASHKEYS", both,
         "CREATE CLUSTER HR.BAD   (K NUMBER)  INDEX  PCTFREE 10  PCTUSED 40  INITRANS 2  MAXTRANS 255   "
         "NOPARALLEL  NOCACHE "},
        {"SINGLE TABLE and HASH IS need HASHKEYS; size 0 and a parallel without degree", noKeys,
         "CREATE CLUSTER HR.LOOSE   (ORDER_ID NUMBER(10))  PCTFREE 10  PCTUSED 40  INITRANS 2  MAXTRANS 255  "
         " "
         "PARALLEL   NOCACHE "},
        {"rows 1 and 3 with row 2 empty; names quoted where needed", twoKeys,
         "CREATE CLUSTER HR.PAIR   (A NUMBER(12,2), \"b c\" CHAR(8))  INDEX  PCTFREE 10  PCTUSED 40  "
         "INITRANS 2  "
         "MAXTRANS 255   NOPARALLEL  NOCACHE "},
    };
    for (const auto& c : cases) {
        const Built built = Create(c.form, 0);
        ASSERT_FALSE(built.refusal) << c.what;
        EXPECT_EQ(built.statement.toStdString(), c.statement) << c.what;
    }
}

TEST(OracleClusterStatementsTest, AlterPutsSizeFirstForIndexClustersAndParallelLast) {
    Form indexed = Cluster("ORD_CLU");
    indexed.index = true;
    indexed.size = QStringLiteral("512");
    indexed.pctFree = QStringLiteral("20");
    Form hashed = Cluster("CUST_HASH");
    hashed.size = QStringLiteral("256");
    hashed.cache = true;
    hashed.noParallel = false;
    hashed.degree = QStringLiteral("4");
    EXPECT_EQ(
        Alter(indexed, 0).statement.toStdString(),
        "ALTER CLUSTER HR.ORD_CLU SIZE 512  PCTFREE 20  PCTUSED 40  INITRANS 2  MAXTRANS 255   NOCACHE  "
        "NOPARALLEL ");
    EXPECT_EQ(
        Alter(hashed, 0).statement.toStdString(),
        "ALTER CLUSTER HR.CUST_HASH  PCTFREE 10  PCTUSED 40  INITRANS 2  MAXTRANS 255   CACHE  PARALLEL 4 ")
        << "a hash cluster keeps its SIZE";
}

TEST(OracleClusterStatementsTest, TheDisplayFormPutsEachClauseOnALineOfItsOwn) {
    Form hashed = Cluster("CUST_HASH");
    hashed.tablespace = QStringLiteral("USERS");
    hashed.hashKeys = QStringLiteral("1000");
    const QString shown = Create(hashed, 1).statement;
    QStringList lines = shown.split(GeneratedText::LineBreak);
    for (QString& line : lines) {
        line = line.simplified();
    }
    lines.removeAll(QString());
    EXPECT_EQ(lines, QStringList({"CREATE CLUSTER HR.CUST_HASH", "(ORDER_ID NUMBER(10))", "TABLESPACE USERS",
                                  "PCTFREE 10", "PCTUSED 40", "INITRANS 2", "MAXTRANS 255", "HASHKEYS 1000",
                                  "NOPARALLEL", "NOCACHE"}))
        << qPrintable(shown);
    EXPECT_FALSE(shown.contains(QLatin1Char('/')));
}

TEST(OracleClusterStatementsTest, NoKeyColumnAndValuesThatCannotGoIntoDdlSendNothing) {
    Form empty = Cluster("EMPTY", {});
    Form sign = Cluster("SIGNED");
    sign.size = QStringLiteral("-1");
    Form letters = Cluster("LETTERS");
    letters.degree = QStringLiteral("4 ; DROP");
    Form length =
        Cluster("LENGTH", {QStringLiteral("K"), QStringLiteral("NUMBER"), QStringLiteral("1)"), {}});
    Form name = Cluster("A\"B");
    Form type = Cluster("TYPED", {QStringLiteral("K"), QStringLiteral("NUMBER) TABLESPACE X --"), {}, {}});
    const struct {
        Form form;
        int messageId;
        QString argument;
        bool alterToo;
    } cases[] = {
        {empty, NoKeyColumns, QString(), false},
        {sign, OracleDdlValues::NotAWholeNumber, QStringLiteral("Size"), true},
        {letters, OracleDdlValues::NotAWholeNumber, QStringLiteral("Parallel"), true},
        {length, OracleDdlValues::NotAWholeNumber, QStringLiteral("Len"), false},
        {type, OracleDdlValues::NotAListedType, QStringLiteral("NUMBER) TABLESPACE X --"), false},
        {name, OracleDdlValues::InvalidName, QStringLiteral("A\"B"), true},
    };
    for (const auto& c : cases) {
        std::vector<Built> builds = {Create(c.form, 0)};
        if (c.alterToo) {
            builds.push_back(Alter(c.form, 0));
        }
        for (const Built& built : builds) {
            ASSERT_TRUE(built.refusal) << qPrintable(c.argument);
            EXPECT_TRUE(built.statement.isEmpty());
            EXPECT_EQ(built.refusal->messageId, c.messageId);
            EXPECT_EQ(built.refusal->argument, c.argument);
        }
    }
}

} // namespace
