/*
 * Exercises the Oracle object forms end to end in the running program against FakeOracle.
 * OracleFormRouteTest gives the shared steps: open a node's form by command or double click, ask
 * whether a command is enabled, count the statements sent. The parameterised suites feed rows of
 * edits through it and compare the statement sent, or the effect seen in a second session, the
 * output, the tree and the window. Further tests cover refusals, closing, dropped objects and
 * mouse input. Work with the server goes on while events are handled, so the tests wait for a
 * visible result before they read what depends on it.
 */
#include "Dialogs/Controls/ColumnMover.h"
#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"
#include "Dialogs/OracleDialogs/AOracleDatabaseLinkDlg.h"
#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgView.h"
#include "Editor/AShowDDLView.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Frames/AFormView.h"
#include "Frames/ATabChildFrm.h"
#include "Frames/CMDIClient.h"
#include "Grid/ABrowseGridCtrl.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "OracleProgramFixture.h"
#include "ReadAsOtherSession.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "TabView/CViewManager.h"
#include "Tree/AWorkTree.h"
#include "platform/CommandIds.h"
#include "platform/MainFrameAccess.h"
#include "platform/MessageBox.h"
#include "platform/gui/CommandActions.h"
#include "support/FormInput.h"
#include "support/Screens.h"
#include "support/UnansweredDialogGuard.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

namespace {

// Every object form opened from the tree through the main frame's action, changed as a user
// changes it and saved through the main frame's Save object.
class OracleFormRouteTest : public OracleProgramFixture {
protected:
    // Refresh brings the actions up to date first; without it isEnabled could answer for the state
    // before the last edit or window change.
    bool Enabled(int command) const {
        frame->GetCommandRouter()->Refresh();
        return Action(command)->isEnabled();
    }
    // The command on the node as the menu, tool bar and key give it; the form of the window it opens.
    AFormView* OpenThrough(ATreeElement* node, int command) {
        // Selecting comes first because the command applies to the current node, and the windows
        // are counted before the command so that the wait can tell the new one from those open
        // already.
        bar->SelectAndMakeCurrent(node->GetEntry());
        const int before = windowCount();
        // DoubleClick is 0, so such rows call the node's double-click handler directly and skip
        // the enabled check that the menu commands go through.
        if (command == 0) {
            node->OnDblclk();
        } else {
            EXPECT_TRUE(Enabled(command)) << qPrintable(node->GetEntry()->text(0));
            Action(command)->trigger();
        }
        if (!WaitFor([this, before] { return windowCount() == before + 1; })) {
            return nullptr;
        }
        AFormView* form = AFormView::InFrame(activeWindow());
        // A page still disabled counts as a form that isn't ready, so callers get null both when
        // the window holds no form and when its page stays disabled.
        if (form == nullptr || !WaitFor([form] { return form->GetFormPage()->isEnabled(); })) {
            return nullptr;
        }
        // Events already queued run first, then comes the wait for the form's outstanding answers;
        // an edit made before that could be overwritten by what the form loads.
        QApplication::processEvents();
        FormInput::UntilAnswered(form);
        return form;
    }
    // Every statement a session sent that begins with the text.
    static int Sent(const std::string& start) {
        // Adds up over every session the fake server has seen, so it doesn't matter which one
        // carried the save. The count covers the whole test so far, not the time since the last
        // call.
        int count = 0;
        for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
            for (const std::string& text : FakeOracle::executed(session)) {
                // rfind with position 0 can match at the very start and nowhere else, so this is a
                // prefix test: a text beginning with GRANT DBA TO HR counts, one that merely
                // contains it later does not.
                count += text.rfind(start, 0) == 0 ? 1 : 0;
            }
        }
        return count;
    }
};

using FormInput::Pick;
using FormInput::Type;

// Stands in the command field for a double click. OpenThrough tells the two apart by the value 0,
// so no row can use 0 for a real command.
constexpr int DoubleClick = 0;

// One row of FormSaveRouteTest: the log-on, the node, the way to open it, the edit, and the start
// of the resulting statement. The edit runs after the form has loaded and must leave it with
// something to save.
struct FormCase {
    const char* name;
    const char* user;
    const char* password;
    // From the connection node to the node the command is given on.
    QStringList path;
    // The main frame's command, or none for a double click on the node.
    int command;
    // An ASSERT inside these functions leaves the function, not the test. The failure is recorded
    // all the same, and the check for an enabled Save object is what can stop the test next.
    std::function<void(AFormView*)> change;
    // The start of the statement the save sends.
    std::string ddl;
};

// A test's listing names its case.
void PrintTo(const FormCase& row, std::ostream* out) {
    *out << row.name;
}

// The table editor opened on HR.EMPLOYEES, and the cells of its column grid.
const QStringList Employees{"Schemas", "HR", "Tables", "EMPLOYEES"};
// Null when the form isn't in a table editor window; callers check this before they touch a cell.
ABrowseGridCtrl* ColumnCells(AFormView* form) {
    auto* window = qobject_cast<AOracleTableChildFrame*>(AChildFrm::FrameOf(form));
    return window != nullptr ? window->GetGrid()->GetGrid() : nullptr;
}

// A column of 20 characters added through the tool bar's Add column, named and typed in the grid.
void AddColumn(AFormView* form, const QString& name) {
    // Both are looked up before anything is changed, so a null one ends the helper with the grid
    // untouched.
    ABrowseGridCtrl* cells = ColumnCells(form);
    const CommandActions* actions = MainFrameAccess::Find<CommandActions>();
    ASSERT_TRUE(cells != nullptr && actions != nullptr);
    actions->GetAction(CommandId::AddColumn)->trigger();
    // The new column is expected in the last row. The count includes the heading as row 0: with
    // three columns before, it is 5 afterwards and the new column sits in row 4.
    const int row = cells->GetRowCount() - 1;
    cells->SetItemText(row, AOracleTableGridView::Name, name);
    cells->SetItemText(row, AOracleTableGridView::Type, QStringLiteral("VARCHAR2"));
    cells->SetItemText(row, AOracleTableGridView::Len, QStringLiteral("20"));
}

// The text typed over a cell of the grid (its first row is 1) in the cell's editor, as a user does.
void TypeIntoCell(AFormView* form, int row, int column, const QString& text) {
    ABrowseGridCtrl* cells = ColumnCells(form);
    ASSERT_NE(cells, nullptr);
    // Grid rows count the heading as 0 while the model starts with the first data row, so grid row
    // 1 is model row 0; columns need no shift.
    const QModelIndex cell = cells->model()->index(row - 1, column);
    cells->setFocus();
    cells->setCurrentIndex(cell);
    // Called through the base class, whose edit(index) opens the cell's editor; the editor is then
    // found as a line edit below the grid.
    static_cast<QAbstractItemView*>(cells)->edit(cell);
    auto* editor = cells->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // Selecting everything first makes the keys replace the old text: over 20, typing 40 gives 40
    // and not 2040. Return then commits the editor.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor hands its text over once the event loop turns.
    QApplication::processEvents();
}

// The length of the named column typed over in its row of the grid.
void Relength(AFormView* form, const QString& column, const QString& length) {
    ABrowseGridCtrl* cells = ColumnCells(form);
    ASSERT_NE(cells, nullptr);
    // Row 0 is the heading, so the search begins at 1. Case counts in the comparison: a b does not
    // match a column named A B.
    for (int row = 1; row < cells->GetRowCount(); ++row) {
        if (cells->GetItemText(row, AOracleTableGridView::Name) == column) {
            TypeIntoCell(form, row, AOracleTableGridView::Len, length);
            return;
        }
    }
    // Reached when no row has the name. Without this failure the test would go on with an unedited
    // form and complain about something else.
    FAIL() << "no column " << qPrintable(column);
}

// KORVANE_T's table with a quoted name and a quoted column.
const QStringList MixedCase{"Schemas", "KORVANE_T", "Tables", "Mixed Case"};

