#include "Grid/GridRowStore.h"
#include "Grid/NumericSort.h"
#include "Grid/RowSlabs.h"
#include "Grid/StatementText.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Utf8Row.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A store of rows with two hidden values (row ids of two tables) and one shown cell each.
GridRowStore storeOf(const QStringList& shown) {
    GridRowStore store;
    store.reset(3, 2);
    RowBlock block(3);
    for (int i = 0; i < shown.size(); ++i)
        block.appendRow(i + 1,
                        QStringList{QStringLiteral("a%1").arg(i), QStringLiteral("b%1").arg(i), shown[i]});
    store.appendBlock(std::move(block));
    return store;
}

QStringList shownColumn(const GridRowStore& store) {
    QStringList texts;
    for (int row = 0; row < store.rowCount(); ++row)
        texts.append(store.shownText(row, 0));
    return texts;
}

void sortNumeric(GridRowStore& store, bool ascending) {
    store.sortRows(0, store.rowCount() - 1, [&](int left, int right) {
        const int order = NumericSort::compare(store.text(left, 2), store.text(right, 2));
        return ascending ? order < 0 : order > 0;
    });
}

} // namespace

TEST(GridRowStoreTest, CellsOfABlockReadBackFromItsOneBuffer) {
    RowBlock block(2);
    block.appendRow(1, QStringList{QStringLiteral("x"), QString()});
    block.appendRow(2, QStringList{QString(), QStringLiteral("long text")});
    EXPECT_EQ(block.text(0, 0), u"x");
    EXPECT_TRUE(block.text(0, 1).isEmpty());
    EXPECT_EQ(block.text(1, 1), u"long text");
    EXPECT_TRUE(block.text(2, 0).isEmpty());
    EXPECT_TRUE(block.text(0, 5).isEmpty());
}

TEST(GridRowStoreTest, TextsReadBackAsTheyWereGivenAsStringsOrAsUtf8) {
    // Beyond Latin-1, beyond the basic plane (a pair of UTF-16 units), a U+FEFF at the start
    // (data, not a byte order mark), an empty text.
    const QString texts[] = {QStringLiteral("plain"), QStringLiteral("Gr\u00F6\u00DFe \u6F22\u5B57"),
                             QStringLiteral("\U0001F600 smile"), QStringLiteral("\uFEFFbom"), QString()};
    Utf8Row utf8;
    utf8.resize(1);
    RowBlock block(1);
    for (const QString& text : texts) {
        block.appendRow(1, &text);
        const QByteArray bytes = text.toUtf8();
        utf8.set(0, std::string_view(bytes.constData(), std::size_t(bytes.size())));
        block.appendRow(2, utf8);
    }
    RowSlabs slabs;
    const RowBlock packed = block.packedInto(slabs);
    qsizetype longest = 0;
    for (const QString& text : texts)
        longest = std::max(longest, text.toUtf8().size());
    for (const RowBlock* read : {static_cast<const RowBlock*>(&block), &packed}) {
        ASSERT_EQ(read->rows(), 10);
        EXPECT_EQ(read->longestBytes(0), std::size_t(longest));
        for (int row = 0; row < read->rows(); ++row) {
            const QString& given = texts[row / 2];
            EXPECT_EQ(read->text(row, 0), given) << row;
            EXPECT_EQ(read->textSize(row, 0), given.size()) << row;
            EXPECT_EQ(read->number(row), 1 + row % 2);
        }
    }
}

TEST(GridRowStoreTest, PackedBlocksKeepTheirRowsWhileTheBlockTheyCameFromIsFilledAgain) {
    // As the worker fetches: one block filled again and again, its packed copies spread over
    // slabs of growing size, one of them holding a text larger than any slab.
    const QString huge(int(RowSlabs::LargestSlabBytes) + 10, u'x');
    auto textOf = [&](int block, int row) {
        return block == 7 && row == 3 ? huge : QStringLiteral("block %1 row %2").arg(block).arg(row);
    };
    RowSlabs slabs;
    RowBlock filling;
    std::vector<RowBlock> packed;
    for (int b = 0; b < 300; ++b) {
        filling.clear(2);
        for (int row = 0; row < 100; ++row)
            filling.appendRow(b * 100 + row + 1, QStringList{QString::number(row), textOf(b, row)});
        packed.push_back(filling.packedInto(slabs));
    }
    for (int b = 0; b < 300; ++b) {
        ASSERT_EQ(packed[std::size_t(b)].rows(), 100) << b;
        for (int row = 0; row < 100; ++row) {
            const RowBlock& block = packed[std::size_t(b)];
            ASSERT_EQ(block.number(row), b * 100 + row + 1);
            ASSERT_EQ(block.text(row, 0), QString::number(row));
            ASSERT_EQ(block.text(row, 1), textOf(b, row)) << b << " " << row;
        }
    }
}

