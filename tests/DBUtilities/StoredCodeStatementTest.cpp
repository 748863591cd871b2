#include "DBUtilities/StoredCodeStatement.h"

#include <gtest/gtest.h>

namespace {

using Unit = StoredCodeStatement::Unit;

struct StatementCase {
    const char* name;
    QString text;
    QString statement;
    Unit unit = Unit::Existing;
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
    // A new unit is created, never put in the place of an object of its name.
    {"NewUnitCreatedWithoutReplace", QStringLiteral("PROCEDURE p IS\r\nBEGIN NULL;\r\nEND;\r\n/"),
     QStringLiteral("CREATE PROCEDURE p IS\nBEGIN NULL;\nEND;\n"), Unit::New},
    // What the user wrote as a whole statement is sent as written.
    {"NewUnitWrittenAsAStatement", QStringLiteral("create or replace procedure p is begin null; end;"),
     QStringLiteral("create or replace procedure p is begin null; end;"), Unit::New},
    {"NewUnitOfOnlyBlanks", QStringLiteral("  "), QString(), Unit::New},
};

class StoredCodeStatementTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(StoredCodeStatementTest, BuildsTheStatementTheServerGets) {
    EXPECT_EQ(StoredCodeStatement::Build(GetParam().text, GetParam().unit).toStdString(),
              GetParam().statement.toStdString());
}

// The save tells a blank text apart before the statement is made on the compile thread: it must
// judge as the statement's making does, or a blank text would go to the server.
TEST_P(StoredCodeStatementTest, TellsABlankTextApartAsTheStatementDoes) {
    EXPECT_EQ(StoredCodeStatement::IsBlank(GetParam().text), GetParam().statement.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredCodeStatementTest, ::testing::ValuesIn(statementCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
