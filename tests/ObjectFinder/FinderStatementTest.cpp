#include "ObjectFinder/FinderStatement.h"

#include "AOracle/OracleCatalogSession.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/OracleTest.h"
#include "ObjectFinder/ObjectFinderTabs.h"

#include <gtest/gtest.h>

namespace {

const OracleFinderKind& Kind(int title) {
    const OracleFinderKind* kind = ObjectFinderTabs::OracleKind(title);
    EXPECT_NE(kind, nullptr) << title;
    static const OracleFinderKind none{0, nullptr, nullptr};
    return kind != nullptr ? *kind : none;
}

constexpr int TablesTab = 4472;
constexpr int ObjectTypesTab = 4483;
constexpr int CollectionTypesTab = 4486;
constexpr int ObjectTablesTab = 4485;

const QString Select =
    QStringLiteral("SELECT A.OBJECT_NAME , A.OWNER , A.OBJECT_TYPE , TO_CHAR(A.CREATED, "
                   "'YYYY-MM-DD:HH24:MI:SS') , A.TIMESTAMP , A.STATUS FROM ALL_OBJECTS A WHERE ");
const QString Order = QStringLiteral(" ORDER BY A.OBJECT_NAME ASC ");
const QString ObjectTypeCondition =
    QStringLiteral(" AND EXISTS (SELECT 1 FROM ALL_TYPES T WHERE T.OWNER = A.OWNER AND T.TYPE_NAME = "
                   "A.OBJECT_NAME AND T.TYPECODE = 'OBJECT')");

TEST(OracleFinderStatement, EachFilterChoiceGivesItsTextAndBindsInOrder) {
    const struct {
        int tab;
        OracleFinderQuery query;
        QString where;
        QStringList binds;
    } cases[] = {
        // The eight searches of any date.
        {ObjectFinderTabs::OracleAllObjects,
         {"%", "", 0, 0},
         "A.OBJECT_TYPE != '%' AND A.OBJECT_NAME LIKE :1 AND A.OWNER != '%' AND A.STATUS != '%'",
         {"%"}},
        {ObjectFinderTabs::OracleAllObjects,
         {"EMP%", "", 2, 0},
         "A.OBJECT_TYPE != '%' AND A.OBJECT_NAME LIKE :1 AND A.OWNER != '%' AND A.STATUS = :2",
         {"EMP%", "INVALID"}},
        {ObjectFinderTabs::OracleAllObjects,
         {"EMP%", "HR", 0, 0},
         "A.OBJECT_TYPE != '%' AND A.OBJECT_NAME LIKE :1 AND A.OWNER  = :2 AND A.STATUS != '%'",
         {"EMP%", "HR"}},
        {ObjectFinderTabs::OracleAllObjects,
         {"EMP%", "HR", 1, 0},
         "A.OBJECT_TYPE != '%' AND A.OBJECT_NAME LIKE :1 AND A.OWNER  = :2 AND A.STATUS = :3",
         {"EMP%", "HR", "VALID"}},
        {TablesTab,
         {"%", "", 0, 0},
         "A.OBJECT_TYPE = :1 AND A.OBJECT_NAME LIKE :2 AND A.OWNER != '%' AND A.STATUS != '%'",
         {"TABLE", "%"}},
        {TablesTab,
         {"%", "", 1, 0},
         "A.OBJECT_TYPE = :1 AND A.OBJECT_NAME LIKE :2 AND A.OWNER != '%' AND A.STATUS = :3",
         {"TABLE", "%", "VALID"}},
        {TablesTab,
         {"%", "HR", 0, 0},
         "A.OBJECT_TYPE = :1 AND A.OBJECT_NAME LIKE :2 AND A.OWNER  = :3 AND A.STATUS != '%'",
         {"TABLE", "%", "HR"}},
        {TablesTab,
         {"%", "HR", 2, 0},
         "A.OBJECT_TYPE = :1 AND A.OBJECT_NAME LIKE :2 AND A.OWNER  = :3 AND A.STATUS = :4",
         {"TABLE", "%", "HR", "INVALID"}},
        // An empty pattern searches every name; a quote stays in the bound value.
        {TablesTab,
         {"", "", 0, 0},
         "A.OBJECT_TYPE = :1 AND A.OBJECT_NAME LIKE :2 AND A.OWNER != '%' AND A.STATUS != '%'",
         {"TABLE", "%"}},
        {ObjectFinderTabs::OracleAllObjects,
         {"o'brien", "", 0, 0},
         "A.OBJECT_TYPE != '%' AND A.OBJECT_NAME LIKE :1 AND A.OWNER != '%' AND A.STATUS != '%'",
         {"o'brien"}},
        // A kind that shares its object type adds its condition; the date comes last.
        {ObjectTypesTab,
         {"%", "OE", 1, 0},
         "A.OBJECT_TYPE = :1 AND A.OBJECT_NAME LIKE :2 AND A.OWNER  = :3 AND A.STATUS = :4" +
             ObjectTypeCondition,
         {"TYPE", "%", "OE", "VALID"}},
        {ObjectTypesTab,
         {"%", "", 0, 1},
         "A.OBJECT_TYPE = :1 AND A.OBJECT_NAME LIKE :2 AND A.OWNER != '%' AND A.STATUS != '%'" +
             ObjectTypeCondition + " AND A.LAST_DDL_TIME >= TRUNC(SYSDATE) - :3",
         {"TYPE", "%", "0"}},
        {ObjectFinderTabs::OracleAllObjects,
         {"EMP%", "HR", 2, 5},
         "A.OBJECT_TYPE != '%' AND A.OBJECT_NAME LIKE :1 AND A.OWNER  = :2 AND A.STATUS = :3 AND "
         "A.LAST_DDL_TIME >= TRUNC(SYSDATE) - :4",
         {"EMP%", "HR", "INVALID", "365"}},
        {TablesTab,
         {"%", "", 0, 6},
         "A.OBJECT_TYPE = :1 AND A.OBJECT_NAME LIKE :2 AND A.OWNER != '%' AND A.STATUS != '%' AND "
         "A.LAST_DDL_TIME < SYSDATE - 365",
         {"TABLE", "%"}},
    };
    for (const auto& c : cases) {
        const FinderStatement built = FinderStatements::Oracle(Kind(c.tab), c.query);
        EXPECT_EQ(built.text, Select + c.where + Order) << c.tab << " " << qPrintable(c.query.pattern);
        EXPECT_EQ(built.binds, c.binds) << c.tab << " " << qPrintable(c.query.pattern);
    }
}

TEST(ObjectFinderTabs, EachSystemHasItsTabsWithTheAllKindsTabLast) {
    const struct {
        int dbType;
        std::size_t count;
        int last;
    } systems[] = {{DbType::Oracle, 22, ObjectFinderTabs::OracleAllObjects},
                   {DbType::Interbase, 8, ObjectFinderTabs::InterbaseAllObjects},
                   {DbType::MySql, 4, ObjectFinderTabs::MySqlAllObjects},
                   {DbType::Velocis, 2, ObjectFinderTabs::MySqlAllObjects}};
    for (const auto& system : systems) {
        const auto tabs = ObjectFinderTabs::Of(system.dbType);
        ASSERT_EQ(tabs.size(), system.count) << system.dbType;
        EXPECT_EQ(tabs.back().title, system.last);
        EXPECT_EQ(tabs.back().kind, 0);
    }
    EXPECT_TRUE(ObjectFinderTabs::Of(DbType::PostgreSQL).empty());
    EXPECT_TRUE(ObjectFinderTabs::Of(DbType::MSSQL).empty());
    // Every Oracle tab knows what it binds.
    for (const ObjectFinderTab& tab : ObjectFinderTabs::Of(DbType::Oracle)) {
        EXPECT_NE(ObjectFinderTabs::OracleKind(tab.title), nullptr) << tab.title;
    }
}

// The searches as the stand-in's dictionary of the sample schemas answers them.
class OracleFinderSearch : public OracleTest {
protected:
    OracleFinderSearch() {
        EXPECT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY));
        connection = std::make_unique<AOracleConnection>();
        EXPECT_EQ(
            connection->connect(QStringLiteral("system"), QStringLiteral("manager"), QStringLiteral("orcl")),
            0);
    }

    // "name owner type status" of every hit.
    QStringList Search(int tab, const OracleFinderQuery& query) {
        const FinderStatement statement = FinderStatements::Oracle(Kind(tab), query);
        OracleCatalogSession session(*connection);
        QStringList hits;
        QString error;
        EXPECT_TRUE(session.runBound(
            statement.text, statement.binds, 6,
            [&hits](const QStringList& row) {
                hits << QStringList{row[0], row[1], row[2], row[5]}.join(u' ');
                return true;
            },
            error))
            << qPrintable(error);
        return hits;
    }

    std::unique_ptr<AOracleConnection> connection;
};

