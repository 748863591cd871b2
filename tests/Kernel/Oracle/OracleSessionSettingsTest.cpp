/*
 * Runs SQL through two sessions of one user and compares the error text and rows with what an
 * Oracle server would give. One session changes its settings while the other leaves its own alone,
 * so a setting that leaked between them would show in the second one's dates. Statements are also
 * sent that must either pass or be refused with an exact message.
 */
#include "DictionaryTest.h"

namespace {

// A session's own settings: the stand-in keeps those whose effect it models, and refuses the
// others rather than saying yes to what it would not do.
class OracleSessionSettingsTest : public DictionaryTest {
protected:
    OracleSessionSettingsTest() : hr(logOnAs("HR", "hr")), other(logOnAs("HR", "hr")) {}

    // Reads one date by two routes: fetched as a date column, and turned into text inside the SQL
    // by the concatenation with ''. The 1/24 adds an hour, so a format with a time part tells the
    // two apart, 00:00:00 against 01:00:00.
    std::string hireDate(AOracleConnection* session) {
        const Result read = run(session, "SELECT hire_date, hire_date + 1/24 || '' FROM hr.employees "
                                         "WHERE employee_id = 100");
        EXPECT_EQ(read.error, "");
        // Without a row the result is an empty string, so the caller's comparison fails instead of
        // indexing past the end.
        return read.rows.empty() ? std::string() : read.rows[0][0] + " / " + read.rows[0][1];
    }

    std::unique_ptr<AOracleConnection> hr, other;
};

// The cases build on each other in one session: the refused DD-XX-YYYY must leave the format of
// the case before it in force. MONTH pads to nine characters, so JUNE is followed by five blanks
// and then the separator.
TEST_F(OracleSessionSettingsTest, TheSessionsDateFormatWritesItsDatesAndReadsThemBack) {
    const struct {
        const char* statement;
        const char* error;
        const char* dates; // then, of the session that set it
    } cases[] = {
        {"ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY-MM-DD HH24:MI:SS'", "",
         "2003-06-17 00:00:00 / 2003-06-17 01:00:00"},
        {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD.MM.RRRR \"at\" HH:MI AM'", "",
         "17.06.2003 at 12:00 AM / 17.06.2003 at 01:00 AM"},
        {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD MONTH YY'", "", "17 JUNE      03 / 17 JUNE      03"},
        {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD-XX-YYYY'", "ORA-01821: date format not recognized",
         "17 JUNE      03 / 17 JUNE      03"},
        {"ALTER SESSION SET NLS_DATE_FORMAT = 'DD-MON-RR'", "", "17-JUN-03 / 17-JUN-03"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(hr.get(), c.statement).error, c.error) << c.statement;
        EXPECT_EQ(hireDate(hr.get()), c.dates) << c.statement;
        EXPECT_EQ(hireDate(other.get()), "17-JUN-03 / 17-JUN-03") << c.statement;
    }
    // TO_DATE without a format reads by the session's.
    ASSERT_EQ(run(hr.get(), "ALTER SESSION SET NLS_DATE_FORMAT = 'YYYY/MM/DD'").error, "");
    // TO_CHAR has its own format here, so only the reading of the text depends on the session.
    EXPECT_EQ(run(hr.get(), "SELECT TO_CHAR(TO_DATE('2004/02/29'), 'DD.MM.YYYY') FROM dual").rows,
              (Rows{{"29.02.2004"}}));
    // Under this session's day-month-year format, 20 is taken as the day and 04 is then no month
    // name.
    EXPECT_EQ(run(other.get(), "SELECT TO_DATE('2004/02/29') FROM dual").error,
              "ORA-01843: not a valid month");
}

// Messages are compared whole. SET ROLE, LOCK and CALL are refused with their first three tokens
// in upper case, the dot counting as one, hence "CALL HR ."; the refused ALTER SESSION and SET
// TRANSACTION forms give the bare message.
TEST_F(OracleSessionSettingsTest, SettingsAndStatementsTheStandInCannotHonourAreRefused) {
    const struct {
        const char* statement;
        const char* error;
    } cases[] = {
        {"ALTER SESSION SET PLSQL_DEBUG = true", ""},
        {"ALTER SESSION SET PLSQL_DEBUG = FALSE", ""},
        {"SET TRANSACTION ISOLATION LEVEL READ COMMITTED", ""},
        {"SET TRANSACTION READ WRITE", ""},
        {"SET TRANSACTION READ ONLY", "ORA-03001: unimplemented feature"},
        {"SET TRANSACTION ISOLATION LEVEL SERIALIZABLE", "ORA-03001: unimplemented feature"},
        {"ALTER SESSION SET CURRENT_SCHEMA = OE", "ORA-03001: unimplemented feature"},
        {"ALTER SESSION SET NLS_LANGUAGE = 'GERMAN'", "ORA-03001: unimplemented feature"},
        {"ALTER SESSION ENABLE PARALLEL DML", "ORA-03001: unimplemented feature"},
        {"SET ROLE ALL", "ORA-03001: unimplemented feature: SET ROLE ALL"},
        {"LOCK TABLE hr.employees IN EXCLUSIVE MODE", "ORA-03001: unimplemented feature: LOCK TABLE HR"},
        {"CALL hr.secure_dml()", "ORA-03001: unimplemented feature: CALL HR ."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(hr.get(), c.statement).error, c.error) << c.statement;
}

} // namespace
