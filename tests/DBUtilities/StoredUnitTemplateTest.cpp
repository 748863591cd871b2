#include "DBUtilities/StoredUnitTemplate.h"

#include "DBUtilities/GeneratedText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using StoredUnitTemplate::Build;
using StoredUnitTemplate::KindOf;

QString lines(std::initializer_list<const char*> texts) {
    QString text;
    for (const char* line : texts) {
        text += QString::fromUtf8(line) + GeneratedText::LineBreak;
    }
    return text;
}

struct KindCase {
    int unitType;
    int folderType;
    const char* keyword;
    const char* file;
};

// Every kind's shipped template follows its keyword line, and the unit's list asks for the same.
TEST(StoredUnitTemplateTest, EachKindStartsWithItsKeywordAndTheShippedTemplate) {
    const KindCase cases[] = {
        {118, 119, "PROCEDURE", "oracleproc.txt"}, {105, 106, "FUNCTION", "oraclefunc.txt"},
        {114, 117, "PACKAGE", "oraclepkg.txt"},    {115, 116, "PACKAGE BODY", "oraclepkb.txt"},
        {132, 134, "TYPE", "oracletyp.txt"},       {133, 166, "TYPE BODY", "oracletbo.txt"},
    };
    for (const KindCase& kind : cases) {
        SCOPED_TRACE(kind.keyword);
        ASSERT_NE(KindOf(kind.unitType), nullptr);
        EXPECT_EQ(KindOf(kind.folderType), KindOf(kind.unitType));
        const StoredUnitTemplate::Text text = Build(*KindOf(kind.unitType), QString(), "HR", "NEW_UNIT");
        EXPECT_TRUE(text.found);
        EXPECT_EQ(QDir(text.path).dirName(), QString::fromLatin1(kind.file));
        const QStringList rows = text.text.split(GeneratedText::LineBreak);
        ASSERT_GT(rows.size(), 2);
        EXPECT_EQ(rows.first(), QStringLiteral("%1 HR.NEW_UNIT").arg(QLatin1String(kind.keyword)));
        // Every line, the last included, ends with the line break.
        EXPECT_TRUE(rows.last().isEmpty());
        EXPECT_EQ(rows.at(rows.size() - 2), QLatin1String(kind.unitType == 132 ? ");" : "END;"));
    }
    EXPECT_EQ(KindOf(130), nullptr);
}

// The schema and the name are written as Oracle names: a name that is not a plain upper-case one
// is quoted, so the unit is made where it was asked for and under the name given.
TEST(StoredUnitTemplateTest, TheFirstLineNamesTheUnitAsOracleWritesNames) {
    const struct {
        const char* schema;
        const char* name;
        const char* line;
    } cases[] = {
        {"HR", "NEW_UNIT", "PROCEDURE HR.NEW_UNIT"},
        {"hr", "calc", "PROCEDURE \"hr\".\"calc\""},
        {"App-Owner", "X Y", "PROCEDURE \"App-Owner\".\"X Y\""},
        {"HR", "TABLE", "PROCEDURE HR.\"TABLE\""},
    };
    for (const auto& c : cases) {
        const StoredUnitTemplate::Text text =
            Build(*KindOf(118), QString(), QString::fromUtf8(c.schema), QString::fromUtf8(c.name));
        EXPECT_EQ(text.text.split(GeneratedText::LineBreak).first(), QString::fromUtf8(c.line)) << c.name;
    }
}

struct FileCase {
    const char* name;
    QByteArray contents;
    QString text;
};

TEST(StoredUnitTemplateTest, TheTemplateFileIsCopiedLineByLine) {
    const QByteArray longLine(20000, 'x');
    const FileCase cases[] = {
        {"Empty", "", lines({"PROCEDURE HR.P"})},
        {"LastLineWithoutLineFeed", "IS\n  BEGIN NULL;\nEND;",
         lines({"PROCEDURE HR.P", "IS", "  BEGIN NULL;", "END;"})},
        {"CarriageReturnLineFeed", "IS\r\nEND;\r\n", lines({"PROCEDURE HR.P", "IS", "END;"})},
        {"Latin1", "-- M\xfcller\n", lines({"PROCEDURE HR.P", "-- M\xc3\xbcller"})},
        {"LongLine", longLine + "\n",
         lines({"PROCEDURE HR.P"}) + QString::fromLatin1(longLine) + GeneratedText::LineBreak},
    };
    for (const FileCase& file : cases) {
        SCOPED_TRACE(file.name);
        QTemporaryDir folder;
        QFile written(folder.filePath(QStringLiteral("oracleproc.txt")));
        ASSERT_TRUE(written.open(QIODevice::WriteOnly));
        written.write(file.contents);
        written.close();
        const StoredUnitTemplate::Text text = Build(*KindOf(118), folder.path(), "HR", "P");
        EXPECT_TRUE(text.found);
        EXPECT_EQ(text.text.toStdString(), file.text.toStdString());
    }
}

// Blanks and quotes in the name are written as typed: the user edits the text before saving.
TEST(StoredUnitTemplateTest, AMissingTemplateStillGivesTheKeywordLineAndNamesThePath) {
    QTemporaryDir folder;
    const StoredUnitTemplate::Text text = Build(*KindOf(105), folder.path(), "HR", "MY \"F\"");
    EXPECT_FALSE(text.found);
    EXPECT_EQ(text.path, QDir(folder.path()).filePath(QStringLiteral("oraclefunc.txt")));
    EXPECT_EQ(text.text, lines({"FUNCTION HR.MY \"F\""}));
}

} // namespace
