#include "Dialogs/OracleDialogs/AOracleSequenceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "OracleObjectFormFixture.h"
#include "support/Screens.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Dlg = AOracleSequenceDlg;

namespace {

class OracleSequenceEditorTest : public OracleObjectFormTest {
protected:
    // A sequence of HR in the dictionary: by 5 from 100 up to 100000 from 1, cycling and ordered,
    // with the cache given.
    static void AddSequence(const std::string& name, const std::string& cache) {
        // The cache goes into the VALUES list without quotes, so it has to be the text of a
        // number; "0" makes an uncached sequence.
        Dictionary({"INSERT INTO sys.dba_sequences (sequence_owner, sequence_name, min_value, max_value, "
                    "increment_by, "
                    "cycle_flag, order_flag, cache_size, last_number) VALUES ('HR', '" +
                    name + "', 1, 100000, 5, 'Y', 'Y', " + cache + ", 140)"});
    }

    // With alter false the form starts blank for a new sequence; with alter true it loads the one
    // selected beforehand.
    Dlg* Open(bool alter) { return OpenForm<AOracleSequenceChildFrame, Dlg>(TemplateKind::Sequence, alter); }
    // The form of a new sequence with the sequence picked from its list as the user picks it, and
    // loaded; null where the sequence is not listed.
    Dlg* OpenPicked(const QString& sequence) {
        Select(QStringLiteral("Sequences"), 124);
        Dlg* form = Open(false);
        auto* name = form ? qobject_cast<QComboBox*>(form->GetDlgItem(Dlg::Sequence)) : nullptr;
        // A missing form, a missing box and an unlisted name all end as -1, so callers have one
        // null to check for.
        const int picked = name ? name->findText(sequence) : -1;
        if (picked < 0)
            return nullptr;
        name->setCurrentIndex(picked);
        // Setting the index from code does not emit activated, which Qt keeps for a choice by the
        // user, so the signal is sent by hand before waiting for the load.
        emit name->activated(picked);
        UntilLoaded(form);
        return form;
    }
};

TEST_F(OracleSequenceEditorTest, ANewSequenceIsCreatedAndTheFormThenAltersIt) {
    Select(QStringLiteral("Sequences"), 124);
    Dlg* form = Open(false);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->IsAlterMode(), 0);
    EXPECT_EQ(form->GetControlText(Dlg::Schema), QStringLiteral("HR"));
    EXPECT_FALSE(form->GetDlgItem(Dlg::Schema)->isEnabled());
    EXPECT_TRUE(form->GetDlgItem(Dlg::StartWith)->isEnabled());
    EXPECT_TRUE(form->GetEntries(Dlg::Sequence).contains(QStringLiteral("EMPLOYEES_SEQ")));
    EXPECT_TRUE(Edit(form, Dlg::CacheSize)->isReadOnly());
    // The name is still empty, so nothing follows the dot after the schema.
    EXPECT_TRUE(Title().startsWith(QStringLiteral("Sequence : [HR.]"))) << qPrintable(Title());

    auto* name = qobject_cast<QComboBox*>(form->GetDlgItem(Dlg::Sequence));
    // Typed key by key in lower case; the box itself turns the input into upper case.
    QTest::keyClicks(name->lineEdit(), QStringLiteral("emp_seq"));
    EXPECT_EQ(form->GetControlText(Dlg::Sequence), QStringLiteral("EMP_SEQ"));
    QTest::keyClicks(Edit(form, Dlg::Increment), QStringLiteral("1"));
    QTest::keyClicks(Edit(form, Dlg::StartWith), QStringLiteral("1"));
    grabToPng(form->window(), QStringLiteral("oracle-sequence-create"));

