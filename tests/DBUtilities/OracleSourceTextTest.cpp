#include "DBUtilities/OracleSourceText.h"

#include <gtest/gtest.h>

namespace {

using OracleSourceText::QualifyFirstLine;

TEST(OracleSourceTextTest, TheFirstLineNamesTheUnitsSchemaBeforeItsName) {
    const struct {
        const char* line;
        const char* schema;
        const char* name;
        const char* qualified;
    } cases[] = {
        {"PROCEDURE secure_dml", "HR", "SECURE_DML", "PROCEDURE HR.secure_dml"},
        // The blanks before the name shrink to one.
        {"procedure   add_job_history", "HR", "ADD_JOB_HISTORY", "procedure HR.add_job_history"},
        {"PROCEDURE   CALC(p IN NUMBER)", "APP", "CALC", "PROCEDURE APP.CALC(p IN NUMBER)"},
        {"function calc return number", "APP", "CALC", "function APP.calc return number"},
        {"PACKAGE BODY kt_pkg AS", "KORVANE_T", "KT_PKG", "PACKAGE BODY KORVANE_T.kt_pkg AS"},
        // A schema a plain name would not name is quoted, so the text compiles into it.
        {"PROCEDURE p", "app", "P", "PROCEDURE \"app\".p"},
        {"PROCEDURE p", "MY TEAM", "P", "PROCEDURE \"MY TEAM\".p"},
        {"PROCEDURE p", "SELECT", "P", "PROCEDURE \"SELECT\".p"},
        // A schema Oracle cannot name (a double quote in it) leaves the line alone.
        {"PROCEDURE p", "My \"Team\"", "P", "PROCEDURE p"},
        // The name as a whole word: a longer word that begins with it is passed over.
        {"PROCEDURE add_job_history", "HR", "ADD_JOB", "PROCEDURE add_job_history"},
        {"TYPE BODY b AS", "HR", "B", "TYPE BODY HR.b AS"},
        {"PROCEDURE secure_dml_x secure_dml", "HR", "SECURE_DML", "PROCEDURE secure_dml_x HR.secure_dml"},
        // Letters whose capitals are longer (ß, the ligature ﬁ) move nothing: the name stays whole.
        {"PROCEDURE /* Maß */ calc IS", "HR", "CALC", "PROCEDURE /* Maß */ HR.calc IS"},
        {"FUNCTION /* ﬁx ß ß */   calc RETURN", "HR", "CALC", "FUNCTION /* ﬁx ß ß */ HR.calc RETURN"},
        {"procedure straße is", "HR", "STRAßE", "procedure HR.straße is"},
        {"PROCEDURE strasse", "HR", "STRAßE", "PROCEDURE strasse"},
        // Left as they are: the name on the next line, a quoted mixed-case name, no blank before it.
        {"PROCEDURE", "HR", "SECURE_DML", "PROCEDURE"},
        {"PROCEDURE \"MixedCase\" IS", "HR", "MixedCase", "PROCEDURE \"MixedCase\" IS"},
        {"SECURE_DML", "HR", "SECURE_DML", "SECURE_DML"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QualifyFirstLine(QString::fromUtf8(c.line), QString::fromUtf8(c.schema),
                                   QString::fromUtf8(c.name)),
                  QString::fromUtf8(c.qualified))
            << c.line;
    }
}

TEST(OracleSourceTextTest, OnlyTheFirstLineOfAWholeTextIsQualified) {
    EXPECT_EQ(OracleSourceText::QualifyFirstLineOfText(
                  QStringLiteral("BEGIN\n  secure_dml;\nEND secure_employees;"), QStringLiteral("HR"),
                  QStringLiteral("SECURE_EMPLOYEES")),
              QStringLiteral("BEGIN\n  secure_dml;\nEND secure_employees;"));
    EXPECT_EQ(OracleSourceText::QualifyFirstLineOfText(QStringLiteral("TRIGGER t\nBEGIN t; END;"),
                                                       QStringLiteral("HR"), QStringLiteral("T")),
              QStringLiteral("TRIGGER HR.t\nBEGIN t; END;"));
}

TEST(OracleSourceTextTest, EveryLineEndsInTheGeneratedLineBreakTheLastIncluded) {
    QString text;
    for (const char* line : {"PROCEDURE HR.p IS", "", "BEGIN NULL; END;"}) {
        OracleSourceText::AppendLine(text, QString::fromLatin1(line));
    }
    EXPECT_EQ(text, QStringLiteral("PROCEDURE HR.p IS\n\x0E\n\x0E"
                                   "BEGIN NULL; END;\n\x0E"));
}

} // namespace