// Each ddl is a prefix, cut where the rest doesn't matter: the MODIFY row stops after the length
// 40. Blanks count, as the two in CREATE  INDEX do, and the one after HR.ROUTE_SEQ keeps a longer
// name from matching.
const FormCase formCases[] = {
    {"TableEditorOnEmployees", "HR", "hr", Employees, CommandId::AlterObject,
     [](AFormView* form) { form->SetControlText(AOracleTableDlg::Comment, QStringLiteral("the staff")); },
     "COMMENT ON TABLE HR.EMPLOYEES IS 'the staff'"},
    // A column added through the tool bar's Add column, then named and typed in the grid.
    {"TableEditorAddsAColumn", "HR", "hr", Employees, CommandId::AlterObject,
     [](AFormView* form) { AddColumn(form, QStringLiteral("ROUTE_NOTE")); },
     "ALTER TABLE HR.EMPLOYEES ADD(ROUTE_NOTE VARCHAR2 (20) )"},
    // A comment typed into a cell of the grid.
    {"TableEditorTypesAColumnComment", "HR", "hr", Employees, CommandId::AlterObject,
     [](AFormView* form) {
         ABrowseGridCtrl* cells = ColumnCells(form);
         ASSERT_NE(cells, nullptr);
         // The expected statement names EMPLOYEE_ID, so the test first makes sure that row 1 is
         // that column; otherwise a different row order would look like a wrong save.
         ASSERT_EQ(cells->GetItemText(1, AOracleTableGridView::Name), QStringLiteral("EMPLOYEE_ID"));
         TypeIntoCell(form, 1, AOracleTableGridView::Comment, QStringLiteral("typed"));
     },
     "COMMENT ON COLUMN HR.EMPLOYEES.EMPLOYEE_ID IS 'typed'"},
    // The quoted names stay quoted in what the save sends; a new name typed in lower case is
    // capitalised, and quoted for its blank.
    {"QuotedTableAddsAQuotedColumn", "KORVANE_T", "korvane", MixedCase, CommandId::AlterObject,
     [](AFormView* form) { AddColumn(form, QStringLiteral("new note")); },
     "ALTER TABLE KORVANE_T.\"Mixed Case\" ADD(\"NEW NOTE\" VARCHAR2 (20) )"},
    {"QuotedTableLengthensItsQuotedColumn", "KORVANE_T", "korvane", MixedCase, CommandId::AlterObject,
     [](AFormView* form) { Relength(form, QStringLiteral("a b"), QStringLiteral("40")); },
     "ALTER TABLE KORVANE_T.\"Mixed Case\" MODIFY(\"a b\" VARCHAR2 (40)"},
    {"NewSequence",
     "HR",
     "hr",
     {"Schemas", "HR", "Sequences"},
     CommandId::NewObject,
     [](AFormView* form) {
         // Typed in lower case and expected as ROUTE_SEQ. The schema isn't typed at all, yet HR
         // has to head the name in the statement.
         Type(form, AOracleSequenceDlg::Sequence, QStringLiteral("route_seq"));
         Type(form, AOracleSequenceDlg::Increment, QStringLiteral("1"));
         Type(form, AOracleSequenceDlg::StartWith, QStringLiteral("1"));
     },
     "CREATE SEQUENCE HR.ROUTE_SEQ "},
    {"NewSynonym",
     "HR",
     "hr",
     {"Schemas", "HR", "Synonyms"},
     CommandId::NewObject,
     [](AFormView* form) {
         Type(form, AOracleSynonymDlg::Synonym, QStringLiteral("route_syn"));
         // Schema and object are two separate picks that come out joined as HR.EMPLOYEES after
         // FOR.
         Pick(form, AOracleSynonymDlg::ForSchema, QStringLiteral("HR"));
         Pick(form, AOracleSynonymDlg::Object, QStringLiteral("EMPLOYEES"));
     },
     "CREATE  SYNONYM HR.ROUTE_SYN FOR HR.EMPLOYEES"},
    {"NewView",
     "HR",
     "hr",
     {"Schemas", "HR", "Views"},
     CommandId::NewObject,
     [](AFormView* form) {
         Type(form, AOracleViewDlg::View, QStringLiteral("route_v"));
         // The query lives in a pane of its own, reached through the dialog. Everything in it is
         // selected before pasting, so the text replaces what the form put there and SELECT
         // follows AS directly.
         AOracleViewDlgView* query = static_cast<AOracleViewDlg*>(form)->GetQueryView();
         query->setFocus();
         query->SelectAll();
         query->PasteGenerated(QStringLiteral("SELECT * FROM HR.EMPLOYEES"));
     },
     "CREATE VIEW HR.ROUTE_V AS SELECT * FROM HR.EMPLOYEES"},
    {"NewIndex",
     "HR",
     "hr",
     {"Schemas", "HR", "Indexes"},
     CommandId::NewObject,
     [](AFormView* form) {
         Type(form, AOracleIndexDlg::Index, QStringLiteral("route_ix"));
         Pick(form, AOracleIndexDlg::Table, QStringLiteral("EMPLOYEES"));
         // The table is picked first, since the columns to move are that table's. The expected
         // text stops at the opening parenthesis, so neither their order nor their number is
         // checked here.
         static_cast<AOracleIndexDlg*>(form)->GetColumnMover()->MoveColumns(ColumnMover::Move::AllToChosen);
     },
     "CREATE  INDEX HR.ROUTE_IX ON HR.EMPLOYEES ("},
    {"NewProfile",
     "SYSTEM",
     "manager",
     {"Profiles"},
     CommandId::NewObject,
     [](AFormView* form) { Type(form, AOracleProfileDlg::Profile, QStringLiteral("route_prof")); },
     "CREATE PROFILE ROUTE_PROF LIMIT"},
    {"NewUser",
     "SYSTEM",
     "manager",
     {"Users"},
     CommandId::NewObject,
     [](AFormView* form) {
         // Password and tablespaces are filled in too, but the expected start ends at IDENTIFIED
         // BY, so this row doesn't check how they are written.
         Type(form, AOracleUserDlg::User, QStringLiteral("route_user"));
         Type(form, AOracleUserDlg::Password, QStringLiteral("secret"));
         Pick(form, AOracleUserDlg::DefaultTablespace, QStringLiteral("USERS"));
         Pick(form, AOracleUserDlg::TemporaryTablespace, QStringLiteral("TEMP"));
     },
     "CREATE USER ROUTE_USER IDENTIFIED BY"},
    {"NewCluster",
     "HR",
     "hr",
     {"Schemas", "HR", "Clusters"},
     CommandId::NewObject,
     [](AFormView* form) {
         auto* window = qobject_cast<AOracleClusterChildFrame*>(AChildFrm::FrameOf(form));
         ASSERT_NE(window, nullptr);
         Type(form, AOracleClusterDlg::Cluster, QStringLiteral("route_clu"));
         form->SetControlText(AOracleClusterDlg::Size, QStringLiteral("512"));
         // The columns are on tab 1. Events run before the grid is asked for, and the steps end on
         // tab 0 so that the form is in front again when Save object is looked at.
         window->GetTabCtrl()->setCurrentIndex(1);
         QApplication::processEvents();
         AOracleClusterGridView* grid = window->GetGrid();
         ASSERT_NE(grid, nullptr);
         // The key column goes into row 2 of the cluster grid, unlike a new table's first column,
         // which goes into row 1; the row number has to follow the grid in use.
         grid->GetGrid()->SetItemText(2, AOracleClusterGridView::Name, QStringLiteral("ROUTE_ID"));
         grid->GetGrid()->SetItemText(2, AOracleClusterGridView::Type, QStringLiteral("NUMBER"));
         window->GetTabCtrl()->setCurrentIndex(0);
         QApplication::processEvents();
     },
     "CREATE CLUSTER HR.ROUTE_CLU "},
    // The folders of collection types, directories and libraries open no form through New yet:
    // their objects' own forms, opened as the tree opens them today, stand for them.
    {"CollectionTypeOnItsNode",
     "SYSTEM",
     "manager",
     {"Schemas", "OE", "Collection Types", "PHONE_LIST_TYP"},
     DoubleClick,
     [](AFormView* form) { form->SetControlText(AOracleCollectionDlg::Size, QStringLiteral("6")); },
     "CREATE OR REPLACE TYPE OE.PHONE_LIST_TYP AS VARRAY (6)"},
    {"DirectoryOnItsNode",
     "SYSTEM",
     "manager",
     {"Schemas", "SYS", "Directories", "DATA_PUMP_DIR"},
     CommandId::AlterObject,
     [](AFormView* form) {
         // Opened below the SYS schema, yet the expected statement names the directory without an
         // owner.
         form->SetControlText(AOracleDirectoryDlg::PathName, QStringLiteral("/u02/dpdump"));
     },
     "CREATE OR REPLACE DIRECTORY DATA_PUMP_DIR AS '/u02/dpdump'"},
    {"LibraryOnItsNode",
     "SYSTEM",
     "manager",
     {"Schemas", "KORVANE_T", "Libraries", "KT_LIB"},
     CommandId::AlterObject,
     [](AFormView* form) {
         // Unlike a directory, a library keeps its owner in the statement: KORVANE_T.KT_LIB,
         // although SYSTEM is logged on.
         form->SetControlText(AOracleLibraryDlg::FileSpec, QStringLiteral("/opt/kt/libkt.so"));
     },
     "CREATE OR REPLACE LIBRARY KORVANE_T.KT_LIB AS '/opt/kt/libkt.so'"},
};

class FormSaveRouteTest : public OracleFormRouteTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(FormSaveRouteTest, TheFormOpensFromItsFolderAndSavesThroughSaveObject) {
    const FormCase& c = GetParam();
    ATreeElement* node = Unit(c.user, c.password, c.path);
    ASSERT_NE(node, nullptr);
    AFormView* form = OpenThrough(node, c.command);
    ASSERT_NE(form, nullptr) << qPrintable(boxes->texts().join(u'\n'));
    // Loading fills the controls as well, so this shows that filling them isn't mistaken for an
    // edit.
    EXPECT_FALSE(Enabled(CommandId::SaveObject)) << "nothing to save yet";
    c.change(form);
    ASSERT_TRUE(Enabled(CommandId::SaveObject));
    grabToPng(activeWindow(), QStringLiteral("route-%1").arg(QString::fromLatin1(c.name)));
    Action(CommandId::SaveObject)->trigger();
    // Exactly one is asked for: with none the wait runs until it gives up, and a statement that
    // has already gone out twice by the time of the look fails too.
    EXPECT_TRUE(WaitFor([&c] { return Sent(c.ddl) == 1; })) << qPrintable(Output());
}

