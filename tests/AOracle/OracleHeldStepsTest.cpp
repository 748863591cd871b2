// A user's steps on Oracle logins in the started program, each given as the user gives it (the
// tree's context menu, the main frame's commands, keys in the window) while the server holds its
// statement: the window answers and shows that it waits, Escape breaks the statement at the server
// and the window says so, and the same step given again does what it says in the server's state.
#include "Dialogs/Controls/CCheckerCtrl.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTableDlg.h"
#include "Dialogs/OracleDialogs/AOracleTableGridView.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Dialogs/OracleDialogs/AOracleUserDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlg.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgFrame.h"
#include "Dialogs/OracleDialogs/AOracleViewDlgView.h"
#include "Editor/CCrystalTextBuffer.h"
#include "Editor/TextViewArea.h"
#include "ExplainPlan/AEditExplainPlanView.h"
#include "Grid/ABrowseGridCtrl.h"
#include "OracleProgramFixture.h"
#include "ReadAsOtherSession.h"
#include "Sessionmanagement/ASessionView.h"
#include "Shell/AStatusBar.h"
#include "Shell/COutputBar.h"
#include "Shell/COutputEdit.h"
#include "Shell/CommandRouter.h"
#include "Tree/AWorkTree.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/MessageBox.h"
#include "platform/WaitCursor.h"
#include "support/FormInput.h"
#include "support/Heartbeat.h"
#include "support/PopupMenuDriver.h"
#include "support/Screens.h"
#include "support/StandInBreaks.h"
#include "support/WindowTabs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace {

const QString ServerCancel = QStringLiteral("ORA-01013: user requested cancel of current operation");

class OracleHeldStepsTest : public OracleProgramFixture {
protected:
    // A step as the user gives it: the statement the server holds (with the columns it describes),
    // the main frame's command that gives it, the giving, and the step's effect once given again
    // undelayed. The giving names the widget that takes Escape first: a form's save turns the
    // event loop until the server has answered.
    struct Step {
        const char* name;
        const char* statement;
        int columns;
        int command;
        std::function<bool()> give;
        std::function<void()> expectDone;
    };

    void SetUp() override {
        OracleProgramFixture::SetUp();
        ASSERT_TRUE(ActivateMainWindow());
        WaitCursor::setHandler([this](bool on) { waiting += on ? 1 : -1; });
        scott = FakeOracle::startSession("SCOTT", "SQL Developer", "korvane");
        // The plan table the explain plan window writes into.
        for (const char* statement :
             {"ATTACH DATABASE ':memory:' AS system",
              "CREATE TABLE system.plan_table (statement_id, timestamp, remarks, operation, options, "
              "object_node, object_owner, object_name, object_instance, object_type, optimizer, "
              "search_columns, id, parent_id, position, other, cost, sqlstatement)"}) {
            std::string error;
            ASSERT_TRUE(FakeOracle::dictionaryStatement(statement, &error)) << error;
        }
    }
    void TearDown() override {
        WaitCursor::setHandler(nullptr);
        OracleProgramFixture::TearDown();
    }

    // The main frame's command on the node at the path below a new login, selected in the tree.
    bool GiveOn(const char* user, const char* password, const QStringList& path, int command) {
        ATreeElement* on = Unit(user, password, path);
        if (on == nullptr) {
            ADD_FAILURE() << "no " << qPrintable(path.join(u'/'));
            return false;
        }
        bar->SelectAndMakeCurrent(on->GetEntry());
        bar->GetTreeCtrl()->setFocus();
        return Trigger(command);
    }

    // Chooses the command in the context menu that the event opens; false when the menu did not
    // offer it.
    static bool ChooseInContextMenu(int command, const std::function<void()>& open) {
        bool chosen = false;
        DrivePopupMenu(open, [command, &chosen](QMenu& menu) -> QAction* {
            for (QAction* action : menu.actions()) {
                if (action->data().toInt() == command && action->isEnabled()) {
                    chosen = true;
                    return action;
                }
            }
            return nullptr;
        });
        return chosen;
    }
    // The command from the node's context menu in the tree, as a right click opens it.
    bool FromTreeMenu(ATreeElement* node, int command) {
        AWorkTree* tree = bar->GetTreeCtrl();
        bar->SelectAndMakeCurrent(node->GetEntry());
        tree->scrollToItem(node->GetEntry());
        tree->setFocus();
        const QPoint at = tree->visualItemRect(node->GetEntry()).center();
        return ChooseInContextMenu(command, [tree, at] {
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
            QApplication::sendEvent(tree->viewport(), &click);
        });
    }

