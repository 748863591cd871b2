#include "DBUtilities/OracleIndexStatements.h"

#include <gtest/gtest.h>

namespace {

using namespace OracleIndexStatements;

// A new form on EMP: Pct Free 10, Min and Max extents 1, Pct increase 50.
Form Index(const char* name, QStringList columns = {QStringLiteral("LAST_NAME")}) {
    Form form;
    form.schema = QStringLiteral("HR");
    form.index = QString::fromLatin1(name);
    form.table = QStringLiteral("EMP");
    form.columns = std::move(columns);
    form.values.pctFree = QStringLiteral("10");
    form.values.minExtents = QStringLiteral("1");
    form.values.maxExtents = QStringLiteral("1");
    form.values.pctIncrease = QStringLiteral("50");
    form.loaded = form.values;
    return form;
}

TEST(OracleIndexStatementsTest, CreateWritesTheKindTargetCompressionAndStorage) {
    struct Case {
        const char* what;
        Form form;
        const char* statement;
    };
    Form plain = Index("EMP_NAME_IX");
    plain.tablespace = QStringLiteral("USERS");
    Form unique = Index("EMP_UK", {QStringLiteral("DEPT_ID"), QStringLiteral("EMP_NO")});
    unique.unique = unique.compress = true;
    unique.ascending = false;
    unique.prefixLength = QStringLiteral("1");
    unique.values.iniTrans = QStringLiteral("4");
    unique.values.unlimited = true;
    Form bitmap = Index("EMP_JOB_BX", {QStringLiteral("JOB_ID")});
    bitmap.bitmap = bitmap.compress = true;
    bitmap.bufferPool = QStringLiteral("KEEP");
    Form clustered = Index("ORD_CLU_IX", {});
    clustered.table.clear();
    clustered.cluster = QStringLiteral("ORD_CLU");
    clustered.unique = true;
    Form nowhere = Index("NOWHERE_IX", {});
    nowhere.table.clear();
    Form zeros = Index("Z_IX");
    zeros.values.pctIncrease = zeros.values.minExtents = QStringLiteral("0");
    Form quoted = Index("emp name", {QStringLiteral("Last Name")});
    const Case cases[] = {
        {"defaults, one column, a tablespace", plain,
         "CREATE  INDEX HR.EMP_NAME_IX ON HR.EMP (LAST_NAME ASC) NOCOMPRESS TABLESPACE USERS PCTFREE 10   "
         "STORAGE (  "
         "MINEXTENTS 1 MAXEXTENTS 1 PCTINCREASE 50   )"},
        {"unique, two columns descending, compressed, unlimited", unique,
         "CREATE UNIQUE INDEX HR.EMP_UK ON HR.EMP (DEPT_ID DESC,EMP_NO DESC) COMPRESS 1  PCTFREE 10 INITRANS "
         "4  STORAGE "
         "(  MINEXTENTS 1 MAXEXTENTS UNLIMITED PCTINCREASE 50   )"},
        {"bitmap: no compression part", bitmap,
         "CREATE BITMAP INDEX HR.EMP_JOB_BX ON HR.EMP (JOB_ID ASC)   PCTFREE 10   STORAGE (  MINEXTENTS 1 "
         "MAXEXTENTS 1 "
         "PCTINCREASE 50   BUFFER_POOL KEEP)"},
        {"on a cluster: no compression, never unique", clustered,
         "CREATE  INDEX HR.ORD_CLU_IX ON CLUSTER HR.ORD_CLU   PCTFREE 10   STORAGE (  MINEXTENTS 1 "
         "MAXEXTENTS 1 "
         "PCTINCREASE 50   )"},
        {"neither table nor cluster", nowhere,
         "CREATE  INDEX HR.NOWHERE_IX ON  NOCOMPRESS  PCTFREE 10   STORAGE (  MINEXTENTS 1 MAXEXTENTS 1 "
         "PCTINCREASE 50 "
         "  )"},
        {"0 leaves an item out", zeros,
         "CREATE  INDEX HR.Z_IX ON HR.EMP (LAST_NAME ASC) NOCOMPRESS  PCTFREE 10   STORAGE (   MAXEXTENTS 1  "
         "  )"},
        {"names that are not plain are quoted", quoted,
         "CREATE  INDEX HR.\"emp name\" ON HR.EMP (\"Last Name\" ASC) NOCOMPRESS  PCTFREE 10   STORAGE (  "
         "MINEXTENTS 1 "
         "MAXEXTENTS 1 PCTINCREASE 50   )"},
    };
    for (const Case& c : cases) {
        const Built built = Create(c.form);
        ASSERT_FALSE(built.refusal) << c.what;
        EXPECT_EQ(built.statement.toStdString(), c.statement) << c.what;
    }
}

TEST(OracleIndexStatementsTest, AlterWritesOnlyTheValuesThatChanged) {
    struct Case {
        const char* what;
        Form form;
        const char* statement;
    };
    Form storage = Index("EMP_NAME_IX");
    storage.values.iniTrans = QStringLiteral("4");
    storage.values.nextExtent = QStringLiteral("128");
    Form unlimited = Index("EMP_NAME_IX");
    unlimited.values.unlimited = true;
    Form trans = Index("EMP_NAME_IX");
    trans.values.maxTrans = QStringLiteral("255");
    Form untouchable = Index("EMP_NAME_IX");
    untouchable.values.pctFree = QStringLiteral("20");
    untouchable.values.initialExtent = QStringLiteral("64");
    untouchable.values.minExtents = QStringLiteral("2");
    const Case cases[] = {
        {"initrans and next", storage, "ALTER INDEX HR.EMP_NAME_IX  INITRANS 4 STORAGE( NEXT 128 K)"},
        {"only the unlimited box", unlimited, "ALTER INDEX HR.EMP_NAME_IX  STORAGE( MAXEXTENTS UNLIMITED)"},
        {"only maxtrans: no storage part", trans, "ALTER INDEX HR.EMP_NAME_IX  MAXTRANS 255"},
        {"PCTFREE, INITIAL and MINEXTENTS are never altered", untouchable, ""},
        {"nothing changed", Index("EMP_NAME_IX"), ""},
    };
    for (const Case& c : cases) {
        const Built built = Alter(c.form);
        ASSERT_FALSE(built.refusal) << c.what;
        EXPECT_EQ(built.statement.toStdString(), c.statement) << c.what;
    }
}

TEST(OracleIndexStatementsTest, AValueThatIsNoWholeNumberOrNoNameSendsNothing) {
    Form sign = Index("EMP_NAME_IX");
    sign.values.nextExtent = QStringLiteral("-1");
    Form prefix = Index("EMP_NAME_IX");
    prefix.compress = true;
    prefix.prefixLength = QStringLiteral("1;");
    Form name = Index("A\"B");
    const struct {
        Form form;
        int messageId;
        QString argument;
    } cases[] = {
        {sign, OracleDdlValues::NotAWholeNumber, QStringLiteral("Next extent")},
        {prefix, OracleDdlValues::NotAWholeNumber, QStringLiteral("Compress")},
        {name, OracleDdlValues::InvalidName, QStringLiteral("A\"B")},
    };
    for (const auto& c : cases) {
        for (const Built& built : {Create(c.form), Alter(c.form)}) {
            ASSERT_TRUE(built.refusal) << qPrintable(c.argument);
            EXPECT_TRUE(built.statement.isEmpty());
            EXPECT_EQ(built.refusal->messageId, c.messageId);
            EXPECT_EQ(built.refusal->argument, c.argument);
        }
    }
    Form pool = Index("EMP_NAME_IX");
    pool.bufferPool = QStringLiteral("KEEP) TABLESPACE X");
    const Built built = Create(pool);
    ASSERT_TRUE(built.refusal);
    EXPECT_EQ(built.refusal->messageId, OracleDdlValues::NotABufferPool);
    EXPECT_TRUE(built.statement.isEmpty());
}

} // namespace
