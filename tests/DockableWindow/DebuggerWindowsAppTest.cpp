#include "DBUtilities/AOracleUtil.h"
#include "DialectView.h"
#include "DockableWindow/ABreakpointList.h"
#include "DockableWindow/ACallstackTree.h"
#include "DockableWindow/AWatchList.h"
#include "Frames/AViewContainer.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "SqlWindowFixture.h"
#include "platform/CommandIds.h"
#include "support/QtPrinting.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::vector<AOracleWatchList::Fields> watchRecords() {
    std::vector<AOracleWatchList::Fields> records;
    for (int position = 0; auto fields = AOracleUtil::SelectWatchList(position); ++position) {
        records.push_back(*fields);
    }
    return records;
}

bool WaitFor(const std::function<bool()>& condition) {
    for (int round = 0; round < 250 && !condition(); ++round) {
        QTest::qWait(20);
    }
    return condition();
}

// The started program with an editor of APP.PKG's body active: the unit new entries watch.
class WatchWindowInTheFrame : public SqlWindowFixture {
protected:
    void SetUp() override {
        SqlWindowFixture::SetUp();
        buffer.LoadFromStringA(QStringLiteral("PACKAGE BODY PKG IS\n  g_count NUMBER := 7;\nEND;"));
        editor = new DialectView(&buffer);
        QMdiSubWindow* window = frame->GetMdiArea()->addSubWindow(editor);
        editor->OnInitialUpdate();
        editor->GetContainer()->SetNewTitle(QStringLiteral("APP"), QStringLiteral("PKG"));
        editor->GetContainer()->SetType(115);
        window->show();
        frame->GetMdiArea()->setActiveSubWindow(window);
        frame->RunCommand(CommandId::ViewWatchlist);
        list = frame->GetWatchList()->GetListCtrl();
        list->RefreshEntries();
    }
    void TearDown() override {
        frame->GetMdiArea()->closeAllSubWindows();
        AOracleUtil::DeleteAllWatchList();
        SqlWindowFixture::TearDown();
    }

    CCrystalTextBuffer buffer;
    DialectView* editor = nullptr;
    AWatchListCtrl* list = nullptr;
};

TEST_F(WatchWindowInTheFrame, InsertAndTypingNameANewEntryOfTheActiveEditorsUnit) {
    ASSERT_EQ(list->GetItemCount(), 1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Insert);
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetSelectionMark(), 0);
    EXPECT_EQ(list->topLevelItem(0)->text(AWatchListCtrl::Schema), QStringLiteral("APP"));
    EXPECT_EQ(list->topLevelItem(0)->text(AWatchListCtrl::Object), QStringLiteral("PKG"));

    // The first letter opens the name's edit with itself; the rest follows.
    QTest::keyClick(list, Qt::Key_G);
    auto* edit =
        qobject_cast<QLineEdit*>(list->indexWidget(list->model()->index(0, AWatchListCtrl::Variable)));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QStringLiteral("g"));
    QTest::keyClicks(edit, QStringLiteral("_count"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(WaitFor([&] { return watchRecords().front().variable == u"g_count"; }));
    const AOracleWatchList::Fields named = watchRecords().front();
    EXPECT_EQ(named.schema, QStringLiteral("APP"));
    EXPECT_EQ(named.object, QStringLiteral("PKG"));
    EXPECT_EQ(named.nameSpace, QStringLiteral("2"));
    EXPECT_EQ(named.type, QStringLiteral("115"));
    EXPECT_EQ(list->topLevelItem(0)->text(AWatchListCtrl::Variable), QStringLiteral("g_count"));
    EXPECT_EQ(list->GetSelectionMark(), 0);
    // The older, empty entry is untouched.
    EXPECT_EQ(watchRecords().back().variable, AOracleWatchList::Unknown());
}

TEST_F(WatchWindowInTheFrame, RenamingBindsTheEntryToTheActiveEditorsUnit) {
    AOracleUtil::DeleteAllWatchList();
    new AOracleWatchList({QStringLiteral("APP"), QStringLiteral("P1"), QStringLiteral("1"),
                          QStringLiteral("x"), QStringLiteral("118")});
    list->RefreshEntries();
    list->OnEndLabelEdit(0, QStringLiteral("g_count"));
    ASSERT_EQ(watchRecords().size(), 1u);
    const AOracleWatchList::Fields renamed = watchRecords().front();
    EXPECT_EQ(renamed.variable, QStringLiteral("g_count"));
    EXPECT_EQ(renamed.object, QStringLiteral("PKG"));
    EXPECT_EQ(renamed.nameSpace, QStringLiteral("2"));
    EXPECT_EQ(renamed.type, QStringLiteral("115"));
    EXPECT_EQ(list->topLevelItem(0)->text(AWatchListCtrl::Object), QStringLiteral("PKG"));
}

TEST_F(WatchWindowInTheFrame, DroppedTextBecomesAWatchedVariableAndStaysInItsSource) {
    QWidget* viewport = list->viewport();
    QMimeData text;
    text.setText(QStringLiteral("g_count"));
    const QPoint at(20, 20);
    for (const auto& [modifiers, action] :
         {std::pair{Qt::ControlModifier, Qt::CopyAction}, std::pair{Qt::NoModifier, Qt::MoveAction}}) {
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, modifiers);
        QApplication::sendEvent(viewport, &enter);
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(enter.dropAction(), action);
        EXPECT_TRUE(list->IsDropIndicatorShown());
    }
    QDragMoveEvent over(at, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &over);
    EXPECT_EQ(over.dropAction(), Qt::CopyAction);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    EXPECT_FALSE(list->IsDropIndicatorShown());
    ASSERT_EQ(watchRecords().size(), 2u);
    EXPECT_EQ(watchRecords().front().variable, QStringLiteral("g_count"));
    EXPECT_EQ(watchRecords().front().object, QStringLiteral("PKG"));
    EXPECT_EQ(list->topLevelItem(0)->text(AWatchListCtrl::Variable), QStringLiteral("g_count"));

    // Data without text adds nothing.
    QMimeData files;
    files.setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02"));
    QDragEnterEvent refused(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &refused);
    EXPECT_FALSE(refused.isAccepted());
    QDropEvent dropped(at, Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &dropped);
    EXPECT_EQ(watchRecords().size(), 2u);
}