    // Drop and compile from the tree's context menu; the drop asks first.
    bool FromTree(const char* user, const char* password, const QStringList& path, int command) {
        if (object == nullptr) {
            object = Unit(user, password, path);
        }
        if (command == CommandId::DropObject) {
            boxes->answer(MessageBox::IdYes);
        }
        escapeIn = [this] { return bar->GetTreeCtrl(); };
        return object != nullptr && FromTreeMenu(object, command);
    }
    // A new view of HR typed into the form that New on its folder opens.
    // On the folder given, of a login of its own, else on the Views of the test's login.
    // The reads of a schema's views the server has been sent.
    static int ViewReads() {
        int reads = 0;
        for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
            for (const std::string& text : FakeOracle::executed(session)) {
                reads += text.rfind("SELECT view_name FROM   sys.all_views", 0) == 0 ? 1 : 0;
            }
        }
        return reads;
    }
    bool TypeView(const QString& view = QStringLiteral("emp_names_v"), ATreeElement* folder = nullptr) {
        // A second form opens on the same login.
        if (views == nullptr && folder == nullptr) {
            views = Unit("HR", "hr", {"Schemas", "HR", "Views"});
        }
        if (folder == nullptr) {
            folder = views;
        }
        if (folder == nullptr) {
            ADD_FAILURE() << "no Views";
            return false;
        }
        bar->SelectAndMakeCurrent(folder->GetEntry());
        bar->GetTreeCtrl()->setFocus();
        const int readsBefore = ViewReads();
        if (!Trigger(CommandId::NewObject)) {
            return false;
        }
        viewForm = qobject_cast<AOracleViewDlgFrame*>(Opened());
        if (viewForm == nullptr) {
            ADD_FAILURE() << "no view form";
            return false;
        }
        // The form takes what is typed once it has read the schema's views (it opens before its
        // load starts, so that it is not grey alone).
        if (!WaitFor([this, folder, readsBefore] {
                return ViewReads() > readsBefore && Idle(folder) && viewForm->GetForm()->isEnabled();
            })) {
            ADD_FAILURE() << "the view form did not load";
            return false;
        }
        auto* name = qobject_cast<QComboBox*>(viewForm->GetForm()->GetDlgItem(AOracleViewDlg::View));
        QTest::keyClicks(name != nullptr ? static_cast<QWidget*>(name->lineEdit())
                                         : viewForm->GetForm()->GetDlgItem(AOracleViewDlg::View),
                         view);
        viewForm->GetQuery()->setFocus();
        QTest::keyClicks(viewForm->GetQuery()->GetArea(),
                         QStringLiteral("SELECT employee_id, last_name FROM employees"));
        return true;
    }
    // A view typed into a new form, then a view dropped from the tree's context menu, its DROP
    // held by the server.
    bool TypeViewWhileTheServerHoldsADropFromTheTree() {
        if (!TypeView()) {
            return false;
        }
        ATreeElement* held = Below(views, {"EMP_DETAILS_VIEW"});
        if (held == nullptr) {
            ADD_FAILURE() << "no EMP_DETAILS_VIEW";
            return false;
        }
        Hold("^DROP VIEW", 0);
        boxes->answer(MessageBox::IdYes);
        return FromTreeMenu(held, CommandId::DropObject) &&
               WaitFor([] { return StandInReceived("^DROP VIEW", false); });
    }
    // The typed view saved with Save object.
    bool SaveView() {
        if (viewForm == nullptr && !TypeView()) {
            return false;
        }
        viewForm->GetQuery()->setFocus();
        escapeIn = [this] { return viewForm->GetForm(); };
        return Trigger(CommandId::SaveObject);
    }
    // The window that New on the folder of a new login as HR opens, once its form has loaded.
    template <class Window> Window* NewFormOn(const QStringList& folderPath) {
        ATreeElement* folder = Unit("HR", "hr", folderPath);
        if (folder == nullptr) {
            ADD_FAILURE() << "no " << qPrintable(folderPath.join(u'/'));
            return nullptr;
        }
        bar->SelectAndMakeCurrent(folder->GetEntry());
        bar->GetTreeCtrl()->setFocus();
        if (!Trigger(CommandId::NewObject)) {
            return nullptr;
        }
        QMdiSubWindow* opened = Opened();
        Window* window = opened == nullptr                          ? nullptr
                         : qobject_cast<Window*>(opened) != nullptr ? qobject_cast<Window*>(opened)
                                                                    : opened->findChild<Window*>();
        if (window == nullptr || !WaitFor([window, folder] {
                return Idle(folder) && window->GetForm()->GetFormPage()->isEnabled();
            })) {
            ADD_FAILURE() << "the form did not load";
            return nullptr;
        }
        return window;
    }
    // A new table of HR with one column, saved with Save object from its form.
    bool SaveTable() {
        if (tableWindow == nullptr) {
            tableWindow = NewFormOn<AOracleTableChildFrame>({"Schemas", "HR", "Tables"});
            if (tableWindow == nullptr) {
                return false;
            }
            FormInput::Type(tableWindow->GetForm(), AOracleTableDlg::Table, QStringLiteral("emp_notes"));
            const QStringList cells = {"ID", "NUMBER", "10"};
            for (int column = 0; column < cells.size(); ++column) {
                tableWindow->GetGrid()->GetGrid()->SetItemText(1, AOracleTableGridView::Name + column,
                                                               cells[column]);
            }
        }
        tableWindow->GetForm()->setFocus();
        escapeIn = [this] { return tableWindow->GetForm(); };
        return Trigger(CommandId::SaveObject);
    }
    // A new trigger on EMPLOYEES, saved with Save object from its body.
    bool SaveTrigger() {
        if (triggerWindow == nullptr) {
            triggerWindow =
                NewFormOn<AOracleTriggerChildFrame>({"Schemas", "HR", "Tables", "EMPLOYEES", "Triggers"});
            if (triggerWindow == nullptr) {
                return false;
            }
            // New was given on the table's Triggers, selected still.
            triggerTable = bar->GetSelectedElement()->GetParentElement();
            FormInput::Type(triggerWindow->GetForm(), AOracleTriggerDlg::Trigger,
                            QStringLiteral("emp_audit"));
        }
        triggerWindow->GetBody()->setFocus();
        escapeIn = [this] { return triggerWindow->GetForm(); };
        return Trigger(CommandId::SaveObject);
    }
    // A query of HR explained with F9 in the explain plan window the main frame opens.
    bool Explain() {
        if (explainWindow == nullptr) {
            if (!GiveOn("SYSTEM", "manager", {"Schemas"}, CommandId::ExplainPlan)) {
                return false;
            }
            explainWindow = qobject_cast<AOracleExplainPlanChildFrame*>(Opened());
            if (explainWindow == nullptr || !Explained()) {
                return false;
            }
            EXPECT_TRUE(WaitFor([this] {
                return TabTitle(explainWindow) == QStringLiteral("Oracle Explain Plan");
            })) << qPrintable(TabTitle(explainWindow));
            CCrystalTextBuffer* buffer = explainWindow->GetStatementPane()->LocateTextBuffer();
            buffer->FreeAll();
            buffer->InitNew(CCrystalTextBuffer::NewTextMode, false);
            buffer->LoadFromStringA(QStringLiteral("SELECT * FROM hr.jobs"));
        }
        explainWindow->GetStatementPane()->setFocus();
        escapeIn = [this] { return explainWindow->GetStatementPane()->GetArea(); };
        QTest::keyClick(explainWindow->GetStatementPane()->GetArea(), Qt::Key_F9);
        return true;
    }
    // The explain plan window has answered what it sent: it offers Execute again.
    bool Explained() const {
        return WaitFor([this] {
            CommandState state;
            explainWindow->GetForm()->OnUpdateCommand(CommandId::Execute, state);
            return state.enabled;
        });
    }
    // SCOTT's session killed from the session manager's context menu, the manager opened by the
    // main frame's command on a login as SYSTEM.
    bool KillScott() {
        if (sessions == nullptr) {
            if (!GiveOn("SYSTEM", "manager", {"Schemas"}, CommandId::SessionManager)) {
                return false;
            }
            auto* window = qobject_cast<AChildFrm*>(Opened());
            sessions = window != nullptr ? qobject_cast<ASessionView*>(window->GetClient()) : nullptr;
            if (sessions == nullptr || !WaitFor([this] { return ScottsRow() >= 0; })) {
                return false;
            }
        }
        CReportCtrl& report = sessions->GetReportCtrl();
        const int row = ScottsRow();
        if (row < 0) {
            return false;
        }
        report.setFocus();
        report.setCurrentIndex(report.model()->index(row, 0));
        const QPoint at = report.visualRect(report.model()->index(row, 1)).center();
        boxes->answer(MessageBox::IdYes);
        escapeIn = [this] { return sessions; };
        return ChooseInContextMenu(CommandId::KillProcess, [&report, at] {
            QContextMenuEvent click(QContextMenuEvent::Mouse, at, report.viewport()->mapToGlobal(at));
            QApplication::sendEvent(report.viewport(), &click);
        });
    }
    int ScottsRow() const {
        for (int row = 0; row < sessions->GetReportCtrl().GetItemCount(); ++row) {
            if (sessions->CellText(row, 1) == QString::number(scott)) {
                return row;
            }
        }
        return -1;
    }
    // The block map of USERS, opened by the main frame's command on its node.
    bool MapUsers() {
        escapeIn = [this] {
            checker = Opened() != nullptr ? Opened()->findChild<AOracleTableSpaceChecker*>() : nullptr;
            return checker;
        };
        return GiveOn("SYSTEM", "manager", {"Tablespaces", "USERS"}, CommandId::TablespaceChecker);
    }

    std::vector<Step> Steps() {
        return {
            {"drop", "^DROP VIEW", 0, CommandId::DropObject,
             [this] {
                 return FromTree("SYSTEM", "manager", {"Schemas", "HR", "Views", "EMP_DETAILS_VIEW"},
                                 CommandId::DropObject);
             },
             [] {
                 ExpectRead(QStringLiteral("SELECT object_name FROM sys.dba_objects WHERE owner = 'HR' AND "
                                           "object_name = 'EMP_DETAILS_VIEW'"),
                            {});
             }},
            {"compile", "^ALTER PACKAGE", 0, CommandId::CompileObject,
             [this] {
                 return FromTree("SYSTEM", "manager", {"Schemas", "KORVANE_T", "Packages", "KT_BROKEN"},
                                 CommandId::CompileObject);
             },
             [this] {
                 EXPECT_TRUE(WaitFor([this] {
                     return Output().contains(
                         QStringLiteral("Object KORVANE_T.KT_BROKEN has been successfully compiled."));
                 })) << qPrintable(Output());
                 ExpectRead(QStringLiteral("SELECT status FROM sys.dba_objects WHERE owner = 'KORVANE_T' AND "
                                           "object_name = 'KT_BROKEN' AND object_type = 'PACKAGE'"),
                            {QStringLiteral("VALID")});
             }},
            {"form save", "^CREATE.* VIEW", 0, CommandId::SaveObject, [this] { return SaveView(); },
             [this] {
                 EXPECT_TRUE(WaitFor([this] { return viewForm->GetForm()->IsAlterMode() == 1; }));
                 ExpectRead(QStringLiteral("SELECT object_type FROM sys.dba_objects WHERE owner = 'HR' AND "
                                           "object_name = 'EMP_NAMES_V'"),
                            {QStringLiteral("VIEW")});
             }},
            {"table save", "^CREATE TABLE HR\\.EMP_NOTES", 0, CommandId::SaveObject,
             [this] { return SaveTable(); },
             [this] {
                 EXPECT_TRUE(WaitFor([this] { return tableWindow->GetForm()->IsAlterMode() == 1; }));
                 EXPECT_TRUE(WaitFor([&] { return TabTitle(tableWindow) == QStringLiteral("HR.EMP_NOTES"); }))
                     << qPrintable(TabTitle(tableWindow));
                 ExpectRead(QStringLiteral("SELECT object_type FROM sys.dba_objects WHERE owner = 'HR' AND "
                                           "object_name = 'EMP_NOTES'"),
                            {QStringLiteral("TABLE")});
             }},
            {"trigger save", "^CREATE TRIGGER HR\\.EMP_AUDIT", 0, CommandId::SaveObject,
             [this] { return SaveTrigger(); },
             [this] {
                 EXPECT_TRUE(WaitFor([this] { return triggerWindow->GetForm()->IsAlterMode() != 0; }));
                 EXPECT_TRUE(WaitFor([&] {
                     return TabTitle(triggerWindow) == QStringLiteral("HR.EMP_AUDIT");
                 })) << qPrintable(TabTitle(triggerWindow));
                 ExpectRead(QStringLiteral("SELECT object_type FROM sys.dba_objects WHERE owner = 'HR' AND "
                                           "object_name = 'EMP_AUDIT'"),
                            {QStringLiteral("TRIGGER")});
                 // The table's two triggers and KORVANE_T's on it, and the new one.
                 EXPECT_TRUE(WaitFor([this] {
                     const QTreeWidgetItem* table = triggerTable->GetEntry();
                     for (int i = 0; i < table->childCount(); ++i) {
                         if (table->child(i)->text(0) == QStringLiteral("Triggers [4]")) {
                             return true;
                         }
                     }
                     return false;
                 })) << "the table's Triggers counted again";
             }},
            {"explain", "^EXPLAIN PLAN", 0, CommandId::Execute, [this] { return Explain(); },
             [this] {
                 EXPECT_TRUE(WaitFor([this] {
                     return explainWindow->GetForm()->GetPlanTree()->topLevelItemCount() > 0;
                 })) << "the plan shown";
                 EXPECT_TRUE(Explained());
                 EXPECT_FALSE(
                     ReadAsOtherSession(QStringLiteral("SELECT operation FROM system.plan_table WHERE "
                                                       "statement_id = 'SYSTEM'"))
                         .isEmpty())
                     << "the plan stored";
             }},
            {"kill", "^ALTER SYSTEM KILL SESSION", 0, CommandId::KillProcess, [this] { return KillScott(); },
             [this] {
                 EXPECT_TRUE(WaitFor([this] { return ScottsRow() < 0; })) << "listed again without SCOTT";
                 const QStringList status = ReadAsOtherSession(
                     QStringLiteral("SELECT status FROM v$session WHERE sid = %1").arg(scott));
                 EXPECT_TRUE(status.isEmpty() || status == QStringList{"KILLED"})
                     << qPrintable(status.join(u','));
             }},
            {"block map", "FROM dba_extents WHERE file_id = :1 UNION SELECT NULL owner , NULL", 5, 0,
             [this] { return MapUsers(); },
             [this] {
                 ASSERT_NE(escapeIn(), nullptr) << "the map opened again";
                 ASSERT_TRUE(WaitFor([this] { return checker->GetMap()->GetCellCount() == 641; }));
                 EXPECT_EQ(checker->GetMap()->GetBlockColor(128), QColor(255, 128, 128)) << "a table's block";
             }},
        };
    }

    // What the window's tab in the bar of open windows says.
    QString TabTitle(QMdiSubWindow* window) const { return WindowTabTitle(*frame, window); }
    // The effect comes once the server has answered.
    static void ExpectRead(const QString& query, const QStringList& rows) {
        EXPECT_TRUE(WaitFor([&] { return ReadAsOtherSession(query) == rows; }))
            << qPrintable(ReadAsOtherSession(query).join(u','));
    }

    int waiting = 0;
    int scott = 0;
    ATreeElement* object = nullptr;
    ATreeElement* views = nullptr;
    std::function<QWidget*()> escapeIn;
    AOracleViewDlgFrame* viewForm = nullptr;
    AOracleTableChildFrame* tableWindow = nullptr;
    AOracleTriggerChildFrame* triggerWindow = nullptr;
    ATreeElement* triggerTable = nullptr;
    AOracleExplainPlanChildFrame* explainWindow = nullptr;
    ASessionView* sessions = nullptr;
    AOracleTableSpaceChecker* checker = nullptr;
};

