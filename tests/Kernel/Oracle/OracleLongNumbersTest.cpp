#include "DictionaryTest.h"

namespace {

// The stand-in counts in doubles, which hold 15 significant digits: a number of more, which the
// server would keep exactly, is refused as a feature the stand-in lacks rather than kept as
// another number.
class OracleLongNumbersTest : public DictionaryTest {
protected:
    OracleLongNumbersTest() : hr(logOnAs("HR", "hr")), other(logOnAs("HR", "hr")) {
        for (const char* statement : {"CREATE TABLE kt_big (id NUMBER(20) PRIMARY KEY, amount NUMBER(18,2))",
                                      "INSERT INTO kt_big VALUES (1, 100.25)", "COMMIT"})
            EXPECT_EQ(run(hr.get(), statement).error, "") << statement;
    }

    std::unique_ptr<AOracleConnection> hr;
    std::unique_ptr<AOracleConnection> other;
};

TEST_F(OracleLongNumbersTest, ANumberOfMoreDigitsThanADoubleHoldsIsRefusedAndChangesNothing) {
    const std::string unimplemented = "ORA-03001: unimplemented feature";
    const struct {
        const char* statement;
        std::string error;
    } cases[] = {
        {"INSERT INTO kt_big VALUES (12345678901234567890, 1)", unimplemented},
        {"INSERT INTO kt_big VALUES (2, 1234567890123456.78)", unimplemented},
        {"UPDATE kt_big SET amount = 9007199254740993 WHERE id = 1", unimplemented},
        {"BEGIN UPDATE kt_big SET id = 12345678901234567891 WHERE id = 1; END;", unimplemented},
        {"SELECT COUNT(*) FROM kt_big WHERE id = 12345678901234567891", unimplemented},
        {"SELECT 12345678901234567890 + 1 FROM dual", unimplemented},
        // Fifteen digits, and a power of ten, which a double holds exactly.
        {"INSERT INTO kt_big VALUES (123456789012345, 1000000000000000)", ""},
        {"INSERT INTO kt_big VALUES (10000000000000000000, 0.05)", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(hr.get(), c.statement).error, c.error) << c.statement;
    ASSERT_EQ(run(hr.get(), "COMMIT").error, "");
    const Result read = run(other.get(), "SELECT id, amount FROM hr.kt_big ORDER BY id");
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(
        read.rows,
        (Rows{{"1", "100.25"}, {"123456789012345", "1000000000000000"}, {"10000000000000000000", ".05"}}));
}

} // namespace
