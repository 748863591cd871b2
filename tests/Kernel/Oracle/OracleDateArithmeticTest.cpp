/*
 * Runs SQL date expressions through an HR connection and compares the text, error, column name and
 * type that come back with fixed expectations. The tests are tables of cases: each case is pasted
 * into a SELECT, run, and checked either for its value or for the exact refusal. Nearly all of
 * them start from the hire date of employee 100, whose known value makes the results computable by
 * hand. Expectations that depend on the current day come from a helper that formats the local date
 * as the session would.
 */
#include "DictionaryTest.h"

#include <ctime>

namespace {

// Dates count in days, as on a server: date + n and date - n are dates (n may hold fractions of a
// day), date - date is the NUMBER of days between them; TRUNC cuts a date to its day, month or year.
class OracleDateArithmeticTest : public DictionaryTest {
protected:
    OracleDateArithmeticTest() : hr(logOnAs("HR", "hr")) {}

    // Gives the local date, moved by whole days of 86400 seconds, as the session's default format
    // shows it: 4 July 2021 becomes 04-JUL-21. A negative count goes back, so today(-7) matches
    // SYSDATE - 7.
    static std::string today(long long daysFromNow = 0) {
        const std::time_t at = std::time(nullptr) + std::time_t(daysFromNow * 86400);
        std::tm parts{};
        localtime_r(&at, &parts);
        // Fixed English names in capitals, so the expected text does not follow the locale of the
        // machine; tm_mon counts from 0 and indexes the array directly.
        static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                             "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
        char text[16];
        std::snprintf(text, sizeof text, "%02d-%s-%02d", parts.tm_mday, months[parts.tm_mon],
                      parts.tm_year % 100);
        return text;
    }

