/*
 * Checks how text turns into a date on its way into a column, in comparisons and in date
 * functions, and that text columns stay text. The fixture opens two sessions of the same user: one
 * writes, the other reads what has been committed, so a test sees stored data and not just the
 * writer's own view. Each test starts from a table with one committed event and runs its cases in
 * order, some of which build on rows left by earlier ones. The session's date format is part of
 * the state: changing it alters how later text is read and shown.
 */
#include "DictionaryTest.h"

namespace {

constexpr int DateType = 12;
constexpr int NumberType = 2;

// Where a date is wanted a text is read in the session's date format, as on a server: written into
// a DATE column, compared with a date, given to a date function. A text that does not fit the
// format is refused with the server's code and changes nothing.
class OracleDateTextTest : public DictionaryTest {
protected:
    // The CREATE has to succeed for every test, so each one relies on starting without a kt_event
    // table. The first event goes in through TO_DATE with its own picture and so does not depend
    // on the session's format. The COMMIT makes it visible to the second session.
    OracleDateTextTest() : hr(logOnAs("HR", "hr")), other(logOnAs("HR", "hr")) {
        for (const char* ddl :
             {"CREATE TABLE kt_event (id NUMBER PRIMARY KEY, happened DATE)",
              "INSERT INTO kt_event VALUES (1, TO_DATE('2010-10-10', 'YYYY-MM-DD'))", "COMMIT"})
            EXPECT_EQ(run(hr.get(), ddl).error, "") << ddl;
    }

    // The events as another session reads them after a commit, in the order of their dates.
    Rows events() {
        // TO_CHAR with a full picture shows the time of day and keeps the result independent of
        // the session's format. The id as second sort key fixes the order of events with equal
        // dates.
        const Result read = run(other.get(), "SELECT id, TO_CHAR(happened, 'YYYY-MM-DD HH24:MI:SS') FROM "
                                             "hr.kt_event ORDER BY happened, id");
        EXPECT_EQ(read.error, "");
        return read.rows;
    }