TEST_F(OracleHeldStepsTest, EachStepLeavesTheWindowAnsweringEscapeBreaksItAndGivenAgainItIsDone) {
    for (const Step& step : Steps()) {
        SCOPED_TRACE(step.name);
        const QString picture = QString::fromLatin1(step.name).replace(u' ', u'-');
        object = nullptr;
        Hold(step.statement, step.columns);
        frame->ClearOutput();
        boxes->clear();

        // While the server holds the statement the window beats on and shows that it waits; then
        // Escape breaks it. Looked at from the window's event loop, which the giving may turn
        // until the server has answered.
        Heartbeat heartbeat;
        bool received = false;
        bool broken = false;
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (broken || !StandInReceived(step.statement, false)) {
                return;
            }
            if (!received) {
                received = true;
                heartbeat.Restart();
                return;
            }
            // The window shows that it waits once the work has outlasted its grace.
            if (heartbeat.Beats() < 10 || waiting == 0 ||
                !frame->GetStatusBar()->GetPaneText().startsWith(
                    QStringLiteral("Waiting for the server: "))) {
                return;
            }
            broken = true;
            EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
            EXPECT_GT(waiting, 0) << "the wait cursor";
            EXPECT_TRUE(
                frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: ")))
                << qPrintable(frame->GetStatusBar()->GetPaneText());
            frame->GetCommandRouter()->Refresh();
            if (step.command != 0 && Action(step.command) != nullptr) {
                EXPECT_FALSE(Action(step.command)->isEnabled()) << "not given twice";
            }
            grabToPng(frame, QStringLiteral("oracle-held-") + picture);
            EXPECT_FALSE(StandInReceived(step.statement, true));
            QWidget* target = escapeIn ? escapeIn() : nullptr;
            EXPECT_NE(target, nullptr) << "a window to press Escape in";
            if (target != nullptr) {
                Press(target, Qt::Key_Escape);
            }
        });
        look.start();
        ASSERT_TRUE(step.give());
        ASSERT_TRUE(WaitFor([&broken] { return broken; })) << "the server held the statement";
        look.stop();
        ASSERT_TRUE(WaitFor([&step] { return StandInReceived(step.statement, true); }))
            << "the stand-in saw the break";
        EXPECT_TRUE(WaitFor([this] {
            return Output().contains(ServerCancel) || boxes->texts().join(u'\n').contains(ServerCancel);
        })) << qPrintable(Output() + u'\n' + boxes->texts().join(u'\n'));
        EXPECT_TRUE(WaitFor([this] { return waiting == 0; }));
        EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));
        grabToPng(frame, QStringLiteral("oracle-broken-") + picture);

        // Given again with the server answering at once, the step does what it says.
        FakeOracle::everySession().forgetPattern(step.statement);
        frame->ClearOutput();
        ASSERT_TRUE(step.give());
        step.expectDone();
        EXPECT_TRUE(WaitFor([this] { return waiting == 0; }));
        grabToPng(frame, QStringLiteral("oracle-done-") + picture);
    }
}

