#include "Dialogs/Controls/ModalDriver.h"
#include "Dialogs/OracleDialogs/AOracleSourceDlg.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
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
#include <string>
#include <vector>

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
        // Insert a new object, the main frame's command on the selected node.
        frame->GetCommandRouter()->Refresh();
        QAction* insert = frame->GetCommandRouter()->GetAction(CommandId::NewObject);
        EXPECT_TRUE(insert->isEnabled());
        insert->trigger();
        return checked;
    }
    // Save object, and the wait until the editor has handled the save's end; the statements
    // storing a unit that the save's session sent.
    std::vector<std::string> Save() {
        const int before = FakeOracle::sessionCount();
        frame->GetCommandRouter()->Refresh();
        frame->GetCommandRouter()->GetAction(CommandId::SaveObject)->trigger();
        EXPECT_TRUE(WaitFor([this] { return activeEditor()->GetBusy() == 0; }));
        std::vector<std::string> sent;
        for (int session = before; session < FakeOracle::sessionCount(); ++session) {
            for (const std::string& text : FakeOracle::executed(session)) {
                if (text.rfind("CREATE", 0) == 0) {
                    sent.push_back(text);
                }
            }
        }
        return sent;
    }
    // The stored source of HR's procedure as another session reads it.
    static QStringList StoredSource(const QString& name) {
        AOracleConnection other;
        EXPECT_EQ(other.connect(QStringLiteral("SYSTEM"), QStringLiteral("manager"), QStringLiteral("ORCL")),
                  0);
        QString query = QStringLiteral("SELECT text FROM all_source WHERE owner = 'HR' AND name = '%1' AND "
                                       "type = 'PROCEDURE' ORDER BY line")
                            .arg(name);
        QString text(4096, u' ');
        AOracleCursor cursor(&other, &query, 0);
        cursor.describeSelect(&other, &text);
        QStringList source;
        EXPECT_EQ(cursor.execute(), 0);
        for (int code = cursor.fetch(); code == 0 || code == 1405; code = cursor.fetch()) {
            source << text;
        }
        cursor.close();
        other.disconnect();
        return source;
    }
    // The save's lines follow its end.
    bool Shows(const QString& text) const {
        return WaitFor([this, text] { return Output().contains(text); });
    }
};

TEST_F(OracleNewUnitTest, NewOnTheProceduresOpensTheTemplateUnderTheTypedNameCreatesItAndThenReplacesIt) {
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
    // A new unit is created; once stored it is the editor's, and the next save replaces it.
    EXPECT_EQ(Save(), std::vector<std::string>{"CREATE PROCEDURE HR.NEW_PROC\nIS\nBEGIN\n   NULL;\nEND;"});
    EXPECT_TRUE(Shows(QStringLiteral("Stored Unit has been saved."))) << qPrintable(Output());
    EXPECT_EQ(StoredSource(QStringLiteral("NEW_PROC")).size(), 5);
    EXPECT_EQ(Save(),
              std::vector<std::string>{"CREATE OR REPLACE PROCEDURE HR.NEW_PROC\nIS\nBEGIN\n   NULL;\nEND;"});
}

// A new unit typed under the name of a stored one does not take its place: the server refuses
// it, the user reads why, and the editor keeps the new text to be renamed.
TEST_F(OracleNewUnitTest, ANewUnitUnderATakenNameIsRefusedAndTheStoredUnitStays) {
    const QStringList stored = StoredSource(QStringLiteral("ADD_JOB_HISTORY"));
    ASSERT_GT(stored.size(), 5);
    const int before = windowCount();
    NewUnit({"Schemas", "HR", "Procedures"}, QStringLiteral("add_job_history"),
            QStringLiteral("new-stored-unit-taken-name"));
    ASSERT_EQ(windowCount(), before + 1) << qPrintable(boxes->texts().join(u'\n'));
    const QStringList typed = lines();
    EXPECT_EQ(typed.value(0), QStringLiteral("PROCEDURE HR.ADD_JOB_HISTORY"));
    const std::vector<std::string> sent = Save();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent.front().rfind("CREATE PROCEDURE HR.ADD_JOB_HISTORY\n", 0), 0U) << sent.front();
    EXPECT_TRUE(Shows(QStringLiteral("ORA-00955"))) << qPrintable(Output());
    EXPECT_FALSE(Output().contains(QStringLiteral("Stored Unit has been saved."))) << qPrintable(Output());
    EXPECT_EQ(StoredSource(QStringLiteral("ADD_JOB_HISTORY")), stored);
    EXPECT_EQ(windowCount(), before + 1);
    EXPECT_EQ(lines(), typed);
    // Saved again it is still new: refused again, not replacing.
    const std::vector<std::string> again = Save();
    ASSERT_EQ(again.size(), 1U);
    EXPECT_EQ(again.front().rfind("CREATE PROCEDURE", 0), 0U) << again.front();
    EXPECT_EQ(StoredSource(QStringLiteral("ADD_JOB_HISTORY")), stored);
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

namespace {

// The first unit of its kind in the schema: its folder, which had nothing to count, counts it once
// it is stored.
TEST_F(OracleNewUnitTest, TheFirstFunctionOfASchemaIsCountedInItsFolderOnceStored) {
    NewUnit({"Schemas", "HR", "Functions"}, QStringLiteral("first_func"),
            QStringLiteral("new-stored-function"));
    activeEditor()->setFocus();
    activeEditor()->SelectAll();
    activeEditor()->PasteGenerated(
        QStringLiteral("FUNCTION HR.FIRST_FUNC RETURN NUMBER IS BEGIN RETURN 1; END;"));
    Save();
    EXPECT_TRUE(Shows(QStringLiteral("Stored Unit has been saved."))) << qPrintable(Output());
    // The folder as the tree shows it now: its item, looked up by its label.
    const auto folder = [this]() -> const QTreeWidgetItem* {
        const QTreeWidgetItem* item = bar->GetProjectRoot()->GetEntry();
        item = item->child(item->childCount() - 1);
        for (const char* step : {"Schemas", "HR", "Functions"}) {
            const QTreeWidgetItem* next = nullptr;
            for (int i = 0; item != nullptr && i < item->childCount() && next == nullptr; ++i) {
                if (item->child(i)->text(0).startsWith(QString::fromLatin1(step))) {
                    next = item->child(i);
                }
            }
            item = next;
        }
        return item;
    };
    EXPECT_TRUE(WaitFor([&folder] {
        const QTreeWidgetItem* item = folder();
        return item != nullptr && item->text(0) == QStringLiteral("Functions [1]");
    })) << qPrintable(folder() != nullptr ? folder()->text(0) : QStringLiteral("no folder"));
}

} // namespace
