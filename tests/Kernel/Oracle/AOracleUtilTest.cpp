#include "DBUtilities/AOracleUtil.h"

#include "DBUtilities/GeneratedText.h"
#include "OracleTest.h"

namespace {

// The Oracle helper's catalog reads against the stand-in's dictionary of the sample schemas.
class AOracleUtilTest : public OracleTest {
protected:
    AOracleUtilTest() { EXPECT_TRUE(FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY)); }

    static std::unique_ptr<AOracleConnection> logOnAs(const char* user, const char* password) {
        auto connection = std::make_unique<AOracleConnection>();
        EXPECT_EQ(
            connection->connect(QLatin1StringView(user), QLatin1StringView(password), QStringLiteral("ORCL")),
            0)
            << user;
        return connection;
    }

    AOracleUtil util;
};

TEST_F(AOracleUtilTest, TheKindOfAPackageIsItsSpecificationUnlessTheBodyIsAskedFor) {
    const auto connection = logOnAs("SYSTEM", "manager");
    const struct {
        const char* name;
        const char* selector;
        const char* kind;
    } cases[] = {
        {"KT_PKG", "", "PACKAGE"},  {"KT_PKG", "1", "PACKAGE"},    {"KT_PKG", "2", "PACKAGE BODY"},
        {"KT_PKG", "3", "PACKAGE"}, {"KT_TWICE", "2", "FUNCTION"}, {"NO_SUCH", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(util.GetObjectType(connection.get(), "KORVANE_T", QLatin1StringView(c.name),
                                     QLatin1StringView(c.selector)),
                  QLatin1StringView(c.kind))
            << c.name << ' ' << c.selector;
    }
    EXPECT_EQ(util.GetObjectStatus(connection.get(), "KORVANE_T", "KT_BROKEN", "PACKAGE BODY"), 0);
    EXPECT_EQ(util.GetObjectStatus(connection.get(), "KORVANE_T", "KT_PKG", ""), 1);
    EXPECT_FALSE(util.GetObjectId(connection.get(), "KORVANE_T", "KT_PKG", "PACKAGE").isEmpty());
    EXPECT_EQ(util.GetObjectId(connection.get(), "KORVANE_T", "NO_SUCH", ""), QString());
}

TEST_F(AOracleUtilTest, AStoredUnitLoadsInLineOrderWithItsOwnerInTheFirstLine) {
    // The server may hand the lines back in any order: here they are stored last line first.
    ASSERT_TRUE(FakeOracle::dictionaryStatement(
        "CREATE TABLE korvane_lines AS SELECT * FROM sys.dba_source WHERE name = 'KT_TWICE'; "
        "DELETE FROM sys.dba_source WHERE name = 'KT_TWICE'; "
        "INSERT INTO sys.dba_source SELECT * FROM korvane_lines ORDER BY line DESC; DROP TABLE "
        "korvane_lines"));
    const auto connection = logOnAs("SYSTEM", "manager");
    const QString text = util.LoadOracleStoredUnit(connection.get(), "FUNCTION", "KORVANE_T", "KT_TWICE");
    const QString lf = GeneratedText::LineBreak;
    EXPECT_EQ(text, "FUNCTION KORVANE_T.kt_twice (p_value IN NUMBER) RETURN NUMBER" + lf + "IS" + lf +
                        "BEGIN" + lf + "  RETURN p_value * 2;" + lf + "END kt_twice;" + lf);
    EXPECT_EQ(util.GetOracleStoredUnitCount("FUNCTION", connection.get(), "KORVANE_T", "KT_TWICE"), 5);

    const AOracleUtil::StoredUnitRead unit =
        util.ReadStoredUnit(connection.get(), "KORVANE_T", "KT_TWICE", "1");
    EXPECT_TRUE(unit.loaded);
    EXPECT_EQ(unit.text, text);
    EXPECT_EQ(unit.title, QStringLiteral("Function : [KORVANE_T.KT_TWICE] / Oracle Database ORCL - SYSTEM"));
    const AOracleUtil::StoredUnitRead table = util.ReadStoredUnit(connection.get(), "HR", "EMPLOYEES", "1");
    EXPECT_FALSE(table.loaded);
    EXPECT_EQ(table.text, QString());
    EXPECT_EQ(table.title, QString());
    EXPECT_EQ(boxes.count(), 0) << "the read shows no box";
    AOracleUtil::ShowStoredUnitFailure(table, "HR", "EMPLOYEES");
    ASSERT_EQ(boxes.count(), 1) << "a table has no source";
    EXPECT_EQ(boxes.texts().front(), QStringLiteral("Can not load object HR.EMPLOYEES."));
}

TEST_F(AOracleUtilTest, TheTablespaceListHoldsOnlyTheLastCallsNames) {
    const auto system = logOnAs("SYSTEM", "manager");
    const QStringList all = util.GetTablespace(system.get(), "SYSTEM");
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(util.GetTablespace(system.get(), "SYSTEM"), all) << "not appended to the last list";
    const auto hr = logOnAs("HR", "hr");
    hr->disconnect();
    EXPECT_EQ(util.GetTablespace(hr.get(), "HR"), QStringList()) << "a failed read leaves the list empty";
}

TEST_F(AOracleUtilTest, InstanceParametersComeByCategoryAndTheMonitorNeedsTheRight) {
    const auto system = logOnAs("SYSTEM", "manager");
    QStringList names, values;
    ASSERT_EQ(util.GetDynamicParameter(system.get(), 1, names, values), 1);
    EXPECT_TRUE(names.contains("processes"));
    EXPECT_FALSE(names.contains("open_cursors")) << "a basic parameter";
    EXPECT_EQ(names.size(), values.size());
    QStringList basic, basicValues;
    util.GetDynamicParameter(system.get(), 0, basic, basicValues);
    EXPECT_TRUE(basic.contains("processes"));
    QStringList none, noValues;
    EXPECT_EQ(util.GetDynamicParameter(system.get(), 7, none, noValues), 1);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_EQ(AOracleUtil::CheckSgaStatAccess(system.get()), 1);

    const auto hr = logOnAs("HR", "hr");
    EXPECT_EQ(util.GetDynamicParameter(hr.get(), 0, none, noValues), 0) << "not a DBA";
    EXPECT_EQ(AOracleUtil::CheckSgaStatAccess(hr.get()), 0);
}

TEST(AOracleUtilIcons, TheTypeMustBeWrittenAsTheCatalogWritesIt) {
    EXPECT_EQ(AOracleUtil::CalculateIcon("VIEW"), 13);
    EXPECT_EQ(AOracleUtil::CalculateIcon("view"), 44);
    EXPECT_EQ(AOracleUtil::CalculateIcon("JAVA CLASS"), 38);
    EXPECT_EQ(AOracleUtil::CalculateIcon("TYPE BODY"), 35);
    EXPECT_EQ(AOracleUtil::CalculateIcon("DATABASE LINK"), 44);
}

} // namespace
