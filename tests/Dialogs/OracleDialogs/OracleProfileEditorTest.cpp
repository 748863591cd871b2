#include "Dialogs/Controls/Spin/ASpinCtrl.h"
#include "Dialogs/OracleDialogs/AOracleProfileChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"
#include "OracleObjectFormFixture.h"
#include "support/Screens.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Dlg = AOracleProfileDlg;
using namespace OracleProfileStatements;

namespace {

class OracleProfileEditorTest : public OracleObjectFormTest {
protected:
    // APP_USERS with UNLIMITED, DEFAULT and numeric limits and 65536 bytes of private SGA.
    static void AddAppUsers() {
        const std::pair<const char*, const char*> limits[] = {
            {"SESSIONS_PER_USER", "4"},
            {"CPU_PER_SESSION", "UNLIMITED"},
            {"CPU_PER_CALL", "6000"},
            {"CONNECT_TIME", "480"},
            {"IDLE_TIME", "30"},
            {"LOGICAL_READS_PER_SESSION", "DEFAULT"},
            {"LOGICAL_READS_PER_CALL", "DEFAULT"},
            {"COMPOSITE_LIMIT", "DEFAULT"},
            {"PRIVATE_SGA", "65536"},
            {"FAILED_LOGIN_ATTEMPTS", "5"},
            {"PASSWORD_LIFE_TIME", "90"},
            {"PASSWORD_REUSE_TIME", "UNLIMITED"},
            {"PASSWORD_REUSE_MAX", "10"},
            {"PASSWORD_LOCK_TIME", "1"},
            {"PASSWORD_GRACE_TIME", "7"},
            {"PASSWORD_VERIFY_FUNCTION", "DEFAULT"},
        };
        std::vector<std::string> rows;
        for (const auto& [name, limit] : limits) {
            const std::string kind =
                std::string(name).rfind("PASSWORD", 0) == 0 || std::string(name) == "FAILED_LOGIN_ATTEMPTS"
                    ? "PASSWORD"
                    : "KERNEL";
            rows.push_back(
                "INSERT INTO sys.dba_profiles (profile, resource_name, resource_type, \"limit\") VALUES "
                "('APP_USERS', '" +
                std::string(name) + "', '" + kind + "', '" + limit + "')");
        }
        Dictionary(rows);
    }

    Dlg* Open(bool alter) {
        return OpenForm<AOracleProfileChildFrame, Dlg>(TemplateKind::OracleProfile, alter);
    }