TEST_F(OracleFinderSearch, AKindTabFindsItsObjectsByPatternAndOwner) {
    const QStringList tables = Search(TablesTab, {"EMP%", "HR", 0, 0});
    EXPECT_EQ(tables, QStringList{"EMPLOYEES HR TABLE VALID"});
    const QStringList every = Search(ObjectFinderTabs::OracleAllObjects, {"EMP%", "HR", 0, 0});
    EXPECT_TRUE(every.contains("EMPLOYEES HR TABLE VALID")) << qPrintable(every.join(u'\n'));
    EXPECT_TRUE(every.contains("EMP_DETAILS_VIEW HR VIEW VALID"));
    EXPECT_GT(every.filter(" INDEX ").size(), 0);
    QStringList sorted = every;
    sorted.sort();
    EXPECT_EQ(every, sorted) << "sorted by name";
    // Lower case finds nothing: names are compared as written.
    EXPECT_EQ(Search(TablesTab, {"emp%", "HR", 0, 0}), QStringList());
    EXPECT_EQ(Search(TablesTab, {"EMP%", "OE", 0, 0}), QStringList());
    EXPECT_EQ(Search(TablesTab, {"EMP%", "HR", 2, 0}), QStringList());
}

TEST_F(OracleFinderSearch, ObjectTypesCollectionTypesAndObjectTablesAreToldApart) {
    const QStringList objectTypes = Search(ObjectTypesTab, {"%", "OE", 0, 0});
    EXPECT_TRUE(objectTypes.contains("CUST_ADDRESS_TYP OE TYPE VALID"))
        << qPrintable(objectTypes.join(u'\n'));
    EXPECT_FALSE(objectTypes.contains("PHONE_LIST_TYP OE TYPE VALID"));
    const QStringList collections = Search(CollectionTypesTab, {"%", "OE", 0, 0});
    EXPECT_TRUE(collections.contains("PHONE_LIST_TYP OE TYPE VALID")) << qPrintable(collections.join(u'\n'));
    EXPECT_FALSE(collections.contains("CUST_ADDRESS_TYP OE TYPE VALID"));
    EXPECT_EQ(Search(ObjectTablesTab, {"%", "OE", 0, 0}), QStringList{"CATEGORIES_TAB OE TABLE VALID"});
}

TEST_F(OracleFinderSearch, WhatTheUserTypesReachesTheServerOnlyAsABoundValue) {
    const QString hostile = QStringLiteral("%'; DROP TABLE HR.EMPLOYEES; --\\");
    EXPECT_EQ(Search(ObjectFinderTabs::OracleAllObjects, {hostile, "HR", 0, 0}), QStringList());
    bool found = false;
    for (const FakeOracle::Event& event : FakeOracle::log(0)) {
        if (event.kind != FakeOracle::EventKind::Execute ||
            event.statement.find("ALL_OBJECTS") == std::string::npos)
            continue;
        found = true;
        EXPECT_EQ(event.statement.find("DROP"), std::string::npos);
        EXPECT_EQ(event.binds, (std::vector<std::string>{hostile.toStdString(), "HR"}));
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(Search(TablesTab, {"EMPLOYEES", "HR", 0, 0}).size(), 1) << "the table is still there";
}

} // namespace
