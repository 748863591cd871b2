#include "Dialogs/Controls/ModalDriver.h"
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"
#include "OracleProgramFixture.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/gui/ControlName.h"
#include "support/Screens.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// New on a schema's list of stored units, in the running program.
class OracleNewUnitTest : public OracleProgramFixture {
protected:
    void TearDown() override {
        UseTemplateFolder(QString());
        OracleProgramFixture::TearDown();
    }
    static void UseTemplateFolder(const QString& folder) {
        RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"), QStringLiteral("Template"),
                       folder);
        AppContext::ReadRegistryValues();
    }
    // New on the selected list, the name typed into the dialog, and OK; the radio buttons' states as the
    // dialog showed them.
    QList<bool> NewUnit(const QStringList& path, const QString& name, const QString& screen) {
        ATreeElement* list = Unit("HR", "hr", path);
        EXPECT_NE(list, nullptr);
        QList<bool> checked;
        if (list == nullptr) {
            return checked;
        }
        bar->SelectAndMakeCurrent(list->GetEntry());
        whenModalOpens<AOracleSourceDlg>([&checked, name, screen](AOracleSourceDlg* dialog) {
            auto* edit = qobject_cast<QLineEdit*>(ControlName::Find(dialog, AOracleSourceDlg::NameId));
            QTest::keyClicks(edit, name);
            for (int id : {330, 334, 331, 335, 332, 333}) {
                checked << qobject_cast<QRadioButton*>(ControlName::Find(dialog, id))->isChecked();
            }
            grabToPng(dialog, screen);
            dialog->OnOK();
        });
        list->OnNewObject();
        return checked;
    }
};

TEST_F(OracleNewUnitTest, NewOnTheProceduresOpensTheTemplateUnderTheTypedNameAndItSavesAsItStands) {
    const int before = windowCount();
    const QList<bool> checked = NewUnit({"Schemas", "HR", "Procedures"}, QStringLiteral("new_proc"),
                                        QStringLiteral("new-stored-unit"));
    EXPECT_EQ(checked, (QList<bool>{true, false, false, false, false, false}));
    ASSERT_EQ(windowCount(), before + 1) << qPrintable(boxes->texts().join(u'\n'));
    // The name box writes in upper case, as a plain name is stored.
    EXPECT_EQ(lines().mid(0, 5),
              (QStringList{QStringLiteral("PROCEDURE HR.NEW_PROC"), QStringLiteral("IS"),
                           QStringLiteral("BEGIN"), QStringLiteral("   NULL;"), QStringLiteral("END;")}));
    EXPECT_EQ(activeEditor()->GetObjectName(), QStringLiteral("NEW_PROC"));
    frame->GetCommandRouter()->Refresh();
    frame->GetCommandRouter()->GetAction(CommandId::SaveObject)->trigger();
    ASSERT_TRUE(WaitFor([this] { return activeEditor()->GetBusy() == 0; }));
    bool sent = false;
    for (int session = 1; session < FakeOracle::sessionCount(); ++session) {
        for (const std::string& text : FakeOracle::executed(session)) {
            sent = sent ||
                   text.rfind("CREATE OR REPLACE PROCEDURE HR.NEW_PROC\nIS\nBEGIN\n   NULL;\nEND;", 0) == 0;
        }
    }
    EXPECT_TRUE(sent);
}

TEST_F(OracleNewUnitTest, AMissingTemplateStillGivesTheFirstLineAndSaysWhichFileWasLookedFor) {
    QTemporaryDir empty;
    UseTemplateFolder(empty.path());
    NewUnit({"Schemas", "HR", "Functions"}, QStringLiteral("F"), QStringLiteral("new-stored-unit-function"));
    EXPECT_EQ(lines().value(0), QStringLiteral("FUNCTION HR.F"));
    EXPECT_TRUE(frame->GetOutputBar()->GetOutputEdit()->toPlainText().contains(
        QDir(empty.path()).filePath(QStringLiteral("oraclefunc.txt"))))
        << qPrintable(frame->GetOutputBar()->GetOutputEdit()->toPlainText());
}

} // namespace
