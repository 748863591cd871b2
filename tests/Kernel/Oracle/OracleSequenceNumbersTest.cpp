/*
 * Checks the numbers that sequences hand out on the fake Oracle server. Two HR sessions share the
 * sequences: one mostly takes numbers, the other reads the dictionary or committed rows, or takes
 * numbers of its own to show that CURRVAL belongs to a session. Numbers and refusals are compared
 * as text. A number once taken is not given back, so the expected values depend on the order of
 * the statements within a test.
 */
#include "DictionaryTest.h"

namespace {

constexpr int NumberType = 2;

// A sequence's NEXTVAL and CURRVAL answer as on a server: the numbers its options give, the
// dictionary's LAST_NUMBER moving by cache blocks, CURRVAL the session's own.
class OracleSequenceNumbersTest : public DictionaryTest {
protected:
    OracleSequenceNumbersTest() : hr(logOnAs("HR", "hr")), other(logOnAs("HR", "hr")) {}

    // The sequence's LAST_NUMBER as another session reads it in the dictionary.
    std::string lastNumber(const std::string& sequence) {
        // The name is compared as a text literal, so it has to be written in upper case, as the
        // dictionary stores it.
        const Result read = run(
            other.get(), "SELECT last_number FROM user_sequences WHERE sequence_name = '" + sequence + "'");
        EXPECT_EQ(read.error, "");
        // The text for a missing row makes the comparison fail readably instead of indexing an
        // empty result.
        return read.rows.size() == 1 ? read.rows[0][0] : "(no row)";
    }
    // NEXTVAL of the sequence in the session: the number, or the server's refusal.
    std::string next(const std::string& sequence, AOracleConnection* session = nullptr) {
        // Without a session given, the number is taken in hr. Each call uses up a number, so it
        // cannot serve to look at a sequence.
        const Result taken = run(session ? session : hr.get(), "SELECT " + sequence + ".NEXTVAL FROM dual");
        if (!taken.error.empty())
            return taken.error;
        return taken.rows.size() == 1 ? taken.rows[0][0]
                                      : "(rows: " + std::to_string(taken.rows.size()) + ")";
    }