    // Sends the changes and has its date format altered by some tests.
    std::unique_ptr<AOracleConnection> hr;
    // Keeps its own default format and sees a change only after hr commits.
    std::unique_ptr<AOracleConnection> other;
};

// Covers the ways text can reach a DATE column: literals, binds, INSERT from SELECT, both branches
// of a UNION ALL, and PL/SQL blocks. Month names are read in either case. Two-digit years fall
// into the nearer century here: 99 gives 1999 and 20 gives 2020. In the block with a DATE variable
// the text becomes a date at the assignment, so d + 1 is 6 January.
TEST_F(OracleDateTextTest, TextWrittenIntoADateColumnIsStoredAsTheDateItReadsInTheSessionsFormat) {
    const struct {
        const char* statement;
        std::vector<QString> binds;
        // For an accepted statement the loop checks only that there was no error; the date itself
        // is compared further down through events(). A changed or added case therefore needs the
        // same change in that list.
        const char* stored; // the event's date after the commit, or the server's refusal
    } cases[] = {
        {"INSERT INTO kt_event VALUES (2, '01-JAN-20')", {}, "2020-01-01 00:00:00"},
        {"INSERT INTO kt_event (happened, id) VALUES (:1, 3)", {"15-mar-99"}, "1999-03-15 00:00:00"},
        {"INSERT INTO kt_event (id, happened) SELECT 4, '29-FEB-24' FROM dual", {}, "2024-02-29 00:00:00"},
        {"INSERT INTO kt_event SELECT 7, '08-JAN-20' FROM dual UNION ALL SELECT 8, :1 FROM dual",
         {"09-JAN-20"},
         "2020-01-08 00:00:00"},
        {"DECLARE d DATE; BEGIN d := '05-JAN-20'; INSERT INTO kt_event VALUES (9, d + 1); END;",
         {},
         "2020-01-06 00:00:00"},
        {"INSERT INTO kt_event VALUES (5, TO_DATE('2001-02-03 04:05', 'YYYY-MM-DD HH24:MI') + 1)",
         {},
         "2001-02-04 04:05:00"},
        {"BEGIN INSERT INTO kt_event VALUES (6, '04-JUL-21'); END;", {}, "2021-07-04 00:00:00"},
        {"BEGIN UPDATE kt_event SET happened = :1 WHERE id = 6; END;", {"05-JUL-21"}, "2021-07-05 00:00:00"},
        {"UPDATE kt_event SET happened = '31-DEC-09' WHERE id = 1", {}, "2009-12-31 00:00:00"},
        // The grid's insert of a new row, which returns the row's id.
        {"BEGIN INSERT INTO kt_event (id, happened) VALUES (10, :1) RETURNING ROWID INTO :2; END;",
         {"11-NOV-11", ""},
         "2011-11-11 00:00:00"},
        {"INSERT INTO kt_event VALUES (7, 'JUL-04-21')",
         {},
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"INSERT INTO kt_event VALUES (7, '04-XYZ-21')", {}, "ORA-01843: not a valid month"},
        {"INSERT INTO kt_event VALUES (7, '30-FEB-21')", {}, "ORA-01839: date not valid for month specified"},
        {"INSERT INTO kt_event VALUES (7, '04-JUL-21 10:00')",
         {},
         "ORA-01830: date format picture ends before converting entire input string"},
        {"INSERT INTO kt_event VALUES (7, 20210704)",
         {},
         "ORA-00932: inconsistent datatypes: expected DATE got NUMBER"},
        {"UPDATE kt_event SET happened = :1 WHERE id = 2", {"2020-01-01"}, "ORA-01843: not a valid month"},
        {"BEGIN UPDATE kt_event SET happened = 'soon' WHERE id = 2; END;",
         {},
         "ORA-01858: a non-numeric character was found where a numeric was expected"},
    };
    for (const auto& c : cases) {
        // The cases share one table and their order matters: event 6 is inserted before it is
        // updated. The refused inserts reuse id 7, which exists by then, and still expect the date
        // error, so the text has to be read before the key is checked.
        const Result written = run(hr.get(), c.statement, c.binds);
        if (std::string(c.stored).rfind("ORA-", 0) == 0)
            EXPECT_EQ(written.error, c.stored) << c.statement;
        else
            EXPECT_EQ(written.error, "") << c.statement;
    }
    // Needed before events(), which reads through the other session. The refused statements must
    // have left no trace: events 2 and 7 keep the dates they got from the accepted inserts, while
    // 1 and 6 show their updates.
    EXPECT_EQ(run(hr.get(), "COMMIT").error, "");
    // The dates sort as dates, and count in days.
    EXPECT_EQ(events(), (Rows{{"3", "1999-03-15 00:00:00"},
                              {"5", "2001-02-04 04:05:00"},
                              {"1", "2009-12-31 00:00:00"},
                              {"10", "2011-11-11 00:00:00"},
                              {"2", "2020-01-01 00:00:00"},
                              {"9", "2020-01-06 00:00:00"},
                              {"7", "2020-01-08 00:00:00"},
                              {"8", "2020-01-09 00:00:00"},
                              {"6", "2021-07-05 00:00:00"},
                              {"4", "2024-02-29 00:00:00"}}));
    // One day after 29 February 2024 is 1 March. ADD_MONTHS keeps the last day of a month on the
    // last day, so the same date becomes 31 March and not the 29th.
    const Result later =
        run(other.get(), "SELECT happened + 1, ADD_MONTHS(happened, 1) FROM hr.kt_event WHERE id = 4");
    EXPECT_EQ(later.rows, (Rows{{"01-MAR-24", "31-MAR-24"}}));
}

TEST_F(OracleDateTextTest, TheSessionsDateFormatReadsTheTextThatIsWritten) {
    // Applies to hr alone; other still shows dates in the default format.
    EXPECT_EQ(run(hr.get(), "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD HH24:MI'").error, "");
    EXPECT_EQ(run(hr.get(), "INSERT INTO kt_event VALUES (2, '2021-07-04 09:30')").error, "");
    // The default format's text no longer fits, so the update is refused and event 1 is still on
    // 2010-10-10 in the check after the commit.
    EXPECT_EQ(run(hr.get(), "UPDATE kt_event SET happened = '10-OCT-10' WHERE id = 1").error,
              "ORA-01858: a non-numeric character was found where a numeric was expected");
    EXPECT_EQ(run(hr.get(), "COMMIT").error, "");
    EXPECT_EQ(events(), (Rows{{"1", "2010-10-10 00:00:00"}, {"2", "2021-07-04 09:30:00"}}));
    // The format reads the texts the session compares with dates too.
    EXPECT_EQ(run(hr.get(), "SELECT id FROM kt_event WHERE happened >= '2021-07-04 09:30'").rows,
              (Rows{{"2"}}));
}

// A change is read in the format of the moment it was sent, though the session sets another
// before it commits.
TEST_F(OracleDateTextTest, AChangeKeepsTheDateFormatItWasSentIn) {
    // Left uncommitted on purpose of the check: the format changes while this insert and the next
    // update are still pending.
    EXPECT_EQ(run(hr.get(), "INSERT INTO kt_event VALUES (2, '01-FEB-11')").error, "");
    // The text in the WHERE clause must be read in the default format to find event 1, which then
    // carries the id 9.
    const Result moved = run(hr.get(), "UPDATE kt_event SET id = 9 WHERE happened = '10-OCT-10'");
    EXPECT_EQ(moved.error, "");
    EXPECT_EQ(moved.rowsProcessed, 1u);
    EXPECT_EQ(run(hr.get(), "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD'").error, "");
    // The writer sees its own pending changes, now shown in the new format, though their texts
    // were written in the old one.
    const Result own = run(hr.get(), "SELECT id, happened FROM kt_event ORDER BY happened");
    EXPECT_EQ(own.error, "");
    EXPECT_EQ(own.rows, (Rows{{"9", "2010-10-10"}, {"2", "2011-02-01"}}));
    EXPECT_EQ(run(hr.get(), "COMMIT").error, "");
    // Had the commit read the texts again, 01-FEB-11 would have met the picture YYYY-MM-DD. The
    // committed dates equal those of the moment of sending, for the new row and for the row the
    // WHERE clause picked.
    EXPECT_EQ(events(), (Rows{{"9", "2010-10-10 00:00:00"}, {"2", "2011-02-01 00:00:00"}}));
}

// The text may stand on either side, in a BETWEEN or IN list, or in a bind, and the date may be an
// expression: 21 May 2007 plus 30 days is 20 June, so only employee 104 passes 1 June. The last
// three cases are controls, in which text columns and a number compared with a bound text keep
// their own kind of comparison.
TEST_F(OracleDateTextTest, ADateComparedWithATextComparesWithTheDateTheTextReads) {
    // Hired: 102 2001-01-13, 100 2003-06-17, 101 2005-09-21, 103 2006-01-03, 104 2007-05-21.
    const struct {
        const char* condition;
        std::vector<QString> binds;
        // In ascending order of employee_id, because the query sorts by its first column.
        Rows ids; // or the server's refusal as the one row
    } cases[] = {
        {"hire_date > '01-JAN-05'", {}, {{"101"}, {"103"}, {"104"}}},
        {"hire_date = '17-JUN-03'", {}, {{"100"}}},
        {"'01-JAN-06' < hire_date", {}, {{"103"}, {"104"}}},
        {"hire_date BETWEEN '01-JAN-01' AND '31-DEC-03'", {}, {{"100"}, {"102"}}},
        {"e.hire_date NOT BETWEEN '01-JAN-01' AND '31-DEC-05'", {}, {{"103"}, {"104"}}},
        {"hire_date IN ('13-JAN-01', '21-may-07')", {}, {{"102"}, {"104"}}},
        {"hire_date NOT IN ('13-JAN-01')", {}, {{"100"}, {"101"}, {"103"}, {"104"}}},
        {"hire_date < :1", {"01-JAN-02"}, {{"102"}}},
        {"TRUNC(hire_date, 'YEAR') = '01-JAN-06'", {}, {{"103"}}},
        {"hire_date + 30 > '01-JUN-07'", {}, {{"104"}}},
        {"(hire_date) = '17-JUN-03'", {}, {{"100"}}},
        {"'17-JUL-03' = hire_date + 30", {}, {{"100"}}},
        {"hire_date - 1 BETWEEN '12-JAN-01' AND '13-JAN-01'", {}, {{"102"}}},
        {"hire_date > 'JUN-17-03'",
         {},
         {{"ORA-01858: a non-numeric character was found where a numeric was expected"}}},
        {"hire_date > 'yesterday'",
         {},
         {{"ORA-01858: a non-numeric character was found where a numeric was expected"}}},
        {"phone_number = '515.123.4567'", {}, {{"100"}}},
        {"first_name = 'Steven'", {}, {{"100"}}},
        {"salary > :1", {"16000"}, {{"100"}, {"101"}, {"102"}}},
    };
    for (const auto& c : cases) {
        const Result read =
            run(hr.get(),
                std::string("SELECT employee_id FROM hr.employees e WHERE ") + c.condition + " ORDER BY 1",
                c.binds);
        // An error is wrapped as a single row with a single column, so that it can be compared
        // with the same ids field as a normal result.
        if (read.code != 0)
            EXPECT_EQ((Rows{{read.error}}), c.ids) << c.condition;
        else
            EXPECT_EQ(read.rows, c.ids) << c.condition;
    }
}

// Only a DATE reads the text it is compared with as a date: a text column compares text with
// text, though what it holds is shaped as a date.
TEST_F(OracleDateTextTest, ATextColumnHoldingDateShapedTextComparesAsText) {
    // ASSERT ends the test at the first failure, as the later checks mean nothing without these
    // rows. The data sets the two readings apart: the text 01-JAN-20 is in row 2, but the date it
    // stands for is in the happened column of row 1.
    for (const char* statement :
         {"CREATE TABLE kt_note (id NUMBER PRIMARY KEY, said VARCHAR2(30), happened DATE)",
          "INSERT INTO kt_note VALUES (1, '2020-01-01 00:00:00', TO_DATE('2020-01-01', 'YYYY-MM-DD'))",
          "INSERT INTO kt_note VALUES (2, '01-JAN-20', TO_DATE('2021-01-01', 'YYYY-MM-DD'))",
          "INSERT INTO kt_note VALUES (3, 'soon', NULL)", "COMMIT"})
        ASSERT_EQ(run(hr.get(), statement).error, "") << statement;
    const struct {
        const char* condition;
        // Text compares character by character: 2020-01-01 00:00:00 and soon both sort after
        // 01-JAN-20 because 2 and s come after 0. The longer text also sorts after its own
        // beginning 2020-01-01, so it falls inside the BETWEEN range. The same literal finds row 2
        // through said and row 1 through happened.
        Rows ids;
    } cases[] = {
        {"said = '2020-01-01 00:00:00'", {{"1"}}},
        {"said = '01-JAN-20'", {{"2"}}},
        {"'01-JAN-20' = n.said", {{"2"}}},
        {"n.said IN ('01-JAN-20', 'soon')", {{"2"}, {"3"}}},
        {"said BETWEEN '2020-01-01' AND '2020-12-31'", {{"1"}}},
        {"said > '01-JAN-20'", {{"1"}, {"3"}}},
        {"happened = '01-JAN-20'", {{"1"}}},
        {"happened = '01-JAN-21' AND said = '01-JAN-20'", {{"2"}}},
    };
    for (const auto& c : cases) {
        // Read through the second session, which is why the setup above ends with a COMMIT.
        const Result read =
            run(other.get(), std::string("SELECT id FROM hr.kt_note n WHERE ") + c.condition + " ORDER BY 1");
        EXPECT_EQ(read.error, "") << c.condition;
        EXPECT_EQ(read.rows, c.ids) << c.condition;
    }
    // UPDATE and DELETE have to choose their rows by the same text comparison as SELECT; a count
    // of 1 shows that no other row was touched.
    const Result changed = run(hr.get(), "UPDATE kt_note SET id = 12 WHERE said = '01-JAN-20'");
    EXPECT_EQ(changed.error, "");
    EXPECT_EQ(changed.rowsProcessed, 1u);
    EXPECT_EQ(run(hr.get(), "DELETE FROM kt_note WHERE said = '2020-01-01 00:00:00'").rowsProcessed, 1u);
    ASSERT_EQ(run(hr.get(), "COMMIT").error, "");
    // The ids sort as numbers, so 3 comes before 12; as text the order would be reversed.
    EXPECT_EQ(run(other.get(), "SELECT id, said FROM hr.kt_note ORDER BY id").rows,
              (Rows{{"3", "soon"}, {"12", "01-JAN-20"}}));
}

// ADD_MONTHS drops the fraction of the count (1.9 adds one month) and shortens 31 January to the
// end of February. MONTHS_BETWEEN gives a whole number when both dates share a day of the month or
// are both last days; otherwise the rest counts in 31sts: from 1 January to 2 February is 1 +
// 1/31, or 1.032258. A day and a half is 1.5/31, which times 62 gives 3.
TEST_F(OracleDateTextTest, TheDateFunctionsCountAsTheServerDoes) {
    // Employee 100 was hired on Tuesday 2003-06-17.
    const struct {
        // For TRUNC the week codes differ in where a week starts: IW goes back to Monday the 16th,
        // WW counts sevens from 1 January and reaches the 11th, W counts them from the first of
        // the month and reaches the 15th. IYYY gives the Monday that starts the ISO year, so 2
        // January 2021 still belongs to the year begun on 30 December 2019. NEXT_DAY skips the
        // date itself: asked for a Tuesday on a Tuesday, it moves a full week.
        const char* expression;
        // ROUND to the month goes up from the 16th, so 17 June gives July and 15 June stays in
        // June. To the year it goes up from July: 17 June stays in 2003, and 20 days later, 7
        // July, it gives 2004. In the last two cases the parentheses decide: with them the date is
        // moved before it is joined to the text, without them the joined text is taken as a number
        // and refused.
        const char* value; // or the server's refusal
    } cases[] = {
        {"ADD_MONTHS(hire_date, 1)", "17-JUL-03"},
        {"ADD_MONTHS(hire_date, -6)", "17-DEC-02"},
        {"ADD_MONTHS(hire_date, 1.9)", "17-JUL-03"},
        {"ADD_MONTHS(TO_DATE('2020-01-31', 'YYYY-MM-DD'), 1)", "29-FEB-20"},
        {"ADD_MONTHS(TO_DATE('2020-02-29', 'YYYY-MM-DD'), 12)", "28-FEB-21"},
        {"ADD_MONTHS(TO_DATE('2021-02-28', 'YYYY-MM-DD'), 1)", "31-MAR-21"},
        {"TO_CHAR(ADD_MONTHS(hire_date + 0.5, 1), 'HH24:MI')", "12:00"},
        {"ADD_MONTHS('31-JAN-21', 1)", "28-FEB-21"},
        {"ADD_MONTHS('x', 1)", "ORA-01858: a non-numeric character was found where a numeric was expected"},
        {"ADD_MONTHS(hire_date, 'one')", "ORA-01722: invalid number"},
        {"ADD_MONTHS(NULL, 1)", ""},
        {"MONTHS_BETWEEN(TO_DATE('2020-03-31', 'YYYY-MM-DD'), TO_DATE('2020-02-29', 'YYYY-MM-DD'))", "1"},
        {"MONTHS_BETWEEN(TO_DATE('2020-03-15', 'YYYY-MM-DD'), TO_DATE('2020-01-15', 'YYYY-MM-DD'))", "2"},
        {"ROUND(MONTHS_BETWEEN(TO_DATE('2020-02-02', 'YYYY-MM-DD'), TO_DATE('2020-01-01', 'YYYY-MM-DD')), 6)",
         "1.032258"},
        {"MONTHS_BETWEEN(TO_DATE('2020-01-01 12:00', 'YYYY-MM-DD HH24:MI'), TO_DATE('2020-01-01', "
         "'YYYY-MM-DD'))",
         "0"},
        {"ROUND(MONTHS_BETWEEN(TO_DATE('2020-01-02 12:00', 'YYYY-MM-DD HH24:MI'), TO_DATE('2020-01-01', "
         "'YYYY-MM-DD')) * 62, 6)",
         "3"},
        {"MONTHS_BETWEEN('01-JAN-20', '01-JUL-20')", "-6"},
        {"LAST_DAY(hire_date)", "30-JUN-03"},
        {"LAST_DAY(TO_DATE('2024-02-10', 'YYYY-MM-DD'))", "29-FEB-24"},
        {"NEXT_DAY(hire_date, 'FRIDAY')", "20-JUN-03"},
        {"NEXT_DAY(hire_date, 'tue')", "24-JUN-03"},
        {"NEXT_DAY(hire_date, 'FUNDAY')", "ORA-01846: not a valid day of the week"},
        {"EXTRACT(YEAR FROM hire_date)", "2003"},
        {"EXTRACT(MONTH FROM hire_date)", "6"},
        {"EXTRACT(DAY FROM hire_date + 20)", "7"},
        {"EXTRACT(HOUR FROM hire_date)", "ORA-30076: invalid extract field for extract source"},
        {"TRUNC(hire_date, 'Q')", "01-APR-03"},
        {"TRUNC(hire_date, 'IW')", "16-JUN-03"},
        {"TRUNC(hire_date, 'WW')", "11-JUN-03"},
        {"TRUNC(hire_date, 'W')", "15-JUN-03"},
        {"TRUNC(hire_date, 'CC')", "01-JAN-01"},
        {"TRUNC(hire_date, 'IYYY')", "30-DEC-02"},
        {"TRUNC(TO_DATE('2021-01-02', 'YYYY-MM-DD'), 'IYYY')", "30-DEC-19"},
        {"TRUNC(hire_date, 'DAY')", "ORA-03001: unimplemented feature"},
        {"ROUND(hire_date, 'MM')", "01-JUL-03"},
        {"ROUND(hire_date - 2, 'MONTH')", "01-JUN-03"},
        {"ROUND(hire_date, 'Q')", "01-JUL-03"},
        {"ROUND(hire_date - 60, 'Q')", "01-APR-03"},
        {"ROUND(hire_date, 'YYYY')", "01-JAN-03"},
        {"ROUND(hire_date + 20, 'YEAR')", "01-JAN-04"},
        {"ROUND(hire_date, 'IW')", "ORA-03001: unimplemented feature"},
        {"'x' || (hire_date - 1)", "x16-JUN-03"},
        {"'x' || hire_date - 1", "ORA-01722: invalid number"},
    };
    for (const auto& c : cases) {
        // Employee 100 supplies both the hire date and the single row, also for expressions that
        // use no column at all.
        const Result read = run(hr.get(), std::string("SELECT ") + c.expression +
                                              " FROM hr.employees WHERE employee_id = 100");
        if (std::string(c.value).rfind("ORA-", 0) == 0) {
            // The whole message is compared, so a refusal with a different code does not pass.
            EXPECT_EQ(read.error, c.value) << c.expression;
            continue;
        }
        EXPECT_EQ(read.error, "") << c.expression;
        EXPECT_EQ(read.rows, (Rows{{c.value}})) << c.expression;
    }
}

// The describe types what the date functions give, and a date chosen by NVL, as the server does.
TEST_F(OracleDateTextTest, TheDescribeTypesDateFunctionsAndTheDatesNvlChooses) {
    // NVL appears alone and with a day added, because the describe must carry the date type
    // through the choice and then through the arithmetic.
    const std::string query =
        "SELECT ADD_MONTHS(hire_date, 1), LAST_DAY(hire_date), NEXT_DAY(hire_date, 'MON'), "
        "MONTHS_BETWEEN(SYSDATE, hire_date), EXTRACT(YEAR FROM hire_date) y, "
        "NVL(hire_date, SYSDATE), NVL(hire_date, SYSDATE) + 1, ROUND(hire_date, 'MM') "
        "FROM hr.employees WHERE employee_id = 100";
    // Names and types only, in the order of the select list. EXTRACT gives a NUMBER although it
    // reads a date, and its alias y is returned in capitals.
    EXPECT_EQ(described(hr.get(), query),
              (std::vector<std::pair<std::string, int>>{{"ADD_MONTHS(HIRE_DATE,1)", DateType},
                                                        {"LAST_DAY(HIRE_DATE)", DateType},
                                                        {"NEXT_DAY(HIRE_DATE,'MON')", DateType},
                                                        {"MONTHS_BETWEEN(SYSDATE,HIRE_DATE)", NumberType},
                                                        {"Y", NumberType},
                                                        {"NVL(HIRE_DATE,SYSDATE)", DateType},
                                                        {"NVL(HIRE_DATE,SYSDATE)+1", DateType},
                                                        {"ROUND(HIRE_DATE,'MM')", DateType}}));
    const Result read = run(hr.get(), query);
    ASSERT_EQ(read.error, "");
    // Guards the indexing below, which would read past the end of an empty result.
    ASSERT_EQ(read.rows.size(), 1u);
    // Columns are picked by position from 0. Column 3 counts the months up to SYSDATE, so its
    // value changes with the day and has no fixed text to compare with.
    EXPECT_EQ(read.rows[0][0], "17-JUL-03");
    EXPECT_EQ(read.rows[0][4], "2003");
    EXPECT_EQ(read.rows[0][5], "17-JUN-03");
    EXPECT_EQ(read.rows[0][6], "18-JUN-03");
    EXPECT_EQ(read.rows[0][7], "01-JUL-03");
}

} // namespace