// Save object given while a command of the tree on the form's connection waits for the server:
// the form is grey and its save waits for the command; the command broken off with Escape in the
// tree, the save is sent, once.
TEST_F(OracleHeldStepsTest, ASaveGivenWhileACommandOfItsConnectionRunsWaitsGreyForItAndIsSentOnce) {
    ASSERT_TRUE(TypeViewWhileTheServerHoldsADropFromTheTree());
    ASSERT_TRUE(SaveView());

    Heartbeat heartbeat;
    ASSERT_TRUE(WaitFor([&heartbeat] { return heartbeat.Beats() >= 10; }));
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_FALSE(viewForm->GetForm()->isEnabled()) << "the form is grey while its save waits";
    viewForm->GetQuery()->setFocus();
    frame->GetCommandRouter()->Refresh();
    EXPECT_FALSE(Action(CommandId::SaveObject)->isEnabled()) << "not given twice";
    EXPECT_TRUE(WaitFor([this] {
        return frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: "));
    })) << qPrintable(frame->GetStatusBar()->GetPaneText());
    EXPECT_FALSE(StandInReceived("VIEW HR\\.EMP_NAMES_V ", false)) << "the save waits for the drop";

    Press(bar->GetTreeCtrl(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([] { return StandInReceived("^DROP VIEW", true); })) << "the drop broken";
    ExpectRead(QStringLiteral("SELECT object_type FROM sys.dba_objects WHERE owner = 'HR' AND object_name = "
                              "'EMP_NAMES_V'"),
               {QStringLiteral("VIEW")});
    EXPECT_TRUE(WaitFor([this] { return viewForm->GetForm()->IsAlterMode() == 1; }));
    // The form reads the saved view again before it takes input.
    EXPECT_TRUE(WaitFor([this] { return viewForm->GetForm()->isEnabled(); }));
    int sent = 0;
    for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
        for (const std::string& statement : FakeOracle::executed(session)) {
            sent += statement.find("VIEW HR.EMP_NAMES_V ") != std::string::npos ? 1 : 0;
        }
    }
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(WaitFor([this] { return waiting == 0; }));
}

