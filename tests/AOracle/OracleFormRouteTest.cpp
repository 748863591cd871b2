#include "Dialogs/Controls/ColumnMover.h"
#include "Dialogs/OracleDialogs/AOracleClusterChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleClusterDlg.h"
#include "Dialogs/OracleDialogs/AOracleClusterGridView.h"
#include "Dialogs/OracleDialogs/AOracleCollectionDlg.h"
#include "Dialogs/OracleDialogs/AOracleDirectoryDlg.h"
#include "Dialogs/OracleDialogs/AOracleIndexDlg.h"
#include "Dialogs/OracleDialogs/AOracleLibraryDlg.h"
#include "Dialogs/OracleDialogs/AOracleProfileDlg.h"
#include "Dialogs/OracleDialogs/AOracleSequenceDlg.h"
#include "Dialogs/OracleDialogs/AOracleSynonymDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgView.h"
#include "Frames/AFormView.h"
#include "Grid/ABrowseGridCtrl.h"
#include "OracleProgramFixture.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Tree/AWorkTree.h"
#include "platform/CommandIds.h"
#include "platform/MainFrameAccess.h"
#include "platform/gui/CommandActions.h"
#include "support/FormInput.h"
#include "support/Screens.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <string>

namespace {

// Every object form opened from the tree through the main frame's action, changed as a user
// changes it and saved through the main frame's Save object.
class OracleFormRouteTest : public OracleProgramFixture {
protected:
    bool Enabled(int command) const {
        frame->GetCommandRouter()->Refresh();
        return Action(command)->isEnabled();
    }
    // The command on the node as the menu, tool bar and key give it; the form of the window it opens.
    AFormView* OpenThrough(ATreeElement* node, int command) {
        bar->SelectAndMakeCurrent(node->GetEntry());
        const int before = windowCount();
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
        if (form == nullptr || !WaitFor([form] { return form->GetFormPage()->isEnabled(); })) {
            return nullptr;
        }
        QApplication::processEvents();
        FormInput::UntilAnswered(form);
        return form;
    }
    // Every statement a session sent that begins with the text.
    static int Sent(const std::string& start) {
        int count = 0;
        for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
            for (const std::string& text : FakeOracle::executed(session)) {
                count += text.rfind(start, 0) == 0 ? 1 : 0;
            }
        }
        return count;
    }
};

using FormInput::Pick;
using FormInput::Type;

constexpr int DoubleClick = 0;

