#include "Dialogs/Controls/ColumnMover.h"
#include "Dialogs/Controls/Spin/ASpinCtrl.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Frames/ANormalChildFrm.h"
#include "OracleFormFixture.h"
#include "Shell/FormOpener.h"
#include "platform/gui/ControlName.h"
#include "support/Screens.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

using testing::ElementsAre;
using Dlg = AOracleIndexDlg;
using Move = ColumnMover::Move;

namespace {

// The tail a new form adds when its preset 10, 1, 1 and 50 are left alone. Statements are compared
// as whole strings, so the irregular blanks count.
const std::string Defaulted = "PCTFREE 10   STORAGE (  MINEXTENTS 1 MAXEXTENTS 1 PCTINCREASE 50   )";

// The rows of an index of HR in the dictionary; the values are the dictionary's SQL texts, the columns in
// key order.
std::vector<std::string> IndexRows(const std::string& name, const std::string& table,
                                   const std::string& values, const std::vector<std::string>& columns,
                                   const std::string& descend = "ASC") {
    // The values go in unescaped after the table name, so they must supply the fifteen columns
    // from table_type to buffer_pool in exactly that order. A quote in a name would end the SQL
    // text early.
    std::vector<std::string> rows = {
        "INSERT INTO sys.dba_objects (owner, object_name, object_type, status) VALUES ('HR', '" + name +
            "', 'INDEX', 'VALID')",
        "INSERT INTO sys.dba_indexes (owner, index_name, table_owner, table_name, table_type, index_type, "
        "uniqueness, compression, prefix_length, tablespace_name, ini_trans, max_trans, initial_extent, "
        "next_extent, min_extents, max_extents, pct_increase, pct_free, buffer_pool) VALUES ('HR', '" +
            name + "', 'HR', '" + table + "', " + values + ")",
    };
    // Counted up before use, so positions start at 1: DEPARTMENT_ID, EMPLOYEE_ID are stored as 1
    // and 2. The single descend value applies to each column of the index.
    int position = 0;
    for (const std::string& column : columns) {
        rows.push_back("INSERT INTO sys.dba_ind_columns (index_owner, index_name, table_owner, table_name, "
                       "column_name, column_position, descend) VALUES ('HR', '" +
                       name + "', 'HR', '" + table + "', '" + column + "', " + std::to_string(++position) +
                       ", '" + descend + "')");
    }
    return rows;
}

// The rows of an index cluster ORD_CLU and a hash cluster CUST_HASH of HR.
std::vector<std::string> ClusterRows() {
    std::vector<std::string> rows;
    // Both clusters get the same two rows and differ only in name and type, so a list that offers
    // ORD_CLU alone shows that the form filters by cluster type.
    for (const auto& [name, type] : {std::pair{"ORD_CLU", "INDEX"}, std::pair{"CUST_HASH", "HASH"}}) {
        rows.push_back(
            std::string("INSERT INTO sys.dba_objects (owner, object_name, object_type, status) VALUES "
                        "('HR', '") +
            name + "', 'CLUSTER', 'VALID')");
        rows.push_back(std::string("INSERT INTO sys.dba_clusters (owner, cluster_name, cluster_type, "
                                   "tablespace_name) VALUES ('HR', '") +
                       name + "', '" + type + "', 'USERS')");
    }
    return rows;
}

class OracleIndexEditorTest : public OracleFormTest {
protected:
    // The factory passes no argument to the form, so the wanted mode has to be in the shared state
    // before the window is built. The form is looked up in the first subwindow, which suits tests
    // that open just one. The result is null when no window or form is found, and callers assert
    // on that before using it.
    Dlg* Open(bool alter) {
        state.SetModifyObject(alter);
        EXPECT_TRUE(FormOpener::OpenForm(
            main->GetMdiArea(), [] { return new ANormalChildFrm; }, [] { return new Dlg; }));
        QMdiSubWindow* frame = main->GetMdiArea()->subWindowList().value(0);
        EXPECT_NE(frame, nullptr);
        QApplication::processEvents();
        Dlg* form = frame != nullptr ? frame->findChild<Dlg*>() : nullptr;
        if (form != nullptr) {
            UntilLoaded(form);
        }
        return form;
    }

