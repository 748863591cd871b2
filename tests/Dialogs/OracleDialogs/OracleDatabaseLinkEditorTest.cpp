#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"
#include "Frames/ANormalChildFrm.h"
#include "Kernel/TraceCapture.h"
#include "OracleObjectFormFixture.h"
#include "support/Screens.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Dlg = AOracleDatabaseLinkDlg;

namespace {

class OracleDatabaseLinkEditorTest : public OracleObjectFormTest {
protected:
    Dlg* Open(bool alter) { return OpenForm<ANormalChildFrm, Dlg>(TemplateKind::OracleDatabaseLink, alter); }

    // The links folder of another schema than the login user's.
    void SelectOtherSchemasFolder() {
        ScriptedNode* node = tree->add(QStringLiteral("Database Links"), QStringLiteral("OE"), QString());
        node->SetType(103);
        node->SetConnection(&connection, nullptr, nullptr, nullptr, nullptr, nullptr);
        tree->select({node});
    }
};

TEST_F(OracleDatabaseLinkEditorTest, APrivateLinkIsMadeInTheOwnSchemaAndShownWithoutItsPassword) {
    TraceCapture trace;
    Select(QStringLiteral("Database Links"), 103);
    Dlg* form = Open(false);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetCheck(Dlg::Public), 0);
    EXPECT_TRUE(form->GetDlgItem(Dlg::Public)->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(form->GetDlgItem(Dlg::Password))->echoMode(), QLineEdit::Password);

    Type(form, Dlg::DbLink, QStringLiteral("sales"));
    Type(form, Dlg::User, QStringLiteral("SCOTT"));
    Save(form);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("Enter the password of the remote user."));

    Type(form, Dlg::Password, QStringLiteral("tiger"));
    Type(form, Dlg::ConnectString, QStringLiteral("o'brien"));
    grabToPng(form->window(), QStringLiteral("oracle-link-create"));
    // The server appends its domain to the name.
    Dictionary({"UPDATE sys.\"v_$parameter\" SET value = 'example.com' WHERE name = 'db_domain'"});
    Save(form);
    EXPECT_THAT(Ddl(),
                ElementsAre("CREATE  DATABASE LINK SALES  CONNECT TO SCOTT IDENTIFIED BY \"tiger\" USING "
                            "'o''brien'"));
    EXPECT_EQ(LastLine(), QStringLiteral("Database Link HR.SALES.EXAMPLE.COM has been created."))
        << qPrintable(Output());
    EXPECT_EQ(tree->log, QStringList({QStringLiteral("RefreshNode Database Links waiting")}));

    // Read-only now, the mask in the password box.
    EXPECT_EQ(form->IsAlterMode(), 1);
    EXPECT_EQ(form->GetControlText(Dlg::Password), QStringLiteral("********"));
    EXPECT_EQ(form->GetControlText(Dlg::ConnectString), QStringLiteral("o'brien"));
    for (int edit : {Dlg::User, Dlg::Password, Dlg::ConnectString}) {
        EXPECT_TRUE(qobject_cast<QLineEdit*>(form->GetDlgItem(edit))->isReadOnly()) << edit;
    }
    EXPECT_FALSE(form->GetDlgItem(Dlg::DbLink)->isEnabled());
    EXPECT_EQ(main->GetToolState(ToolFlag::SaveObject), 0);
    grabToPng(form->window(), QStringLiteral("oracle-link-alter"));
    Save(form);
    EXPECT_EQ(Ddl().size(), 1u);

    EXPECT_FALSE(Output().contains(QStringLiteral("tiger")));
    EXPECT_FALSE(trace.text().contains(QStringLiteral("tiger"))) << qPrintable(trace.text());
    EXPECT_FALSE(trace.text().contains(QStringLiteral("IDENTIFIED BY"), Qt::CaseInsensitive));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleDatabaseLinkEditorTest,
       FromAnotherSchemasFolderOnlyAPublicLinkIsMadeAndFailuresHideThePassword) {
    SelectOtherSchemasFolder();
    Dlg* form = Open(false);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetCheck(Dlg::Public), 1);
    EXPECT_FALSE(form->GetDlgItem(Dlg::Public)->isEnabled());
    EXPECT_EQ(form->GetDlgItem(Dlg::Public)->toolTip(),
              QStringLiteral("A private link can only be made in your own schema"));

    // A server's message that quotes the statement: the line shows the mask.
    FakeOracle::everySession()
        .onPattern("^CREATE +PUBLIC +DATABASE LINK")
        .error(2011, "ORA-02011: duplicate database link name (IDENTIFIED BY \"s3cr et\")");
    Type(form, Dlg::DbLink, QStringLiteral("hq.example.com"));
    Type(form, Dlg::User, QStringLiteral("SCOTT"));
    Type(form, Dlg::Password, QStringLiteral("s3cr et"));
    Save(form);
    EXPECT_THAT(Ddl(),
                ElementsAre("CREATE  PUBLIC  DATABASE LINK HQ.EXAMPLE.COM  CONNECT TO SCOTT IDENTIFIED BY "
                            "\"s3cr et\""));
    EXPECT_EQ(LastLine(),
              QStringLiteral("Database Link PUBLIC.HQ.EXAMPLE.COM could not be created  : 2011 - "
                             "ORA-02011: duplicate database link name (IDENTIFIED BY \"********\")"));
    EXPECT_FALSE(Output().contains(QStringLiteral("s3cr et")));
    EXPECT_EQ(form->IsAlterMode(), 0);
}

} // namespace