// Escape breaks the work of the window it is pressed in: pressed in a form while a command of the
// tree waits for the server, it leaves the command alone; pressed in the tree, it breaks it.
TEST_F(OracleHeldStepsTest, EscapeInAFormLeavesACommandOfTheTreeAlone) {
    ASSERT_TRUE(TypeViewWhileTheServerHoldsADropFromTheTree());

    Press(viewForm->GetQuery()->GetArea(), Qt::Key_Escape);
    Press(viewForm->GetForm(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(StandInReceived("^DROP VIEW", true)) << "Escape in the form broke the tree's drop";

    Press(bar->GetTreeCtrl(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([] { return StandInReceived("^DROP VIEW", true); })) << "the drop broken";
    EXPECT_TRUE(WaitFor([this] { return Output().contains(ServerCancel); })) << qPrintable(Output());
    EXPECT_TRUE(WaitFor([this] { return waiting == 0; }));
}

// A second form's save given while the first form's save waits for the server waits for it, and
// the first form is done as soon as its statement has answered, not once the second's has too.
TEST_F(OracleHeldStepsTest, ASecondFormsSaveWaitsForTheFirstAndTheFirstEndsWhenItsStatementAnswers) {
    ASSERT_TRUE(TypeView(QStringLiteral("emp_a")));
    AOracleViewDlgFrame* first = viewForm;
    ASSERT_TRUE(TypeView(QStringLiteral("emp_b")));
    AOracleViewDlgFrame* second = viewForm;
    FakeOracle::everySession().onPattern("VIEW HR\\.EMP_A ").holdUntilReleased();
    Hold("VIEW HR\\.EMP_B ", 0);

    // Looked at from the event loop the first save turns until its statement has answered.
    enum class Stage { FirstSent, SecondSent, Done };
    Stage stage = Stage::FirstSent;
    bool firstDoneBeforeSecond = false;
    Heartbeat heartbeat;
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (stage == Stage::FirstSent && StandInReceived("VIEW HR\\.EMP_A ", false)) {
            stage = Stage::SecondSent;
            frame->GetMdiArea()->setActiveSubWindow(second);
            second->GetQuery()->setFocus();
            EXPECT_TRUE(Trigger(CommandId::SaveObject));
            EXPECT_FALSE(second->GetForm()->isEnabled()) << "the second save waits grey";
            FakeOracle::releaseHeld();
        } else if (stage == Stage::SecondSent && StandInReceived("VIEW HR\\.EMP_B ", false)) {
            stage = Stage::Done;
            firstDoneBeforeSecond = first->GetForm()->IsAlterMode() == 1 && first->GetForm()->isEnabled();
            EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
            Press(second->GetForm(), Qt::Key_Escape);
        }
    });
    look.start();
    frame->GetMdiArea()->setActiveSubWindow(first);
    first->GetQuery()->setFocus();
    ASSERT_TRUE(Trigger(CommandId::SaveObject));
    ASSERT_TRUE(WaitFor([&stage] { return stage == Stage::Done; }));
    look.stop();
    EXPECT_TRUE(firstDoneBeforeSecond) << "the first form went on only after the second save";
    EXPECT_TRUE(WaitFor([] { return StandInReceived("VIEW HR\\.EMP_B ", true); }))
        << "the second save broken";
    ExpectRead(QStringLiteral(
                   "SELECT object_type FROM sys.dba_objects WHERE owner = 'HR' AND object_name = 'EMP_A'"),
               {QStringLiteral("VIEW")});
    ExpectRead(QStringLiteral(
                   "SELECT object_type FROM sys.dba_objects WHERE owner = 'HR' AND object_name = 'EMP_B'"),
               {});
    EXPECT_TRUE(WaitFor([this] { return Output().contains(ServerCancel); })) << qPrintable(Output());
    EXPECT_TRUE(WaitFor([this] { return waiting == 0; }));
}

// Two forms on two logins, each saved with Save object while the server holds its statement: the
// first form ends as soon as its own statement has answered (its output line, alter mode, input
// again) while the second still waits grey for its server; the second ends once its statement has
// answered in its turn, and both objects stand in the dictionary. For a form saved through its
// statement list and for one that saves itself.
class OracleHeldSavesTest : public OracleHeldStepsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // A form of the kind typed on a login of its own, ready to be saved.
    struct Saving {
        QString name;
        std::string held{};
        QMdiSubWindow* window = nullptr;
        AFormView* form = nullptr;
        std::function<bool()> altered{};
        bool Ended() const { return form->isEnabled() && altered(); }
    };
    bool Type(Saving& saving) {
        const bool user = std::string(GetParam()) == "user";
        ATreeElement* folder =
            user ? Unit("SYSTEM", "manager", {"Users"}) : Unit("HR", "hr", {"Schemas", "HR", "Views"});
        if (folder == nullptr) {
            ADD_FAILURE() << "no folder";
            return false;
        }
        if (!user) {
            if (!TypeView(saving.name, folder)) {
                return false;
            }
            saving.window = viewForm;
            saving.form = viewForm->GetForm();
            saving.held = "VIEW HR\\." + saving.name.toStdString() + " ";
            saving.altered = [form = viewForm->GetForm()] { return form->IsAlterMode() == 1; };
            return true;
        }
        bar->SelectAndMakeCurrent(folder->GetEntry());
        bar->GetTreeCtrl()->setFocus();
        if (!Trigger(CommandId::NewObject)) {
            return false;
        }
        saving.window = Opened();
        saving.form = AFormView::InFrame(saving.window);
        if (dynamic_cast<AOracleUserDlg*>(saving.form) == nullptr ||
            !WaitFor([&saving] { return saving.form->GetFormPage()->isEnabled(); })) {
            ADD_FAILURE() << "no user form";
            return false;
        }
        FormInput::Type(saving.form, AOracleUserDlg::User, saving.name);
        FormInput::Type(saving.form, AOracleUserDlg::Password, QStringLiteral("secret"));
        FormInput::Pick(saving.form, AOracleUserDlg::DefaultTablespace, QStringLiteral("USERS"));
        FormInput::Pick(saving.form, AOracleUserDlg::TemporaryTablespace, QStringLiteral("TEMP"));
        saving.held = "^CREATE USER " + saving.name.toStdString() + " ";
        saving.altered = [form = saving.form] { return form->GetModifyState() == 1; };
        return true;
    }
    // The form takes the command where the user types.
    void Save(const Saving& saving) {
        frame->GetMdiArea()->setActiveSubWindow(saving.window);
        if (auto* view = qobject_cast<AOracleViewDlgFrame*>(saving.window)) {
            view->GetQuery()->setFocus();
        } else {
            saving.form->GetDlgItem(AOracleUserDlg::Password)->setFocus();
        }
        EXPECT_TRUE(Trigger(CommandId::SaveObject));
    }
    QString Created(const Saving& saving) const {
        return std::string(GetParam()) == "user"
                   ? QStringLiteral("User %1 has been created.").arg(saving.name)
                   : QStringLiteral("View HR.%1 has been created.").arg(saving.name);
    }
    QStringList Made() const {
        return std::string(GetParam()) == "user"
                   ? ReadAsOtherSession(QStringLiteral("SELECT username FROM sys.dba_users WHERE username IN "
                                                       "('HELD_A', 'HELD_B') ORDER BY username"))
                   : ReadAsOtherSession(
                         QStringLiteral("SELECT object_name FROM sys.dba_objects WHERE owner = "
                                        "'HR' AND object_name IN ('HELD_A', 'HELD_B') ORDER BY "
                                        "object_name"));
    }
};

