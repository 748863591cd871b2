#include "DBUtilities/StoredCodeStatement.h"

#include <gtest/gtest.h>

namespace {

struct StatementCase {
    const char* name;
    QString text;
    QString statement;
};

// A test's listing names its case.
void PrintTo(const StatementCase& row, std::ostream* out) {
    *out << row.name;
}

const StatementCase statementCases[] = {
    {"PrefixedAndWithoutCarriageReturns", QStringLiteral("PROCEDURE p IS\r\nBEGIN NULL;\r\nEND;"),
     QStringLiteral("CREATE OR REPLACE PROCEDURE p IS\nBEGIN NULL;\nEND;")},
    {"CreateAfterABlockComment", QStringLiteral("/* kept */\n  Create Function f RETURN NUMBER"),
     QStringLiteral("/* kept */\n  Create Function f RETURN NUMBER")},
    // A name that only begins with the word is a unit's text like any other.
    {"WordThatOnlyBeginsWithCreate", QStringLiteral("CREATED_AT_PROC IS BEGIN NULL; END;"),
     QStringLiteral("CREATE OR REPLACE CREATED_AT_PROC IS BEGIN NULL; END;")},
    {"TerminatorWithBlanksAround", QStringLiteral("PACKAGE k IS END;\r\n  /  \r\n\r\n"),
     QStringLiteral("CREATE OR REPLACE PACKAGE k IS END;\n")},
    // A division at the end of a line is not a terminator.
    {"SlashInsideTheLastLine", QStringLiteral("FUNCTION f RETURN NUMBER IS BEGIN RETURN 1/"),
     QStringLiteral("CREATE OR REPLACE FUNCTION f RETURN NUMBER IS BEGIN RETURN 1/")},
    {"OnlyBlanks", QStringLiteral(" \r\n\t"), QString()},
    {"OnlyATerminator", QStringLiteral("\n/\n"), QString()},
};

class StoredCodeStatementTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(StoredCodeStatementTest, BuildsTheStatementTheServerGets) {
    EXPECT_EQ(StoredCodeStatement::Build(GetParam().text).toStdString(), GetParam().statement.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredCodeStatementTest, ::testing::ValuesIn(statementCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