    // Picks the entry as a user does, so that the box's handler runs.
    void Choose(Dlg* form, int box, const QString& text) {
        auto* combo = qobject_cast<QComboBox*>(form->GetDlgItem(box));
        const int index = combo->findText(text);
        // ASSERT leaves only this helper, not the calling test, so a missing entry is reported
        // here and the test runs on with the box unchanged.
        ASSERT_GE(index, 0) << qPrintable(text);
        combo->setCurrentIndex(index);
        // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is raised by
        // hand. The handler may start a read, hence the wait that follows.
        emit combo->activated(index);
        UntilLoaded(form);
    }

    // Sends a real mouse click, which a disabled control ignores, and does not wait: it suits
    // controls whose effect shows at once.
    static void Click(Dlg* form, int id) { QTest::mouseClick(form->GetDlgItem(id), Qt::LeftButton); }

    // Calls the save handler directly and returns once the save has ended, so the statements and
    // the output can be checked straight away.
    void Save(Dlg* form) {
        form->OnSaveobjects();
        UntilSaved(form);
    }

    // With no output the index is -1, for which value() gives an empty string instead of failing.
    QString LastLine() const { return OutputLines().value(OutputLines().size() - 1); }

    // Mismatches do not stop the loop, so one run reports each wrong control by its number.
    static void ExpectTexts(Dlg* form, std::initializer_list<std::pair<int, const char*>> texts) {
        for (const auto& [control, text] : texts) {
            EXPECT_EQ(form->GetControlText(control), QString::fromLatin1(text)) << control;
        }
    }
};

// Follows a new index from the preset texts through a typed name and a picked column to the saved
// statement, and then checks that the same form has turned into an editor for it.
TEST_F(OracleIndexEditorTest, ANewIndexOnTableColumnsIsCreatedAndANameTheServerLacksStaysNew) {
    Dictionary(ClusterRows());
    Select(QStringLiteral("Indexes"), 108);
    Dlg* form = Open(false);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->IsAlterMode(), 0);
    ExpectTexts(form, {{Dlg::PctFree, "10"},
                       {Dlg::MinExtents, "1"},
                       {Dlg::MaxExtents, "1"},
                       {Dlg::PctIncrease, "50"},
                       {Dlg::IniTrans, ""},
                       {Dlg::Table, "<none>"},
                       {Dlg::Cluster, "<none>"},
                       {Dlg::Tablespace, "<none>"},
                       {Dlg::BufferPool, "<none>"}});
    EXPECT_EQ(form->GetCheck(Dlg::NonUnique), 1);
    EXPECT_EQ(form->GetCheck(Dlg::Ascending), 1);
    EXPECT_FALSE(form->GetDlgItem(Dlg::Schema)->isEnabled());
    EXPECT_TRUE(form->GetEntries(Dlg::Index).contains(QStringLiteral("EMP_NAME_IX")));
    EXPECT_EQ(form->GetEntries(Dlg::Cluster), QStringList({"<none>", "ORD_CLU"})) << "no hash cluster";
    EXPECT_EQ(form->GetEntries(Dlg::Table).value(0), QStringLiteral("<none>"));

    auto* index = qobject_cast<QComboBox*>(form->GetDlgItem(Dlg::Index));
    // Typed key by key into the edit line of the box, in lower case, to show that the name reads
    // back in upper case.
    QTest::keyClicks(index->lineEdit(), QStringLiteral("emp_last_ix"));
    EXPECT_EQ(form->GetControlText(Dlg::Index), QStringLiteral("EMP_LAST_IX"));
    Choose(form, Dlg::Table, QStringLiteral("EMPLOYEES"));
    ColumnMover* columns = form->GetColumnMover();
    // Must hold before the lookup below, as first() may not be called on an empty list.
    ASSERT_TRUE(columns->AvailableColumns().contains(QStringLiteral("LAST_NAME")));
    columns->AvailableList()
        ->findItems(QStringLiteral("LAST_NAME"), Qt::MatchExactly)
        .first()
        ->setSelected(true);
    columns->Button(Move::SelectedToChosen)->click();
    EXPECT_EQ(columns->ChosenColumns(), QStringList({"LAST_NAME"}));
    Choose(form, Dlg::Tablespace, QStringLiteral("USERS"));
    grabToPng(form->window(), QStringLiteral("oracle-index-create"));

