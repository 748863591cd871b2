#include "OracleProgramFixture.h"
#include "Tree/AWorkTree.h"
#include "support/Screens.h"

#include <QFontMetrics>
#include <QScrollBar>

namespace {

class OracleWorkBarTest : public OracleProgramFixture {};

// On a first start the work bar is wide enough for a connection's whole label, as the user logged
// on reads it.
TEST_F(OracleWorkBarTest, AtFirstStartTheWorkBarShowsAConnectionsWholeLabel) {
    for (const auto& [user, password] : {std::pair{"HR", "hr"}, std::pair{"SYSTEM", "manager"}}) {
        ATreeElement* root = Unit(user, password, {});
        ASSERT_NE(root, nullptr) << user;
        AWorkTree* tree = root->GetTreeCtrl();
        QTreeWidgetItem* item = root->GetEntry();
        tree->scrollToItem(item);
        const QRect shown = tree->visualItemRect(item);
        const int textRight = shown.left() + tree->iconSize().width() + 8 +
                              QFontMetrics(item->font(0)).horizontalAdvance(item->text(0));
        EXPECT_LE(textRight, tree->viewport()->width()) << qPrintable(item->text(0));
        EXPECT_FALSE(tree->horizontalScrollBar()->isVisible()) << qPrintable(item->text(0));
    }
    grabToPng(frame, QStringLiteral("work-bar-first-start"));
}

} // namespace
