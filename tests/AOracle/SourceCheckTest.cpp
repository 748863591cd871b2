#include "Dialogs/Controls/ModalDriver.h"
#include "Dialogs/OracleDialogs/ASourcecheckDlg.h"
#include "Editor/SqlWindowFixture.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Shell/ShellFixture.h"
#include "platform/CommandIds.h"
#include "platform/Strings.h"
#include "platform/ToolFlags.h"
#include "platform/gui/ControlName.h"
#include "support/Screens.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

constexpr int switchIds[] = {1013, 1029, 1025, 1021, 1030, 1026, 1022, 1028, 1023, 1024};

QCheckBox* box(QWidget* dialog, int id) {
    return qobject_cast<QCheckBox*>(ControlName::Find(dialog, id));
}

// Tools, Sourcecheck, as an Oracle node switches it on.
class SourceCheckTest : public SqlWindowFixture {
protected:
    void Start() {
        frame->SetToolState(ToolFlag::Sourcechecker, true);
        frame->GetCommandRouter()->Refresh();
        ASSERT_TRUE(frame->GetCommandRouter()->GetAction(CommandId::SourceCheck)->isEnabled());
        frame->GetCommandRouter()->GetAction(CommandId::SourceCheck)->trigger();
    }
};

TEST_F(SourceCheckTest, TheSwitchesEnableOkAndPerformAnyCheckFollowsAllTen) {
    bool ran = false;
    whenModalOpens<ASourcecheckDlg>([&ran](ASourcecheckDlg* dialog) {
        auto* ok = qobject_cast<QPushButton*>(ControlName::Find(dialog, ASourcecheckDlg::OkId));
        QCheckBox* any = box(dialog, ASourcecheckDlg::AnyCheckId);
        EXPECT_FALSE(ok->isEnabled());
        box(dialog, switchIds[0])->click();
        EXPECT_TRUE(ok->isEnabled());
        box(dialog, switchIds[0])->click();
        EXPECT_FALSE(ok->isEnabled());
        for (int id : switchIds) {
            EXPECT_FALSE(any->isChecked());
            box(dialog, id)->click();
        }
        EXPECT_TRUE(any->isChecked());
        grabToPng(dialog, QStringLiteral("source-check"));
        box(dialog, switchIds[4])->click();
        EXPECT_FALSE(any->isChecked());
        any->click();
        EXPECT_TRUE(box(dialog, switchIds[4])->isChecked());
        any->click();
        for (int id : switchIds) {
            EXPECT_FALSE(box(dialog, id)->isChecked());
        }
        EXPECT_FALSE(ok->isEnabled());
        ran = true;
        dialog->reject();
    });
    Start();
    EXPECT_TRUE(ran);
}

TEST_F(SourceCheckTest, ARunEmptiesTheOutputAndSaysNothingWasExaminedWhileTheWindowAnswers) {
    frame->ShowOutputLineText(QStringLiteral("an older line"));
    whenModalOpens<ASourcecheckDlg>([](ASourcecheckDlg* dialog) {
        box(dialog, ASourcecheckDlg::AnyCheckId)->click();
        dialog->OnSourceok();
    });
    Start();
    auto output = [this] {
        return frame->GetOutputBar()->GetOutputEdit()->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    };
    // The command has returned with the run under way: the window takes events meanwhile.
    EXPECT_EQ(output(), QStringList{Strings::load(5007)});
    ASSERT_TRUE(WaitFor([&output] { return output().size() == 3; }));
    EXPECT_EQ(output(), (QStringList{Strings::load(5007), Strings::load(5008), Strings::load(9252)}));
}

} // namespace