    // The stand-in keeps the index: the reload finds it and the form alters it from now on.
    Save(form);
    EXPECT_THAT(Ddl(), ElementsAre("CREATE  INDEX HR.EMP_LAST_IX ON HR.EMPLOYEES (LAST_NAME ASC) NOCOMPRESS "
                                   "TABLESPACE USERS " +
                                   Defaulted));
    EXPECT_EQ(OutputLines().value(OutputLines().size() - 1),
              QStringLiteral("Index HR.EMP_LAST_IX has been created."))
        << qPrintable(OutputLines().join('\n'));
    EXPECT_EQ(form->IsAlterMode(), 1);
    EXPECT_FALSE(index->isEnabled());
    EXPECT_EQ(form->GetColumnMover()->ChosenColumns(), QStringList({"LAST_NAME"}));
    // The whole log is compared, so a second refresh of the tree would fail here as well.
    EXPECT_EQ(tree->log, QStringList({QStringLiteral("RefreshNode Indexes waiting")}));
    EXPECT_EQ(boxes.count(), 0) << qPrintable(boxes.texts().join(u'\n'));
}

TEST_F(OracleIndexEditorTest, AClusterChoiceMakesANonUniqueClusterIndexWithoutColumns) {
    Dictionary(ClusterRows());
    Select(QStringLiteral("Indexes"), 108);
    Dlg* form = Open(false);
    ASSERT_NE(form, nullptr);
    form->SetControlText(Dlg::Index, QStringLiteral("ORD_CLU_IX"));
    Choose(form, Dlg::Table, QStringLiteral("EMPLOYEES"));
    form->GetColumnMover()->MoveColumns(Move::AllToChosen);
    Click(form, Dlg::Unique);
    Click(form, Dlg::Compress);
    // Checked while the table is chosen, so that the disabled state further down can be put down
    // to the cluster.
    EXPECT_TRUE(form->GetDlgItem(Dlg::Compress)->isEnabled());

    Choose(form, Dlg::Cluster, QStringLiteral("ORD_CLU"));
    EXPECT_EQ(form->GetControlText(Dlg::Table), QStringLiteral("<none>"));
    EXPECT_EQ(form->GetCheck(Dlg::Unique), 0);
    EXPECT_EQ(form->GetCheck(Dlg::NonUnique), 1);
    EXPECT_FALSE(form->GetDlgItem(Dlg::Unique)->isEnabled());
    EXPECT_FALSE(form->GetDlgItem(Dlg::Compress)->isEnabled());
    EXPECT_FALSE(form->GetColumnMover()->isEnabled());
    EXPECT_TRUE(form->GetColumnMover()->ChosenColumns().isEmpty());

    // Back to a table: its columns and the kinds come back.
    Choose(form, Dlg::Table, QStringLiteral("DEPARTMENTS"));
    EXPECT_EQ(form->GetControlText(Dlg::Cluster), QStringLiteral("<none>"));
    EXPECT_TRUE(form->GetColumnMover()->isEnabled());
    EXPECT_TRUE(form->GetDlgItem(Dlg::Unique)->isEnabled());
    // A column of DEPARTMENTS, which shows that the list was read for the new table and not
    // restored from EMPLOYEES.
    EXPECT_TRUE(form->GetColumnMover()->AvailableColumns().contains(QStringLiteral("DEPARTMENT_NAME")));

    // The cluster again, saved: the stand-in keeps a cluster index.
    Choose(form, Dlg::Cluster, QStringLiteral("ORD_CLU"));
    Save(form);
    // A cluster index names no columns and no compression, but keeps the preset storage tail.
    EXPECT_THAT(Ddl(), ElementsAre("CREATE  INDEX HR.ORD_CLU_IX ON CLUSTER HR.ORD_CLU   " + Defaulted));
    EXPECT_EQ(form->IsAlterMode(), 1);
    EXPECT_EQ(form->GetControlText(Dlg::Cluster), QStringLiteral("ORD_CLU"));
}