TEST_F(WatchWindowInTheFrame, TheDebuggerBarsFollowTheOutputWindowsFont) {
    using Bar = CMainFrame::Bar;
    const std::pair<Bar, const char*> bars[] = {{Bar::Watchlist, "Korvane_Watchlist"},
                                                {Bar::Breakpoints, "Korvane_Breakpoint"},
                                                {Bar::Callstack, "Korvane_Callstack"}};
    frame->RunCommand(CommandId::ViewBreakpoints);
    frame->RunCommand(CommandId::ViewCallstack);
    const QWidget* controls[] = {frame->GetWatchList()->widget(), frame->GetBreakpointList()->widget(),
                                 frame->GetCallstackTree()->widget()};
    for (const auto& [bar, name] : bars) {
        EXPECT_EQ(frame->GetDockBar(bar)->objectName(), QString::fromLatin1(name));
        EXPECT_NE(frame->GetDockBar(bar)->widget(), nullptr) << name;
    }
    QString* options = frame->GetPreferences()->GetDialogOptions();
    options[Option::OutputFontType] = QStringLiteral("DejaVu Sans Mono");
    options[Option::OutputFontHeight] = QStringLiteral("13");
    frame->GetPreferences()->ActivatePreferences();
    for (const QWidget* control : controls) {
        EXPECT_EQ(control->font().family(), QStringLiteral("DejaVu Sans Mono"))
            << control->objectName().toStdString();
        EXPECT_EQ(control->font().pointSize(), 13) << control->objectName().toStdString();
    }
    // Options without a size leave the font.
    options[Option::OutputFontType] = QStringLiteral("DejaVu Serif");
    options[Option::OutputFontHeight] = QString();
    frame->GetPreferences()->ActivatePreferences();
    for (const QWidget* control : controls) {
        EXPECT_EQ(control->font().family(), QStringLiteral("DejaVu Sans Mono"));
    }
}

// The breakpoint and call-stack bars are hidden at start: first shown later, they hold their
// control in the output window's font of then, and the breakpoints set meanwhile.
TEST_F(WatchWindowInTheFrame, ABarFirstShownAfterTheStartShowsTheFontAndTheBreakpointsOfThen) {
    QString* options = frame->GetPreferences()->GetDialogOptions();
    options[Option::OutputFontType] = QStringLiteral("DejaVu Sans Mono");
    options[Option::OutputFontHeight] = QStringLiteral("13");
    frame->GetPreferences()->ActivatePreferences();
    AOracleUtil::AddBreakpoint(nullptr, QStringLiteral("APP"), QStringLiteral("PKG"), QStringLiteral("1"),
                               QStringLiteral("2"), QStringLiteral("-1"), 115, 1);
    for (const auto& [bar, command] : {std::pair{CMainFrame::Bar::Breakpoints, CommandId::ViewBreakpoints},
                                       std::pair{CMainFrame::Bar::Callstack, CommandId::ViewCallstack}}) {
        SCOPED_TRACE(command);
        ASSERT_FALSE(frame->GetDockBar(bar)->isVisible());
        frame->RunCommand(command);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
        ASSERT_TRUE(frame->GetDockBar(bar)->isVisible());
        const QWidget* control = frame->GetDockBar(bar)->widget();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(control->font().family(), QStringLiteral("DejaVu Sans Mono"));
        EXPECT_EQ(control->font().pointSize(), 13);
    }
    const ABreakpointListCtrl& breakpoints = *frame->GetBreakpointList()->GetListCtrl();
    ASSERT_EQ(breakpoints.GetItemCount(), 1);
    EXPECT_EQ(breakpoints.topLevelItem(0)->text(1), QStringLiteral("2"));
    AOracleUtil::DeleteAllBreakpoints();
}

} // namespace