TEST(GridRowStoreTest, NumericHeaderSortsNumbersByValueBeforeTextsAndTheSecondClickReverses) {
    GridRowStore store = storeOf({QStringLiteral("9"), QStringLiteral("n/a"), QStringLiteral("10"),
                                  QStringLiteral("-5"), QStringLiteral("100"), QStringLiteral("1.5")});
    sortNumeric(store, true);
    EXPECT_EQ(shownColumn(store), (QStringList{"-5", "1.5", "9", "10", "100", "n/a"}));
    sortNumeric(store, false);
    EXPECT_EQ(shownColumn(store), (QStringList{"n/a", "100", "10", "9", "1.5", "-5"}));
}

TEST(GridRowStoreTest, HiddenValuesNumbersAndChangedTextsStayWithTheirRowThroughSortDeleteAndInsert) {
    GridRowStore store = storeOf({QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("2")});
    store.setText(0, 2, QStringLiteral("30")); // the row of a0/b0 edited after the fetch
    sortNumeric(store, true);
    // 1 (a1), 2 (a2), 30 (a0)
    EXPECT_EQ(store.hiddenValue(0, 0), u"a1");
    EXPECT_EQ(store.hiddenValue(0, 1), u"b1");
    EXPECT_EQ(store.hiddenValue(2, 0), u"a0");
    EXPECT_EQ(store.shownText(2, 0), u"30");
    EXPECT_EQ(store.label(2), u"01");

    store.removeRow(0);
    ASSERT_EQ(store.rowCount(), 2);
    EXPECT_EQ(store.hiddenValue(0, 1), u"b2");
    EXPECT_EQ(store.hiddenValue(1, 1), u"b0");

    store.insertRow(1, 4);
    store.setText(1, 0, QStringLiteral("new id"));
    EXPECT_EQ(store.hiddenValue(1, 0), u"new id");
    EXPECT_EQ(store.label(1), u"04");
    EXPECT_EQ(store.hiddenValue(2, 0), u"a0");
    EXPECT_EQ(store.shownText(2, 0), u"30");

    RowBlock next(3);
    next.appendRow(5, QStringList{QStringLiteral("a5"), QStringLiteral("b5"), QStringLiteral("5")});
    store.appendBlock(std::move(next));
    ASSERT_EQ(store.rowCount(), 4);
    EXPECT_EQ(store.hiddenValue(3, 1), u"b5");
}

TEST(GridRowStoreTest, RowLabelsHaveAtLeastTwoDigits) {
    GridRowStore store;
    store.reset(1, 0);
    RowBlock block(1);
    for (int number : {1, 9, 99, 100, 12345})
        block.appendRow(number, QStringList{QString()});
    store.appendBlock(std::move(block));
    EXPECT_EQ(store.label(0), u"01");
    EXPECT_EQ(store.label(1), u"09");
    EXPECT_EQ(store.label(2), u"99");
    EXPECT_EQ(store.label(3), u"100");
    EXPECT_EQ(store.label(4), u"12345");
}

TEST(NumericSortTest, TellsNumbersFromOtherTexts) {
    const struct {
        const char* text;
        bool number;
    } cases[] = {{"12", true},   {"-5", true},     {"+7", true},   {"1.5", true},    {".5", true},
                 {"1e3", true},  {"2.5E-2", true}, {" 42 ", true}, {"1.2.3", false}, {"1e", false},
                 {"--1", false}, {"n/a", false},   {"", false},    {"-", false},     {"12abc", false}};
    for (const auto& c : cases)
        EXPECT_EQ(NumericSort::valueOf(QString::fromLatin1(c.text)).has_value(), c.number) << c.text;
}

TEST(StatementTextTest, LineBreakFiltersReplaceWhatEachPathNeeds) {
    const QString text = QStringLiteral("select\n\x0E"
                                        "a\r\nfrom\nt");
    QString forCheck = text, forDebug = text, forAll = text;
    StatementText::FilterString(&forCheck);
    StatementText::FilterStringForDebug(&forDebug);
    StatementText::FilterAllString(&forAll);
    EXPECT_EQ(forCheck, QStringLiteral("select a from\nt"));
    EXPECT_EQ(forDebug, QStringLiteral("select\na\nfrom\nt"));
    EXPECT_EQ(forAll, QStringLiteral("select a from t"));
    EXPECT_EQ(StatementText::FilterTheStatement(QStringLiteral("a\r\nb")), QStringLiteral("a\nb"));
}