// Loads an index with every listed property set, then saves it three ways: untouched, and edited
// with the server refusing the change, checking that only edited fields reach the statement.
TEST_F(OracleIndexEditorTest, AnExistingIndexLoadsAndSendsOnlyWhatChanged) {
    Dictionary(IndexRows(
        "EMP_BIG_IX", "EMPLOYEES",
        "'TABLE', 'NORMAL', 'UNIQUE', 'ENABLED', 1, 'USERS', 2, 255, 65536, 1500, 1, 2147483645, 0, 10, "
        "'KEEP'",
        {"DEPARTMENT_ID", "EMPLOYEE_ID"}, "DESC"));
    Select(QStringLiteral("EMP_BIG_IX"), 107, QStringLiteral("EMP_BIG_IX"));
    Dlg* form = Open(true);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->IsAlterMode(), 1);
    // Extents are stored in bytes and shown in whole K, rounded down: 65536 gives 64, and 1500
    // gives 1. The stored maximum of 2147483645 stands for no limit, so its field is empty and the
    // Unlimited box is ticked instead.
    ExpectTexts(form, {{Dlg::Index, "EMP_BIG_IX"},
                       {Dlg::Table, "EMPLOYEES"},
                       {Dlg::Tablespace, "USERS"},
                       {Dlg::InitialExtent, "64"},
                       {Dlg::NextExtent, "1"},
                       {Dlg::MaxExtents, ""},
                       {Dlg::IniTrans, "2"},
                       {Dlg::PrefixLength, "1"},
                       {Dlg::BufferPool, "KEEP"}});
    const std::pair<int, int> checks[] = {
        {Dlg::Unique, 1}, {Dlg::NonUnique, 0}, {Dlg::Descending, 1}, {Dlg::Compress, 1}, {Dlg::Unlimited, 1}};
    for (const auto& [control, check] : checks) {
        EXPECT_EQ(form->GetCheck(control), check) << control;
    }
    // The chosen columns follow their key position, and a chosen column is no longer offered as
    // available.
    EXPECT_EQ(form->GetColumnMover()->ChosenColumns(), QStringList({"DEPARTMENT_ID", "EMPLOYEE_ID"}));
    EXPECT_FALSE(form->GetColumnMover()->AvailableColumns().contains(QStringLiteral("EMPLOYEE_ID")));
    // Locked for an existing index; with Unlimited ticked, MaxExtents is too. The five controls in
    // the next loop stay open for changes.
    for (int control : {Dlg::Index, Dlg::Table, Dlg::Cluster, Dlg::Tablespace, Dlg::Unique, Dlg::Compress,
                        Dlg::PctFree, Dlg::InitialExtent, Dlg::MinExtents, Dlg::MaxExtents, Dlg::Freelists,
                        Dlg::FreelistGroups, Dlg::BufferPool}) {
        EXPECT_FALSE(form->GetDlgItem(control)->isEnabled()) << control;
    }
    EXPECT_FALSE(form->GetColumnMover()->isEnabled());
    for (int control : {Dlg::IniTrans, Dlg::MaxTrans, Dlg::NextExtent, Dlg::PctIncrease, Dlg::Unlimited}) {
        EXPECT_TRUE(form->GetDlgItem(control)->isEnabled()) << control;
    }
    const QString title = main->GetMdiArea()->subWindowList().value(0)->windowTitle();
    EXPECT_TRUE(title.startsWith(QStringLiteral("Index : [HR.EMP_BIG_IX]"))) << qPrintable(title);
    grabToPng(form->window(), QStringLiteral("oracle-index-alter"));

    Save(form);
    // The next extent of 1500 bytes is shown as 1, yet this rounding must not count as an edit.
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("Index HR.EMP_BIG_IX has not been modified. No save necessary."));

    form->SetControlText(Dlg::IniTrans, QStringLiteral("4"));
    form->SetControlText(Dlg::NextExtent, QStringLiteral("128"));
    // Scripted before the save, for whichever session carries the statement.
    FakeOracle::everySession().onPattern("^ALTER INDEX").error(1031, "ORA-01031: insufficient privileges");
    Save(form);
    // The refused statement is recorded too. It holds just the two edited fields, with 128 sent in
    // K as typed.
    EXPECT_THAT(Ddl(), ElementsAre("ALTER INDEX HR.EMP_BIG_IX  INITRANS 4 STORAGE( NEXT 128 K)"));
    EXPECT_EQ(LastLine(),
              QStringLiteral(
                  "Index HR.EMP_BIG_IX could not be altered  : 1031 - ORA-01031: insufficient privileges"));
    EXPECT_EQ(form->GetControlText(Dlg::IniTrans), QStringLiteral("4")) << "the input stays for another try";
    // Nothing changed on the server, so the tree is not refreshed.
    EXPECT_EQ(tree->log.size(), 0);
}

