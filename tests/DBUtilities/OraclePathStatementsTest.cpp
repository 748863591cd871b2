#include "DBUtilities/OracleDirectoryStatements.h"
#include "DBUtilities/OracleLibraryStatements.h"

#include <gtest/gtest.h>

namespace {

TEST(OraclePathStatementsTest, DirectoriesAndLibrariesTakeTheirPathAsALiteral) {
    using Directory = OracleDirectoryStatements::Form;
    using Library = OracleLibraryStatements::Form;
    const QString spaced = QStringLiteral("/u01/app data/Files");
    const std::pair<OraclePathStatement::Built, const char*> cases[] = {
        {OracleDirectoryStatements::Create(
             Directory{QStringLiteral("DATA_DIR"), QStringLiteral("/u01/app/data"), {}}),
         "CREATE DIRECTORY DATA_DIR AS '/u01/app/data' "},
        {OracleDirectoryStatements::Alter(Directory{
             QStringLiteral("DATA_DIR"), QStringLiteral("/u02/o'brien"), QStringLiteral("/u01/app/data")}),
         "CREATE OR REPLACE DIRECTORY DATA_DIR AS '/u02/o''brien'"},
        {OracleDirectoryStatements::Create(Directory{QStringLiteral("data dir"), spaced, {}}),
         "CREATE DIRECTORY \"data dir\" AS '/u01/app data/Files' "},
        {OracleDirectoryStatements::Alter(Directory{QStringLiteral("DATA_DIR"), spaced, spaced}), ""},
        {OracleLibraryStatements::Create(Library{
             QStringLiteral("HR"), QStringLiteral("EXT_LIB"), QStringLiteral("/opt/ext/libext.so"), {}}),
         "CREATE LIBRARY HR.EXT_LIB AS '/opt/ext/libext.so' "},
        {OracleLibraryStatements::Alter(Library{QStringLiteral("HR"), QStringLiteral("EXT_LIB"),
                                                QStringLiteral("/opt/ext/libext2.so"),
                                                QStringLiteral("/opt/ext/libext.so")}),
         "CREATE OR REPLACE LIBRARY HR.EXT_LIB AS '/opt/ext/libext2.so'"},
        {OracleLibraryStatements::Alter(Library{QStringLiteral("HR"), QStringLiteral("EXT_LIB"),
                                                QStringLiteral("/opt/ext/libext.so"),
                                                QStringLiteral("/opt/ext/libext.so")}),
         ""},
        {OracleDirectoryStatements::Create(Directory{QStringLiteral("LONG_DIR"), QString(4000, u'x'), {}}),
         nullptr},
    };
    for (const auto& [built, statement] : cases) {
        EXPECT_FALSE(built.refusal) << (statement != nullptr ? statement : "4000 characters");
        if (statement != nullptr) {
            EXPECT_EQ(built.statement.toStdString(), statement);
        }
    }
}

TEST(OraclePathStatementsTest, BadNamesAndOverlongPathsAreRefused) {
    const OraclePathStatement::Built tooLong = OracleDirectoryStatements::Create(
        OracleDirectoryStatements::Form{QStringLiteral("LONG_DIR"), QString(4001, u'x'), {}});
    ASSERT_TRUE(tooLong.refusal);
    EXPECT_EQ(tooLong.refusal->messageId, OraclePathStatement::PathTooLong);
    EXPECT_EQ(tooLong.refusal->argument, QStringLiteral("Path name"));
    EXPECT_TRUE(tooLong.statement.isEmpty());

    const OraclePathStatement::Built noName = OracleLibraryStatements::Create(
        OracleLibraryStatements::Form{QStringLiteral("HR"), QString(), QStringLiteral("/x.so"), {}});
    ASSERT_TRUE(noName.refusal);
    EXPECT_EQ(noName.refusal->messageId, OracleDdlValues::InvalidName);
    const OraclePathStatement::Built quoted = OracleDirectoryStatements::Create(
        OracleDirectoryStatements::Form{QStringLiteral("A\"B"), QStringLiteral("/x"), {}});
    ASSERT_TRUE(quoted.refusal);
    EXPECT_EQ(quoted.refusal->argument, QStringLiteral("A\"B"));
}

} // namespace
