#include "DBUtilities/OracleProfileStatements.h"

#include <gtest/gtest.h>

namespace {

using namespace OracleProfileStatements;

Form NewProfile() {
    Form form;
    form.profile = QStringLiteral("APP_USERS");
    form.values.limits.fill(QStringLiteral("default"));
    return form;
}

// APP_USERS as the dictionary keeps it: Unlimited and Default limits, numbers, 65536 bytes of
// private SGA, the verify function DEFAULT.
Form Loaded() {
    Form form;
    form.profile = QStringLiteral("APP_USERS");
    const char* shown[LimitCount] = {"4",       "Unlimited", "6000",    "480", "30",
                                     "Default", "Default",   "Default", "64",  "5",
                                     "90",      "Unlimited", "10",      "1",   "7"};
    for (int index = 0; index < LimitCount; ++index) {
        form.values.limits[std::size_t(index)] = QString::fromLatin1(shown[index]);
    }
    form.values.verifyDefault = true;
    form.loadedLimits = form.values.limits;
    form.loadedVerify = QStringLiteral("DEFAULT");
    return form;
}

TEST(OracleProfileStatementsTest, CreateAndAlterCarryEveryLimitAndTheFunction) {
    EXPECT_EQ(
        Create(NewProfile()).statement.toStdString(),
        "CREATE PROFILE APP_USERS LIMIT SESSIONS_PER_USER default CPU_PER_SESSION default CPU_PER_CALL "
        "default "
        "CONNECT_TIME default IDLE_TIME default LOGICAL_READS_PER_SESSION default LOGICAL_READS_PER_CALL "
        "default COMPOSITE_LIMIT default PRIVATE_SGA default FAILED_LOGIN_ATTEMPTS default "
        "PASSWORD_LIFE_TIME "
        "default PASSWORD_REUSE_TIME default PASSWORD_REUSE_MAX default PASSWORD_LOCK_TIME default "
        "PASSWORD_GRACE_TIME default PASSWORD_VERIFY_FUNCTION NULL");

    // Saved as loaded, 64 K of private SGA included: nothing to send.
    const Built unchanged = Alter(Loaded());
    EXPECT_FALSE(unchanged.refusal);
    EXPECT_TRUE(unchanged.statement.isEmpty());

    Form idle = Loaded();
    idle.values.limits[IdleTime] = QStringLiteral("45");
    EXPECT_EQ(
        Alter(idle).statement.toStdString(),
        "ALTER PROFILE APP_USERS LIMIT SESSIONS_PER_USER 4 CPU_PER_SESSION Unlimited CPU_PER_CALL 6000 "
        "CONNECT_TIME 480 IDLE_TIME 45 LOGICAL_READS_PER_SESSION Default LOGICAL_READS_PER_CALL Default "
        "COMPOSITE_LIMIT Default PRIVATE_SGA 64K FAILED_LOGIN_ATTEMPTS 5 PASSWORD_LIFE_TIME 90 "
        "PASSWORD_REUSE_TIME Unlimited PASSWORD_REUSE_MAX 10 PASSWORD_LOCK_TIME 1 PASSWORD_GRACE_TIME 7 "
        "PASSWORD_VERIFY_FUNCTION DEFAULT");

    struct Case {
        const char* what;
        void (*change)(Values&);
        const char* tail;
    };
    const Case changes[] = {
        {"only the function, to a schema's function",
         [](Values& v) {
             v.verifyDefault = false;
             v.verifyFunction = QStringLiteral("SYS.VERIFY_FN");
         },
         "PASSWORD_VERIFY_FUNCTION SYS.VERIFY_FN"},
        {"no function", [](Values& v) { v.verifyDefault = false; }, "PASSWORD_VERIFY_FUNCTION NULL"},
        {"a password limit as a fraction of days",
         [](Values& v) { v.limits[PasswordLockTime] = QStringLiteral("1/24"); }, "PASSWORD_LOCK_TIME 1/24 "},
        {"a password limit with decimals",
         [](Values& v) { v.limits[PasswordGraceTime] = QStringLiteral("0.5"); }, "PASSWORD_GRACE_TIME 0.5 "},
        {"unlimited private SGA in any case",
         [](Values& v) { v.limits[PrivateSga] = QStringLiteral("unlimited"); }, "PRIVATE_SGA unlimited "},
    };
    for (const Case& c : changes) {
        Form form = Loaded();
        c.change(form.values);
        const Built built = Alter(form);
        EXPECT_FALSE(built.refusal) << c.what;
        EXPECT_NE(built.statement.indexOf(QString::fromLatin1(c.tail)), -1)
            << c.what << ": " << built.statement.toStdString();
    }
}

TEST(OracleProfileStatementsTest, LimitsThatAreNoneOfTheThreeAreRefusedWithTheLimitNamed) {
    struct Case {
        Limit limit;
        const char* text;
        const char* label;
    };
    const Case cases[] = {
        {SessionsPerUser, "", "Session per user"},
        {CpuPerCall, "12abc", "CPU per call"},
        {IdleTime, "-5", "Idle time"},
        {PasswordLockTime, "1/0", "Password lock time"},
        {ConnectTime, "1.5", "Connect time"},
        {PrivateSga, "64K", "Private SGA bytes"},
        {PasswordReuseMax, "10 OR", "Password resuse max"},
    };
    for (const Case& c : cases) {
        for (bool alter : {false, true}) {
            Form form = alter ? Loaded() : NewProfile();
            form.values.limits[c.limit] = QString::fromLatin1(c.text);
            const Built built = alter ? Alter(form) : Create(form);
            ASSERT_TRUE(built.refusal) << c.text;
            EXPECT_TRUE(built.statement.isEmpty());
            EXPECT_EQ(built.refusal->messageId, InvalidLimit);
            EXPECT_EQ(built.refusal->argument.toStdString(), c.label);
        }
    }
    Form badFunction = NewProfile();
    badFunction.values.verifyFunction = QStringLiteral("SYS.VERIFY\"; DROP");
    ASSERT_TRUE(Create(badFunction).refusal);
    EXPECT_EQ(Create(badFunction).refusal->messageId, OracleDdlValues::InvalidName);
    Form badName = NewProfile();
    badName.profile.clear();
    ASSERT_TRUE(Create(badName).refusal);
}

TEST(OracleProfileStatementsTest, DictionaryLimitsShowAsTheBoxesShowThem) {
    EXPECT_EQ(ShownLimit(PrivateSga, QStringLiteral("65536")), QStringLiteral("64"));
    EXPECT_EQ(ShownLimit(PrivateSga, QStringLiteral("1500")), QStringLiteral("1"));
    EXPECT_EQ(ShownLimit(IdleTime, QStringLiteral("UNLIMITED")), QStringLiteral("Unlimited"));
    EXPECT_EQ(ShownLimit(PasswordLockTime, QStringLiteral("DEFAULT")), QStringLiteral("Default"));
    EXPECT_EQ(ShownLimit(PasswordLockTime, QStringLiteral(".0416")), QStringLiteral(".0416"));
}

} // namespace