struct FormCase {
    const char* name;
    const char* user;
    const char* password;
    // From the connection node to the node the command is given on.
    QStringList path;
    // The main frame's command, or none for a double click on the node.
    int command;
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
ABrowseGridCtrl* ColumnCells(AFormView* form) {
    auto* window = qobject_cast<AOracleTableChildFrame*>(AChildFrm::FrameOf(form));
    return window != nullptr ? window->GetGrid()->GetGrid() : nullptr;
}

const FormCase formCases[] = {
    {"TableEditorOnEmployees", "HR", "hr", Employees, CommandId::AlterObject,
     [](AFormView* form) { form->SetControlText(AOracleTableDlg::Comment, QStringLiteral("the staff")); },
     "COMMENT ON TABLE HR.EMPLOYEES IS 'the staff'"},
    // A column added through the tool bar's Add column, then named and typed in the grid.
    {"TableEditorAddsAColumn", "HR", "hr", Employees, CommandId::AlterObject,
     [](AFormView* form) {
         ABrowseGridCtrl* cells = ColumnCells(form);
         const CommandActions* actions = MainFrameAccess::Find<CommandActions>();
         ASSERT_TRUE(cells != nullptr && actions != nullptr);
         actions->GetAction(CommandId::AddColumn)->trigger();
         const int row = cells->GetRowCount() - 1;
         cells->SetItemText(row, AOracleTableGridView::Name, QStringLiteral("ROUTE_NOTE"));
         cells->SetItemText(row, AOracleTableGridView::Type, QStringLiteral("VARCHAR2"));
         cells->SetItemText(row, AOracleTableGridView::Len, QStringLiteral("20"));
     },
     "ALTER TABLE HR.EMPLOYEES ADD(ROUTE_NOTE VARCHAR2 (20) )"},
    // A comment typed into a cell of the grid.
    {"TableEditorTypesAColumnComment", "HR", "hr", Employees, CommandId::AlterObject,
     [](AFormView* form) {
         ABrowseGridCtrl* cells = ColumnCells(form);
         ASSERT_NE(cells, nullptr);
         ASSERT_EQ(cells->GetItemText(1, AOracleTableGridView::Name), QStringLiteral("EMPLOYEE_ID"));
         const QModelIndex cell = cells->model()->index(0, AOracleTableGridView::Comment);
         cells->setFocus();
         cells->setCurrentIndex(cell);
         static_cast<QAbstractItemView*>(cells)->edit(cell);
         auto* editor = cells->findChild<QLineEdit*>();
         ASSERT_NE(editor, nullptr);
         editor->selectAll();
         QTest::keyClicks(editor, QStringLiteral("typed"));
         QTest::keyClick(editor, Qt::Key_Return);
         // The editor hands its text over once the event loop turns.
         QApplication::processEvents();
     },
     "COMMENT ON COLUMN HR.EMPLOYEES.EMPLOYEE_ID IS 'typed'"},
    {"NewSequence",
     "HR",
     "hr",
     {"Schemas", "HR", "Sequences"},
     CommandId::NewObject,
     [](AFormView* form) {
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
         window->GetTabCtrl()->setCurrentIndex(1);
         QApplication::processEvents();
         AOracleClusterGridView* grid = window->GetGrid();
         ASSERT_NE(grid, nullptr);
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
         form->SetControlText(AOracleDirectoryDlg::PathName, QStringLiteral("/u02/dpdump"));
     },
     "CREATE OR REPLACE DIRECTORY DATA_PUMP_DIR AS '/u02/dpdump'"},
    {"LibraryOnItsNode",
     "SYSTEM",
     "manager",
     {"Schemas", "KORVANE_T", "Libraries", "KT_LIB"},
     CommandId::AlterObject,
     [](AFormView* form) {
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
    EXPECT_FALSE(Enabled(CommandId::SaveObject)) << "nothing to save yet";
    c.change(form);
    ASSERT_TRUE(Enabled(CommandId::SaveObject));
    grabToPng(activeWindow(), QStringLiteral("route-%1").arg(QString::fromLatin1(c.name)));
    Action(CommandId::SaveObject)->trigger();
    EXPECT_TRUE(WaitFor([&c] { return Sent(c.ddl) == 1; })) << qPrintable(Output());
}

INSTANTIATE_TEST_SUITE_P(Forms, FormSaveRouteTest, ::testing::ValuesIn(formCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

class FormCloseTest : public OracleFormRouteTest {
protected:
    void SetUp() override {
        OracleFormRouteTest::SetUp();
        folder = Unit("HR", "hr", {"Schemas", "HR", "Sequences"});
        ASSERT_NE(folder, nullptr);
        form = OpenThrough(folder, CommandId::NewObject);
        ASSERT_NE(form, nullptr);
        window = activeWindow();
        Type(form, AOracleSequenceDlg::Sequence, QStringLiteral("kept_seq"));
        Type(form, AOracleSequenceDlg::Increment, QStringLiteral("1"));
        Type(form, AOracleSequenceDlg::StartWith, QStringLiteral("1"));
    }
    // Closes the window as its close button does; true when it went.
    bool Close() { return window->close(); }
    QString Typed() const { return form->GetControlText(AOracleSequenceDlg::Sequence); }

    ATreeElement* folder = nullptr;
    AFormView* form = nullptr;
    AChildFrm* window = nullptr;
};

TEST_F(FormCloseTest, AnEditedFormAsksBeforeItClosesCancelKeepsItAndNoLetsTheEditsGo) {
    boxes->answer(MessageBox::IdCancel);
    EXPECT_FALSE(Close());
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->boxes().first().buttons, MessageBox::Buttons::YesNoCancel);
    EXPECT_TRUE(boxes->texts().first().startsWith(QStringLiteral("Save changes to Sequence")))
        << qPrintable(boxes->texts().first());
    EXPECT_EQ(Typed(), QStringLiteral("KEPT_SEQ"));
    EXPECT_TRUE(Enabled(CommandId::SaveObject));

    boxes->answer(MessageBox::IdNo);
    EXPECT_TRUE(Close());
    EXPECT_EQ(Sent("CREATE SEQUENCE"), 0);
}

TEST_F(FormCloseTest, LeavingTheProgramAsksAsWellAndCancelKeepsItRunning) {
    boxes->answer(MessageBox::IdNo); // the unsaved project
    boxes->answer(MessageBox::IdCancel);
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
    frame->close();
    EXPECT_TRUE(WaitFor([this] { return !frame->isVisible(); })) << qPrintable(boxes->texts().join(u'\n'));
    EXPECT_EQ(Sent("CREATE SEQUENCE HR.KEPT_SEQ "), 1);
    EXPECT_EQ(boxes->count(), 2) << qPrintable(boxes->texts().join(u'\n'));
}

// The window stays while its save goes on with the server, and closes once it has gone through.
TEST_F(FormCloseTest, YesSavesBeforeTheWindowCloses) {
    const QPointer<QMdiSubWindow> closing(window);
    boxes->answer(MessageBox::IdYes);
    EXPECT_FALSE(Close());
    EXPECT_TRUE(WaitFor([&closing] { return closing.isNull() || closing->isHidden(); })) << "the window went";
    EXPECT_EQ(Sent("CREATE SEQUENCE HR.KEPT_SEQ "), 1);
}

TEST_F(FormCloseTest, ASaveTheServerRefusesKeepsTheFormOpenWithEverythingTyped) {
    FakeOracle::everySession()
        .onPattern("^CREATE SEQUENCE")
        .error(1031, "ORA-01031: insufficient privileges");
    ASSERT_TRUE(Enabled(CommandId::SaveObject));
    Action(CommandId::SaveObject)->trigger();
    ASSERT_TRUE(WaitFor([this] { return Output().count(QStringLiteral("ORA-01031")) == 1; }))
        << qPrintable(Output());
    EXPECT_TRUE(Enabled(CommandId::SaveObject)) << "the edits are still to be saved";

    // Saving from the close question fails the same way: the window stays, the fields with it.
    boxes->answer(MessageBox::IdYes);
    EXPECT_FALSE(Close());
    EXPECT_TRUE(WaitFor([this] { return Output().count(QStringLiteral("ORA-01031")) == 2; }))
        << qPrintable(Output());
    EXPECT_TRUE(WaitFor([this] { return form->isEnabled(); })) << "the save ended";
    EXPECT_FALSE(window->isHidden()) << "the window stays";
    EXPECT_EQ(Typed(), QStringLiteral("KEPT_SEQ"));
    EXPECT_EQ(form->GetControlText(AOracleSequenceDlg::Increment), QStringLiteral("1"));
}

TEST_F(FormCloseTest, AltSSavesTheFormOnce) {
    QWidget* increment = form->GetDlgItem(AOracleSequenceDlg::Increment);
    ASSERT_TRUE(ActivateMainWindow());
    increment->setFocus();
    // The states follow the typing once its events have been handled.
    QApplication::processEvents();
    QTest::keyClick(increment, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(WaitFor([] { return Sent("CREATE SEQUENCE HR.KEPT_SEQ ") == 1; })) << qPrintable(Output());
    QApplication::processEvents();
    EXPECT_EQ(Sent("CREATE SEQUENCE HR.KEPT_SEQ "), 1);
    // The form reads the saved sequence back; that ends, and lets its statement go, before the
    // program does.
    EXPECT_TRUE(WaitFor([this] { return Idle(folder); }));
    QApplication::processEvents();
}

} // namespace

namespace {

// A command enabled on a node has an effect: users and profiles have nothing to extract.
TEST_F(OracleFormRouteTest, ExtractIsGreyedOnUsersAndProfilesWhereItHasNoOperation) {
    for (const QStringList& path : {QStringList{"Users", "HR"}, QStringList{"Profiles", "DEFAULT"}}) {
        ATreeElement* node = Unit("SYSTEM", "manager", path);
        ASSERT_NE(node, nullptr) << qPrintable(path.join(u'/'));
        bar->SelectAndMakeCurrent(node->GetEntry());
        EXPECT_FALSE(Enabled(CommandId::ExtractObject)) << qPrintable(path.join(u'/'));
        for (int command : {CommandId::NewObject, CommandId::AlterObject, CommandId::DropObject}) {
            EXPECT_TRUE(Enabled(command)) << qPrintable(path.join(u'/')) << " " << command;
        }
    }
}

// A double click in the tree, as the user gives it, opens the form of every kind that has one on
// the node's object; a node without a form opens nothing.
TEST_F(OracleFormRouteTest, ADoubleClickInTheTreeOpensTheFormOfTheNodesKind) {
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
    frame->resize(900, 1200);
    ATreeElement* root = Unit("SYSTEM", "manager", {});
    ASSERT_NE(root, nullptr);
    AWorkTree* tree = bar->GetTreeCtrl();
    for (const auto& c : cases) {
        ATreeElement* node = Below(root, c.path);
        ASSERT_NE(node, nullptr) << qPrintable(c.path.join(u'/'));
        const int before = windowCount();
        tree->scrollToItem(node->GetEntry());
        const QPoint at = tree->visualItemRect(node->GetEntry()).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        if (*c.title == '\0') {
            EXPECT_TRUE(WaitFor([node] { return Idle(node); }));
            EXPECT_EQ(windowCount(), before) << qPrintable(c.path.join(u'/'));
            continue;
        }
        ASSERT_TRUE(WaitFor([this, before] { return windowCount() == before + 1; }))
            << qPrintable(c.path.join(u'/'));
        EXPECT_TRUE(activeWindow()->windowTitle().startsWith(QLatin1StringView(c.title)))
            << qPrintable(activeWindow()->windowTitle());
        AFormView* form = AFormView::InFrame(activeWindow());
        EXPECT_TRUE(form == nullptr || WaitFor([form] { return form->GetFormPage()->isEnabled(); }));
        activeWindow()->SetCloseDocument(0);
        activeWindow()->CloseWithoutSaving();
        ASSERT_TRUE(WaitFor([this, before] { return windowCount() == before; }));
    }
    EXPECT_EQ(Output(), QString());
}

// An index cluster has no hash function: its form asks for one and the server answers no row.
TEST_F(OracleFormRouteTest, AnIndexClusterOpensInItsFormWithoutAnError) {
    ATreeElement* cluster = Unit("KORVANE_T", "korvane", {"Schemas", "KORVANE_T", "Clusters", "KT_CLUSTER"});
    ASSERT_NE(cluster, nullptr);
    frame->ClearOutput();
    AFormView* form = OpenThrough(cluster, CommandId::AlterObject);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->GetControlText(AOracleClusterDlg::Cluster), QStringLiteral("KT_CLUSTER"));
    EXPECT_EQ(Output(), QString());
}

// The snapshot folder lists nothing and has no form: New would open nothing there, while the
// folders beside it open their form.
TEST_F(OracleFormRouteTest, NewIsGreyedOnTheSnapshotFolderWhichHasNoForm) {
    ATreeElement* snapshots = Unit("SYSTEM", "manager", {"Schemas", "HR", "Snapshots"});
    ASSERT_NE(snapshots, nullptr);
    bar->SelectAndMakeCurrent(snapshots->GetEntry());
    EXPECT_FALSE(Enabled(CommandId::NewObject));
    ATreeElement* links = Below(snapshots->GetParentElement(), {"Database Links"});
    ASSERT_NE(links, nullptr);
    EXPECT_NE(OpenThrough(links, CommandId::NewObject), nullptr);
}

} // namespace