    // Ticking caching as the last thing before the save reaches the statement; a size of one is
    // refused before anything is sent.
    Click(form, Dlg::CacheValues);
    EXPECT_FALSE(Edit(form, Dlg::CacheSize)->isReadOnly());
    // A read-only edit ignores typed keys, so caching has to be ticked before a size can be
    // entered.
    QTest::keyClicks(Edit(form, Dlg::CacheSize), QStringLiteral("1"));
    Save(form);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("The cache size must be at least 2."));

    // The key is added to the "1" already in the box, which makes the size 10, as the CACHE 10
    // below shows.
    QTest::keyClicks(Edit(form, Dlg::CacheSize), QStringLiteral("0"));
    Save(form);
    // The text is compared exactly, double space included. Minimum and maximum were left empty and
    // give NOMINVALUE and NOMAXVALUE; the unticked boxes give NOCYCLE and NOORDER.
    EXPECT_THAT(Ddl(),
                ElementsAre("CREATE SEQUENCE HR.EMP_SEQ INCREMENT BY 1 START WITH 1  NOMAXVALUE NOMINVALUE "
                            "NOCYCLE CACHE 10 NOORDER"));
    EXPECT_EQ(LastLine(), QStringLiteral("Sequence HR.EMP_SEQ has been created.")) << qPrintable(LastLine());
    EXPECT_EQ(tree->log, QStringList({QStringLiteral("RefreshNode Sequences waiting")}));
    // The form shows what the stand-in keeps of the statement.
    EXPECT_EQ(form->IsAlterMode(), 1);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_FALSE(form->GetDlgItem(Dlg::StartWith)->isEnabled());
    EXPECT_EQ(form->GetControlText(Dlg::Increment), QStringLiteral("1"));
    // No number has been taken yet, so the last number is still the start value.
    EXPECT_EQ(form->GetControlText(Dlg::LastNumber), QStringLiteral("1"));
    EXPECT_EQ(form->GetControlText(Dlg::CacheSize), QStringLiteral("10"));
    EXPECT_EQ(form->GetCheck(Dlg::Cycle), 0);
    EXPECT_TRUE(Title().startsWith(QStringLiteral("Sequence : [HR.EMP_SEQ]")));

    // Nothing has changed since the form loaded the created sequence, so this save sends nothing
    // and the count of statements stays at one.
    Save(form);
    EXPECT_EQ(Ddl().size(), 1u);
    EXPECT_EQ(LastLine(), QStringLiteral("Sequence HR.EMP_SEQ has not been modified. No save necessary."));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

// The numbers a session takes move the sequence's LAST_NUMBER by cache blocks; the form shows it.
TEST_F(OracleSequenceEditorTest, TheFormShowsTheLastNumberTheNumbersTakenMoved) {
    // HR's session takes a number of its new sequence: 20 by 5 from 140 are cached.
    QString number(40, QLatin1Char(' '));
    for (const char* statement : {"CREATE SEQUENCE ord_seq INCREMENT BY 5 START WITH 140 CACHE 20",
                                  "SELECT ord_seq.NEXTVAL FROM dual"}) {
        QString text = QString::fromLatin1(statement);
        AOracleCursor cursor(&connection, &text, 0);
        // The CREATE has no result column. The SELECT has one, and its buffer is handed over
        // before the statement is executed.
        if (cursor.countFields(&connection) == 1)
            cursor.describeSelect(&connection, &number);
        ASSERT_EQ(cursor.execute(), 0) << statement << ": " << cursor.GetErrorText()->toStdString();
        cursor.fetch();
        cursor.close();
    }
    EXPECT_EQ(number.trimmed(), QStringLiteral("140"));
    Dlg* form = OpenPicked(QStringLiteral("ORD_SEQ"));
    ASSERT_NE(form, nullptr);
    // The first NEXTVAL takes a whole block of 20 numbers, 140 to 235 in steps of 5, so the
    // dictionary moves on to 140 + 20 * 5 = 240.
    EXPECT_EQ(form->GetControlText(Dlg::LastNumber), QStringLiteral("240"));
}