INSTANTIATE_TEST_SUITE_P(Forms, FormSaveRouteTest, ::testing::ValuesIn(formCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

using FormInput::Retype;

// What a save leaves for the user to see: the object as another session reads it, the output line,
// the form's folder listing it with its count, and the form reloaded on it with nothing to save.
struct SavedCase {
    const char* name;
    const char* user;
    const char* password;
    // For NewObject the last step is the folder itself; for AlterObject it is the object, and the
    // folder checked after the save is its parent.
    QStringList path;
    int command;
    std::function<void(AFormView*)> change;
    // Looked for in the output. It ends in altered or created, and users, profiles and directories
    // are named without a schema: User HR, Directory DATA_PUMP_DIR.
    QString line;
    // The first column of each row another session reads, and a value among them.
    QString query;
    // Has to equal the whole first column of some row. Other rows may stand beside it, such as
    // roles the account held before.
    QString value;
    // The folder's complete text after the save, count included. Altering leaves the count and
    // creating adds one: Sequences [3] for EMPLOYEES_SEQ, Sequences [4] for SAVED_SEQ.
    QString folder;
    QString listed;
    // What the reloaded form's window title names.
    QString title;
};

void PrintTo(const SavedCase& row, std::ostream* out) {
    *out << row.name;
}

// Moves the entry of the list to the list beside it with the button, as a user does.
void MoveEntry(AFormView* form, int list, const QString& entry, int button) {
    auto* from = qobject_cast<QListWidget*>(form->GetDlgItem(list));
    // The exact match keeps CREATE TABLE from picking up CREATE TABLESPACE. first() needs a list
    // that isn't empty, which the check before it ensures.
    const QList<QListWidgetItem*> found = from->findItems(entry, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << qPrintable(entry);
    from->setCurrentItem(found.first());
    // The button acts on the current entry, so the entry is made current before the click.
    qobject_cast<QAbstractButton*>(form->GetDlgItem(button))->click();
}

// A click with the mouse: the form's drawn check boxes change on the button's release.
void Click(AFormView* form, int control) {
    QTest::mouseClick(form->GetDlgItem(control), Qt::LeftButton);
}

// The key column of a new cluster, typed on its Columns tab.
void ClusterKey(AFormView* form, const QString& column) {
    auto* window = qobject_cast<AOracleClusterChildFrame*>(AChildFrm::FrameOf(form));
    ASSERT_NE(window, nullptr);
    // Tab 1 must be current and its events handled before the grid is filled. Ending on tab 0
    // brings the form back, which matters to the later check of Save object on the active view.
    window->GetTabCtrl()->setCurrentIndex(1);
    QApplication::processEvents();
    ABrowseGridCtrl* grid = window->GetGrid()->GetGrid();
    grid->SetItemText(2, AOracleClusterGridView::Name, column);
    grid->SetItemText(2, AOracleClusterGridView::Type, QStringLiteral("NUMBER"));
    window->GetTabCtrl()->setCurrentIndex(0);
    QApplication::processEvents();
}

// Each row runs through two tests and starts from the same server contents: NewTrigger and
// NewTriggerOnAView both expect Triggers [3], so neither sees the other's trigger. The counts
// depend on what the fake dictionary holds and change with it.
const SavedCase savedCases[] = {
    {"AlteredSequence",
     "HR",
     "hr",
     {"Schemas", "HR", "Sequences", "EMPLOYEES_SEQ"},
     CommandId::AlterObject,
     [](AFormView* form) { Retype(form, AOracleSequenceDlg::Increment, QStringLiteral("5")); },
     "Sequence HR.EMPLOYEES_SEQ has been altered.",
     "SELECT increment_by FROM sys.all_sequences WHERE sequence_owner = 'HR' AND sequence_name = "
     "'EMPLOYEES_SEQ'",
     "5",
     "Sequences [3]",
     "EMPLOYEES_SEQ",
     "[HR.EMPLOYEES_SEQ]"},
    {"AlteredIndex",
     "HR",
     "hr",
     {"Schemas", "HR", "Indexes", "EMP_NAME_IX"},
     CommandId::AlterObject,
     [](AFormView* form) { Retype(form, AOracleIndexDlg::MaxTrans, QStringLiteral("200")); },
     "Index HR.EMP_NAME_IX has been altered.",
     "SELECT max_trans FROM sys.all_indexes WHERE owner = 'HR' AND index_name = 'EMP_NAME_IX'",
     "200",
     "Indexes [19]",
     "EMP_NAME_IX",
     "[HR.EMP_NAME_IX]"},
    {"AlteredTable",
     "HR",
     "hr",
     {"Schemas", "HR", "Tables", "REGIONS"},
     CommandId::AlterObject,
     [](AFormView* form) { Retype(form, AOracleTableDlg::PctFree, QStringLiteral("20")); },
     "Table HR.REGIONS has been altered.",
     "SELECT pct_free FROM sys.all_tables WHERE owner = 'HR' AND table_name = 'REGIONS'",
     "20",
     "Tables [7]",
     "REGIONS",
     "[HR.REGIONS]"},
    {"AlteredTrigger",
     "HR",
     "hr",
     {"Schemas", "HR", "Triggers", "UPDATE_JOB_HISTORY"},
     CommandId::AlterObject,
     [](AFormView* form) {
         // The condition is typed over by keys in a plain text pane. Ticking Insert adds to the
         // update event already there, and the query joins both columns into new.salary > 0 INSERT
         // OR UPDATE.
         auto* when = qobject_cast<QPlainTextEdit*>(form->GetDlgItem(AOracleTriggerDlg::When));
         when->setFocus();
         when->selectAll();
         QTest::keyClicks(when, QStringLiteral("new.salary > 0"));
         Click(form, AOracleTriggerDlg::Insert);
     },
     "Trigger HR.UPDATE_JOB_HISTORY has been altered.",
     "SELECT when_clause || ' ' || triggering_event FROM sys.all_triggers WHERE owner = 'HR' AND "
     "trigger_name "
     "= 'UPDATE_JOB_HISTORY'",
     "new.salary > 0 INSERT OR UPDATE",
     "Triggers [2]",
     // The folder names the trigger's events as the dictionary now has them.
     "UPDATE_JOB_HISTORY (after each row - insert or update) on Table HR.EMPLOYEES",
     "[HR.UPDATE_JOB_HISTORY]"},
    // Only the body changed, in the pane below the form.
    {"TriggerGivenANewBody",
     "HR",
     "hr",
     {"Schemas", "HR", "Triggers", "SECURE_EMPLOYEES"},
     CommandId::AlterObject,
     [](AFormView* form) {
         AOracleTriggerView* body = static_cast<AOracleTriggerDlg*>(form)->GetBodyView();
         ASSERT_NE(body, nullptr);
         body->setFocus();
         body->SelectAll();
         // The new body holds line breaks, and the value expected from the dictionary has the same
         // ones, so a save that put the text on one line would fail.
         body->PasteGenerated(QStringLiteral("BEGIN\n  NULL;\nEND;"));
     },
     "Trigger HR.SECURE_EMPLOYEES has been altered.",
     "SELECT trigger_body FROM sys.all_triggers WHERE owner = 'HR' AND trigger_name = 'SECURE_EMPLOYEES'",
     "BEGIN\n  NULL;\nEND;",
     "Triggers [2]",
     "SECURE_EMPLOYEES",
     "[HR.SECURE_EMPLOYEES]"},
    {"UserGivenATablespace",
     "SYSTEM",
     "manager",
     {"Users", "HR"},
     CommandId::AlterObject,
     [](AFormView* form) { Pick(form, AOracleUserDlg::DefaultTablespace, QStringLiteral("SYSAUX")); },
     "User HR has been altered.",
     "SELECT default_tablespace FROM sys.dba_users WHERE username = 'HR'",
     "SYSAUX",
     "Users [7]",
     "HR",
     "[HR]"},
    {"UserGrantedARole",
     "SYSTEM",
     "manager",
     {"Users", "HR"},
     CommandId::AlterObject,
     [](AFormView* form) {
         // The query lists every role of HR, so DBA may stand beside those granted earlier.
         MoveEntry(form, AOracleUserDlg::RolesAvailable, QStringLiteral("DBA"), AOracleUserDlg::RoleRight);
     },
     "User HR has been altered.",
     "SELECT granted_role FROM sys.dba_role_privs WHERE grantee = 'HR'",
     "DBA",
     "Users [7]",
     "HR",
     "[HR]"},
    // The administrator grants what a holder of the DBA role holds: every system privilege.
    {"UserGrantedCreateTable",
     "SYSTEM",
     "manager",
     {"Users", "HR"},
     CommandId::AlterObject,
     [](AFormView* form) {
         // Privileges have a list and buttons of their own, apart from those of the roles, and are
         // read back from dba_sys_privs instead of dba_role_privs.
         MoveEntry(form, AOracleUserDlg::PrivilegesAvailable, QStringLiteral("CREATE TABLE"),
                   AOracleUserDlg::PrivilegeRight);
     },
     "User HR has been altered.",
     "SELECT privilege FROM sys.dba_sys_privs WHERE grantee = 'HR'",
     "CREATE TABLE",
     "Users [7]",
     "HR",
     "[HR]"},
    {"UserRevokedARole",
     "SYSTEM",
     "manager",
     {"Users", "HR"},
     CommandId::AlterObject,
     [](AFormView* form) {
         // The other direction. A count is queried because a missing row can't be found in a list:
         // after the revoke it still answers one row, with 0.
         MoveEntry(form, AOracleUserDlg::RolesGranted, QStringLiteral("RESOURCE"), AOracleUserDlg::RoleLeft);
     },
     "User HR has been altered.",
     "SELECT COUNT(*) FROM sys.dba_role_privs WHERE grantee = 'HR' AND granted_role = 'RESOURCE'",
     "0",
     "Users [7]",
     "HR",
     "[HR]"},
    {"AlteredProfile",
     "SYSTEM",
     "manager",
     {"Profiles", "DEFAULT"},
     CommandId::AlterObject,
     [](AFormView* form) { Retype(form, AOracleProfileDlg::FirstLimit, QStringLiteral("4")); },
     "Profile DEFAULT has been altered.",
     "SELECT limit FROM sys.dba_profiles WHERE profile = 'DEFAULT' AND resource_name = 'SESSIONS_PER_USER'",
     "4",
     "Profiles [2]",
     "DEFAULT",
     "[DEFAULT]"},
    {"AlteredDirectory",
     "SYSTEM",
     "manager",
     {"Schemas", "SYS", "Directories", "DATA_PUMP_DIR"},
     CommandId::AlterObject,
     [](AFormView* form) { Retype(form, AOracleDirectoryDlg::PathName, QStringLiteral("/u02/dp")); },
     "Directory DATA_PUMP_DIR has been altered.",
     "SELECT directory_path FROM sys.dba_directories WHERE directory_name = 'DATA_PUMP_DIR'",
     "/u02/dp",
     "Directories [1]",
     "DATA_PUMP_DIR",
     "[SYS.DATA_PUMP_DIR]"},
    {"AlteredLibrary",
     "SYSTEM",
     "manager",
     {"Schemas", "KORVANE_T", "Libraries", "KT_LIB"},
     CommandId::AlterObject,
     [](AFormView* form) { Retype(form, AOracleLibraryDlg::FileSpec, QStringLiteral("/opt/kt/libkt.so")); },
     "Library KORVANE_T.KT_LIB has been altered.",
     "SELECT file_spec FROM sys.dba_libraries WHERE library_name = 'KT_LIB'",
     "/opt/kt/libkt.so",
     "Libraries [1]",
     "KT_LIB",
     "[KORVANE_T.KT_LIB]"},
    {"AlteredCluster",
     "SYSTEM",
     "manager",
     {"Schemas", "KORVANE_T", "Clusters", "KT_CLUSTER"},
     CommandId::AlterObject,
     [](AFormView* form) { Retype(form, AOracleClusterDlg::MaxTrans, QStringLiteral("100")); },
     "Cluster KORVANE_T.KT_CLUSTER has been altered.",
     "SELECT max_trans FROM sys.dba_clusters WHERE owner = 'KORVANE_T' AND cluster_name = 'KT_CLUSTER'",
     "100",
     "Clusters [1]",
     "KT_CLUSTER",
     "[KORVANE_T.KT_CLUSTER]"},
    // The first objects of their kind in HR: the folder had nothing to count until the save.
    {"FirstHashCluster",
     "HR",
     "hr",
     {"Schemas", "HR", "Clusters"},
     CommandId::NewObject,
     [](AFormView* form) {
         // The cluster's name comes back capitalised but the hash expression keeps its lower case,
         // so the joined row reads HASH Y saved_id. TRIM in the query takes the padding off
         // single_table.
         Retype(form, AOracleClusterDlg::Cluster, QStringLiteral("saved_hash"));
         Click(form, AOracleClusterDlg::SingleTable);
         Retype(form, AOracleClusterDlg::HashKeys, QStringLiteral("100"));
         auto* hash = qobject_cast<QPlainTextEdit*>(form->GetDlgItem(AOracleClusterDlg::HashExpression));
         hash->setFocus();
         QTest::keyClicks(hash, QStringLiteral("saved_id"));
         // The key column comes last, on the other tab, so the hash expression names it before it
         // is in the grid; the two fit together by the time of the save.
         ClusterKey(form, QStringLiteral("SAVED_ID"));
     },
     "Cluster HR.SAVED_HASH has been created.",
     "SELECT c.cluster_type || ' ' || TRIM(c.single_table) || ' ' || h.hash_expression FROM sys.all_clusters "
     "c, "
     "sys.all_cluster_hash_expressions h WHERE h.owner = c.owner AND h.cluster_name = c.cluster_name AND "
     "c.owner = 'HR'",
     "HASH Y saved_id",
     "Clusters [1]",
     "SAVED_HASH",
     "[HR.SAVED_HASH]"},
    {"FirstLink",
     "HR",
     "hr",
     {"Schemas", "HR", "Database Links"},
     CommandId::NewObject,
     [](AFormView* form) {
         // The user is typed in lower case and read back in capitals, while the connect string
         // stays as typed: the row expects SCOTT@remote.
         Retype(form, AOracleDatabaseLinkDlg::DbLink, QStringLiteral("saved_link"));
         Retype(form, AOracleDatabaseLinkDlg::User, QStringLiteral("scott"));
         Retype(form, AOracleDatabaseLinkDlg::Password, QStringLiteral("tiger"));
         Retype(form, AOracleDatabaseLinkDlg::ConnectString, QStringLiteral("remote"));
     },
     "Database Link HR.SAVED_LINK has been created.",
     "SELECT username || '@' || host FROM sys.dba_db_links WHERE owner = 'HR' AND db_link = 'SAVED_LINK'",
     "SCOTT@remote",
     "Database Links [1]",
     "SAVED_LINK",
     "[HR.SAVED_LINK]"},
    {"FirstSynonym",
     "HR",
     "hr",
     {"Schemas", "HR", "Synonyms"},
     CommandId::NewObject,
     [](AFormView* form) {
         Retype(form, AOracleSynonymDlg::Synonym, QStringLiteral("saved_syn"));
         Pick(form, AOracleSynonymDlg::ForSchema, QStringLiteral("HR"));
         Pick(form, AOracleSynonymDlg::Object, QStringLiteral("EMPLOYEES"));
     },
     "Synonym HR.SAVED_SYN has been created.",
     "SELECT table_name FROM sys.all_synonyms WHERE owner = 'HR' AND synonym_name = 'SAVED_SYN'",
     "EMPLOYEES",
     "Synonyms [1]",
     "SAVED_SYN",
     "[HR.SAVED_SYN]"},
    {"FirstCollectionType",
     "HR",
     "hr",
     {"Schemas", "HR", "Collection Types"},
     CommandId::NewObject,
     [](AFormView* form) {
         Retype(form, AOracleCollectionDlg::Varray, QStringLiteral("saved_list"));
         Retype(form, AOracleCollectionDlg::Size, QStringLiteral("4"));
         // For a built-in element type the schema box takes the entry <SCALAR_TYPE>, and NUMBER is
         // then picked as the type itself. The query reads just that element type; the size isn't
         // checked.
         Pick(form, AOracleCollectionDlg::DataTypeSchema, QStringLiteral("<SCALAR_TYPE>"));
         Pick(form, AOracleCollectionDlg::DataType, QStringLiteral("NUMBER"));
     },
     "Type HR.SAVED_LIST has been created.",
     "SELECT elem_type_name FROM sys.all_coll_types WHERE owner = 'HR' AND type_name = 'SAVED_LIST'",
     "NUMBER",
     "Collection Types [1]",
     "SAVED_LIST",
     "[HR.SAVED_LIST]"},
    {"NewTrigger",
     "HR",
     "hr",
     {"Schemas", "HR", "Triggers"},
     CommandId::NewObject,
     [](AFormView* form) {
         // Table and name are all this row enters, so timing, events and body come from what the
         // form starts with.
         Pick(form, AOracleTriggerDlg::Table, QStringLiteral("REGIONS"));
         Retype(form, AOracleTriggerDlg::Trigger, QStringLiteral("saved_trg"));
     },
     "Trigger HR.SAVED_TRG has been created.",
     "SELECT table_name FROM sys.all_triggers WHERE owner = 'HR' AND trigger_name = 'SAVED_TRG'",
     "REGIONS",
     "Triggers [3]",
     "SAVED_TRG",
     "[HR.SAVED_TRG]"},
    {"NewTriggerOnAView",
     "HR",
     "hr",
     {"Schemas", "HR", "Triggers"},
     CommandId::NewObject,
     [](AFormView* form) {
         Pick(form, AOracleTriggerDlg::Table, QStringLiteral("EMP_DETAILS_VIEW"));
         Retype(form, AOracleTriggerDlg::Trigger, QStringLiteral("saved_io"));
         // Oracle takes INSTEAD OF triggers on views, hence the extra click. Trigger type and base
         // object type are joined into INSTEAD OF VIEW, which shows that the picked name was
         // treated as a view.
         Click(form, AOracleTriggerDlg::InsteadOf);
     },
     "Trigger HR.SAVED_IO has been created.",
     "SELECT trigger_type || ' ' || base_object_type FROM sys.all_triggers WHERE owner = 'HR' AND "
     "trigger_name = 'SAVED_IO'",
     "INSTEAD OF VIEW",
     "Triggers [3]",
     "SAVED_IO",
     "[HR.SAVED_IO]"},
    {"NewDirectory",
     "SYSTEM",
     "manager",
     {"Schemas", "SYS", "Directories"},
     CommandId::NewObject,
     [](AFormView* form) {
         // The title shows the directory under SYS while the output line names it bare, so the two
         // expectations of this row differ and can't be brought into line.
         Retype(form, AOracleDirectoryDlg::Directory, QStringLiteral("saved_dir"));
         Retype(form, AOracleDirectoryDlg::PathName, QStringLiteral("/tmp/saved"));
     },
     "Directory SAVED_DIR has been created.",
     "SELECT directory_path FROM sys.dba_directories WHERE directory_name = 'SAVED_DIR'",
     "/tmp/saved",
     "Directories [2]",
     "SAVED_DIR",
     "[SYS.SAVED_DIR]"},
    {"NewLibrary",
     "SYSTEM",
     "manager",
     {"Schemas", "KORVANE_T", "Libraries"},
     CommandId::NewObject,
     [](AFormView* form) {
         // The library belongs to KORVANE_T, the schema of the folder, and not to SYSTEM, who is
         // logged on; output line and title both say so.
         Retype(form, AOracleLibraryDlg::Library, QStringLiteral("saved_lib"));
         Retype(form, AOracleLibraryDlg::FileSpec, QStringLiteral("/tmp/saved.so"));
     },
     "Library KORVANE_T.SAVED_LIB has been created.",
     "SELECT file_spec FROM sys.dba_libraries WHERE library_name = 'SAVED_LIB'",
     "/tmp/saved.so",
     "Libraries [2]",
     "SAVED_LIB",
     "[KORVANE_T.SAVED_LIB]"},
    {"NewUserWithARole",
     "SYSTEM",
     "manager",
     {"Users"},
     CommandId::NewObject,
     [](AFormView* form) {
         Retype(form, AOracleUserDlg::User, QStringLiteral("saved_user"));
         Retype(form, AOracleUserDlg::Password, QStringLiteral("secret"));
         Pick(form, AOracleUserDlg::DefaultTablespace, QStringLiteral("USERS"));
         Pick(form, AOracleUserDlg::TemporaryTablespace, QStringLiteral("TEMP"));
         // Oracle's CREATE USER can't grant a role, so this save needs a GRANT after it. Finding
         // DBA for SAVED_USER shows that both statements went through.
         MoveEntry(form, AOracleUserDlg::RolesAvailable, QStringLiteral("DBA"), AOracleUserDlg::RoleRight);
     },
     "User SAVED_USER has been created.",
     "SELECT granted_role FROM sys.dba_role_privs WHERE grantee = 'SAVED_USER'",
     "DBA",
     "Users [8]",
     "SAVED_USER",
     "[SAVED_USER]"},
    {"TableGivenAColumn",
     "HR",
     "hr",
     {"Schemas", "HR", "Tables", "REGIONS"},
     CommandId::AlterObject,
     [](AFormView* form) { AddColumn(form, QStringLiteral("REGION_NOTE")); },
     "Table HR.REGIONS has been altered.",
     "SELECT column_name FROM sys.all_tab_columns WHERE owner = 'HR' AND table_name = 'REGIONS' AND "
     "data_type = 'VARCHAR2' AND data_length = 20",
     "REGION_NOTE",
     "Tables [7]",
     "REGIONS",
     "[HR.REGIONS]"},
    {"QuotedTableGivenAQuotedColumn", "KORVANE_T", "korvane", MixedCase, CommandId::AlterObject,
     [](AFormView* form) { AddColumn(form, QStringLiteral("new note")); },
     "Table KORVANE_T.Mixed Case has been altered.",
     "SELECT column_name FROM sys.all_tab_columns WHERE owner = 'KORVANE_T' AND table_name = 'Mixed Case' "
     "AND "
     "data_type = 'VARCHAR2' AND data_length = 20",
     "NEW NOTE", "Tables [3]", "Mixed Case", "[KORVANE_T.Mixed Case]"},
    {"QuotedColumnLengthened", "KORVANE_T", "korvane", MixedCase, CommandId::AlterObject,
     [](AFormView* form) { Relength(form, QStringLiteral("a b"), QStringLiteral("40")); },
     "Table KORVANE_T.Mixed Case has been altered.",
     "SELECT data_length FROM sys.all_tab_columns WHERE owner = 'KORVANE_T' AND table_name = 'Mixed Case' "
     "AND "
     "column_name = 'a b'",
     "40", "Tables [3]", "Mixed Case", "[KORVANE_T.Mixed Case]"},
    {"NewIndex",
     "HR",
     "hr",
     {"Schemas", "HR", "Indexes"},
     CommandId::NewObject,
     [](AFormView* form) {
         Retype(form, AOracleIndexDlg::Index, QStringLiteral("saved_ix"));
         Pick(form, AOracleIndexDlg::Table, QStringLiteral("REGIONS"));
         // Moving all columns gives the index more than one row in all_ind_columns; it is enough
         // that REGION_NAME is among them.
         static_cast<AOracleIndexDlg*>(form)->GetColumnMover()->MoveColumns(ColumnMover::Move::AllToChosen);
     },
     "Index HR.SAVED_IX has been created.",
     "SELECT column_name FROM sys.all_ind_columns WHERE index_owner = 'HR' AND index_name = 'SAVED_IX'",
     "REGION_NAME",
     "Indexes [20]",
     "SAVED_IX",
     "[HR.SAVED_IX]"},
    {"NewSequence",
     "HR",
     "hr",
     {"Schemas", "HR", "Sequences"},
     CommandId::NewObject,
     [](AFormView* form) {
         Retype(form, AOracleSequenceDlg::Sequence, QStringLiteral("saved_seq"));
         // Oracle's default increment is 1, so the 10 read back must have come from the form.
         Retype(form, AOracleSequenceDlg::Increment, QStringLiteral("10"));
         Retype(form, AOracleSequenceDlg::StartWith, QStringLiteral("100"));
     },
     "Sequence HR.SAVED_SEQ has been created.",
     "SELECT increment_by FROM sys.all_sequences WHERE sequence_owner = 'HR' AND sequence_name = 'SAVED_SEQ'",
     "10",
     "Sequences [4]",
     "SAVED_SEQ",
     "[HR.SAVED_SEQ]"},
    {"NewProfile",
     "SYSTEM",
     "manager",
     {"Profiles"},
     CommandId::NewObject,
     [](AFormView* form) {
         Retype(form, AOracleProfileDlg::Profile, QStringLiteral("saved_prof"));
         // FirstLimit is the control whose value is stored as SESSIONS_PER_USER, which is the
         // resource the query asks for.
         Retype(form, AOracleProfileDlg::FirstLimit, QStringLiteral("2"));
     },
     "Profile SAVED_PROF has been created.",
     "SELECT limit FROM sys.dba_profiles WHERE profile = 'SAVED_PROF' AND resource_name = "
     "'SESSIONS_PER_USER'",
     "2",
     "Profiles [3]",
     "SAVED_PROF",
     "[SAVED_PROF]"},
    // A verify function typed in lower case is the server's function of that name.
    {"NewProfileWithATypedVerifyFunction",
     "SYSTEM",
     "manager",
     {"Profiles"},
     CommandId::NewObject,
     [](AFormView* form) {
         Retype(form, AOracleProfileDlg::Profile, QStringLiteral("checked_prof"));
         Retype(form, AOracleProfileDlg::VerifyFunction, QStringLiteral("ora12c_verify_function"));
     },
     "Profile CHECKED_PROF has been created.",
     "SELECT limit FROM sys.dba_profiles WHERE profile = 'CHECKED_PROF' AND resource_name = "
     "'PASSWORD_VERIFY_FUNCTION'",
     "ORA12C_VERIFY_FUNCTION",
     "Profiles [3]",
     "CHECKED_PROF",
     "[CHECKED_PROF]"},
    {"NewTable",
     "HR",
     "hr",
     {"Schemas", "HR", "Tables"},
     CommandId::NewObject,
     [](AFormView* form) {
         Retype(form, AOracleTableDlg::Table, QStringLiteral("saved_t"));
         ABrowseGridCtrl* cells = ColumnCells(form);
         ASSERT_NE(cells, nullptr);
         // Row 1 is there from the start in a new table's grid, so no Add column comes before the
         // cells are set.
         cells->SetItemText(1, AOracleTableGridView::Name, QStringLiteral("ID"));
         cells->SetItemText(1, AOracleTableGridView::Type, QStringLiteral("NUMBER"));
     },
     "Table HR.SAVED_T has been created.",
     "SELECT column_name FROM sys.all_tab_columns WHERE owner = 'HR' AND table_name = 'SAVED_T'",
     "ID",
     "Tables [8]",
     "SAVED_T",
     "[HR.SAVED_T]"},
};

// Opens and edits the row's form in SetUp, so each test body starts with unsaved changes and has
// just the save and its checks left. The same form object is used after the save, since it reloads
// in place.
class FormSaveEffectTest : public OracleFormRouteTest, public ::testing::WithParamInterface<SavedCase> {
protected:
    void SetUp() override {
        // The base fixture goes first, because the steps below use the frame, bar and boxes that
        // come from it.
        OracleFormRouteTest::SetUp();
        const SavedCase& c = GetParam();
        ATreeElement* node = Unit(c.user, c.password, c.path);
        ASSERT_NE(node, nullptr);
        // A new object will appear under the node itself, while an altered one already hangs under
        // its parent. Either way folder is the entry whose text and children are checked after the
        // save.
        folder = c.command == CommandId::NewObject ? node : node->GetParentElement();
        form = OpenThrough(node, c.command);
        ASSERT_NE(form, nullptr) << qPrintable(boxes->texts().join(u'\n'));
        // A fatal failure inside the change leaves just that function, but googletest sees it when
        // SetUp is done and doesn't run the test body.
        c.change(form);
        QApplication::processEvents();
        ASSERT_TRUE(Enabled(CommandId::SaveObject));
    }
    // Save object, and the wait until the form has reloaded after the output's line.
    void SaveUntil(const QString& line) {
        // The line comes first and the form second: the output tells that the save has its answer,
        // and the form then still has reading to finish. The line may also be the text of a
        // refusal.
        Action(CommandId::SaveObject)->trigger();
        ASSERT_TRUE(WaitFor([this, &line] { return Output().contains(line); })) << qPrintable(Output());
        FormInput::UntilAnswered(form);
    }
    void ExpectSaved() {
        const SavedCase& c = GetParam();
        // An ORA- text anywhere in the output fails, so what an expected refusal left there must
        // be cleared before this is called.
        EXPECT_FALSE(Output().contains(QStringLiteral("ORA-"))) << qPrintable(Output());
        EXPECT_TRUE(ReadAsOtherSession(c.query).contains(c.value))
            << qPrintable(ReadAsOtherSession(c.query).join(u'|'));
        // The text is awaited together with the folder being idle; a right count while the
        // children are still loading would make the look at them below too early.
        EXPECT_TRUE(WaitFor([this, &c] { return Idle(folder) && folder->GetEntry()->text(0) == c.folder; }))
            << qPrintable(folder->GetEntry()->text(0));
        EXPECT_TRUE(Lists(c.listed)) << qPrintable(c.listed);
        EXPECT_TRUE(activeWindow()->windowTitle().contains(c.title))
            << qPrintable(activeWindow()->windowTitle());
        // The window's tab names the object as well.
        const QString tab = c.title.mid(1, c.title.size() - 2);
        // mid drops the two brackets: [HR.SAVED_SEQ] has 14 characters, so 12 from position 1 give
        // HR.SAVED_SEQ. The wait allows for a tab title that follows the window's a little later.
        EXPECT_TRUE(WaitFor([this, &tab] { return TabTitle() == tab; })) << qPrintable(TabTitle());
        // The reload must be the new starting point; if the typed values still counted as edits,
        // closing the window would ask to save them again.
        EXPECT_FALSE(form->HasUnsavedChanges()) << "the form reloaded what it saved";
        // Save object is grey on the form; a text pane beside it says itself that nothing changed.
        if (activeWindow()->GetActiveView() == form) {
            EXPECT_FALSE(Enabled(CommandId::SaveObject));
        }
    }
    QString TabTitle() const {
        CViewManager* tabs = frame->GetMDIClient()->GetViewManager();
        // A null window marks the end of the tabs and stops the loop. The text returned after it
        // equals no expected title, so a missing tab just keeps the caller's wait going.
        for (int i = 0; tabs->GetWindow(i) != nullptr; ++i) {
            if (tabs->GetWindow(i) == activeWindow()) {
                return tabs->GetTitle(i);
            }
        }
        return QStringLiteral("no tab");
    }
    bool Lists(const QString& name) const {
        for (int i = 0; i < folder->GetEntry()->childCount(); ++i) {
            const QString title = folder->GetEntry()->child(i)->text(0);
            // Some entries carry more than the name. SAVED_TRG has to match an entry where a blank
            // and the trigger's events follow, but not one called SAVED_TRG2; the added blank
            // makes that difference.
            if (title == name || title.startsWith(name + u' ')) {
                return true;
            }
        }
        return false;
    }

    ATreeElement* folder = nullptr;
    AFormView* form = nullptr;
};

TEST_P(FormSaveEffectTest, TheObjectIsInTheDictionaryAndTheTreeAndTheFormShowsIt) {
    SaveUntil(GetParam().line);
    grabToPng(activeWindow(), QStringLiteral("saved-%1").arg(QString::fromLatin1(GetParam().name)));
    ExpectSaved();
}

// The server's refusal keeps everything typed: given again once the server takes it, the same
// save does what it would have done.
TEST_P(FormSaveEffectTest, ARefusedSaveKeepsTheInputAndGoesThroughWhenGivenAgain) {
    // Matches by first word the statements that change something, GRANT for a role and COMMENT for
    // a comment included. SELECT still gets through, so form and tree can go on reading.
    const char* const ddl = "^(CREATE|ALTER|GRANT|COMMENT)";
    FakeOracle::everySession().onPattern(ddl).error(1031, "ORA-01031: insufficient privileges");
    // The refusal's text serves as the awaited line, so this returns once the failed save has been
    // reported and the form has its answers.
    SaveUntil(QStringLiteral("ORA-01031: insufficient privileges"));
    EXPECT_TRUE(Enabled(CommandId::SaveObject)) << "the edits are still to be saved";
    // The rule is named by the same pattern text it was set with, which is why that text is kept
    // in a variable.
    FakeOracle::everySession().forgetPattern(ddl);
    // Takes the refusal out of the output; ExpectSaved fails on ORA- texts and would otherwise
    // blame the second save for it.
    frame->GetOutputBar()->GetOutputEdit()->clear();
    // Nothing is typed again between the two saves, so the right value in the dictionary shows
    // that the fields survived the refusal.
    SaveUntil(GetParam().line);
    ExpectSaved();
}

INSTANTIATE_TEST_SUITE_P(Forms, FormSaveEffectTest, ::testing::ValuesIn(savedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What another session drops while the tree still lists it.
struct GoneCase {
    const char* name;
    QStringList path;
    const char* drop;
    // Full text with kind, owner and name. PUBLIC counts as the owner of a synonym, while
    // directories, users and profiles have none.
    QString line;
};

void PrintTo(const GoneCase& row, std::ostream* out) {
    *out << row.name;
}

// FORCE and CASCADE let the drops pass in spite of dependents: types built on the dropped one, a
// user's own objects, users assigned to a profile. The drop has to succeed, or the case would test
// nothing.
const GoneCase goneCases[] = {
    {"Index",
     {"Schemas", "HR", "Indexes", "EMP_NAME_IX"},
     "DROP INDEX HR.EMP_NAME_IX",
     "Index HR.EMP_NAME_IX was not found."},
    {"CollectionType",
     {"Schemas", "OE", "Collection Types", "PHONE_LIST_TYP"},
     "DROP TYPE OE.PHONE_LIST_TYP FORCE",
     "Type OE.PHONE_LIST_TYP was not found."},
    {"Synonym",
     {"Schemas", "PUBLIC", "Synonyms", "KT_PKG"},
     "DROP PUBLIC SYNONYM KT_PKG",
     "Synonym PUBLIC.KT_PKG was not found."},
    {"Directory",
     {"Schemas", "SYS", "Directories", "DATA_PUMP_DIR"},
     "DROP DIRECTORY DATA_PUMP_DIR",
     "Directory DATA_PUMP_DIR was not found."},
    {"Library",
     {"Schemas", "KORVANE_T", "Libraries", "KT_LIB"},
     "DROP LIBRARY KORVANE_T.KT_LIB",
     "Library KORVANE_T.KT_LIB was not found."},
    {"Cluster",
     {"Schemas", "KORVANE_T", "Clusters", "KT_CLUSTER"},
     "DROP CLUSTER KORVANE_T.KT_CLUSTER",
     "Cluster KORVANE_T.KT_CLUSTER was not found."},
    {"User", {"Users", "SCOTT"}, "DROP USER SCOTT CASCADE", "User SCOTT was not found."},
    {"Profile",
     {"Profiles", "KORVANE_APP"},
     "DROP PROFILE KORVANE_APP CASCADE",
     "Profile KORVANE_APP was not found."},
};

class FormOnAGoneObjectTest : public OracleFormRouteTest, public ::testing::WithParamInterface<GoneCase> {
protected:
    // The statement in a session of its own, as another user gives it.
    static bool ExecuteAsOther(const char* statement) {
        // A connection of its own keeps the drop out of the program's sessions. connect and
        // execute both report success as 0.
        AOracleConnection other;
        if (other.connect(QStringLiteral("SYSTEM"), QStringLiteral("manager"), QStringLiteral("ORCL")) != 0) {
            return false;
        }
        // The cursor is given the address of the text, so the string is declared before it and
        // outlives it.
        QString text = QString::fromLatin1(statement);
        AOracleCursor cursor(&other, &text, 0);
        const bool done = cursor.execute() == 0;
        // The cursor is closed before its connection goes, whether or not the statement succeeded;
        // the result was kept beforehand.
        cursor.close();
        other.disconnect();
        return done;
    }
};

TEST_P(FormOnAGoneObjectTest, AlterOnAnObjectDroppedMeanwhileSaysItWasNotFound) {
    const GoneCase& c = GetParam();
    ATreeElement* node = Unit("SYSTEM", "manager", c.path);
    ASSERT_NE(node, nullptr);
    // Dropped after the node has been found: Unit would not get to an object that was gone
    // already.
    ASSERT_TRUE(ExecuteAsOther(c.drop));
    AFormView* form = OpenThrough(node, CommandId::AlterObject);
    // The window still has to open; the loss is told in the output and not by a missing form, so
    // null is a failure here.
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(WaitFor([this, &c] { return Output().contains(c.line); })) << qPrintable(Output());
    // With no object behind the form there is nothing an alter could apply to, so Save object has
    // to stay grey.
    EXPECT_FALSE(Enabled(CommandId::SaveObject));
}

INSTANTIATE_TEST_SUITE_P(Forms, FormOnAGoneObjectTest, ::testing::ValuesIn(goneCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A trigger whose body alone was edited, in the pane below its form, has a change to save: with
// the form in front again, Save object is offered, and Yes to the close question saves the trigger
// to the server (not the body to a file).
// HR may not read the database's view of accounts: his own account's form says why with the
// server's text, and what is typed into it offers no save that could only send an empty name.
TEST_F(OracleFormRouteTest, AnAccountTheUserMayNotReadOpensWithTheServersTextAndOffersNoSave) {
    ATreeElement* hr = Unit("HR", "hr", {"Users", "HR"});
    ASSERT_NE(hr, nullptr);
    AFormView* form = OpenThrough(hr, CommandId::AlterObject);
    ASSERT_NE(form, nullptr);
    // ORA-00942 is Oracle's "table or view does not exist", its answer for a view the user may not
    // read. Here it arrives in a message box, not in the output window.
    EXPECT_TRUE(boxes->texts().join(u'\n').contains(QStringLiteral("ORA-00942")))
        << qPrintable(boxes->texts().join(u'\n'));
    // Typing is what makes a form savable in the other tests; here it must not, because the
    // account could not be read.
    Type(form, AOracleUserDlg::Password, QStringLiteral("secret"));
    EXPECT_FALSE(Enabled(CommandId::SaveObject));
    EXPECT_EQ(Sent("ALTER USER"), 0);
    EXPECT_FALSE(Output().contains(QStringLiteral("not a valid Oracle name"))) << qPrintable(Output());
}

// A table's Pct increase taken down to 0 reaches the server: its extents stop growing, and the
// reloaded form shows 0.
TEST_F(OracleFormRouteTest, APctIncreaseTakenDownToZeroReachesTheServer) {
    // The table first needs a value other than zero, or typing 0 would change nothing. The check
    // for 50 below confirms that the form has read it.
    ASSERT_EQ(FakeOracle::statementOf("HR", "ALTER TABLE hr.regions STORAGE (PCTINCREASE 50)"), "");
    ATreeElement* node = Unit("HR", "hr", {"Schemas", "HR", "Tables", "REGIONS"});
    ASSERT_NE(node, nullptr);
    AFormView* form = OpenThrough(node, CommandId::AlterObject);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetControlText(AOracleTableDlg::PctIncrease), QStringLiteral("50"));
    // Zero is the edge case: taken for an empty field it would drop out of the statement, and the
    // table would stay at 50.
    Retype(form, AOracleTableDlg::PctIncrease, QStringLiteral("0"));
    ASSERT_TRUE(Enabled(CommandId::SaveObject));
    Action(CommandId::SaveObject)->trigger();
    ASSERT_TRUE(WaitFor([this] {
        return Output().contains(QStringLiteral("Table HR.REGIONS has been altered."));
    })) << qPrintable(Output());
    // The form reads the table again after the line appears; looking at the field before that
    // could find the typed 0 instead of the reloaded one.
    FormInput::UntilAnswered(form);
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral(
                  "SELECT pct_increase FROM sys.all_tables WHERE owner = 'HR' AND table_name = 'REGIONS'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(form->GetControlText(AOracleTableDlg::PctIncrease), QStringLiteral("0"));
    EXPECT_FALSE(Enabled(CommandId::SaveObject));
}

// A unique index over a column whose values repeat is refused by the server: the output window
// shows its text, the form keeps what was typed and no index is made.
TEST_F(OracleFormRouteTest, AUniqueIndexOverRepeatedValuesShowsTheServersRefusal) {
    ATreeElement* node = Unit("HR", "hr", {"Schemas", "HR", "Indexes"});
    ASSERT_NE(node, nullptr);
    AFormView* form = OpenThrough(node, CommandId::NewObject);
    ASSERT_NE(form, nullptr);
    Retype(form, AOracleIndexDlg::Index, QStringLiteral("salary_ux"));
    Pick(form, AOracleIndexDlg::Table, QStringLiteral("EMPLOYEES"));
    auto* columns = qobject_cast<QListWidget*>(form->GetDlgItem(AOracleIndexDlg::TableColumns));
    ASSERT_NE(columns, nullptr);
    // value(0) yields null for an empty result, where first() would need an entry. SALARY alone is
    // chosen, because a further column could make the combined values unique.
    columns->setCurrentItem(columns->findItems(QStringLiteral("SALARY"), Qt::MatchExactly).value(0));
    static_cast<AOracleIndexDlg*>(form)->GetColumnMover()->MoveColumns(ColumnMover::Move::SelectedToChosen);
    Click(form, AOracleIndexDlg::Unique);
    ASSERT_TRUE(Enabled(CommandId::SaveObject));
    Action(CommandId::SaveObject)->trigger();
    // Part of the line is enough: the failure phrase, the code 1452, then the server's text with
    // its own ORA-01452. The two blanks before the colon belong to the expected text.
    EXPECT_TRUE(WaitFor([this] {
        return Output().contains(QStringLiteral(
            "could not be created  : 1452 - ORA-01452: cannot CREATE UNIQUE INDEX; duplicate keys found"));
    })) << qPrintable(Output());
    FormInput::UntilAnswered(form);
    // This is still a form for a new index; had it gone over to alter mode, a further save would
    // try to change an index that doesn't exist.
    EXPECT_EQ(static_cast<AOracleIndexDlg*>(form)->IsAlterMode(), 0);
    // The name typed, as the form capitalises a plain name.
    EXPECT_EQ(form->GetControlText(AOracleIndexDlg::Index), QStringLiteral("SALARY_UX"));
    EXPECT_EQ(ReadAsOtherSession(QStringLiteral("SELECT COUNT(*) FROM sys.all_indexes WHERE owner = 'HR' AND "
                                                "index_name = 'SALARY_UX'")),
              QStringList{QStringLiteral("0")});
}

TEST_F(OracleFormRouteTest, ATriggerWhoseBodyAloneWasEditedIsSavedFromTheCloseQuestion) {
    const UnansweredDialogGuard unanswered;
    ATreeElement* node = Unit("HR", "hr", {"Schemas", "HR", "Triggers", "SECURE_EMPLOYEES"});
    ASSERT_NE(node, nullptr);
    AFormView* form = OpenThrough(node, CommandId::AlterObject);
    ASSERT_NE(form, nullptr);
    AOracleTriggerView* body = static_cast<AOracleTriggerDlg*>(form)->GetBodyView();
    body->setFocus();
    body->SelectAll();
    body->PasteGenerated(QStringLiteral("BEGIN\n  NULL;\nEND;"));
    // No control of the form has been touched, so the unsaved state has to come from the body
    // pane.
    EXPECT_TRUE(form->HasUnsavedChanges());
    // The answer is queued before close, because the question comes up inside that call.
    boxes->answer(MessageBox::IdYes);
    // The window may be deleted while the test waits. QPointer turns null then, and the check
    // below accepts both a deleted and a hidden window.
    const QPointer<QMdiSubWindow> window(activeWindow());
    EXPECT_FALSE(window->close()) << "the window stays while its save goes on";
    // One such statement on the server tells saving the trigger apart from writing its body to a
    // file.
    EXPECT_TRUE(WaitFor([] { return Sent("CREATE OR REPLACE TRIGGER HR.SECURE_EMPLOYEES") == 1; }))
        << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_TRUE(WaitFor([&window] { return window.isNull() || window->isHidden(); })) << "the window went";
    EXPECT_EQ(
        ReadAsOtherSession(QStringLiteral("SELECT trigger_body FROM sys.all_triggers WHERE owner = 'HR' "
                                          "AND trigger_name = 'SECURE_EMPLOYEES'")),
        QStringList{QStringLiteral("BEGIN\n  NULL;\nEND;")});
}

// The "Show DDL" tab shows what Save object runs; saved from the tab, it shows what a further save
// would run once the save has ended, not the statements that ran.
TEST_F(OracleFormRouteTest, TheDdlTabShowsWhatTheSaveRunsAndAfterItWhatIsLeft) {
    ATreeElement* node = Unit("SYSTEM", "manager", {"Users", "HR"});
    ASSERT_NE(node, nullptr);
    AFormView* form = OpenThrough(node, CommandId::AlterObject);
    ASSERT_NE(form, nullptr);
    // Gives the form a pending grant, a line whose coming and going in the DDL can be followed.
    MoveEntry(form, AOracleUserDlg::RolesAvailable, QStringLiteral("DBA"), AOracleUserDlg::RoleRight);
    auto* window = qobject_cast<ATabChildFrm*>(activeWindow());
    ASSERT_NE(window, nullptr);
    // Tab 1 is the DDL pane. Making it current puts it in front of the form, so the save further
    // down is given from the pane.
    window->GetTabCtrl()->setCurrentIndex(1);
    auto* ddl = dynamic_cast<AShowDDLView*>(window->GetViewAt(1));
    ASSERT_NE(ddl, nullptr);
    // Reads the buffer anew at each call, since the waits below need what the pane shows at that
    // moment.
    const auto shown = [ddl] {
        QStringList lines;
        for (int line = 0; line < ddl->GetTextBuffer()->GetLineCount(); ++line) {
            lines << ddl->GetTextBuffer()->GetLineString(line);
        }
        return lines.join(u'\n');
    };
    EXPECT_TRUE(WaitFor([&shown] { return shown().contains(QStringLiteral("GRANT DBA TO HR")); }))
        << qPrintable(shown());
    ASSERT_TRUE(Enabled(CommandId::SaveObject));
    Action(CommandId::SaveObject)->trigger();
    ASSERT_TRUE(WaitFor([this] { return Output().contains(QStringLiteral("User HR has been altered.")); }))
        << qPrintable(Output());
    // Counted over all sessions: the grant went out once with the save, and showing it in the tab
    // didn't run it.
    EXPECT_EQ(Sent("GRANT DBA TO HR"), 1);
    // Both conditions are tested on the rebuilt text: it still begins with ALTER USER HR, but the
    // role is no longer pending, so no GRANT follows.
    EXPECT_TRUE(WaitFor([&shown] {
        return shown().startsWith(QStringLiteral("ALTER USER HR")) &&
               !shown().contains(QStringLiteral("GRANT"));
    })) << qPrintable(shown());
    EXPECT_FALSE(Enabled(CommandId::SaveObject));
}

} // namespace

namespace {

// Starts each test with a new sequence form under HR that has three fields typed and nothing
// saved. Tests that close the window or the program queue their answers beforehand, in the order
// the questions come up.
class FormCloseTest : public OracleFormRouteTest {
protected:
    void SetUp() override {
        OracleFormRouteTest::SetUp();
        folder = Unit("HR", "hr", {"Schemas", "HR", "Sequences"});
        ASSERT_NE(folder, nullptr);
        form = OpenThrough(folder, CommandId::NewObject);
        ASSERT_NE(form, nullptr);
        // Kept in a member because activeWindow may name another window, or none, once this one
        // has closed.
        window = activeWindow();
        Type(form, AOracleSequenceDlg::Sequence, QStringLiteral("kept_seq"));
        Type(form, AOracleSequenceDlg::Increment, QStringLiteral("1"));
        Type(form, AOracleSequenceDlg::StartWith, QStringLiteral("1"));
    }
    // Closes the window as its close button does; true when it went.
    bool Close() { return window->close(); }
    // Shows whether a cancelled or failed close left the typed name alone. It reads the live
    // control, so the form must still exist.
    QString Typed() const { return form->GetControlText(AOracleSequenceDlg::Sequence); }

    ATreeElement* folder = nullptr;
    AFormView* form = nullptr;
    AChildFrm* window = nullptr;
};

TEST_F(FormCloseTest, AnEditedFormAsksBeforeItClosesCancelKeepsItAndNoLetsTheEditsGo) {
    boxes->answer(MessageBox::IdCancel);
    EXPECT_FALSE(Close());
    // Fatal on purpose of the next lines: first() needs a recorded question.
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->boxes().first().buttons, MessageBox::Buttons::YesNoCancel);
    EXPECT_TRUE(boxes->texts().first().startsWith(QStringLiteral("Save changes to Sequence")))
        << qPrintable(boxes->texts().first());
    EXPECT_EQ(Typed(), QStringLiteral("KEPT_SEQ"));
    EXPECT_TRUE(Enabled(CommandId::SaveObject));

    // The second close asks anew. No lets the window go without a CREATE SEQUENCE reaching the
    // server.
    boxes->answer(MessageBox::IdNo);
    EXPECT_TRUE(Close());
    EXPECT_EQ(Sent("CREATE SEQUENCE"), 0);
}

TEST_F(FormCloseTest, LeavingTheProgramAsksAsWellAndCancelKeepsItRunning) {
    boxes->answer(MessageBox::IdNo); // the unsaved project
    boxes->answer(MessageBox::IdCancel);
    // Two questions come up, so two answers were queued: No for the project, then Cancel for the
    // form. Cancel on the second has to stop the whole exit, although the first was already
    // answered.
    EXPECT_FALSE(frame->close());
    ASSERT_EQ(boxes->count(), 2) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_TRUE(boxes->texts().last().startsWith(QStringLiteral("Save changes to Sequence")))
        << qPrintable(boxes->texts().last());
    EXPECT_EQ(windowCount(), 1);
    EXPECT_EQ(Typed(), QStringLiteral("KEPT_SEQ"));
}

// Yes when leaving the program saves the form; once the save has gone through with the server,
// the window goes and the program ends without asking again.
TEST_F(FormCloseTest, YesWhenLeavingTheProgramSavesTheFormAndThenTheProgramEnds) {
    boxes->answer(MessageBox::IdNo); // the unsaved project
    boxes->answer(MessageBox::IdYes);
    // The result isn't checked here, because the save still needs the server's answer; the end of
    // the program shows later, when the frame is no longer visible.
    frame->close();
    EXPECT_TRUE(WaitFor([this] { return !frame->isVisible(); })) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(Sent("CREATE SEQUENCE HR.KEPT_SEQ "), 1);
    // Two in all, one for the project and one for the form; a third would mean that the exit asked
    // about the form again after its save.
    EXPECT_EQ(boxes->count(), 2) << qPrintable(boxes->texts().join(u'\n'));
}

// The window stays while its save goes on with the server, and closes once it has gone through.
TEST_F(FormCloseTest, YesSavesBeforeTheWindowCloses) {
    const QPointer<QMdiSubWindow> closing(window);
    boxes->answer(MessageBox::IdYes);
    // False although the answer was Yes: a window that went at once could take the typed fields
    // with it before the server had accepted them.
    EXPECT_FALSE(Close());
    EXPECT_TRUE(WaitFor([&closing] { return closing.isNull() || closing->isHidden(); })) << "the window went";
    // Looked at after the window went, and still exactly one: closing after the save may not send
    // the statement again.
    EXPECT_EQ(Sent("CREATE SEQUENCE HR.KEPT_SEQ "), 1);
}

TEST_F(FormCloseTest, ASaveTheServerRefusesKeepsTheFormOpenWithEverythingTyped) {
    // Just CREATE SEQUENCE is refused, so other statements work as usual. The rule stays in place
    // for the second attempt too.
    FakeOracle::everySession()
        .onPattern("^CREATE SEQUENCE")
        .error(1031, "ORA-01031: insufficient privileges");
    ASSERT_TRUE(Enabled(CommandId::SaveObject));
    Action(CommandId::SaveObject)->trigger();
    // The output isn't cleared between the attempts, so they are told apart by count: 1 after Save
    // object, 2 after the close question.
    ASSERT_TRUE(WaitFor([this] { return Output().count(QStringLiteral("ORA-01031")) == 1; }))
        << qPrintable(Output());
    EXPECT_TRUE(Enabled(CommandId::SaveObject)) << "the edits are still to be saved";

    // Saving from the close question fails the same way: the window stays, the fields with it.
    boxes->answer(MessageBox::IdYes);
    EXPECT_FALSE(Close());
    EXPECT_TRUE(WaitFor([this] { return Output().count(QStringLiteral("ORA-01031")) == 2; }))
        << qPrintable(Output());
    // An enabled form marks the end of the save; checking the window before that could miss a
    // close that was still to come.
    EXPECT_TRUE(WaitFor([this] { return form->isEnabled(); })) << "the save ended";
    EXPECT_FALSE(window->isHidden()) << "the window stays";
    EXPECT_EQ(Typed(), QStringLiteral("KEPT_SEQ"));
    EXPECT_EQ(form->GetControlText(AOracleSequenceDlg::Increment), QStringLiteral("1"));
}

TEST_F(FormCloseTest, AltSSavesTheFormOnce) {
    QWidget* increment = form->GetDlgItem(AOracleSequenceDlg::Increment);
    // Shortcuts work in the active window, so the program's window is activated before the field
    // gets the focus and the key.
    ASSERT_TRUE(ActivateMainWindow());
    increment->setFocus();
    // The states follow the typing once its events have been handled.
    QApplication::processEvents();
    QTest::keyClick(increment, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([] { return Sent("CREATE SEQUENCE HR.KEPT_SEQ ") == 1; })) << qPrintable(Output());
    // A second statement could still be waiting in the event queue; handling the queue and
    // counting again shows that the key saved once.
    QApplication::processEvents();
    EXPECT_EQ(Sent("CREATE SEQUENCE HR.KEPT_SEQ "), 1);
    // The form reads the saved sequence back; that ends, and lets its statement go, before the
    // program does.
    EXPECT_TRUE(WaitFor([this] { return Idle(folder); }));
    QApplication::processEvents();
}

} // namespace

namespace {

// A command enabled on a node has an effect: each folder of the connection and of a schema that
// offers New opens the form of its kind, or the dialog that asks what stored unit to make.
TEST_F(OracleFormRouteTest, EveryFolderThatOffersNewOpensAFormOrADialog) {
    ATreeElement* tables = Unit("SYSTEM", "manager", {"Schemas", "HR", "Tables"});
    ASSERT_NE(tables, nullptr);
    // The walk climbs from a known folder: its parent is the schema HR, the schema's parent is
    // Schemas, and above that is the connection.
    ATreeElement* schema = tables->GetParentElement();
    ATreeElement* connection = schema->GetParentElement()->GetParentElement();
    int opened = 0;
    for (ATreeElement* parent : {connection, schema}) {
        // The folders are collected before the first one is used, so whatever the forms do to the
        // tree can't upset the walk over child indexes.
        QList<ATreeElement*> folders;
        for (int i = 0; i < parent->GetEntry()->childCount(); ++i) {
            folders << bar->FindElementByItem(parent->GetEntry()->child(i));
        }
        for (ATreeElement* folder : folders) {
            const QString title = folder->GetEntry()->text(0);
            bar->SelectAndMakeCurrent(folder->GetEntry());
            // Folders that don't offer New are passed over; the count after the loops makes sure
            // that this doesn't skip nearly all of them.
            if (!Enabled(CommandId::NewObject)) {
                continue;
            }
            const int before = windowCount();
            bool asked = false;
            // A modal dialog can run an event loop inside trigger, and the lines after it would
            // not be reached until it closed. The timer fires in that loop every 20 milliseconds,
            // notes the dialog and rejects it.
            QTimer dialog;
            QObject::connect(&dialog, &QTimer::timeout, [&asked] {
                if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                    asked = true;
                    modal->reject();
                }
            });
            dialog.start(20);
            Action(CommandId::NewObject)->trigger();
            // Either outcome counts as an effect: a dialog seen by the timer or one more window.
            EXPECT_TRUE(WaitFor([&] { return asked || windowCount() == before + 1; })) << qPrintable(title);
            dialog.stop();
            ++opened;
            // The window count guards against taking a window from before for a new one; after a
            // rejected dialog there is no form to close.
            if (AFormView* form = AFormView::InFrame(activeWindow());
                form != nullptr && windowCount() > before) {
                FormInput::UntilAnswered(form);
                // Closed before the next folder is tried, so that each round starts with the same
                // number of windows.
                frame->GetMdiArea()->closeAllSubWindows();
                EXPECT_TRUE(WaitFor([this, before] { return windowCount() == before; })) << qPrintable(title);
            }
        }
    }
    // Without this the test would pass even if New were grey on every folder.
    EXPECT_GT(opened, 10);
}

// A command enabled on a node has an effect: users and profiles have nothing to extract.
TEST_F(OracleFormRouteTest, ExtractIsGreyedOnUsersAndProfilesWhereItHasNoOperation) {
    for (const QStringList& path : {QStringList{"Users", "HR"}, QStringList{"Profiles", "DEFAULT"}}) {
        ATreeElement* node = Unit("SYSTEM", "manager", path);
        ASSERT_NE(node, nullptr) << qPrintable(path.join(u'/'));
        bar->SelectAndMakeCurrent(node->GetEntry());
        EXPECT_FALSE(Enabled(CommandId::ExtractObject)) << qPrintable(path.join(u'/'));
        // The other three commands have to stay available on the same nodes, so a node on which
        // everything is grey would not pass.
        for (int command : {CommandId::NewObject, CommandId::AlterObject, CommandId::DropObject}) {
            EXPECT_TRUE(Enabled(command)) << qPrintable(path.join(u'/')) << " " << command;
        }
    }
}

// A double click in the tree, as the user gives it, opens the form of every kind that has one on
// the node's object; a node without a form opens nothing.
TEST_F(OracleFormRouteTest, ADoubleClickInTheTreeOpensTheFormOfTheNodesKind) {
    // These rows share one run of the program, each window being closed before the next row. The
    // table HR.COUNTRIES and the synonym OE.COUNTRIES have the same name, so the kind and owner in
    // the title tell them apart.
    const struct {
        QStringList path;
        const char* title; // the start of the window's title; empty: no window
    } cases[] = {
        {{"Schemas", "HR", "Tables", "COUNTRIES"}, "Table : [HR.COUNTRIES]"},
        {{"Schemas", "HR", "Indexes", "COUNTRY_C_ID_PK"}, "Index : [HR.COUNTRY_C_ID_PK]"},
        {{"Schemas", "HR", "Views", "EMP_DETAILS_VIEW"}, "View : [HR.EMP_DETAILS_VIEW]"},
        {{"Schemas", "HR", "Triggers", "SECURE_EMPLOYEES"}, "Trigger : [HR.SECURE_EMPLOYEES]"},
        {{"Schemas", "HR", "Sequences", "DEPARTMENTS_SEQ"}, "Sequence : [HR.DEPARTMENTS_SEQ]"},
        {{"Schemas", "HR", "Procedures", "ADD_JOB_HISTORY"}, "Procedure : [HR.ADD_JOB_HISTORY]"},
        {{"Schemas", "KORVANE_T", "Clusters", "KT_CLUSTER"}, "Cluster : [KORVANE_T.KT_CLUSTER]"},
        {{"Schemas", "KORVANE_T", "Functions", "KT_TWICE"}, "Function : [KORVANE_T.KT_TWICE]"},
        {{"Schemas", "KORVANE_T", "Packages", "KT_PKG"}, "Package : [KORVANE_T.KT_PKG]"},
        {{"Schemas", "KORVANE_T", "Package Bodies", "KT_PKG"}, "Package Body : [KORVANE_T.KT_PKG]"},
        {{"Schemas", "KORVANE_T", "Types", "KT_SHAPE"}, "Type : [KORVANE_T.KT_SHAPE]"},
        {{"Schemas", "KORVANE_T", "Libraries", "KT_LIB"}, "Library : [KORVANE_T.KT_LIB]"},
        {{"Schemas", "OE", "Synonyms", "COUNTRIES"}, "Synonym : [OE.COUNTRIES]"},
        {{"Schemas", "OE", "Collection Types", "INVENTORY_LIST_TYP"},
         "Collection type : [OE.INVENTORY_LIST_TYP]"},
        {{"Schemas", "OE", "Type Bodies", "CATALOG_TYP"}, "Type Body : [OE.CATALOG_TYP]"},
        {{"Users", "HR"}, "User : [HR]"},
        {{"Profiles", "DEFAULT"}, "Profile : [DEFAULT]"},
        {{"Schemas", "HR", "Tables", "REGIONS", "Columns", "REGION_ID"}, ""},
        {{"Tablespaces", "USERS"}, ""},
    };
    // The clicks below go to real positions in the tree, so the frame is made large enough to give
    // its rows room.
    frame->resize(900, 1200);
    // With an empty path Unit gives the connection node, and Below then walks each row's path from
    // there.
    ATreeElement* root = Unit("SYSTEM", "manager", {});
    ASSERT_NE(root, nullptr);
    AWorkTree* tree = bar->GetTreeCtrl();
    for (const auto& c : cases) {
        ATreeElement* node = Below(root, c.path);
        ASSERT_NE(node, nullptr) << qPrintable(c.path.join(u'/'));
        const int before = windowCount();
        // visualItemRect answers in the viewport's coordinates, so the entry is scrolled into view
        // before its centre is taken.
        tree->scrollToItem(node->GetEntry());
        const QPoint at = tree->visualItemRect(node->GetEntry()).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (*c.title == '\0') {
            // Waiting until the node has settled gives a wrongly opened window time to show before
            // the count is compared.
            EXPECT_TRUE(WaitFor([node] { return Idle(node); }));
            EXPECT_EQ(windowCount(), before) << qPrintable(c.path.join(u'/'));
            continue;
        }
        ASSERT_TRUE(WaitFor([this, before] { return windowCount() == before + 1; }))
            << qPrintable(c.path.join(u'/'));
        EXPECT_TRUE(activeWindow()->windowTitle().startsWith(QLatin1StringView(c.title)))
            << qPrintable(activeWindow()->windowTitle());
        AFormView* form = AFormView::InFrame(activeWindow());
        // A window without an AFormView is accepted; where there is one, its page must be enabled
        // before the window is closed.
        EXPECT_TRUE(form == nullptr || WaitFor([form] { return form->GetFormPage()->isEnabled(); }));
        activeWindow()->SetCloseDocument(0);
        activeWindow()->CloseWithoutSaving();
        // The next row counts the windows afresh at the top of the loop, so this one has to be
        // gone by then.
        ASSERT_TRUE(WaitFor([this, before] { return windowCount() == before; }));
    }
    // Checked once for the whole run: opening and closing these windows may not leave a single
    // line in the output.
    EXPECT_EQ(Output(), QString());
}

// An index cluster has no hash function: its form asks for one and the server answers no row.
TEST_F(OracleFormRouteTest, AnIndexClusterOpensInItsFormWithoutAnError) {
    ATreeElement* cluster = Unit("KORVANE_T", "korvane", {"Schemas", "KORVANE_T", "Clusters", "KT_CLUSTER"});
    ASSERT_NE(cluster, nullptr);
    // Clears what the log-on or the walk through the tree may have written, so the empty output at
    // the end speaks for the form alone.
    frame->ClearOutput();
    AFormView* form = OpenThrough(cluster, CommandId::AlterObject);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetControlText(AOracleClusterDlg::Cluster), QStringLiteral("KT_CLUSTER"));
    EXPECT_EQ(Output(), QString());
}

// A cluster made without storage clauses keeps the server's defaults: its form shows them, as
// the server answers for every cluster.
TEST_F(OracleFormRouteTest, AClustersFormShowsTheStorageTheServerKeepsForIt) {
    ATreeElement* cluster = Unit("KORVANE_T", "korvane", {"Schemas", "KORVANE_T", "Clusters", "KT_CLUSTER"});
    ASSERT_NE(cluster, nullptr);
    AFormView* form = OpenThrough(cluster, CommandId::AlterObject);
    ASSERT_NE(form, nullptr);
    // The expected texts are Oracle's defaults for a cluster, for example PCTFREE 10 and PCTUSED
    // 40; an empty field would mean that the form didn't take over the server's answer.
    const struct {
        int control;
        const char* shown;
    } fields[] = {{AOracleClusterDlg::PctFree, "10"},
                  {AOracleClusterDlg::PctUsed, "40"},
                  {AOracleClusterDlg::IniTrans, "2"},
                  {AOracleClusterDlg::MaxTrans, "255"}};
    for (const auto& field : fields) {
        EXPECT_EQ(form->GetControlText(field.control), QString::fromLatin1(field.shown)) << field.control;
    }
    grabToPng(activeWindow(), QStringLiteral("oracle-cluster-form-storage"));
}

// Only who holds the privilege drops an account: the drop of SCOTT, who owns nothing, is refused
// with the server's text for a user without it, and SCOTT stays.
TEST_F(OracleFormRouteTest, AnAccountsDropWithoutThePrivilegeIsRefusedWithTheServersTextAndItStays) {
    const struct {
        const char* user;
        const char* password;
    } logins[] = {{"HR", "hr"}, {"KORVANE_T", "korvane"}};
    // Both users go through the same steps in one program, and the messages carry the login name
    // so that a failure shows whose turn it was.
    for (const auto& login : logins) {
        ATreeElement* scott = Unit(login.user, login.password, {"Users", "SCOTT"});
        ASSERT_NE(scott, nullptr) << login.user;
        // Without this the second user's wait could end on the refusal still standing there from
        // the first.
        frame->ClearOutput();
        bar->SelectAndMakeCurrent(scott->GetEntry());
        scott->OnSetFocus();
        // Queued before the command, since the question whether to drop comes up while the command
        // runs.
        boxes->answer(MessageBox::IdYes);
        ASSERT_TRUE(Trigger(CommandId::DropObject)) << login.user;
        EXPECT_TRUE(WaitFor([this] {
            return Output().contains(QStringLiteral("ORA-01031: insufficient privileges"));
        })) << login.user
            << ": " << qPrintable(Output());
        // The tree must keep the entry when the server refuses; removing it as soon as the command
        // is given would show here as null.
        EXPECT_NE(bar->FindRegisteredEntry(scott), nullptr) << login.user;
        // The dictionary is asked through another session, so what the program itself believes
        // about the account plays no part.
        EXPECT_EQ(
            ReadAsOtherSession(QStringLiteral("SELECT username FROM sys.dba_users WHERE username = 'SCOTT'")),
            QStringList{QStringLiteral("SCOTT")})
            << login.user;
    }
}

} // namespace