TEST_P(OracleHeldSavesTest, AFormSavedOnOneLoginEndsWhenItsStatementAnswersWhileAFormOnAnotherWaits) {
    Saving forms[] = {{QStringLiteral("HELD_A")}, {QStringLiteral("HELD_B")}};
    for (Saving& saving : forms) {
        ASSERT_TRUE(Type(saving));
        FakeOracle::everySession().onPattern(saving.held).holdUntilReleased();
    }
    ASSERT_NE(forms[0].form->GetConnection(), forms[1].form->GetConnection()) << "two logins";
    frame->ClearOutput();

    // Looked at from the event loop: the saves, and the releases, are given from timers of their
    // own, which go on beating inside any loop a save turns.
    enum class Stage { FirstSent, SecondSent, FirstReleased, Done };
    Stage stage = Stage::FirstSent;
    bool firstEndedAlone = false;
    QString outputWhenFirstEnded;
    QElapsedTimer released;
    Heartbeat heartbeat;
    QTimer saves;
    saves.setInterval(10);
    QObject::connect(&saves, &QTimer::timeout, [&] {
        if (stage == Stage::FirstSent && StandInReceived(forms[0].held.c_str(), false)) {
            stage = Stage::SecondSent;
            saves.stop();
            Save(forms[1]);
        }
    });
    QTimer releases;
    releases.setInterval(10);
    QObject::connect(&releases, &QTimer::timeout, [&] {
        if (stage == Stage::SecondSent && StandInReceived(forms[1].held.c_str(), false)) {
            EXPECT_FALSE(forms[0].form->isEnabled()) << "the first save waits grey";
            EXPECT_FALSE(forms[1].form->isEnabled()) << "the second save waits grey";
            stage = Stage::FirstReleased;
            released.start();
            FakeOracle::releaseHeld(forms[0].held);
        } else if (stage == Stage::FirstReleased && (forms[0].Ended() || released.elapsed() > 5000)) {
            // The second statement is still held: only the first may have ended.
            firstEndedAlone = forms[0].Ended() && !forms[1].form->isEnabled() && !forms[1].altered();
            outputWhenFirstEnded = Output();
            stage = Stage::Done;
            releases.stop();
            FakeOracle::releaseHeld(forms[1].held);
        }
    });
    saves.start();
    releases.start();
    Save(forms[0]);
    ASSERT_TRUE(WaitFor([&stage] { return stage == Stage::Done; }));
    EXPECT_TRUE(firstEndedAlone) << "the first form went on only after the second save";
    EXPECT_TRUE(outputWhenFirstEnded.contains(Created(forms[0]))) << qPrintable(outputWhenFirstEnded);
    EXPECT_FALSE(outputWhenFirstEnded.contains(QStringLiteral("HELD_B"))) << qPrintable(outputWhenFirstEnded);

    EXPECT_TRUE(WaitFor([&forms] { return forms[1].Ended(); })) << "the second form went on";
    EXPECT_TRUE(Output().contains(Created(forms[1]))) << qPrintable(Output());
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    EXPECT_TRUE(WaitFor([this] {
        return Made() == QStringList{"HELD_A", "HELD_B"};
    })) << qPrintable(Made().join(u','));
    EXPECT_TRUE(WaitFor([this] { return waiting == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Forms, OracleHeldSavesTest, ::testing::Values("user", "view"),
                         [](const auto& info) { return std::string(info.param); });

// A folder's listing the server holds: the status bar names the folder once the listing has
// outlasted its grace, Escape in another frame leaves it alone, Escape in the tree breaks it at the
// server, and the folder, listed again, shows its rows.
TEST_F(OracleHeldStepsTest, AHeldListingShowsThatItWaitsAndEscapeInTheTreeBreaksIt) {
    ASSERT_TRUE(TypeView());
    const char* listing = "^SELECT v\\.view_name, +a\\.status FROM +sys\\.all_views";
    Hold(listing, 2);
    bar->SelectAndMakeCurrent(views->GetEntry());
    bar->DeleteChildElements(views, false, false);
    views->SetAlreadyLoaded(0);
    views->OnExpanding();
    ASSERT_TRUE(WaitFor([listing] { return StandInReceived(listing, false); }));

    Heartbeat heartbeat;
    EXPECT_TRUE(WaitFor([this] {
        return frame->GetStatusBar()->GetPaneText().startsWith(
            QStringLiteral("Waiting for the server: Views"));
    })) << qPrintable(frame->GetStatusBar()->GetPaneText());
    EXPECT_GT(waiting, 0) << "the wait cursor";
    EXPECT_LE(heartbeat.LongestCpuMs(), 50.0);
    grabToPng(frame, QStringLiteral("oracle-held-listing"));

    Press(viewForm->GetQuery()->GetArea(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(StandInReceived(listing, true)) << "Escape in the form broke the tree's listing";

    Press(bar->GetTreeCtrl(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([listing] { return StandInReceived(listing, true); })) << "the listing broken";
    EXPECT_TRUE(WaitFor([this] { return waiting == 0 && Idle(views); }));
    EXPECT_EQ(frame->GetStatusBar()->GetPaneText(), QStringLiteral("Ready"));

    FakeOracle::everySession().forgetPattern(listing);
    views->OnExpanding();
    EXPECT_TRUE(WaitFor([this] { return Idle(views) && Below(views, {"EMP_DETAILS_VIEW"}) != nullptr; }));
}

// The form's window closed while the server holds the reload after its save: the window waits
// for the reload, drops its answer once it comes, and the save still ends, saying what it made.
TEST_F(OracleHeldStepsTest, ClosingTheFormDuringTheReloadAfterItsSaveEndsTheSave) {
    ASSERT_TRUE(TypeView());
    const std::string reload = "^SELECT view_name FROM   sys\\.all_views";
    FakeOracle::everySession().onPattern(reload).holdUntilReleased();
    // The form's load read the views before: the reload is the read after the save's statement.
    const auto reloaded = [] {
        bool created = false;
        for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
            for (const std::string& text : FakeOracle::executed(session)) {
                created = created || text.rfind("CREATE VIEW HR.EMP_NAMES_V ", 0) == 0;
                if (created && text.rfind("SELECT view_name FROM   sys.all_views", 0) == 0)
                    return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(SaveView());
    ASSERT_TRUE(WaitFor(reloaded)) << "the reload held after the save's statement";

    const QPointer<QMdiSubWindow> window(Opened());
    ASSERT_FALSE(window.isNull());
    // Whatever the form still holds is let go when the window asks.
    boxes->answer(MessageBox::IdNo);
    window->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << "the window closed";
    FakeOracle::releaseHeld(reload);
    EXPECT_TRUE(WaitFor([this] { return waiting == 0 && Idle(views); })) << "the save ended";
    EXPECT_TRUE(Output().contains(QStringLiteral("View HR.EMP_NAMES_V has been created.")))
        << qPrintable(Output());
    FakeOracle::everySession().forgetPattern(reload);
}

// Each form's window closed while the server holds its save's statement: the statement is broken,
// the window goes without a crash, the object is not made and nothing says it was.
TEST_F(OracleHeldStepsTest, ClosingAFormWhileTheServerHoldsItsSaveBreaksItAndTheWindowGoes) {
    const struct {
        const char* name;
        const char* statement;
        std::function<bool()> give;
        const char* object;
    } forms[] = {
        {"view", "^CREATE.* VIEW", [this] { return SaveView(); }, "EMP_NAMES_V"},
        {"table", "^CREATE TABLE HR\\.EMP_NOTES", [this] { return SaveTable(); }, "EMP_NOTES"},
        {"trigger", "^CREATE TRIGGER HR\\.EMP_AUDIT", [this] { return SaveTrigger(); }, "EMP_AUDIT"},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        Hold(f.statement, 0);
        frame->ClearOutput();
        ASSERT_TRUE(f.give());
        ASSERT_TRUE(WaitFor([&f] { return StandInReceived(f.statement, false); }));
        const QPointer<QMdiSubWindow> window(Opened());
        ASSERT_FALSE(window.isNull());
        window->setAttribute(Qt::WA_DeleteOnClose);
        // What the form still holds is let go when the window asks.
        boxes->answer(MessageBox::IdNo);
        window->close();
        EXPECT_TRUE(WaitFor([&f] { return StandInReceived(f.statement, true); }))
            << "the close broke the save";
        EXPECT_TRUE(WaitFor([&window] { return window.isNull(); })) << "the window went";
        EXPECT_TRUE(WaitFor([this] { return waiting == 0; }));
        EXPECT_FALSE(
            frame->GetStatusBar()->GetPaneText().startsWith(QStringLiteral("Waiting for the server: ")))
            << qPrintable(frame->GetStatusBar()->GetPaneText());
        EXPECT_FALSE(Output().contains(QStringLiteral("has been created"))) << qPrintable(Output());
        ExpectRead(QStringLiteral(
                       "SELECT object_type FROM sys.dba_objects WHERE owner = 'HR' AND object_name = '%1'")
                       .arg(QLatin1String(f.object)),
                   {});
        FakeOracle::everySession().forgetPattern(f.statement);
    }
}

// While the server holds a form's save, the panes beside the form in its window take no input:
// their text went into the statement already, and what was typed meanwhile would read as saved.
// Broken off or done, the save leaves the form and its panes taking input again.
TEST_F(OracleHeldStepsTest, ThePanesBesideAFormTakeNoInputWhileItsSaveRuns) {
    const struct {
        const char* name;
        const char* statement;
        std::function<bool()> give;
        std::function<QWidget*()> pane;
        std::function<bool()> saved;
    } forms[] = {
        {"view query", "^CREATE.* VIEW", [this] { return SaveView(); },
         [this] { return viewForm->GetQuery()->GetArea(); },
         [this] { return viewForm->GetForm()->IsAlterMode() == 1; }},
        {"trigger body", "^CREATE TRIGGER HR\\.EMP_AUDIT", [this] { return SaveTrigger(); },
         [this] { return triggerWindow->GetBody()->GetArea(); },
         [this] { return triggerWindow->GetForm()->IsAlterMode() != 0; }},
        {"table columns", "^CREATE TABLE HR\\.EMP_NOTES", [this] { return SaveTable(); },
         [this] { return tableWindow->GetGrid(); },
         [this] { return tableWindow->GetForm()->IsAlterMode() == 1; }},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.name);
        Hold(f.statement, 0);
        ASSERT_TRUE(f.give());
        ASSERT_TRUE(WaitFor([&f] { return StandInReceived(f.statement, false); }));
        QWidget* pane = f.pane();
        EXPECT_FALSE(pane->isEnabled()) << "grey while the save runs";
        // Escape as the keyboard gives it: to the widget that has the focus now.
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        Press(focus, Qt::Key_Escape);
        ASSERT_TRUE(WaitFor([&f] { return StandInReceived(f.statement, true); }));
        EXPECT_TRUE(WaitFor([this, pane] { return waiting == 0 && pane->isEnabled(); })) << "broken off";
        EXPECT_TRUE(escapeIn()->isEnabled());

        FakeOracle::everySession().forgetPattern(f.statement);
        ASSERT_TRUE(f.give());
        ASSERT_TRUE(WaitFor(f.saved));
        EXPECT_TRUE(WaitFor([this, pane] { return waiting == 0 && pane->isEnabled(); })) << "saved";
        EXPECT_TRUE(escapeIn()->isEnabled());
    }
}

} // namespace