TEST_F(OracleIndexEditorTest, PickingAnIndexAltersItAndTheUnlimitedBoxAloneIsAChange) {
    Select(QStringLiteral("Indexes"), 108);
    Dlg* form = Open(false);
    ASSERT_NE(form, nullptr);
    // Picking an existing name in a form opened for a new index loads that index and switches the
    // form to alter mode.
    Choose(form, Dlg::Index, QStringLiteral("EMP_NAME_IX"));
    ASSERT_EQ(form->IsAlterMode(), 1);
    EXPECT_FALSE(form->GetDlgItem(Dlg::Index)->isEnabled());
    EXPECT_EQ(form->GetControlText(Dlg::Table), QStringLiteral("EMPLOYEES"));
    EXPECT_EQ(form->GetColumnMover()->ChosenColumns(), QStringList({"LAST_NAME", "FIRST_NAME"}));
    EXPECT_EQ(form->GetEntries(Dlg::Index).count(QStringLiteral("EMP_NAME_IX")), 1) << "one entry a name";

    Click(form, Dlg::Unlimited);
    EXPECT_FALSE(form->GetDlgItem(Dlg::MaxExtents)->isEnabled());
    Save(form);
    // The ticked box replaces the number, and no untouched storage value is sent along.
    EXPECT_THAT(Ddl(), ElementsAre("ALTER INDEX HR.EMP_NAME_IX  STORAGE( MAXEXTENTS UNLIMITED)"));
    EXPECT_EQ(LastLine(), QStringLiteral("Index HR.EMP_NAME_IX has been altered."));
}

TEST_F(OracleIndexEditorTest, AStepBelowAnEmptyFieldIsRefusedAtSave) {
    Select(QStringLiteral("Indexes"), 108);
    Dlg* form = Open(false);
    ASSERT_NE(form, nullptr);
    form->SetControlText(Dlg::Index, QStringLiteral("T_IX"));
    auto* spin = form->GetFormPage()->findChild<ASpinCtrl*>(ControlName::Of(1155));
    ASSERT_NE(spin, nullptr);
    // The field is empty and counts as 0, so one step down gives -1; the step is not held at zero.
    spin->StepDown();
    EXPECT_EQ(form->GetControlText(Dlg::IniTrans), QStringLiteral("-1"));
    Save(form);
    // The value is refused before a statement is sent, so the server sees nothing.
    EXPECT_TRUE(Ddl().empty());
    EXPECT_EQ(LastLine(), QStringLiteral("The value of Int trans must be a whole number."));
}

} // namespace
