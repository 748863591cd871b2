#include "Kernel/Oracle/OracleTest.h"
#include "Shell/OracleErrorOutput.h"

#include <QObject>

using namespace FakeOracle;

namespace {

class OracleErrorListingTest : public OracleTest {
protected:
    OracleErrorListingTest() : connection(logOn()) {
        sink = [this](const OutputLine& line) { lines.push_back(line); };
    }

    OracleErrorOutput::Outcome list(const QString& name, int type) {
        return OracleErrorOutput::ListErrors(connection.get(), QStringLiteral("SCOTT"), name, type, &view,
                                             sink);
    }

    static std::string statementFor(const char* name, const char* type) {
        return OracleErrorOutput::ErrorsStatement(QStringLiteral("SCOTT"), QString::fromLatin1(name),
                                                  QString::fromLatin1(type))
            .toStdString();
    }

    std::unique_ptr<AOracleConnection> connection;
    QObject view;
    OracleErrorOutput::Sink sink;
    std::vector<OutputLine> lines;
};

const std::vector<Column> errorColumns = {{"OWNER"},
                                          {"NAME"},
                                          {"TYPE"},
                                          {"SEQUENCE", Type::Number},
                                          {"LINE", Type::Number},
                                          {"POSITION", Type::Number},
                                          {"TEXT", Type::Varchar2, 4000}};

TEST_F(OracleErrorListingTest, EachLineOfEachErrorIsListedWithItsPlaceAndUnit) {
    everySession()
        .on(statementFor("PKG", "PACKAGE BODY"))
        .columns(errorColumns)
        .rows({{"SCOTT", "PKG", "PACKAGE BODY", "1", "3", "7", "PLS-00103: unexpected"},
               {"SCOTT", "PKG", "PACKAGE BODY", "2", "9", "1", "first\nsecond\nthird\n"}});

    EXPECT_EQ(list(QStringLiteral("PKG"), 115), OracleErrorOutput::Outcome::ErrorsListed);

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, QStringLiteral("SCOTT.PKG - Line 3 Pos 7 : PLS-00103: unexpected"));
    EXPECT_EQ(lines[3].text, QStringLiteral("SCOTT.PKG - Line 9 Pos 1 : third"));
    EXPECT_EQ(lines[3].line, QStringLiteral("9"));
    EXPECT_EQ(lines[3].position, QStringLiteral("1"));
    EXPECT_EQ(lines[3].owner, QStringLiteral("SCOTT"));
    EXPECT_EQ(lines[3].name, QStringLiteral("PKG"));
    EXPECT_EQ(lines[3].type, 115);
    EXPECT_EQ(lines[3].connection, connection.get());
    EXPECT_EQ(lines[3].payload, &view);
}

TEST_F(OracleErrorListingTest, AUnitWithoutErrorsLeavesTheOutputAlone) {
    everySession().on(statementFor("P", "PROCEDURE")).columns(errorColumns);
    EXPECT_EQ(list(QStringLiteral("P"), 118), OracleErrorOutput::Outcome::NoErrors);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(executed(), std::vector<std::string>{statementFor("P", "PROCEDURE")});
}

TEST_F(OracleErrorListingTest, AStatementThatFailsWritesTheServersTextAndShowsNoBox) {
    everySession()
        .on(statementFor("O'NEIL", "FUNCTION"))
        .error(942, "ORA-00942: table or view does not exist");
    EXPECT_EQ(list(QStringLiteral("O'NEIL"), 105), OracleErrorOutput::Outcome::Failed);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("ORA-00942: table or view does not exist"));
    EXPECT_FALSE(lines[0].line.has_value()) << "a line without a place";
    EXPECT_EQ(boxes.count(), 0);
}

} // namespace
