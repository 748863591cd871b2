#include "DictionaryTest.h"

#include <ctime>

namespace {

class OracleExpressionTextTest : public DictionaryTest {
protected:
    // An expression read for employee 100, and the server's refusal of it or its value.
    struct Answered {
        const char* expression;
        std::string error;
        const char* value = "";
    };

    void expectAnswers(AOracleConnection* session, const std::vector<Answered>& cases) {
        for (const Answered& c : cases) {
            const Result read = run(session, std::string("SELECT ") + c.expression +
                                                 " FROM hr.employees WHERE employee_id = 100");
            EXPECT_EQ(read.error, c.error) << c.expression;
            if (c.error.empty())
                EXPECT_EQ(read.rows, (Rows{{c.value}})) << c.expression;
        }
    }
};

// Concatenation takes NULL for the empty text and writes a number as the server's default
// conversion does, wherever the expression stands, as do the functions that take a number as text;
// a query names the expression as the server does.
TEST_F(OracleExpressionTextTest, ConcatenationWritesNullsAndNumbersAsTheServerDoes) {
    auto hr = logOnAs("HR", "hr");
    const struct {
        const char* expression;
        const char* value;
    } cases[] = {
        {"NULL || 'x'", "x"},
        {"'x' || NULL || 'y'", "xy"},
        {"'' || ''", ""},
        {"salary || ' a month'", "24000 a month"},
        {"commission_pct || '%'", "%"},
        {"(salary / 1000) || 'k'", "24k"},
        {"2.5 || ''", "2.5"},
        {"0.5 || ''", ".5"},
        {"NVL(commission_pct, 0) || '/' || employee_id", "0/100"},
        {"first_name || ' ' || last_name", "Steven King"},
        {"hr.employees.first_name || CASE WHEN salary > 1 THEN '!' END", "Steven!"},
        {"SUBSTR(last_name || manager_id, 1, 3)", "Kin"},
        // || binds as + and - do, after * and /.
        {"salary * 12 || ' a year'", "288000 a year"},
        {"'n' || salary / 1000", "n24"},
        {"1 + 2 || 'x'", "3x"},
        {"-1 || 'x'", "-1x"},
        {"'a' || 2 * 3 || 'b'", "a6b"},
        // A number the functions take as text is written as by the server.
        {"SUBSTR(salary, 3)", "000"},
        {"SUBSTR(salary / 1000, -2)", "24"},
        {"LENGTH(salary)", "5"},
        {"LENGTH(commission_pct)", ""},
        {"LENGTH('')", ""},
        {"LENGTH(first_name)", "6"},
    };
    for (const auto& c : cases) {
        const Result read = run(hr.get(), std::string("SELECT ") + c.expression +
                                              " FROM hr.employees WHERE employee_id = 100");
        EXPECT_EQ(read.error, "") << c.expression;
        EXPECT_EQ(read.rows, (Rows{{c.value}})) << c.expression;
    }
    // In a condition and in a row change too.
    EXPECT_EQ(
        run(hr.get(), "SELECT employee_id FROM hr.employees WHERE last_name || commission_pct = 'King'").rows,
        (Rows{{"100"}}));
    EXPECT_EQ(run(hr.get(), "SELECT COUNT(*) FROM hr.employees WHERE commission_pct || NULL IS NULL").rows,
              run(hr.get(), "SELECT COUNT(*) FROM hr.employees WHERE commission_pct IS NULL").rows);
    ASSERT_EQ(run(hr.get(), "UPDATE hr.employees SET phone_number = department_id || '-' || commission_pct "
                            "WHERE employee_id = 100")
                  .error,
              "");
    EXPECT_EQ(run(hr.get(), "SELECT phone_number FROM hr.employees WHERE employee_id = 100").rows,
              (Rows{{"90-"}}));
}

// Arithmetic takes a text only when it reads as a number and refuses a division by zero, as the
// server does, wherever the expression stands; what it takes it computes as before.
TEST_F(OracleExpressionTextTest, ArithmeticRefusesWhatTheServerRefuses) {
    auto hr = logOnAs("HR", "hr");
    const std::string invalid = "ORA-01722: invalid number", zero = "ORA-01476: divisor is equal to zero";
    expectAnswers(hr.get(), {
                                {"'ten' + 1", invalid},
                                {"1 - 'x'", invalid},
                                {"salary * first_name", invalid},
                                {"2 * (3 + 'x')", invalid},
                                {"1 / 0", zero},
                                {"salary / (employee_id - 100)", zero},
                                {"1 / '0'", zero},
                                {"salary / 0.0", zero},
                                {"'12' + 1", "", "13"},
                                {"' 2 ' * 3", "", "6"},
                                {"phone_number + 0", invalid},
                                {"1 / NULL", "", ""},
                                {"salary / 1000 * 2", "", "48"},
                                {"7 / 2", "", "3.5"},
                                {"-salary + 1", "", "-23999"},
                                {"10 - -1", "", "11"},
                                {"NVL(commission_pct, 0) + 1", "", "1"},
                            });
    EXPECT_EQ(run(hr.get(), "SELECT COUNT(*) FROM hr.employees WHERE salary / (employee_id - 100) > 1").error,
              zero);
    EXPECT_EQ(run(hr.get(), "UPDATE hr.employees SET salary = salary / 0 WHERE employee_id = 100").error,
              zero);
    EXPECT_EQ(run(hr.get(), "SELECT salary FROM hr.employees WHERE employee_id = 100").rows,
              (Rows{{"24000"}}));
}

// A date converted to text without a format, by || or TO_CHAR, is written in the session's date
// format (the server's default DD-MON-RR), as a fetch writes it; a format gives its own text.
TEST_F(OracleExpressionTextTest, ADateAsTextTakesTheSessionsDateFormat) {
    auto hr = logOnAs("HR", "hr");
    const struct {
        const char* expression;
        const char* value;
    } cases[] = {
        {"hire_date", "17-JUN-03"},
        {"hire_date || ''", "17-JUN-03"},
        {"'hired ' || hire_date || '.'", "hired 17-JUN-03."},
        {"TO_CHAR(hire_date)", "17-JUN-03"},
        {"TO_CHAR(hire_date, 'YYYY/MM/DD')", "2003/06/17"},
        {"TO_CHAR(hire_date, 'DD.MM.YYYY HH24:MI')", "17.06.2003 00:00"},
        {"phone_number || ''", "515.123.4567"},
        {"TO_CHAR(salary)", "24000"},
    };
    for (const auto& c : cases) {
        const Result read = run(hr.get(), std::string("SELECT ") + c.expression +
                                              " FROM hr.employees WHERE employee_id = 100");
        EXPECT_EQ(read.error, "") << c.expression;
        EXPECT_EQ(read.rows, (Rows{{c.value}})) << c.expression;
    }
}

// TO_DATE reads a text by its format model (the session's DD-MON-RR without one) and refuses what
// the model or the text cannot give with the server's code; SYSDATE is the moment of the statement.
TEST_F(OracleExpressionTextTest, ToDateReadsByTheFormatModelAndSysdateIsNow) {
    auto hr = logOnAs("HR", "hr");
    expectAnswers(
        hr.get(),
        {
            {"TO_DATE('2003-06-17', 'YYYY-MM-DD') || ''", "", "17-JUN-03"},
            {"TO_CHAR(TO_DATE('17.06.2003 14:05:09', 'DD.MM.YYYY HH24:MI:SS'), 'YYYY-MM-DD HH24:MI:SS')", "",
             "2003-06-17 14:05:09"},
            {"TO_CHAR(TO_DATE('JUN-17-2003 02:05:09', 'MON-DD-YYYY HH24:MI:SS'), 'DD.MM.YYYY HH24:MI')", "",
             "17.06.2003 02:05"},
            {"TO_CHAR(TO_DATE('17-jun-03'), 'YYYY')", "", "2003"},
            {"TO_CHAR(TO_DATE('17-JUN-99', 'DD-MON-RR'), 'YYYY')", "", "1999"},
            {"TO_CHAR(TO_DATE('03/17/2004 02:30 PM', 'MM/DD/YYYY HH:MI AM'), 'HH24:MI')", "", "14:30"},
            {"TO_CHAR(TO_DATE('17 June 2003', 'DD MONTH YYYY'), 'MM')", "", "06"},
            {"TO_CHAR(TO_DATE(hire_date, 'DD-MON-RR'), 'YYYY-MM-DD')", "", "2003-06-17"},
            {"TO_DATE(NULL, 'YYYY-MM-DD')", "", ""},
            {"TO_DATE('2003-06-17', 'YYYY-MM-XX')", "ORA-01821: date format not recognized"},
            {"TO_DATE('2003-13-01', 'YYYY-MM-DD')", "ORA-01843: not a valid month"},
            {"TO_DATE('17-XYZ-03', 'DD-MON-RR')", "ORA-01843: not a valid month"},
            {"TO_DATE('2003-02-29', 'YYYY-MM-DD')", "ORA-01839: date not valid for month specified"},
            {"TO_DATE('2003-01-32', 'YYYY-MM-DD')",
             "ORA-01847: day of month must be between 1 and last day of month"},
            {"TO_DATE('2003-06-17 25:00', 'YYYY-MM-DD HH24:MI')", "ORA-01850: hour must be between 0 and 23"},
            {"TO_DATE('2003-06-17 10:75', 'YYYY-MM-DD HH24:MI')",
             "ORA-01851: minutes must be between 0 and 59"},
            {"TO_DATE('17 on 10', 'DD \"at\" HH24')", "ORA-01861: literal does not match format string"},
            {"TO_DATE('2003-06-17x', 'YYYY-MM-DD')",
             "ORA-01830: date format picture ends before converting entire input string"},
            {"TO_CHAR(TO_DATE('JAN-01-2003', 'MON-DD-YYYY HH24:MI:SS'), 'YYYY-MM-DD HH24:MI:SS')", "",
             "2003-01-01 00:00:00"},

        });
    EXPECT_EQ(run(hr.get(), "SELECT COUNT(*) FROM hr.employees WHERE hire_date = TO_DATE('17-06-2003', "
                            "'DD-MM-YYYY') AND hire_date < SYSDATE")
                  .rows,
              (Rows{{"1"}}));
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    EXPECT_EQ(run(hr.get(), "SELECT TO_CHAR(SYSDATE, 'YYYY') FROM dual").rows,
              (Rows{{std::to_string(today.tm_year + 1900)}}));
    // Arithmetic on a date counts in days, not on the year the stand-in keeps it by.
    EXPECT_EQ(run(hr.get(), "SELECT hire_date + 1 FROM hr.employees WHERE employee_id = 100").rows,
              (Rows{{"18-JUN-03"}}));
}

} // namespace