TEST_F(OracleSequenceEditorTest, PickingASequenceAltersItAndOnlyTheNewCacheSizeIsSent) {
    AddSequence("ORD_SEQ", "20");
    Dlg* form = OpenPicked(QStringLiteral("ORD_SEQ"));
    ASSERT_NE(form, nullptr);
    auto* name = qobject_cast<QComboBox*>(form->GetDlgItem(Dlg::Sequence));
    ASSERT_EQ(form->IsAlterMode(), 1);
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(form->GetCheck(Dlg::CacheValues), 1);
    EXPECT_EQ(form->GetControlText(Dlg::CacheSize), QStringLiteral("20"));
    EXPECT_EQ(form->GetControlText(Dlg::MaxValue), QStringLiteral("100000"));

    // The server refuses: its code and text, and the typed values stay.
    FakeOracle::everySession()
        .onPattern("^ALTER SEQUENCE")
        .error(4006, "ORA-04006: START WITH cannot be less than MINVALUE");
    Edit(form, Dlg::CacheSize)->setText(QStringLiteral("50"));
    Save(form);
    // The size is the one value that differs from what was loaded, so no other clause appears.
    EXPECT_THAT(Ddl(), ElementsAre("ALTER SEQUENCE HR.ORD_SEQ  CACHE 50"));
    EXPECT_EQ(LastLine(),
              QStringLiteral("Sequence HR.ORD_SEQ could not be altered  : 4006 - ORA-04006: START WITH "
                             "cannot be less than MINVALUE"));
    EXPECT_EQ(form->GetControlText(Dlg::CacheSize), QStringLiteral("50"));
    // The loaded values must outlive a refusal: the next save compares with them, and with 50 in
    // their place it would find nothing to send.
    EXPECT_EQ(form->LoadedValues().cacheSize, QStringLiteral("20"));

    // Setting the pattern again without an error lifts the refusal for the second try.
    FakeOracle::everySession().onPattern("^ALTER SEQUENCE");
    // The scripted answer does not touch the dictionary, so the row is brought to the new size by
    // hand before the save.
    Dictionary({"UPDATE sys.dba_sequences SET cache_size = 50 WHERE sequence_name = 'ORD_SEQ'"});
    Save(form);
    EXPECT_EQ(Ddl().size(), 2u);
    EXPECT_EQ(LastLine(), QStringLiteral("Sequence HR.ORD_SEQ has been altered."));
    EXPECT_EQ(form->LoadedValues().cacheSize, QStringLiteral("50"));
    EXPECT_TRUE(tree->log.isEmpty()) << "an ALTER does not refresh the folder";
}

TEST_F(OracleSequenceEditorTest, AnUncachedSequenceLoadsWithTheSizeReadOnly) {
    AddSequence("ORD_SEQ", "0");
    Select(QStringLiteral("ORD_SEQ"), 123, QStringLiteral("ORD_SEQ"));
    Dlg* form = Open(true);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->IsAlterMode(), 1);
    EXPECT_EQ(form->GetCheck(Dlg::CacheValues), 0);
    EXPECT_EQ(form->GetControlText(Dlg::CacheSize), QStringLiteral("0"));
    EXPECT_TRUE(Edit(form, Dlg::CacheSize)->isReadOnly());
    EXPECT_EQ(form->GetControlText(Dlg::Schema), QStringLiteral("HR"));
    grabToPng(form->window(), QStringLiteral("oracle-sequence-alter"));

    // Ticking caching sends the size in the box, which the server refuses as below two: the form
    // says so before sending.
    Click(form, Dlg::CacheValues);
    Save(form);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("The cache size must be at least 2."));
    Edit(form, Dlg::CacheSize)->setText(QStringLiteral("25"));
    Edit(form, Dlg::MaxValue)->clear();
    // Two good changes and one bad one: the bad increment holds back the whole save, not just its
    // own clause.
    Edit(form, Dlg::Increment)->setText(QStringLiteral("x5"));
    Save(form);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("The value of Increment by must be a whole number."));
    Edit(form, Dlg::Increment)->setText(QStringLiteral("05"));
    Save(form);
    // "05" passes as a whole number and is sent as typed. It equals the stored 5 in value but not
    // as text, so the clause is there; the cleared maximum becomes NOMAXVALUE.
    EXPECT_THAT(Ddl(), ElementsAre("ALTER SEQUENCE HR.ORD_SEQ  INCREMENT BY 05  NOMAXVALUE CACHE 25"));
}

TEST_F(OracleSequenceEditorTest, ASequenceThatIsGoneSaysSoInsteadOfShowingBlanks) {
    // No such row was put in the dictionary, as when a sequence is dropped while the tree still
    // lists it. The form opens all the same and reports it.
    Select(QStringLiteral("GONE_SEQ"), 123, QStringLiteral("GONE_SEQ"));
    Dlg* form = Open(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(LastLine(), QStringLiteral("Sequence HR.GONE_SEQ was not found."));
    EXPECT_EQ(form->GetControlText(Dlg::Increment), QString());
}

} // namespace