TEST(StatementTextTest, RowsAreExpectedByTheTextAlone) {
    const struct {
        int dbType;
        const char* statement;
        bool rows;
    } cases[] = {
        {DbType::PostgreSQL, "  \n\r\n select * from t", true},
        {DbType::PostgreSQL, "sel", false},
        {DbType::PostgreSQL, "select", true},
        {DbType::PostgreSQL, "update t set a = 1", false},
        {DbType::Oracle, "SELECT 1 FROM dual", true},
        {DbType::Oracle, "BEGIN NULL; END;", false},
        {DbType::MySql, "update t set a = 1", true},
        {DbType::MySql, "", true},
        {DbType::Velocis, "exec proc", true},
        {DbType::Velocis, "", false},
        {DbType::Interbase, "select * from rdb$database", true},
        {DbType::Interbase, "create table x (a int)", false},
        {DbType::MSSQL, "select 1", true},
        {DbType::MSSQL, "USE sales", false},
        {0, "select 1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatementText::ExpectsRows(c.dbType, QString::fromLatin1(c.statement)), c.rows)
            << c.dbType << " " << c.statement;
}

TEST(StatementTextTest, UseNamesItsDatabaseWithoutQuotesOrFinalSemicolon) {
    const struct {
        const char* statement;
        const char* database;
    } cases[] = {{"USE [sales]", "sales"}, {"use sales;", "sales"},    {"  USE  \"my db\" ; ", "my db"},
                 {"USE [a]]b]", "a]b"},    {"USE \"a\"\"b\"", "a\"b"}, {"USE sales", "sales"}};
    for (const auto& c : cases) {
        const std::optional<QString> name = StatementText::UsedDatabase(QString::fromLatin1(c.statement));
        ASSERT_TRUE(name.has_value()) << c.statement;
        EXPECT_EQ(*name, QString::fromLatin1(c.database)) << c.statement;
    }
    EXPECT_FALSE(StatementText::UsedDatabase(QStringLiteral("USER_TABLES")).has_value());
    EXPECT_FALSE(StatementText::UsedDatabase(QStringLiteral("select 1")).has_value());
}

TEST(StatementTextTest, OnlyATransactionEndOfItsOwnEndsTheTransaction) {
    const struct {
        const char* statement;
        bool ends;
    } cases[] = {{"COMMIT", true},
                 {" rollback work ; ", true},
                 {"Commit Transaction", true},
                 {"END", true},
                 {"ROLLBACK TRAN", true},
                 {"COMMIT; INSERT INTO t VALUES (1)", false},
                 {"rollback to s1", false},
                 {"ENDLESS", false},
                 {"UPDATE t SET commit = 1", false}};
    for (const auto& c : cases)
        EXPECT_EQ(StatementText::EndsTransaction(QString::fromLatin1(c.statement)), c.ends) << c.statement;
}

TEST(StatementTextTest, OracleDdlIsToldByItsFirstWordsAndSessionSettingsAreNot) {
    const struct {
        const char* statement;
        bool ddl;
    } cases[] = {{"CREATE TABLE t (x NUMBER)", true},
                 {"  create or replace view v as select 1 x from dual", true},
                 {"ALTER TABLE t ADD (y NUMBER)", true},
                 {"alter session set nls_date_format = 'YYYY'", false},
                 {"ALTER  SYSTEM FLUSH SHARED_POOL", false},
                 {"ALTER SESSIONS_TABLE ADD (y NUMBER)", true},
                 {"DROP INDEX i", true},
                 {"TRUNCATE TABLE t", true},
                 {"GRANT SELECT ON t TO u", true},
                 {"COMMENT ON TABLE t IS 'x'", true},
                 {"UPDATE t SET created = 1", false},
                 {"CREATED", false},
                 {"SELECT * FROM drop_list", false},
                 {"BEGIN EXECUTE IMMEDIATE 'DROP TABLE t'; END;", false}};
    for (const auto& c : cases)
        EXPECT_EQ(StatementText::IsOracleDdl(QString::fromLatin1(c.statement)), c.ddl) << c.statement;
}

TEST(GridRowStoreTest, TheLabelLengthFoundWithoutFormattingIsThatOfTheLabelShown) {
    GridRowStore store;
    store.reset(1, 0);
    const int numbers[] = {1, 9, 10, 99, 100, 12345, 2147483647, -1, -9, -10, -2147483647 - 1};
    RowBlock block(1);
    for (int number : numbers)
        block.appendRow(number, QStringList{QString()});
    store.appendBlock(std::move(block));
    store.insertRow(store.rowCount()); // number 0: no label
    store.insertRow(store.rowCount(), 7);
    store.setLabel(store.rowCount() - 1, QStringLiteral("written"));
    for (int row = 0; row < store.rowCount(); ++row)
        EXPECT_EQ(store.labelSize(row), store.label(row).size()) << qPrintable(store.label(row));
    EXPECT_EQ(store.labelSize(store.rowCount()), 0);
}