    std::unique_ptr<AOracleConnection> hr;
};

// The type codes as described() returns them next to each column name.
constexpr int DateType = 12;
constexpr int Varchar2Type = 1;
constexpr int NumberType = 2;

// Worked cases: 365 days from 2003-06-17 cross 29 February 2004 and so end on 2004-06-16; 0.5 +
// 1/24/60 is twelve hours and one minute. ROUND turns at noon, so 0.5 reaches the next day and
// 0.49 does not. TRUNC on numbers cuts towards zero, -7.89 to -7. In '1' || 2 - 1 + 3 the text 12
// is built first, then 12 - 1 + 3 gives 14; in '1' || 2 * 3 - 1 the product comes first, so 16 - 1
// gives 15.
TEST_F(OracleDateArithmeticTest, DatesCountInDaysAndRefuseWhatTheServerRefuses) {
    // Employee 100 was hired on 2003-06-17 at midnight.
    const struct {
        const char* expression;
        // An empty string stands for NULL, as when the hire date is added to a commission that is
        // NULL. A number below one has no leading zero, hence .75, and a date without TO_CHAR
        // appears in the session's format.
        const char* value; // or the server's refusal
    } cases[] = {
        {"TO_CHAR(hire_date + 1, 'YYYY-MM-DD HH24:MI:SS')", "2003-06-18 00:00:00"},
        {"TO_CHAR(1 + hire_date, 'YYYY-MM-DD')", "2003-06-18"},
        {"TO_CHAR(hire_date - 7, 'YYYY-MM-DD')", "2003-06-10"},
        {"TO_CHAR(hire_date - 17, 'YYYY-MM-DD')", "2003-05-31"},
        {"TO_CHAR(hire_date + 365, 'YYYY-MM-DD')", "2004-06-16"},
        {"TO_CHAR(hire_date + 1/24, 'YYYY-MM-DD HH24:MI:SS')", "2003-06-17 01:00:00"},
        {"TO_CHAR(hire_date + 0.5 + 1/24/60, 'HH24:MI:SS')", "12:01:00"},
        {"TO_CHAR(hire_date - 1/86400, 'YYYY-MM-DD HH24:MI:SS')", "2003-06-16 23:59:59"},
        {"TO_CHAR(hire_date + :1, 'YYYY-MM-DD')", "2003-06-20"},
        // A Tuesday; five days on, a Sunday.
        {"TO_CHAR(hire_date, 'DY DD-MON-YYYY')", "TUE 17-JUN-2003"},
        {"TO_CHAR(hire_date + 5, 'DY')", "SUN"},
        {"TO_CHAR(hire_date + 1, 'DAY') || '|'", "WEDNESDAY|"},
        {"TO_CHAR(hire_date, 'DAY') || '|'", "TUESDAY  |"},
        {"TO_DATE('2003-06-20', 'YYYY-MM-DD') - hire_date", "3"},
        {"TO_DATE('2003-06-17 18:00', 'YYYY-MM-DD HH24:MI') - hire_date", ".75"},
        {"hire_date - TO_DATE('2003-06-18', 'YYYY-MM-DD')", "-1"},
        {"(hire_date - TO_DATE('2003-06-10', 'YYYY-MM-DD')) * 24", "168"},
        {"TO_CHAR(TRUNC(TO_DATE('2003-06-17 13:45', 'YYYY-MM-DD HH24:MI')), 'YYYY-MM-DD HH24:MI')",
         "2003-06-17 00:00"},
        {"TO_CHAR(TRUNC(hire_date + 20, 'MM'), 'YYYY-MM-DD')", "2003-07-01"},
        {"TO_CHAR(TRUNC(hire_date, 'YEAR'), 'YYYY-MM-DD')", "2003-01-01"},
        {"TO_CHAR(TRUNC(hire_date + 0.6, 'HH24'), 'HH24:MI')", "14:00"},
        {"TO_CHAR(ROUND(hire_date + 0.5), 'YYYY-MM-DD HH24:MI')", "2003-06-18 00:00"},
        {"TO_CHAR(ROUND(hire_date + 0.49), 'YYYY-MM-DD HH24:MI')", "2003-06-17 00:00"},
        {"ROUND(2.5)", "3"},
        {"ROUND(-2.5)", "-3"},
        {"ROUND(1234.5678, 2)", "1234.57"},
        {"ROUND(1234.5678, -2)", "1200"},
        {"ROUND(hire_date, 'MM')", "01-JUL-03"},
        {"hire_date - INTERVAL '1' DAY", "ORA-03001: unimplemented feature"},
        {"TRUNC(7.89)", "7"},
        {"TRUNC(7.89, 1)", "7.8"},
        {"TRUNC(-7.89)", "-7"},
        {"salary - 1000 + 1", "23001"},
        // || binds as + and - do: the concatenation before a + or - is its number.
        {"'x' || 5 - 1", "ORA-01722: invalid number"},
        {"'1' || 2 - 1 + 3", "14"},
        {"'1' || 2 * 3 - 1", "15"},
        {"hire_date + commission_pct", ""},
        {"hire_date + hire_date", "ORA-00975: date + date not allowed"},
        {"1 - hire_date", "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
        {"hire_date * 2", "ORA-00932: inconsistent datatypes: expected NUMBER got DATE"},
        {"hire_date - 'week'", "ORA-01722: invalid number"},
        {"TRUNC(hire_date, 'Q')", "01-APR-03"},
        {"TRUNC(hire_date, 'D')", "ORA-03001: unimplemented feature"},
        {"TRUNC(hire_date, 'XX')", "ORA-01821: date format not recognized"},
    };
    for (const auto& c : cases) {
        // The bind is passed only when the text contains :1, since the number of values has to fit
        // the statement. The search also looks inside literals, so a new case must not hold a time
        // such as 09:15. The value 3 moves the hire date to 2003-06-20.
        const bool bound = std::string(c.expression).find(":1") != std::string::npos;
        const Result read = run(
            hr.get(), std::string("SELECT ") + c.expression + " FROM hr.employees WHERE employee_id = 100",
            bound ? std::vector<QString>{QStringLiteral("3")} : std::vector<QString>{});
        // rfind with position 0 is true only when the text begins with ORA-. Such a case expects
        // the whole message, and its rows are not looked at.
        if (std::string(c.value).rfind("ORA-", 0) == 0) {
            EXPECT_EQ(read.error, c.value) << c.expression;
            continue;
        }
        EXPECT_EQ(read.error, "") << c.expression;
        // Exactly one row with one column is expected, because the WHERE clause picks a single
        // employee.
        EXPECT_EQ(read.rows, (Rows{{c.value}})) << c.expression;
    }
}

TEST_F(OracleDateArithmeticTest, ADateComparesWithADateMovedByDays) {
    // In the first condition TRUNC removes the 09:00, and one day less is 2003-06-17 at midnight,
    // equal to the hire date, so >= holds. The second uses > against that same instant and fails.
    // Taking 1/24 off moves the hire date to 23:00 of the day before, which is earlier than the
    // 17th.
    const struct {
        const char* condition;
        // COUNT(*) returns a row even when nothing matches, so a false condition shows as 0 and
        // cannot be confused with a missing result.
        const char* count;
    } cases[] = {
        {"hire_date >= TRUNC(TO_DATE('2003-06-18 09:00', 'YYYY-MM-DD HH24:MI')) - 1", "1"},
        {"hire_date > TO_DATE('2003-06-18', 'YYYY-MM-DD') - 1", "0"},
        {"hire_date - 1/24 < TO_DATE('2003-06-17', 'YYYY-MM-DD')", "1"},
        {"hire_date BETWEEN TO_DATE('2003-06-20', 'YYYY-MM-DD') - 3 AND TO_DATE('2003-06-20', 'YYYY-MM-DD')",
         "1"},
        {"hire_date < SYSDATE - 365", "1"},
        {"hire_date >= TRUNC(SYSDATE) - :1", "0"},
    };
    for (const auto& c : cases) {
        // Here the bind is 7, so the last condition asks whether the hire date lies within the
        // past week, which a date in 2003 does not.
        const bool bound = std::string(c.condition).find(":1") != std::string::npos;
        const Result read =
            run(hr.get(),
                std::string("SELECT COUNT(*) FROM hr.employees WHERE employee_id = 100 AND ") + c.condition,
                bound ? std::vector<QString>{QStringLiteral("7")} : std::vector<QString>{});
        EXPECT_EQ(read.error, "") << c.condition;
        EXPECT_EQ(read.rows, (Rows{{c.count}})) << c.condition;
    }
}

// A date the select list computes comes back as a DATE column does: typed DATE, in the session's
// date format, named as the server names the expression.
TEST_F(OracleDateArithmeticTest, ComputedDatesInTheSelectListAreDates) {
    const struct {
        const char* item;
        // Without an alias the name is the expression in capitals with its blanks removed, so
        // SYSDATE - 7 becomes SYSDATE-7; an alias replaces it, with or without AS.
        std::string name;
        int type;
        std::string value;
    } cases[] = {
        {"SYSDATE", "SYSDATE", DateType, today()},
        {"sysdate d", "D", DateType, today()},
        {"SYSDATE - 7", "SYSDATE-7", DateType, today(-7)},
        {"TRUNC(SYSDATE) + 1", "TRUNC(SYSDATE)+1", DateType, today(1)},
        {"(SYSDATE + 2) AS later", "LATER", DateType, today(2)},
        {"TO_DATE('2003-06-17', 'YYYY-MM-DD')", "TO_DATE('2003-06-17','YYYY-MM-DD')", DateType, "17-JUN-03"},
        {"USER", "USER", Varchar2Type, "HR"},
    };
    for (const auto& c : cases) {
        const std::string query = std::string("SELECT ") + c.item + " FROM dual";
        // Name and type come from describing the query and the value from running it, so the two
        // paths are checked separately and can fail separately.
        EXPECT_EQ(described(hr.get(), query), (std::vector<std::pair<std::string, int>>{{c.name, c.type}}))
            << c.item;
        const Result read = run(hr.get(), query);
        EXPECT_EQ(read.error, "") << c.item;
        EXPECT_EQ(read.rows, (Rows{{c.value}})) << c.item;
    }
    // A DATE column moved by days is a date, the days between two dates a number, as the describe
    // already tells; an operand of a kind the text does not tell is a date when its values are.
    const std::string columns =
        "SELECT hire_date - 7, e.hire_date - TO_DATE('2003-06-10', 'YYYY-MM-DD'), TRUNC(e.hire_date), "
        "salary + 1, TRUNC(salary / 7), NVL(hire_date, SYSDATE) + 1, hire_date FROM hr.employees e "
        "WHERE employee_id = 100 ORDER BY 1";
    // The argument decides the type of TRUNC: a date column gives a DATE, salary / 7 a NUMBER. The
    // table alias stays part of the name, as in E.HIRE_DATE.
    EXPECT_EQ(described(hr.get(), columns),
              (std::vector<std::pair<std::string, int>>{
                  {"HIRE_DATE-7", DateType},
                  {"E.HIRE_DATE-TO_DATE('2003-06-10','YYYY-MM-DD')", NumberType},
                  {"TRUNC(E.HIRE_DATE)", DateType},
                  {"SALARY+1", NumberType},
                  {"TRUNC(SALARY/7)", NumberType},
                  {"NVL(HIRE_DATE,SYSDATE)+1", DateType},
                  {"HIRE_DATE", DateType}}));
    const Result moved = run(hr.get(), columns);
    EXPECT_EQ(moved.error, "");
    // From a hire date of 17 June 2003 and a salary of 24000: seven days back is the 10th, the
    // distance to the 10th is 7, 24000 / 7 is 3428.57 and is cut to 3428, and NVL keeps the hire
    // date because it is not NULL, so one day more is the 18th.
    EXPECT_EQ(moved.rows, (Rows{{"10-JUN-03", "7", "17-JUN-03", "24001", "3428", "18-JUN-03", "17-JUN-03"}}));
}

} // namespace
