#include "APostgreSQL/PostgreSQLCatalog.h"

#include "APostgreSQL/PostgreSQLNodeRows.h"
#include "Tree/TreeFamilyStatements.h"
#include "platform/Language.h"

#include <gtest/gtest.h>

namespace {

namespace Rows = PostgreSQLNodeRows;
using TreeFamilyStatements::Fill;

QString doubled(const QString& value) {
    QString text = value;
    return text.replace(u'\'', QStringLiteral("''"));
}

struct StatementCase {
    const char* what;
    const char* text;
    TreeFamilyIdentity identity;
    const char* expected;
};

TEST(PostgreSQLCatalogTest, StatementsTakeEscapedNamesAndOwnerNumbers) {
    const StatementCase cases[] = {
        {"table listing",
         Rows::TableRoot.listing->text,
         {"db", {}, "16384"},
         "SELECT relname FROM   pg_class WHERE  relkind IN ('r', 'p') AND    relowner = 16384 ORDER BY "
         "relname"},
        {"owner that is no number",
         Rows::TableRoot.countStatement,
         {"db", {}, "abc"},
         "SELECT COUNT(1) FROM   pg_class WHERE  relkind IN ('r', 'p') AND    relowner = 0"},
        {"blank owner",
         Rows::ViewRoot.countStatement,
         {"db", {}, "    "},
         "SELECT COUNT(1)FROM   pg_class WHERE  relkind IN ('v', 'm') AND    relowner = 0"},
        {"columns by oid",
         Rows::TableColumnRoot.listing->text,
         {"db", "o'brien", "10"},
         "SELECT a.attname, a.atttypid, t.typname, a.attlen, a.attnotnull FROM   pg_class c, pg_attribute a, "
         "pg_type "
         "t WHERE  c.relname = 'o''brien' AND    c.relowner = 10 AND    c.relkind IN ('r', 'p') AND    "
         "c.oid = a.attrelid AND    a.atttypid = t.oid ORDER BY a.attnum"},
        {"columns counted as listed",
         Rows::TableColumnRoot.countStatement,
         {"db", "o'brien", "10"},
         "SELECT COUNT(1) FROM   pg_class c, pg_attribute a, pg_type t WHERE  c.relname = 'o''brien' AND    "
         "c.relowner = 10 AND    c.relkind IN ('r', 'p') AND    c.oid = a.attrelid AND    a.atttypid = "
         "t.oid"},
        {"check constraints in pg_constraint",
         Rows::TableConstraintRoot.listing->text,
         {"db", "t1", "10"},
         "SELECT r.conname FROM pg_class c, pg_constraint r WHERE c.relname = 't1' AND c.relowner = 10 AND "
         "c.relkind IN ('r', 'p') AND c.oid = r.conrelid AND r.contype = 'c' ORDER BY r.conname"},
        {"aggregates through pg_proc",
         Rows::AggregateRoot.listing->text,
         {"db", {}, "10"},
         "SELECT p.proname, a.aggtransfn FROM pg_aggregate a, pg_proc p WHERE a.aggfnoid = p.oid AND "
         "p.proowner = 10 "
         "ORDER BY p.proname"},
        {"languages without a compiler column",
         Rows::LanguageRoot.listing->text,
         {"db", {}, "abc"},
         "SELECT lanname, NULL FROM pg_language"},
        {"indexes by oid",
         Rows::IndexRoot.listing->text,
         {"db", {}, "10"},
         "SELECT c1.relname, c1.relowner, c.relname, i.indisunique FROM   pg_class c, pg_index i, pg_class "
         "c1 WHERE  "
         "c.relkind IN ('r', 'p') AND    c.relowner = 10 AND    c.oid = i.indrelid AND    i.indexrelid = "
         "c1.oid "
         "ORDER BY "
         "c1.relname"},
        {"index key returns the table oid",
         Rows::Index.followUp->key.text,
         {"db", "idx13", "10"},
         "SELECT i.indkey, c.oid FROM   pg_class c, pg_index i, pg_class c1 WHERE  c.relkind IN ('r', 'p') "
         "AND    "
         "c.relowner = 10 AND    c1.relname = 'idx13' AND    c.oid = i.indrelid AND    i.indexrelid = "
         "c1.oid"},
        {"table triggers by oid",
         Rows::TableTriggerRoot.countStatement,
         {"db", "t1", "10"},
         "SELECT COUNT(1) FROM   pg_class c, pg_trigger t WHERE  c.relname = 't1' AND    c.relowner = 10 AND "
         "   "
         "c.relkind IN ('r', 'p') AND    c.oid = t.tgrelid"},
        {"the connection's triggers with those of the views",
         Rows::TriggerRoot.countStatement,
         {"db", {}, "10"},
         "SELECT COUNT(1) FROM   pg_class c, pg_trigger t WHERE  c.relowner = 10 AND    c.relkind IN ('r', "
         "'p', 'v') AND    c.oid = t.tgrelid"},
        {"a name that looks like a placeholder",
         Rows::TableRuleRoot.listing->text,
         {"db", "{owner}", "10"},
         "SELECT rulename FROM   pg_rules WHERE  tablename = '{owner}' ORDER  BY rulename"},
        {"users take nothing", Rows::UserRoot.countStatement, {}, "SELECT COUNT(1)FROM   pg_user"},
    };
    for (const StatementCase& c : cases) {
        EXPECT_EQ(Fill(c.text, c.identity, doubled), QString::fromLatin1(c.expected)) << c.what;
    }
}

TEST(PostgreSQLCatalogTest, TriggerTypesInWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"23", "(before row - insert or update)"},
        {"8", "(after statement - delete )"},
        {"31", "(before row - insert or update or delete )"},
        {"3", "(before row - )"},
        {"x", "(after statement - )"},
        {"34", "(before statement - truncate)"},
        {"40", "(after statement - delete or truncate )"},
        {"69", "(instead of row - insert)"},
        {"93", "(instead of row - insert or update or delete )"},
    };
    for (const auto& [type, words] : cases) {
        EXPECT_EQ(PostgreSQLCatalog::TriggerDescription(QString::fromLatin1(type)),
                  QString::fromLatin1(words))
            << type;
    }
}

