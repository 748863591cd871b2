#include "Dialogs/AInformationDlg.h"
#include "Dialogs/Controls/MacButtons/ACheckBox.h"
#include "Settings/ARegKey.h"
#include "Shell/CMainFrame.h"
#include "Shell/CommandRouter.h"
#include "ShellFixture.h"
#include "StartedApp.h"
#include "platform/CommandIds.h"
#include "support/MessageRecorder.h"
#include "support/Screens.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString HiddenKey = QStringLiteral("Software\\Korvane\\HiddenDialogs");

// Opens the knowledge base as the Extras menu does; `notice` is handed each notice that shows and
// must end it. True once the forum window is open.
bool OpenKnowledgeBase(CMainFrame* frame, const std::function<void(AInformationDlg&)>& notice) {
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&notice] {
        if (auto* dialog = qobject_cast<AInformationDlg*>(QApplication::activeModalWidget())) {
            notice(*dialog);
        }
    });
    watch.start();
    frame->GetCommandRouter()->Refresh();
    QAction* open = frame->GetCommandRouter()->GetAction(CommandId::KnowledgeBase);
    if (open == nullptr || !open->isEnabled()) {
        return false;
    }
    const qsizetype before = frame->GetMdiArea()->subWindowList().size();
    open->trigger();
    return WaitFor([frame, before] { return frame->GetMdiArea()->subWindowList().size() > before; });
}

// The knowledge base's notice, hidden with its box and OK, stays hidden in the next run of the
// program in the same home; left with Escape after ticking, it shows again.
TEST(HiddenNotice, ANoticeHiddenWithItsBoxStaysHiddenAfterARestart) {
    InstallTestPreferences();
    MessageRecorder boxes;
    RegDelete(HKEY_LOCAL_MACHINE, HiddenKey, nullptr);
    const struct {
        bool tick;
        bool ok;
        bool shownInTheNextRun;
    } runs[] = {{true, false, true}, {true, true, false}, {false, true, false}};
    int run = 0;
    for (const auto& r : runs) {
        ++run;
        StartedApp app({});
        ASSERT_TRUE(app->InitInstance());
        CMainFrame* frame = app->GetMainFrame();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        int shown = 0;
        ASSERT_TRUE(OpenKnowledgeBase(frame,
                                      [&](AInformationDlg& notice) {
                                          ++shown;
                                          EXPECT_TRUE(notice.GetCheckBox()->isVisible());
                                          if (r.tick) {
                                              QTest::mouseClick(notice.GetCheckBox(), Qt::LeftButton);
                                              EXPECT_EQ(notice.GetCheckBox()->GetCheck(), 1);
                                          }
                                          grabToPng(&notice, QStringLiteral("hidden-notice-in-the-program"));
                                          if (r.ok) {
                                              auto* buttons = notice.findChild<QDialogButtonBox*>();
                                              QPushButton* ok = buttons != nullptr
                                                                    ? buttons->button(QDialogButtonBox::Ok)
                                                                    : nullptr;
                                              ASSERT_NE(ok, nullptr);
                                              ok->click();
                                          } else {
                                              QTest::keyClick(&notice, Qt::Key_Escape);
                                          }
                                      }))
            << "run " << run;
        // The first run shows the notice; each later one as the run before it left it.
        const bool expected = run == 1 || runs[run - 2].shownInTheNextRun;
        EXPECT_EQ(shown, expected ? 1 : 0) << "run " << run;
        frame->close();
        app.end();
    }
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

} // namespace
