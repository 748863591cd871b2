#include "Dialogs/Controls/CPropertyItem.h"
#include "Dialogs/Controls/CPropertyList.h"
#include "Dialogs/OracleDialogs/AOracleInstanceChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleInstancePage.h"
#include "OracleToolFixture.h"
#include "platform/CommandIds.h"
#include "platform/ToolStates.h"
#include "support/Screens.h"

#include <QLabel>
#include <QTabBar>

namespace {

class OracleInstanceWindowTest : public OracleToolFixture {
protected:
    // The tool's flag is set before its command runs, and the window is then taken from whichever
    // one is active. The result is null if that is of another kind.
    AOracleInstanceChildFrame* openViewer() {
        static_cast<ToolStates&>(*frame).SetToolState(ToolFlag::Instance, true);
        execute(CommandId::InstanceManager);
        auto* viewer = qobject_cast<AOracleInstanceChildFrame*>(activeWindow());
        if (viewer != nullptr)
            viewer->resize(700, 600);
        return viewer;
    }
    // The rows of a tab as "name = value", opening the tab first.
    QStringList rows(AOracleInstanceChildFrame* viewer, int tab) const {
        viewer->GetTabCtrl()->setCurrentIndex(tab);
        // The tab reads its parameters on the connection's worker.
        if (!settled())
            return {QStringLiteral("not read")};
        auto* page = dynamic_cast<AOracleInstancePage*>(viewer->GetViewAt(tab));
        // Problems come back as a marker line, since ASSERT cannot be used in a function that
        // returns a value. The marker then shows up in the caller's comparison.
        QStringList texts;
        if (page == nullptr)
            return {QStringLiteral("no page")};
        CPropertyList* list = page->GetPropertyList();
        for (int i = 0; i < list->count(); ++i) {
            const CPropertyItem* item = list->PropertyItem(i);
            texts << item->Name() + QStringLiteral(" = ") + item->Value();
            // An item that can be edited adds a second line, so a caller proves a tab read-only by
            // filtering for that word.
            if (item->Kind() != CPropertyItem::ReadOnly)
                texts << QStringLiteral("editable: ") + item->Name();
        }
        return texts;
    }
};

TEST_F(OracleInstanceWindowTest, EachTabListsTheInstancesParametersOfItsCategoryReadOnly) {
    AOracleInstanceChildFrame* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    QStringList tabs;
    for (int i = 0; i < viewer->GetTabCtrl()->count(); ++i)
        tabs << viewer->GetTabCtrl()->tabText(i);
    EXPECT_EQ(tabs, (QStringList{"Basic parameters", "Specific parameters", "Complex optimization parameters",
                                 "Inherited parameters"}));

    const QStringList basic = rows(viewer, 0);
    EXPECT_TRUE(basic.contains(QStringLiteral("processes = 300"))) << qPrintable(basic.join(u'\n'));
    EXPECT_TRUE(basic.contains(QStringLiteral("open_cursors = 300")));
    EXPECT_FALSE(basic.contains(QStringLiteral("db_name = ORCL"))) << "an instance-specific one";
    EXPECT_EQ(basic.filter(QStringLiteral("editable")), QStringList());
    // removeDuplicates changes the list in place and returns how many entries it dropped, so it
    // works on a copy, and 0 means that no line occurred twice.
    QStringList once = basic;
    EXPECT_EQ(once.removeDuplicates(), 0) << "the tab is filled once";
    // In the server's name order.
    EXPECT_LT(basic.indexOf(QStringLiteral("audit_trail = DB")),
              basic.indexOf(QStringLiteral("processes = 300")));

    const QStringList specific = rows(viewer, 1);
    EXPECT_TRUE(specific.contains(QStringLiteral("db_name = ORCL"))) << qPrintable(specific.join(u'\n'));
    EXPECT_TRUE(specific.contains(QStringLiteral("processes = 300"))) << "listed in both categories";

    const QStringList complex = rows(viewer, 2);
    EXPECT_TRUE(complex.contains(QStringLiteral("O7_DICTIONARY_ACCESSIBILITY = FALSE")))
        << qPrintable(complex.join(u'\n'));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
    grabToPng(viewer, QStringLiteral("oracle-instance-parameters"));
}

TEST_F(OracleInstanceWindowTest, ASessionThatMayNotReadTheParametersSeesTheServersTextOnEachTabWithoutABox) {
    // The logon comes before the window opens, so that the tabs are read with this user's rights.
    logOn(QStringLiteral("hr"), QStringLiteral("hr"));
    AOracleInstanceChildFrame* viewer = openViewer();
    ASSERT_NE(viewer, nullptr);
    for (int tab = 0; tab < 4; ++tab) {
        // The marker lines would make this list non-empty, so an empty one also proves that the
        // page exists and its read has finished.
        EXPECT_EQ(rows(viewer, tab), QStringList()) << tab;
        auto* page = dynamic_cast<AOracleInstancePage*>(viewer->GetViewAt(tab));
        ASSERT_NE(page, nullptr);
        // A label counts as visible only while its tab is in front, which the call to rows has
        // just seen to.
        EXPECT_TRUE(page->GetFailureLabel()->isVisible()) << tab;
        EXPECT_TRUE(page->GetFailureLabel()->text().startsWith(QStringLiteral("ORA-00942")))
            << tab << ": " << qPrintable(page->GetFailureLabel()->text());
    }
    grabToPng(viewer, QStringLiteral("oracle-instance-refused"));
    EXPECT_EQ(boxes->count(), 0) << qPrintable(boxes->texts().join(u'\n'));
}

} // namespace