TEST(PostgreSQLCatalogTest, TriggerWordsComeInTheLanguageOfTheProgram) {
    ASSERT_TRUE(Language::install(QStringLiteral("GERMAN")));
    const std::pair<const char*, const char*> cases[] = {
        {"34", "(vor Anweisung - leeren)"},
        {"69", "(anstatt Zeile - einfügen)"},
    };
    for (const auto& [type, words] : cases) {
        EXPECT_EQ(PostgreSQLCatalog::TriggerDescription(QString::fromLatin1(type)), QString::fromUtf8(words))
            << type;
    }
    Language::uninstall();
}

TEST(PostgreSQLCatalogTest, LabelsOfRows) {
    using namespace PostgreSQLCatalog;
    const TreeFamilyIdentity folder{"KorvaneTree", "t1", "10"};
    const std::pair<TreeFamilyChild, const char*> cases[] = {
        {TriggerOnTableChild({"trg", "23", "t1"}, folder), "trg (before row - insert or update) on Table t1"},
        {TableTriggerChild({"trgd", "8"}, folder), "trgd (after statement - delete )"},
        {IndexOnTableChild({"idx13", "10", "t1", "t"}, folder), "idx13 on t1 (Unique)"},
        {TableIndexChild({"idx13", "t"}, folder), "idx13 (Unique)"},
        {TableIndexChild({"t1_lower_a", "f"}, folder), "t1_lower_a"},
        {ColumnChild({"id", "23", "int4", "4", "t"}, folder), "id int4 not null"},
        {ColumnChild({"a", "25", "text", "-1", "f"}, folder), "a text"},
        {AggregateChild({"mysum", "int4pl"}, folder), "mysum int4pl"},
        {DashedChild({"###", "plus"}, folder), "### - plus"},
        {DashedChild({"plpgsql", ""}, folder), "plpgsql - "},
    };
    for (const auto& [child, label] : cases) {
        EXPECT_EQ(child.title, QString::fromLatin1(label));
    }
    // Objects keep schema, name and the folder's owner; an index of the connection's folder its own.
    EXPECT_EQ(ColumnChild({"id", "23", "int4", "4", "t"}, folder).parameters,
              QStringList({"KorvaneTree", "id", "10"}));
    EXPECT_EQ(IndexOnTableChild({"idx13", "77", "t1", "t"}, folder).parameters,
              QStringList({"KorvaneTree", "idx13", "77"}));
    EXPECT_EQ(DatabaseChild({"template0", "f", "10"}, folder).parameters,
              QStringList({"template0", "10", "FALSE"}));
    EXPECT_EQ(DatabaseChild({"KorvaneTree", "t", "16384"}, folder).parameters,
              QStringList({"KorvaneTree", "16384", "TRUE"}));
    EXPECT_EQ(AccountChild({"korvane_test"}, {}).parameters, QStringList({"", "korvane_test"}));
}

TEST(PostgreSQLCatalogTest, IndexColumnsComeFromTheParsedKey) {
    EXPECT_EQ(PostgreSQLCatalog::IndexColumnStatement({"1 3", "16390"}),
              QStringLiteral(
                  "SELECT a.attname, a.atttypid, t.typname, a.attlen, a.attnotnull FROM   pg_attribute a, "
                  "pg_type t WHERE  attrelid = 16390 AND    attnum IN (1,3) AND    a.atttypid = t.oid"));
    // An expression index, a key of no numbers and a table that is no number list nothing.
    EXPECT_EQ(PostgreSQLCatalog::IndexColumnStatement({"0", "16390"}), QString());
    EXPECT_EQ(PostgreSQLCatalog::IndexColumnStatement({"1) OR (1=1", "16390"}), QString());
    EXPECT_EQ(PostgreSQLCatalog::IndexColumnStatement({"1", "16390 OR 1=1"}), QString());
    EXPECT_EQ(PostgreSQLCatalog::IndexKeyColumns(QStringLiteral("2 0 1")), QList<int>({2, 1}));
}

TEST(PostgreSQLCatalogTest, IdentityAndStoredParameters) {
    using namespace TreeFamilyStatements;
    EXPECT_EQ(Parameters(Rows::TableRoot.layout, {"db", "ignored", "10"}), QStringList({"db", "10"}));
    EXPECT_EQ(Parameters(Rows::Table.layout, {"db", "t1", "10"}), QStringList({"db", "t1", "10"}));
    EXPECT_TRUE(Parameters(Rows::UserRoot.layout, {"db", "x", "10"}).isEmpty());
    EXPECT_EQ(Parameters(Rows::User.layout, {"", "bob", "10"}), QStringList({"", "bob"}));
    EXPECT_EQ(OwnerNumber(QStringLiteral(" 16384 ")), QStringLiteral("16384"));
    EXPECT_EQ(OwnerNumber(QStringLiteral("16384; DROP TABLE t1")), QStringLiteral("0"));
}

} // namespace
