#include "Kernel/Oracle/OciDeclarations.h"
#include "OracleTest.h"

using namespace FakeOracle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The call layer against the rules the client library sets: what it refuses, what it reports
// beside a value and which statuses leave a record to read.
class OciCallLayerTest : public OracleTest {
protected:
    OciCallLayerTest() : connection(logOn()) {}

    // Runs the one-column query and fetches its first row into value; the fetch's result.
    int fetchOne(const std::string& query, QString& value, std::unique_ptr<AOracleCursor>& cursor) {
        QString statement = QString::fromStdString(query);
        cursor = std::make_unique<AOracleCursor>(connection.get(), &statement, 0);
        EXPECT_EQ(cursor->describeSelect(connection.get(), &value), 0);
        EXPECT_EQ(cursor->execute(), 0);
        return cursor->fetch();
    }

    std::unique_ptr<AOracleConnection> connection;
};

TEST_F(OciCallLayerTest, AnEmptyStatementIsRefusedBeforeTheClientSeesIt) {
    QString empty;
    AOracleCursor quiet(connection.get(), &empty, 0);
    EXPECT_EQ(quiet.GetStatus(), 0);
    EXPECT_EQ(quiet.get_error_code(), 24373);
    EXPECT_EQ(quiet.execute(), 24373);
    EXPECT_TRUE(executed().empty());

    AOracleCursor loud(connection.get(), &empty, 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_THAT(boxes.boxes().front().text.toStdString(), HasSubstr("empty"));
    EXPECT_THAT(refusedCalls(), IsEmpty());
}

TEST_F(OciCallLayerTest, EveryPreparedStatementIsReleased) {
    everySession().on("select a from t").columns({{"A", Type::Number, 22}}).rows({{"1"}});
    QString query = QStringLiteral("select a from t"), other = QStringLiteral("select b from t");
    {
        AOracleCursor closed(connection.get(), &query, 0);
        QString value;
        closed.describeSelect(connection.get(), &value);
        closed.execute();
        closed.fetch();
        EXPECT_EQ(closed.close(), 0);
        AOracleCursor reused(connection.get(), &query, 0);
        reused.Instantiate(connection.get(), &other, 0);
        EXPECT_EQ(preparedStatements(), 1);
    }
    EXPECT_EQ(preparedStatements(), 0);
    EXPECT_THAT(refusedCalls(), IsEmpty());
}

TEST_F(OciCallLayerTest, ColumnsAreDescribedUpToTheStatementsColumnCountOnly) {
    everySession().on("select a, b from t").columns({{"A", Type::Number, 22}, {"B", Type::Varchar2, 5}});
    QString statement = QStringLiteral("select a, b from t");
    AOracleCursor cursor(connection.get(), &statement, 0);

    EXPECT_EQ(cursor.countFields(connection.get()), 2);
    OracleColumn column;
    EXPECT_EQ(cursor.describe(3, column), 1007);
    EXPECT_EQ(cursor.describe(0, column), 1007);
    EXPECT_THAT(refusedCalls(), IsEmpty());
}

TEST_F(OciCallLayerTest, LargeObjectsArriveWholeThroughTheirDocumentedTypes) {
    struct Case {
        const char* what;
        int type;
        std::string stored;
        QString shown;
    };
    const std::string longText(200000, 'c');
    const Case cases[] = {
        {"CLOB beyond two-byte lengths", Type::Clob, longText, QString::fromStdString(longText)},
        {"CLOB with UTF-8", Type::Clob, "Grüße", QStringLiteral("Grüße")},
        {"BLOB as hexadecimal digits", Type::Blob, std::string("\x00\xAB\x10", 3), QStringLiteral("00AB10")},
    };
    for (const Case& c : cases) {
        everySession().on(c.what).columns({{"DOC", c.type, 4000}}).rows({{c.stored}, {std::nullopt}});
        QString value(4096, QLatin1Char(' '));
        std::unique_ptr<AOracleCursor> cursor;
        EXPECT_EQ(fetchOne(c.what, value, cursor), 0) << c.what;
        EXPECT_EQ(value, c.shown) << c.what;
        EXPECT_EQ(cursor->fetch(), 1405) << c.what;
        EXPECT_TRUE(value.isEmpty()) << c.what;
    }
    EXPECT_THAT(refusedCalls(), IsEmpty());
}

TEST_F(OciCallLayerTest, ACutValueIsReportedAndNeverPassedOffAsWhole) {
    struct Case {
        const char* what;
        Column column;
        std::size_t length;
    };
    const Case cases[] = {
        // Described far narrower than its value: the indicator holds the whole length.
        {"select narrow from t", {"NARROW", Type::Varchar2, 5}, 300},
        // Beyond the room for large objects: the indicator says -2.
        {"select doc from t", {"DOC", Type::Clob, 4000}, 1024 * 1024 + 100},
    };
    for (const Case& c : cases) {
        everySession().on(c.what).columns({c.column}).rows({{std::string(c.length, 'x')}});
        QString value;
        std::unique_ptr<AOracleCursor> cursor;
        EXPECT_EQ(fetchOne(c.what, value, cursor), 24345) << c.what;
        EXPECT_EQ(cursor->get_error_code(), 24345) << c.what;
        EXPECT_THAT(cursor->GetErrorText()->toStdString(), HasSubstr("ORA-24345")) << c.what;
        EXPECT_GT(value.size(), 0) << c.what;
        EXPECT_LT(std::size_t(value.size()), c.length) << c.what;
        EXPECT_EQ(cursor->fetch(), 1403) << c.what;
    }
}

TEST_F(OciCallLayerTest, AFailedCallWithoutARecordFailsWithItsStatus) {
    struct Case {
        int status;
        const char* text;
    };
    const Case cases[] = {
        {Oci::Error, "without a message"},
        {Oci::InvalidHandle, "OCI_INVALID_HANDLE"},
        {99, "99"}, // a status this program never expects
    };
    for (const Case& c : cases) {
        const std::string text = "begin p" + std::to_string(c.status + 10) + "; end;";
        everySession().on(text).status(c.status);
        QString statement = QString::fromStdString(text);
        AOracleCursor cursor(connection.get(), &statement, 0);
        EXPECT_EQ(cursor.execute(), c.status);
        EXPECT_THAT(cursor.GetErrorText()->toStdString(), HasSubstr(c.text)) << c.status;
    }
}

TEST_F(OciCallLayerTest, AnOldRecordIsNotTakenForTheNextFailure) {
    everySession().on("begin p; end;").error(942, "table or view does not exist");
    everySession().on("begin p; end;").status(Oci::InvalidHandle);
    QString statement = QStringLiteral("begin p; end;");
    AOracleCursor cursor(connection.get(), &statement, 0);

    EXPECT_EQ(cursor.execute(), 942);
    EXPECT_EQ(cursor.execute(), Oci::InvalidHandle);
    EXPECT_THAT(cursor.GetErrorText()->toStdString(), HasSubstr("OCI_INVALID_HANDLE"));
}

TEST_F(OciCallLayerTest, QueriesFetchAheadOnTheClient) {
    everySession().on("select a from t").columns({{"A", Type::Number, 22}}).rows({{"1"}, {"2"}});
    QString value;
    std::unique_ptr<AOracleCursor> cursor;
    fetchOne("select a from t", value, cursor);

    EXPECT_GT(executedEvent("select a from t").prefetchRows, 1u);
}

TEST_F(OciCallLayerTest, OutputPlaceholdersStartAsNull) {
    everySession().onPattern("^begin :1 := f").outBinds({"forty-two"});
    everySession().onPattern("^begin :1 := g");
    QString statement = QStringLiteral("begin :1 := f; end;");
    AOracleCursor cursor(connection.get(), &statement, 0);
    QString result(10, QLatin1Char(' '));
    cursor.bindOutput(&result);
    ASSERT_EQ(cursor.execute(), 0);
    EXPECT_EQ(result, QStringLiteral("forty-two"));

    // A NULL the statement leaves or assigns comes back empty.
    QString other = QStringLiteral("begin :1 := g; end;");
    AOracleCursor untouched(connection.get(), &other, 0);
    QString nothing(10, QLatin1Char(' '));
    untouched.bindOutput(&nothing);
    ASSERT_EQ(untouched.execute(), 0);
    EXPECT_TRUE(nothing.isEmpty());

    EXPECT_THAT(executedEvent("begin :1 := f; end;").indicators, ElementsAre(-1));
}

} // namespace
