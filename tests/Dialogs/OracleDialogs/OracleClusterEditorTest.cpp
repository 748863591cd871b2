#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"
#include "Editor/AShowDDLView.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Frames/Forms/FormDdl.h"
#include "Grid/ABrowseGridCtrl.h"
#include "OracleFormFixture.h"
#include "Shell/FormOpener.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "support/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabBar>
#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;
using Dlg = AOracleClusterDlg;

namespace {

constexpr int ColumnsTab = 1;
constexpr int DdlTab = 2;

// The rows of an index cluster ORD_CLU of HR with the key ORDER_ID NUMBER(10) and a key size of
// 512 bytes.
const std::vector<std::string> OrderCluster = {
    "INSERT INTO sys.dba_objects (owner, object_name, object_type, status) VALUES ('HR', 'ORD_CLU', "
    "'CLUSTER', 'VALID')",
    "INSERT INTO sys.dba_clusters (owner, cluster_name, cluster_type, tablespace_name, pct_free, "
    "pct_used, key_size, ini_trans, max_trans, cache, single_table, degree) VALUES ('HR', "
    "'ORD_CLU', "
    "'INDEX', 'USERS', 10, 40, 512, 2, 255, '    N', 'N', '         1')",
    "INSERT INTO sys.dba_tab_cols (owner, table_name, column_name, data_type, data_length, "
    "data_precision, data_scale, nullable, column_id, hidden_column) VALUES ('HR', 'ORD_CLU', "
    "'ORDER_ID', 'NUMBER', 22, 10, 0, 'Y', 1, 'NO')",
};

class OracleClusterEditorTest : public OracleFormTest {
protected:
    AOracleClusterChildFrame* Open(bool alter) {
        state.SetModifyObject(alter);
        EXPECT_TRUE(FormOpener::OpenTabbed(main->GetMdiArea(), [] { return new AOracleClusterChildFrame; }));
        auto* frame = qobject_cast<AOracleClusterChildFrame*>(main->GetMdiArea()->subWindowList().value(0));
        EXPECT_NE(frame, nullptr);
        QApplication::processEvents();
        if (frame != nullptr) {
            UntilLoaded(frame->GetForm());
        }
        return frame;
    }

    // The tab, and what its first showing reads (the key columns of an existing cluster).
    void ShowTab(AOracleClusterChildFrame* frame, int tab) {
        frame->GetTabCtrl()->setCurrentIndex(tab);
        QApplication::processEvents();
        UntilLoaded(frame->GetForm());
    }

    static QString ShownDdl(AOracleClusterChildFrame* frame) {
        auto* ddl = dynamic_cast<AShowDDLView*>(frame->GetViewAt(DdlTab));
        if (ddl == nullptr) {
            return QString();
        }
        QStringList lines;
        for (int line = 0; line < ddl->GetTextBuffer()->GetLineCount(); ++line) {
            lines << ddl->GetTextBuffer()->GetLineString(line);
        }
        return lines.join(u'\n');
    }

    void Save(AOracleClusterChildFrame* frame) {
        frame->OnCommand(CommandId::SaveObject);
        UntilSaved(AFormView::InFrame(frame));
        // The reload after a save reads the hash expression and the key columns.
        UntilLoaded(AFormView::InFrame(frame));
    }

    QString LastLine() const { return OutputLines().value(OutputLines().size() - 1); }
};

TEST_F(OracleClusterEditorTest, ANewClusterNeedsAKeyAndIsCreatedFromWhatTheDdlTabShows) {
    Select(QStringLiteral("Clusters"), 101);
    AOracleClusterChildFrame* frame = Open(false);
    ASSERT_NE(frame, nullptr);
    Dlg* form = frame->GetForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetModifyState(), 0);
    const std::pair<int, const char*> defaults[] = {
        {Dlg::Schema, "HR"},    {Dlg::PctFree, "10"}, {Dlg::PctUsed, "40"},       {Dlg::IniTrans, "2"},
        {Dlg::MaxTrans, "255"}, {Dlg::Size, ""},      {Dlg::Tablespace, "<none>"}};
    for (const auto& [control, text] : defaults) {
        EXPECT_EQ(form->GetControlText(control), QString::fromLatin1(text)) << control;
    }
    EXPECT_EQ(form->GetCheck(Dlg::NoParallel), 1);
    EXPECT_FALSE(form->GetDlgItem(Dlg::Degree)->isEnabled());
    EXPECT_FALSE(form->GetDlgItem(Dlg::Schema)->isEnabled());
    EXPECT_EQ(frame->GetGrid(), nullptr) << "the Columns tab is made when first shown";

    auto* cluster = qobject_cast<QComboBox*>(form->GetDlgItem(Dlg::Cluster));
    QTest::keyClicks(cluster->lineEdit(), QStringLiteral("ord_clu"));
    EXPECT_EQ(form->GetControlText(Dlg::Cluster), QStringLiteral("ORD_CLU"));
    QTest::mouseClick(form->GetDlgItem(Dlg::Index), Qt::LeftButton);
    EXPECT_FALSE(form->GetDlgItem(Dlg::HashKeys)->isEnabled()) << "an index cluster takes no HASHKEYS";