    static QComboBox* Box(Dlg* form, Limit limit) {
        return qobject_cast<QComboBox*>(form->GetDlgItem(Dlg::BoxOf(limit)));
    }
    static void Step(Dlg* form, Limit limit, bool up) {
        auto* spin = qobject_cast<ASpinCtrl*>(form->GetDlgItem(Dlg::SpinOf(limit)));
        up ? spin->StepUp() : spin->StepDown();
    }
};

TEST_F(OracleProfileEditorTest, ANewProfileIsCreatedWithDefaultsAndItsStepsCountFromTheBox) {
    LogOnAsDba();
    Select(QStringLiteral("Profiles"), 195);
    Dlg* form = Open(false);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->GetEntries(Dlg::Profile).contains(QStringLiteral("DEFAULT")));
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(IdleTime)), QStringLiteral("default"));
    EXPECT_EQ(Box(form, IdleTime)->itemText(0), QStringLiteral("Unlimited"));

    // A step on a word gives 1; on typed text it counts from what was typed.
    Step(form, IdleTime, true);
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(IdleTime)), QStringLiteral("1"));
    Box(form, ConnectTime)->setEditText(QStringLiteral("41"));
    Step(form, ConnectTime, true);
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(ConnectTime)), QStringLiteral("42"));
    Step(form, FailedLoginAttempts, false);
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(FailedLoginAttempts)), QStringLiteral("-1"));

    // Typing a number of days into the reuse time fixes the reuse max at Unlimited.
    QLineEdit* reuseTime = Box(form, PasswordReuseTime)->lineEdit();
    reuseTime->clear();
    QTest::keyClicks(reuseTime, QStringLiteral("30"));
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(PasswordReuseMax)), QStringLiteral("Unlimited"));
    EXPECT_FALSE(form->GetDlgItem(Dlg::BoxOf(PasswordReuseMax))->isEnabled());
    reuseTime->clear();
    QTest::keyClicks(reuseTime, QStringLiteral("DEFAULT"));
    EXPECT_TRUE(form->GetDlgItem(Dlg::BoxOf(PasswordReuseMax))->isEnabled());
    grabToPng(form->window(), QStringLiteral("oracle-profile-create"));

    // The failed login attempts stand at -1: refused with the limit named.
    form->SetControlText(Dlg::Profile, QStringLiteral("APP_USERS"));
    Save(form);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(),
              QStringLiteral("The limit Failed login attempts must be DEFAULT, UNLIMITED or a number."));
    Box(form, FailedLoginAttempts)->setEditText(QStringLiteral("default"));
    Box(form, PasswordReuseTime)->setEditText(QStringLiteral("default"));
    Box(form, PasswordReuseMax)->setEditText(QStringLiteral("default"));

    Save(form);
    EXPECT_THAT(Ddl(),
                ElementsAre("CREATE PROFILE APP_USERS LIMIT SESSIONS_PER_USER default CPU_PER_SESSION "
                            "default CPU_PER_CALL default CONNECT_TIME 42 IDLE_TIME 1 "
                            "LOGICAL_READS_PER_SESSION default LOGICAL_READS_PER_CALL default "
                            "COMPOSITE_LIMIT default PRIVATE_SGA default FAILED_LOGIN_ATTEMPTS default "
                            "PASSWORD_LIFE_TIME default PASSWORD_REUSE_TIME default PASSWORD_REUSE_MAX "
                            "default PASSWORD_LOCK_TIME default PASSWORD_GRACE_TIME default "
                            "PASSWORD_VERIFY_FUNCTION NULL"));
    EXPECT_EQ(LastLine(), QStringLiteral("Profile APP_USERS has been created.")) << qPrintable(LastLine());
    EXPECT_EQ(tree->log, QStringList({QStringLiteral("RefreshNode Profiles waiting")}));
    // The form is now the ALTER form of what the stand-in keeps: the limits as they were sent.
    EXPECT_EQ(form->IsAlterMode(), 1);
    EXPECT_FALSE(form->GetDlgItem(Dlg::Profile)->isEnabled());
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(ConnectTime)), QStringLiteral("42"));
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(IdleTime)), QStringLiteral("1"));
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(PrivateSga)), QStringLiteral("Default"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleProfileEditorTest, AnExistingProfileIsSavedOnlyWhenALimitChanged) {
    LogOnAsDba();
    AddAppUsers();
    Select(QStringLiteral("APP_USERS"), 194, QStringLiteral("APP_USERS"));
    Dlg* form = Open(true);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(CpuPerSession)), QStringLiteral("Unlimited"));
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(CompositeLimit)), QStringLiteral("Default"));
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(PrivateSga)), QStringLiteral("64"));
    // A number in the reuse max fixes the reuse time.
    EXPECT_FALSE(form->GetDlgItem(Dlg::BoxOf(PasswordReuseTime))->isEnabled());
    EXPECT_TRUE(Title().startsWith(QStringLiteral("Profile : [APP_USERS]"))) << qPrintable(Title());
    grabToPng(form->window(), QStringLiteral("oracle-profile-alter"));

    Save(form);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("Profile APP_USERS has not been modified. No save necessary."));

    Box(form, IdleTime)->setEditText(QString());
    Save(form);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("The limit Idle time must be DEFAULT, UNLIMITED or a number."));

    FakeOracle::everySession()
        .onPattern("^ALTER PROFILE")
        .error(2377, "ORA-02377: invalid profile limit IDLE_TIME");
    Box(form, IdleTime)->setEditText(QStringLiteral("45"));
    Save(form);
    EXPECT_THAT(Ddl(),
                ElementsAre("ALTER PROFILE APP_USERS LIMIT SESSIONS_PER_USER 4 CPU_PER_SESSION Unlimited "
                            "CPU_PER_CALL 6000 CONNECT_TIME 480 IDLE_TIME 45 LOGICAL_READS_PER_SESSION "
                            "Default LOGICAL_READS_PER_CALL Default COMPOSITE_LIMIT Default PRIVATE_SGA 64K "
                            "FAILED_LOGIN_ATTEMPTS 5 PASSWORD_LIFE_TIME 90 PASSWORD_REUSE_TIME Unlimited "
                            "PASSWORD_REUSE_MAX 10 PASSWORD_LOCK_TIME 1 PASSWORD_GRACE_TIME 7 "
                            "PASSWORD_VERIFY_FUNCTION DEFAULT"));
    EXPECT_EQ(LastLine(),
              QStringLiteral("Profile APP_USERS could not be altered  : 2377 - ORA-02377: invalid "
                             "profile limit IDLE_TIME"));
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(IdleTime)), QStringLiteral("45"));
}

TEST_F(OracleProfileEditorTest, WithoutRightsOnTheProfilesTheFormSaysSoAndStaysUsable) {
    // HR holds no DBA role: the profiles cannot be read.
    Select(QStringLiteral("Profiles"), 195);
    Dlg* form = Open(false);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts().value(0),
              QStringLiteral("You don´t have enough rights to create a profile. Please "
                             "contact your database adminstrator."));
    EXPECT_TRUE(form->GetEntries(Dlg::Profile).isEmpty());
    EXPECT_EQ(form->GetControlText(Dlg::BoxOf(IdleTime)), QStringLiteral("default"));
}

} // namespace