    std::unique_ptr<AOracleConnection> hr;
    std::unique_ptr<AOracleConnection> other;
};

TEST_F(OracleSequenceNumbersTest, NextvalGivesTheNumbersTheOptionsDefineAndLastNumberMovesByCacheBlocks) {
    // LAST_NUMBER is the first number after the cached block. KT_CACHED caches 10, 15 and 20 and
    // shows 25; taking 25 opens the next block and moves it to 25 + 3 * 5 = 40. KT_CYCLE has only
    // 3 left for its second block, shows 4, and then starts again at 1. KT_DOWN starts at its
    // MAXVALUE of 20, and after 10 the next number would be 0, below the MINVALUE of 5, so it is
    // refused and LAST_NUMBER stays put.
    const struct {
        const char* ddl;
        const char* name;
        // NEXTVAL after NEXTVAL: the number (or the refusal) and LAST_NUMBER after it.
        std::vector<std::pair<const char*, const char*>> taken;
    } cases[] = {
        {"CREATE SEQUENCE kt_cached START WITH 10 INCREMENT BY 5 CACHE 3",
         "KT_CACHED",
         {{"10", "25"}, {"15", "25"}, {"20", "25"}, {"25", "40"}}},
        {"CREATE SEQUENCE kt_nocache NOCACHE", "KT_NOCACHE", {{"1", "2"}, {"2", "3"}}},
        {"CREATE SEQUENCE kt_cycle MAXVALUE 3 CACHE 2 CYCLE",
         "KT_CYCLE",
         {{"1", "3"}, {"2", "3"}, {"3", "4"}, {"1", "3"}}},
        {"CREATE SEQUENCE kt_full MAXVALUE 2 NOCACHE",
         "KT_FULL",
         {{"1", "2"},
          {"2", "3"},
          {"ORA-08004: sequence KT_FULL.NEXTVAL exceeds MAXVALUE and cannot be instantiated", "3"}}},
        {"CREATE SEQUENCE kt_down INCREMENT BY -10 MAXVALUE 20 MINVALUE 5 NOCACHE",
         "KT_DOWN",
         {{"20", "10"},
          {"10", "0"},
          {"ORA-08004: sequence KT_DOWN.NEXTVAL goes below MINVALUE and cannot be instantiated", "0"}}},
        // Past the 15 digits of a double.
        {"CREATE SEQUENCE kt_wide START WITH 1234567890123456789012 NOCACHE",
         "KT_WIDE",
         {{"1234567890123456789012", "1234567890123456789013"}}},
        // The sample schema's own, which writes every number.
        {nullptr, "EMPLOYEES_SEQ", {{"207", "208"}, {"208", "209"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without DDL uses a sequence that exists already.
        if (c.ddl)
            ASSERT_EQ(run(hr.get(), c.ddl).error, "");
        // The number is taken first and LAST_NUMBER read after it, because the pairs describe the
        // state after each NEXTVAL.
        for (const auto& [number, last] : c.taken) {
            EXPECT_EQ(next(c.name), number);
            EXPECT_EQ(lastNumber(c.name), last);
        }
    }
}

TEST_F(OracleSequenceNumbersTest, CurrvalIsTheNumberTheSessionTookLast) {
    ASSERT_EQ(run(hr.get(), "CREATE SEQUENCE kt_seq").error, "");
    const std::string undefined = "ORA-08002: sequence KT_SEQ.CURRVAL is not yet defined in this session";
    // CURRVAL is refused until the session itself has called NEXTVAL.
    EXPECT_EQ(run(hr.get(), "SELECT kt_seq.CURRVAL FROM dual").error, undefined);
    EXPECT_EQ(next("kt_seq"), "1");
    EXPECT_EQ(next("hr.kt_seq", other.get()), "2");
    // The other session has taken 2 in the meantime, yet hr still sees its own 1, with or without
    // the schema name.
    EXPECT_EQ(run(hr.get(), "SELECT kt_seq.CURRVAL, hr.kt_seq.CURRVAL FROM dual").rows, (Rows{{"1", "1"}}));
    EXPECT_EQ(run(other.get(), "SELECT kt_seq.CURRVAL FROM dual").rows, (Rows{{"2"}}));
    // A session that logs on again starts without one.
    other = logOnAs("HR", "hr");
    // The previous session of the same user had 2 as its CURRVAL; nothing of that carries over.
    EXPECT_EQ(run(other.get(), "SELECT kt_seq.CURRVAL FROM dual").error, undefined);
}

TEST_F(OracleSequenceNumbersTest, EachRowOfAQueryTakesItsOwnNumberNamedAndTypedAsOnTheServer) {
    ASSERT_EQ(run(hr.get(), "CREATE SEQUENCE kt_seq START WITH 100 INCREMENT BY 10").error, "");
    EXPECT_EQ(described(hr.get(), "SELECT kt_seq.NEXTVAL FROM dual"),
              (std::vector<std::pair<std::string, int>>{{"KT_SEQ.NEXTVAL", NumberType}}));
    // ORDER BY makes a query with NEXTVAL invalid. Neither this refusal nor the describe above
    // uses up a number, as the next query starts at 100.
    const Result rows = run(hr.get(), "SELECT employee_id, kt_seq.NEXTVAL id FROM employees "
                                      "WHERE employee_id <= 102 ORDER BY 1");
    EXPECT_EQ(rows.error, "ORA-02287: sequence number not allowed here");
    const Result listed = run(hr.get(), "SELECT kt_seq.NEXTVAL, employee_id FROM employees "
                                        "WHERE employee_id <= 102");
    ASSERT_EQ(listed.error, "");
    ASSERT_EQ(listed.rows.size(), 3u);
    std::vector<std::string> numbers;
    for (const auto& row : listed.rows)
        numbers.push_back(row[0]);
    // The query has no order, so the numbers are sorted before comparing. Sorting them as text
    // works because they all have three digits.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"100", "110", "120"}));
    // The sequence names no CACHE, so the default of 20 applies: 100 + 20 * 10 = 300.
    EXPECT_EQ(lastNumber("KT_SEQ"), "300");
    // A row takes one number of a sequence, however often it names it.
    const Result twice =
        run(hr.get(), "SELECT kt_seq.CURRVAL, kt_seq.NEXTVAL, hr.kt_seq.NEXTVAL + 1 FROM dual");
    EXPECT_EQ(twice.error, "");
    // The three rows before took 100 to 120, so this row gets 130. CURRVAL gives the same 130
    // although it stands before NEXTVAL in the list, and the second NEXTVAL takes no further
    // number: 130 + 1 = 131.
    EXPECT_EQ(twice.rows, (Rows{{"130", "130", "131"}}));
}

TEST_F(OracleSequenceNumbersTest, TheRowAnInsertPutsInHoldsTheNumberAndARollbackGivesNoneBack) {
    for (const char* ddl :
         {"CREATE SEQUENCE kt_seq NOCACHE", "CREATE TABLE kt_row (id NUMBER PRIMARY KEY, copy NUMBER)"})
        ASSERT_EQ(run(hr.get(), ddl).error, "") << ddl;
    // The five accepted statements take the numbers 1 to 5 in turn. The second names CURRVAL
    // before NEXTVAL and still gets 2 for both, and the block stores 3 with 3 * 10 = 30. The three
    // refused statements take no number.
    const struct {
        const char* statement;
        const char* error;
    } cases[] = {
        {"INSERT INTO kt_row VALUES (kt_seq.NEXTVAL, kt_seq.CURRVAL)", ""},
        {"INSERT INTO kt_row (copy, id) VALUES (kt_seq.CURRVAL, hr.kt_seq.NEXTVAL)", ""},
        {"DECLARE n NUMBER; BEGIN n := kt_seq.NEXTVAL; INSERT INTO kt_row VALUES (n, kt_seq.CURRVAL * 10); "
         "END;",
         ""},
        {"BEGIN INSERT INTO kt_row VALUES (kt_seq.NEXTVAL, 0); END;", ""},
        {"INSERT INTO kt_row VALUES (kt_seq.NEXTVAL, 0)", ""}, // rolled back below
        // Changes of any number of rows, each of which would take a number: not modelled.
        {"UPDATE kt_row SET copy = kt_seq.NEXTVAL", "ORA-03001: unimplemented feature"},
        {"INSERT INTO kt_row SELECT kt_seq.NEXTVAL, 0 FROM dual", "ORA-03001: unimplemented feature"},
        {"INSERT INTO kt_row VALUES (kt_nothing.NEXTVAL, 0)", "ORA-02289: sequence does not exist"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(hr.get(), c.statement).error, c.error) << c.statement;
    // Only the code is compared, which is the first nine characters. The failed rollback leaves
    // the open rows as they are.
    EXPECT_EQ(run(hr.get(), "ROLLBACK TO SAVEPOINT nowhere").error.substr(0, 9), "ORA-01086");
    // The savepoint comes after the row with id 5, so the rollback to it removes only the row that
    // took 6.
    ASSERT_EQ(run(hr.get(), "SAVEPOINT before_last").error, "");
    ASSERT_EQ(run(hr.get(), "INSERT INTO kt_row VALUES (kt_seq.NEXTVAL, -1)").error, "");
    ASSERT_EQ(run(hr.get(), "ROLLBACK TO SAVEPOINT before_last").error, "");
    ASSERT_EQ(run(hr.get(), "COMMIT").error, "");
    const Result rows = run(other.get(), "SELECT id, copy FROM hr.kt_row ORDER BY id");
    EXPECT_EQ(rows.error, "");
    EXPECT_EQ(rows.rows, (Rows{{"1", "1"}, {"2", "2"}, {"3", "30"}, {"4", "0"}, {"5", "0"}}));
    // Number 6 went to the row that was rolled back and is not handed out again, so the next one
    // is 7.
    EXPECT_EQ(next("kt_seq", other.get()), "7");
}

TEST_F(OracleSequenceNumbersTest, ASequenceOutsideTheSelectListOrOutOfSightIsRefused) {
    ASSERT_EQ(run(hr.get(), "CREATE SEQUENCE kt_seq").error, "");
    auto oe = logOnAs("OE", "oe");
    // The refusals cover places where a sequence may not stand, a sequence that does not exist,
    // and one that OE has no right to. The last gets the same error as a missing one.
    const struct {
        AOracleConnection* session;
        const char* statement;
        const char* error;
    } cases[] = {
        {hr.get(), "SELECT 1 FROM dual WHERE kt_seq.NEXTVAL > 0",
         "ORA-02287: sequence number not allowed here"},
        {hr.get(), "SELECT DISTINCT kt_seq.NEXTVAL FROM dual", "ORA-02287: sequence number not allowed here"},
        {hr.get(), "SELECT (SELECT kt_seq.NEXTVAL FROM dual) FROM dual",
         "ORA-02287: sequence number not allowed here"},
        {hr.get(), "SELECT kt_seq.NEXTVAL FROM dual UNION ALL SELECT 1 FROM dual",
         "ORA-02287: sequence number not allowed here"},
        {hr.get(), "SELECT kt_nothing.NEXTVAL FROM dual", "ORA-02289: sequence does not exist"},
        {oe.get(), "SELECT hr.kt_seq.NEXTVAL FROM dual", "ORA-02289: sequence does not exist"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(c.session, c.statement).error, c.error) << c.statement;
    // None of them took a number.
    EXPECT_EQ(next("kt_seq"), "1");
    // With the grant the same query from OE succeeds and takes the number after hr's 1.
    ASSERT_EQ(run(hr.get(), "GRANT SELECT ON kt_seq TO oe").error, "");
    EXPECT_EQ(next("hr.kt_seq", oe.get()), "2");
}

} // namespace
