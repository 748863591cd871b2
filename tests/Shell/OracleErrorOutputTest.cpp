#include "Shell/OracleErrorOutput.h"

#include <gtest/gtest.h>

namespace {

TEST(OracleErrorOutput, TheStatementNamesTheUnitsTypeAndKeepsTheSequence) {
    EXPECT_EQ(OracleErrorOutput::ErrorsStatement(QStringLiteral("SCOTT"), QStringLiteral("O'NEIL"),
                                                 QStringLiteral("PACKAGE BODY")),
              QStringLiteral("SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS "
                             "WHERE OWNER = 'SCOTT' AND NAME = 'O''NEIL' AND TYPE = 'PACKAGE BODY' "
                             "ORDER BY SEQUENCE"));
}

TEST(OracleErrorOutput, EveryLineOfTheTextIsListedTheTailIncluded) {
    struct Case {
        const char* text;
        QStringList pieces;
    };
    const Case cases[] = {
        {"PLS-00103: unexpected", {"PLS-00103: unexpected"}},
        {"first\nsecond", {"first", "second"}},
        {"first\nsecond\n", {"first", "second"}},
        {"first\n\nthird", {"first", "", "third"}},
        {"", {""}},
    };
    for (const Case& c : cases) {
        QStringList lines{QStringLiteral("kept")};
        OracleErrorOutput::MakeErrorOutput(QString::fromLatin1(c.text), QStringLiteral("SCOTT"),
                                           QStringLiteral("P1"), QStringLiteral("12"), QStringLiteral("5"),
                                           lines);
        QStringList expected{QStringLiteral("kept")};
        for (const QString& piece : c.pieces) {
            expected << QStringLiteral("SCOTT.P1 - Line 12 Pos 5 : ") + piece;
        }
        EXPECT_EQ(lines, expected) << c.text;
    }
}

} // namespace