    // Without key columns the DDL tab says what is missing, and a save sends nothing.
    ShowTab(frame, DdlTab);
    EXPECT_EQ(ShownDdl(frame), QStringLiteral("Enter at least one key column on the Columns tab."));
    Save(frame);
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("Enter at least one key column on the Columns tab."));
    EXPECT_EQ(frame->GetTabCtrl()->currentIndex(), ColumnsTab);
    AOracleClusterGridView* grid = frame->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetLineCount(), 11);

    grid->GetGrid()->SetItemText(2, AOracleClusterGridView::Name, QStringLiteral("ORDER_ID"));
    grid->GetGrid()->SetItemText(2, AOracleClusterGridView::Type, QStringLiteral("NUMBER"));
    grid->GetGrid()->SetItemText(2, AOracleClusterGridView::Len, QStringLiteral("10"));
    grabToPng(frame, QStringLiteral("oracle-cluster-columns"));
    ShowTab(frame, 0);
    form->SetControlText(Dlg::Size, QStringLiteral("512"));
    static_cast<QComboBox*>(form->GetDlgItem(Dlg::Tablespace))->setCurrentText(QStringLiteral("USERS"));
    grabToPng(frame, QStringLiteral("oracle-cluster-form"));
    ShowTab(frame, DdlTab);
    // One clause a line, each after the first indented.
    const QStringList shown = ShownDdl(frame).split(u'\n', Qt::SkipEmptyParts);
    QStringList clauses;
    for (const QString& line : shown) {
        if (!line.trimmed().isEmpty()) {
            clauses << line.trimmed();
        }
    }
    EXPECT_EQ(clauses, QStringList({"CREATE CLUSTER HR.ORD_CLU", "(ORDER_ID NUMBER(10))", "SIZE 512",
                                    "TABLESPACE USERS", "INDEX", "PCTFREE 10", "PCTUSED 40", "INITRANS 2",
                                    "MAXTRANS 255", "NOPARALLEL", "NOCACHE"}))
        << qPrintable(ShownDdl(frame));
    EXPECT_TRUE(shown.value(1).startsWith(u' ')) << qPrintable(ShownDdl(frame));
    grabToPng(frame, QStringLiteral("oracle-cluster-ddl"));

    // Saved from the DDL tab: the form's save; the reload finds the cluster the stand-in now holds.
    Save(frame);
    EXPECT_THAT(
        Ddl(), ElementsAre("CREATE CLUSTER HR.ORD_CLU   (ORDER_ID NUMBER(10)) SIZE 512  TABLESPACE USERS  "
                           "INDEX  PCTFREE 10  PCTUSED 40  INITRANS 2  MAXTRANS 255   NOPARALLEL  NOCACHE "));
    EXPECT_EQ(LastLine(), QStringLiteral("Cluster HR.ORD_CLU has been created."))
        << qPrintable(OutputLines().join('\n'));
    EXPECT_EQ(tree->log, QStringList({QStringLiteral("RefreshNode Clusters waiting")}));
    EXPECT_EQ(form->GetModifyState(), 1);
    for (int control : {Dlg::Cluster, Dlg::Index, Dlg::SingleTable, Dlg::Tablespace, Dlg::HashKeys}) {
        EXPECT_FALSE(form->GetDlgItem(control)->isEnabled()) << control;
    }
    EXPECT_TRUE(grid->IsReadOnly()) << "the key columns of an existing cluster are not edited";
    EXPECT_EQ(grid->GetLineCount(), 2);
    EXPECT_EQ(grid->GetGridItem(1, AOracleClusterGridView::Name), QStringLiteral("ORDER_ID"));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleClusterEditorTest, AnExistingClusterLoadsWithoutTouchingTheNodesNamesAndAlters) {
    Dictionary(OrderCluster);
    ScriptedNode* node = Select(QStringLiteral("ord_clu"), 100, QStringLiteral("ord_clu"));
    node->SetSchema(QStringLiteral("hr"));
    AOracleClusterChildFrame* frame = Open(true);
    ASSERT_NE(frame, nullptr);
    Dlg* form = frame->GetForm();
    ASSERT_EQ(form->GetModifyState(), 1);
    EXPECT_EQ(form->GetControlText(Dlg::Cluster), QStringLiteral("ORD_CLU"));
    EXPECT_EQ(form->GetControlText(Dlg::Size), QStringLiteral("512"));
    EXPECT_EQ(form->GetCheck(Dlg::Index), 1);
    EXPECT_EQ(form->GetCheck(Dlg::NoParallel), 1);
    EXPECT_EQ(form->GetCheck(Dlg::Cache), 0);
    EXPECT_EQ(*node->GetObjectA(), QStringLiteral("ord_clu")) << "the project file keeps the node's names";
    EXPECT_EQ(*node->GetSchema(), QStringLiteral("hr"));

    ShowTab(frame, ColumnsTab);
    AOracleClusterGridView* grid = frame->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetLineCount(), 2);
    EXPECT_EQ(grid->GetGridItem(1, AOracleClusterGridView::Len), QStringLiteral("10"));
    CommandState add;
    grid->OnUpdateCommand(CommandId::AddColumn, add);
    EXPECT_FALSE(add.enabled);

    ShowTab(frame, 0);
    form->SetControlText(Dlg::PctFree, QStringLiteral("20"));
    Save(frame);
    EXPECT_THAT(Ddl(), ElementsAre("ALTER CLUSTER HR.ORD_CLU SIZE 512  PCTFREE 20  PCTUSED 40  INITRANS 2  "
                                   "MAXTRANS 255   NOCACHE  NOPARALLEL "));
    EXPECT_EQ(LastLine(), QStringLiteral("Cluster HR.ORD_CLU has been altered."))
        << qPrintable(OutputLines().join('\n'));
    EXPECT_EQ(tree->log.size(), 0);
}

} // namespace
