#include "Dialogs/OracleDialogs/AOracleSequenceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "OracleObjectFormFixture.h"
#include "Shell/AStatusBar.h"
#include "support/Heartbeat.h"
#include "support/StandInBreaks.h"

#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTimer>
#include <functional>

using Dlg = AOracleSequenceDlg;

namespace {

// A form's save with its statement held by the server: the window answers meanwhile.
class OracleFormWorkerTest : public OracleObjectFormTest {
protected:
    // A new sequence typed into its form, ready to be saved.
    Dlg* TypedSequence() {
        Select(QStringLiteral("Sequences"), 124);
        Dlg* form = OpenForm<AOracleSequenceChildFrame, Dlg>(TemplateKind::Sequence, false);
        if (form != nullptr) {
            Type(form, Dlg::Sequence, QStringLiteral("emp_seq"));
            Type(form, Dlg::Increment, QStringLiteral("1"));
            Type(form, Dlg::StartWith, QStringLiteral("1"));
        }
        return form;
    }

    // Saves the form; while the server holds the statement, once the window has beaten ten times,
    // the step runs on the window's thread (the save is still under way then).
    void SaveHeld(AOracleDirectSaveForm* form, const std::function<void()>& whileHeld) {
        FakeOracle::everySession().onPattern("^CREATE SEQUENCE").blockUntilBreak();
        bool done = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (done || !StandInReceived("^CREATE SEQUENCE", false)) {
                return;
            }
            if (!restarted) {
                heartbeat.Restart();
                restarted = true;
                return;
            }
            // The busy state shows once the save has run for the grace (the form's save shows the
            // wait cursor from its start).
            if (heartbeat.Beats() >= 10 &&
                main->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting"))) {
                done = true;
                whileHeld();
            }
        });
        poll.start();
        Save(form);
        EXPECT_TRUE(done) << "the window turned its event loop while the server held the statement";
    }

    static void Press(QWidget* widget, Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }

    Heartbeat heartbeat;
    bool restarted = false;
};

TEST_F(OracleFormWorkerTest, ASaveTheServerHoldsLeavesTheWindowAnsweringAndEscapeBreaksIt) {
    Dlg* form = TypedSequence();
    ASSERT_NE(form, nullptr);
    SaveHeld(form, [&] {
        EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
        EXPECT_FALSE(form->isEnabled()) << "the form is grey while it waits";
        EXPECT_TRUE(
            main->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: ")))
            << qPrintable(main->GetStatusBar()->GetPaneText());
        Press(form, Qt::Key_Escape);
    });
    EXPECT_TRUE(StandInReceived("^CREATE SEQUENCE", true)) << "the stand-in saw the break";
    EXPECT_TRUE(Output().contains(QStringLiteral("ORA-01013: user requested cancel of current operation")))
        << qPrintable(Output());
    // The failed save keeps the form with what was typed, to be saved again.
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->IsAlterMode(), 0);
    EXPECT_EQ(form->GetControlText(Dlg::Sequence), QStringLiteral("EMP_SEQ"));
    EXPECT_EQ(main->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));

    // Without the hold the same save creates the sequence and says so as before.
    FakeOracle::everySession().onPattern("^CREATE SEQUENCE");
    Dictionary(
        {"INSERT INTO sys.dba_sequences (sequence_owner, sequence_name, min_value, max_value, increment_by, "
         "cycle_flag, order_flag, cache_size, last_number) VALUES ('HR', 'EMP_SEQ', 1, 100000, 1, 'N', 'N', "
         "20, 1)"});
    Save(form);
    EXPECT_EQ(LastLine(), QStringLiteral("Sequence HR.EMP_SEQ has been created.")) << qPrintable(Output());
    EXPECT_EQ(form->IsAlterMode(), 1);
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleFormWorkerTest, ClosingTheFormWhileTheServerHoldsItsSaveBreaksItWithoutACrash) {
    Dlg* form = TypedSequence();
    ASSERT_NE(form, nullptr);
    const QPointer<QMdiSubWindow> window(main->GetMdiArea()->subWindowList().value(0));
    ASSERT_FALSE(window.isNull());
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The form still holds what was typed: the user lets it go when the window asks.
    boxes.answer(MessageBox::IdNo);
    SaveHeld(form, [&] { window->close(); });
    EXPECT_TRUE(StandInReceived("^CREATE SEQUENCE", true)) << "the close broke the statement";
    ASSERT_TRUE(WaitFor([&window] { return window.isNull(); })) << "the window went once the save returned";
}

} // namespace
