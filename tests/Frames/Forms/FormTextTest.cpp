/*
 * Checks the text side of the forms without a window or a server: the break writers, the DDL text
 * put together from a form's statements, the window title and the message picked for a run's
 * outcome. One statement builder serves both the writer and the DDL tests, and RecordingForm
 * supplies ready-made statements where only their arrangement matters. The expected texts are
 * spelled out blank by blank, so a change in spacing or marks fails here.
 */
#include "DBUtilities/GeneratedText.h"
#include "Frames/Forms/FormDdl.h"
#include "Frames/Forms/FormRun.h"
#include "Frames/Forms/FormStatements.h"
#include "Frames/Forms/FormTitle.h"
#include "Frames/Forms/RecordingForm.h"
#include "platform/Strings.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

using namespace GeneratedText;

// A cluster-like statement built once for both uses: the writers decide its shape.
QString ClusterStatement(int display) {
    // The literals carry blanks of their own beside the writers' breaks. With display 0 they add
    // up: two blanks after C1 plus one from SetNewLineTab make the three expected before "(ID
    // NUMBER)".
    return QStringLiteral("CREATE CLUSTER SCOTT.C1  ") + SetNewLineTab(display) +
           QStringLiteral("(ID NUMBER)") + SetNewLineTab(display) + QStringLiteral(" PCTFREE 10") +
           SetNewDoubleLineTab(display) + QStringLiteral(" IDENTIFIED BY ") +
           Secret(QStringLiteral("tiger"), display);
}

TEST(GeneratedTextTest, TheWritersGiveMarksForDisplayAndOneBlankForExecution) {
    const struct {
        QString (*writer)(int);
        QString display;
    } rows[] = {
        {SetNewLine, QStringLiteral("\n\x0E")},
        {SetNewTab, QStringLiteral("\n\n")},
        {SetNewLineTab, QStringLiteral("\n\x0E\n\n")},
        {SetNewDoubleLineTab, QStringLiteral("\n\x0E\n\x0E\n\n")},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.writer(1), row.display);
        EXPECT_EQ(row.writer(0), QStringLiteral(" "));
    }
    EXPECT_EQ(ClusterStatement(0),
              QStringLiteral("CREATE CLUSTER SCOTT.C1   (ID NUMBER)  PCTFREE 10  IDENTIFIED BY tiger"));
    EXPECT_FALSE(ClusterStatement(0).contains(QLatin1Char('\n')));
}

TEST(FormDdlTest, IndentsByTheFirstWordAndMasksSecrets) {
    const QString text = FormDdl::EditorText(ClusterStatement(1));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // One break, one more and a double one make four line ends, hence five lines, of which the
    // fourth is empty.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], QStringLiteral("CREATE CLUSTER SCOTT.C1 "));
    EXPECT_EQ(lines[1], QStringLiteral("      (ID NUMBER)"));
    // Six blanks stand for the six letters of CREATE; the seventh is the literal's own.
    EXPECT_EQ(lines[2], QStringLiteral("       PCTFREE 10"));
    EXPECT_EQ(lines[3], QString());
    EXPECT_EQ(lines[4], QStringLiteral("       IDENTIFIED BY ") + SecretMask);
    EXPECT_FALSE(text.contains(QStringLiteral("tiger")));
    EXPECT_FALSE(text.contains(QChar(0x0E)));
}

TEST(FormDdlTest, FurtherStatementsStandBetweenSlashLines) {
    const struct {
        QStringList statements;
        QString text;
    } rows[] = {
        {{QStringLiteral("S1")}, QStringLiteral("S1")},
        {{QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")},
         QStringLiteral("S1\n/\nS2\n/\nS3\n/")},
        {{QString(), QStringLiteral("S2")}, QStringLiteral("\n/\nS2\n/")},
        {{QStringLiteral("S1 \n\x0E\n\x0E")}, QStringLiteral("S1")},
    };
    // A lone statement gets no slash line, but with a second one each statement is followed by
    // one, the first included. An empty first statement still keeps its line, and blanks and marks
    // at the end are cut.
    for (const auto& row : rows) {
        RecordingForm form(row.statements);
        EXPECT_EQ(FormDdl::Text(form, false), row.text) << qPrintable(row.statements.join('|'));
        // RecordingForm answers alter calls with its create statements, so the flag must not
        // change the text.
        EXPECT_EQ(FormDdl::Text(form, true), row.text);
    }
}

TEST(FormTitleTest, EmptyNamesReadAsDefaultsAndNamesAreNeverPatterns) {
    // Any title format with four places will do: "%s Database %s - %s browser statement %s".
    constexpr int FourPlaces = 914;
    EXPECT_EQ(
        FormTitle::Make(FourPlaces, QStringLiteral("SCOTT"), QStringLiteral("C1"), QString(), QString()),
        QStringLiteral("SCOTT Database C1 - (default) browser statement (Defaultuser)"));
    // A name that looks like a place holder must come out unchanged, which fails if the title is
    // searched again after a name has been put in.
    EXPECT_EQ(FormTitle::Make(FourPlaces, QStringLiteral("%s"), QStringLiteral("%1x"), QStringLiteral("db"),
                              QStringLiteral("me")),
              QStringLiteral("%s Database %1x - db browser statement me"));
}

TEST(FormRunTest, EveryCodeHasItsMessageAndOthersReadAsCreated) {
    EXPECT_EQ(FormRun::SuccessMessageId(1), 854);
    EXPECT_EQ(FormRun::SuccessMessageId(6), 859);
    // Codes 7 and 0 have no message of their own and fall back to 854, the one of code 1.
    EXPECT_EQ(FormRun::SuccessMessageId(7), 854);
    EXPECT_EQ(FormRun::SuccessMessageId(0), 854);
    EXPECT_EQ(Strings::load(FormRun::SuccessMessageId(3)),
              QStringLiteral("Object has  been created - but some errors has been occured."));
}

} // namespace
