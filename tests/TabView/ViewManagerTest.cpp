#include "Frames/FramesFixture.h"
#include "Frames/WindowCommandIds.h"
#include "TabView/CViewManager.h"
#include "TabView/CWindowTabCtrl.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "support/Screens.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace W = WindowCommand;

struct TabsFixture : WorkspaceFixture {
    TabsFixture() {
        tabs = client->GetViewManager();
        tabs->SetTitleSource([this](QMdiSubWindow* shown) -> const QString* {
            auto it = titles.find(shown);
            return it != titles.end() ? &it.value() : nullptr;
        });
    }
    CViewManager* tabs;
    QHash<QMdiSubWindow*, QString> titles;
};

QList<int> commandsOf(const QMenu* menu) {
    QList<int> ids;
    for (const QAction* action : menu->actions()) {
        ids << (action->isSeparator() ? 0 : action->data().toInt());
    }
    return ids;
}

TEST(ViewManager, ANewTabIsTitledAtTheNextUpdate) {
    TabsFixture f;
    TestDocumentFrame* titled = f.open(QStringLiteral("a"));
    f.titles.insert(titled, QStringLiteral("SCOTT.EMP"));
    // While its window is being built the tab has no title yet.
    auto* untitled = new TestDocumentFrame(QStringLiteral("b"));
    f.client->addSubWindow(untitled);
    ASSERT_EQ(f.tabs->GetWindowNum(), 2);
    EXPECT_EQ(f.tabs->GetTabCtrl()->tabText(1), QString());
    untitled->ActivateFrame();

    f.tabs->OnUpdateCmdUI();
    EXPECT_EQ(f.tabs->GetTabCtrl()->tabText(0), QStringLiteral("SCOTT.EMP"));
    EXPECT_EQ(f.tabs->GetTabCtrl()->tabText(1), Strings::load(StringId::EmptyDocument));
    EXPECT_EQ(f.tabs->GetTitle(1), Strings::load(StringId::EmptyDocument));
    EXPECT_EQ(f.tabs->GetTabCtrl()->currentIndex(), 1) << "the active window's tab is selected";

    // A click on a tab activates its window.
    QTest::mouseClick(f.tabs->GetTabCtrl(), Qt::LeftButton, {}, f.tabs->GetTabCtrl()->tabRect(0).center());
    EXPECT_EQ(f.client->activeSubWindow(), titled);
    EXPECT_NE(f.client->activeSubWindow(), untitled);
    grabToPng(f.window.get(), QStringLiteral("tabview-two-windows"));
}

TEST(ViewManager, TooltipNamesTheDocumentInAtMost79Characters) {
    TabsFixture f;
    const QString longTitle(120, u'x');
    f.open(longTitle);
    f.open(QStringLiteral("short"));
    f.tabs->OnUpdateCmdUI();
    EXPECT_EQ(f.tabs->GetTabCtrl()->tabToolTip(0), longTitle.left(79));
    EXPECT_EQ(f.tabs->GetTabCtrl()->tabToolTip(1), QStringLiteral("short"));
}

TEST(ViewManager, TabAndTooltipShowATitleWithAmpersandsOrMarkupAsItIs) {
    TabsFixture f;
    const QString title = QStringLiteral("Thread: <b>Oracle</b> day & night");
    f.titles.insert(f.open(title), title);
    f.tabs->OnUpdateCmdUI();
    QTabBar* bar = f.tabs->GetTabCtrl();
    EXPECT_EQ(bar->tabText(0), QStringLiteral("Thread: <b>Oracle</b> day && night"))
        << "a doubled ampersand is drawn as one, never as a mnemonic underline";
    EXPECT_EQ(f.tabs->GetTitle(0), title);
    QTextDocument tip;
    tip.setHtml(bar->tabToolTip(0));
    EXPECT_EQ(tip.toPlainText(), title) << "the markup is shown, not rendered";
}

TEST(ViewManager, TabsHangFromTheTopWhenDockedAtTheBottom) {
    TabsFixture f;
    f.open(QStringLiteral("a"));
    const std::pair<Qt::ToolBarArea, QTabBar::Shape> cases[] = {
        {Qt::BottomToolBarArea, QTabBar::RoundedSouth}, {Qt::TopToolBarArea, QTabBar::RoundedNorth}};
    for (const auto& [area, shape] : cases) {
        f.window->addToolBar(area, f.tabs);
        f.tabs->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.tabs->GetTabCtrl()->shape(), shape) << area;
        if (area == Qt::BottomToolBarArea) {
            grabToPng(f.window.get(), QStringLiteral("tabview-bottom"));
        }
    }
}

TEST(ViewManager, RemovingAWindowThatHasNoTabChangesNothing) {
    TabsFixture f;
    TestDocumentFrame* frame = f.open(QStringLiteral("a"));
    QMdiSubWindow stranger;
    f.tabs->RemoveView(&stranger);
    f.tabs->SetViewName(QStringLiteral("x"), &stranger);
    EXPECT_EQ(f.tabs->GetWindowNum(), 1);
    EXPECT_EQ(f.tabs->GetWindow(0), frame);
    EXPECT_TRUE(f.tabs->isVisibleTo(f.window.get()));
}

TEST(ViewManager, MenusOfferTheWindowAndDocumentCommands) {
    TabsFixture f;
    std::unique_ptr<QMenu> bar(f.tabs->CreateBarMenu(nullptr));
    EXPECT_EQ(commandsOf(bar.get()),
              (QList<int>{W::FileTabs, W::FullScreen, 0, W::CloseAll, W::DestroyAll, W::SaveAll, 0,
                          W::NewWindow, W::ArrangeIcons, W::Cascade, W::TileHorizontally, W::TileVertically,
                          0, W::NextWindow, W::PreviousWindow, 0, W::ManageWindows}));
    EXPECT_EQ(bar->actions().first()->text(), Strings::load(466));
    std::unique_ptr<QMenu> tab(f.tabs->CreateTabMenu(nullptr));
    EXPECT_EQ(commandsOf(tab.get()),
              (QList<int>{W::Close, W::Save, W::SaveAs, 0, W::Print, W::PrintPreview}));
}

} // namespace
