#include "Dialogs/AConfirmDlg.h"
#include "Dialogs/Controls/ModalDriver.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "OracleProgramFixture.h"
#include "Shell/CMainFrame.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Tree/AWorkTree.h"
#include "platform/CommandIds.h"
#include "platform/CompileErrorOutput.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <thread>

namespace {

class OracleCompileOutputTest : public OracleProgramFixture {};

// Three units compiled at once from the work tree, the second with errors: the application's
// listing keeps every unit's lines and names the unit on each error line.
TEST_F(OracleCompileOutputTest, AMultipleCompileKeepsEveryUnitsLinesAndNamesTheFailingOne) {
    ATreeElement* schema = Unit("SYSTEM", "manager", {"Schemas", "KORVANE_T"});
    ASSERT_NE(schema, nullptr);
    ATreeElement* units[] = {Below(schema, {"Packages", "KT_PKG"}),
                             Below(schema, {"Package Bodies", "KT_BROKEN"}),
                             Below(schema, {"Functions", "KT_TWICE"})};
    AWorkTree* tree = bar->GetTreeCtrl();
    for (ATreeElement* unit : units) {
        ASSERT_NE(unit, nullptr);
        tree->scrollToItem(unit->GetEntry());
    }
    bar->SelectAndMakeCurrent(units[0]->GetEntry());
    for (ATreeElement* unit : units) {
        unit->GetEntry()->setSelected(true);
    }
    ASSERT_TRUE(tree->HasMultipleSelection());
    frame->ClearOutput();
    frame->ShowOutputLineText(QStringLiteral("an earlier line"));
    whenModalOpens<AConfirmDlg>([](AConfirmDlg* dialog) { dialog->accept(); });
    frame->GetCommandRouter()->Refresh();
    QAction* compile = frame->GetCommandRouter()->GetAction(CommandId::CompileObject);
    ASSERT_TRUE(compile->isEnabled());
    compile->trigger();
    // The compiles run one after the other on the connection's worker; each unit's outcome comes
    // once its compile has run.
    const auto shown = [this] { return frame->GetOutputBar()->GetOutputEdit()->toPlainText(); };
    const QString outcomes[] = {
        QStringLiteral("Object KORVANE_T.KT_PKG has been successfully compiled."),
        QStringLiteral(
            "KORVANE_T.KT_BROKEN - Line 4 Pos 5 : PLS-00201: identifier 'MISSING_CALL' must be declared"),
        QStringLiteral("Object KORVANE_T.KT_TWICE has been successfully compiled.")};
    EXPECT_TRUE(WaitFor([&] {
        return std::all_of(std::begin(outcomes), std::end(outcomes),
                           [&](const QString& line) { return shown().split(u'\n').contains(line); });
    })) << qPrintable(shown());
    const QStringList output = shown().split(u'\n');
    const QString text = output.join(u'\n');
    EXPECT_EQ(output.value(0), QStringLiteral("an earlier line"));
    EXPECT_TRUE(output.contains(QStringLiteral("Object KORVANE_T.KT_PKG has been successfully compiled.")))
        << qPrintable(text);
    EXPECT_TRUE(output.contains(QStringLiteral("Compile package body KORVANE_T.KT_BROKEN ...")))
        << qPrintable(text);
    EXPECT_TRUE(output.contains(QStringLiteral(
        "KORVANE_T.KT_BROKEN - Line 4 Pos 5 : PLS-00201: identifier 'MISSING_CALL' must be declared")))
        << qPrintable(text);
    EXPECT_TRUE(output.contains(QStringLiteral("Object KORVANE_T.KT_TWICE has been successfully compiled.")))
        << qPrintable(text);
    EXPECT_LT(output.indexOf(QStringLiteral("Compile package body KORVANE_T.KT_BROKEN ...")),
              output.indexOf(outcomes[1]));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

// The listing of a compile on the compile thread leaves the window's cursor to the window's own
// thread, where the change arrives afterwards; its lines reach the output window.
TEST_F(OracleCompileOutputTest, AListingOffTheWindowsThreadHandsItsCursorChangeOver) {
    AOracleConnection session;
    ASSERT_EQ(session.connect(QStringLiteral("KORVANE_T"), QStringLiteral("korvane"), QStringLiteral("ORCL")),
              0);
    CompileErrorOutput* listing = CompileErrorOutput::Application();
    ASSERT_NE(listing, nullptr);
    frame->ClearOutput();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    int answer = -1;
    std::thread compileThread([&] {
        answer = listing->ShowCompileErrors(&session, QStringLiteral("KORVANE_T"),
                                            QStringLiteral("KT_BROKEN"), 115);
    });
    compileThread.join();
    EXPECT_EQ(answer, 0) << "the body has errors";
    EXPECT_NE(QApplication::overrideCursor(), nullptr) << "no cursor changed off the window's thread";
    EXPECT_TRUE(WaitFor([] { return QApplication::overrideCursor() == nullptr; }));
    EXPECT_TRUE(WaitFor([this] {
        return frame->GetOutputBar()->GetOutputEdit()->toPlainText().contains(
            QStringLiteral("KORVANE_T.KT_BROKEN - Line 4 Pos 5 : PLS-00201"));
    })) << qPrintable(frame->GetOutputBar()->GetOutputEdit()->toPlainText());
    session.disconnect();
}

} // namespace
