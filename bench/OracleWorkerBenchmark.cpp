// The Oracle tree's and tool windows' server work on the connection's worker, on the stand-in with
// the dictionary of the tests: a logon with stored values, a folder's count, a drop, a compile, a
// trigger's body, the execution wizard's read of a package's members, an explained statement, a
// session kill and a data file's block map.
// Each class runs once with its statement held 3 s by the stand-in, for the longest time the
// window's thread went without turning its event loop meanwhile (target <= 50 ms), and five times
// without the delay, the median against the same statements through a plain cursor (target
// <= 1.2 x). The window's figure also holds the hand-over to the worker and back.
#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/ATreeOracleSchemas.h"
#include "BenchFigure.h"
#include "CountingWorkBar.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/ExecutionWizardState.h"
#include "DBUtilities/OracleArgumentQueries.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Dialogs/OracleDialogs/OracleWindowTurn.h"
#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Kernel/Oracle/AOracleCursor.h"
#include "OffscreenBench.h"
#include "Sessionmanagement/ASessionView.h"
#include "Settings/ARegKey.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Tree/ATreeProject.h"
#include "Tree/CWorkBar.h"
#include "Tree/TreeListingLane.h"
#include "TreeBenchTiming.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/MessageBox.h"

#include <QItemSelectionModel>
#include <QTreeWidgetItem>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TreeBench;

constexpr unsigned DelayMs = 3000;

const QString User = QStringLiteral("SYSTEM");
const QString Password = QStringLiteral("manager");
const QString Connect = QStringLiteral("ORCL");

bool LaneIdle(const AConnection* connection) {
    const TreeListingLane* lane = TreeListingLane::Find(connection);
    return lane == nullptr || !lane->Busy();
}

// The child whose label begins with the text, the node expanded first.
ATreeElement* Below(CWorkBar& bar, ATreeElement* node, const QStringList& path) {
    for (const QString& step : path) {
        bar.SelectAndMakeCurrent(node->GetEntry());
        node->OnExpanding();
        while (!LaneIdle(node->GetConnection())) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        ATreeElement* next = nullptr;
        for (int index = 0; index < node->GetEntry()->childCount() && next == nullptr; ++index) {
            if (node->GetEntry()->child(index)->text(0).startsWith(step)) {
                next = bar.FindElementByItem(node->GetEntry()->child(index));
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        node = next;
    }
    return node;
}

// The statements through a plain cursor on a login of their own, in ms.
double Plain(const QStringList& statements, bool logon) {
    QElapsedTimer clock;
    clock.start();
    AOracleConnection connection;
    if (connection.connect(User, Password, Connect) != 0) {
        return 0;
    }
    const qint64 loggedOn = clock.nsecsElapsed();
    for (const QString& statement : statements) {
        QString text = statement;
        QString value(4096, u' ');
        AOracleCursor cursor(&connection, &text, 0);
        cursor.describeSelect(&connection, &value);
        if (cursor.execute() == 0) {
            while (cursor.fetch() == 0) {
            }
        }
        cursor.close();
    }
    const qint64 ran = clock.nsecsElapsed() - (logon ? 0 : loggedOn);
    connection.disconnect();
    return double(ran) / 1e6;
}

struct WorkClass {
    const char* name;
    // The statement the stand-in holds, as a pattern.
    const char* held;
    // The statements the same work sends, for the plain cursor; with the logon for a logon.
    QStringList statements;
    bool logon;
    // Gives the work; the answer is in once the connection's lane is idle.
    std::function<const AConnection*()> give;
    // What the held statement answers beside its delay, and then without it (a drop refused, so
    // that the node stays); none: held it answers nothing, and then as the dictionary would.
    std::function<void(FakeOracle::Answer&)> answer = {};
    // The work has answered, for a window on a session of its own; else once the lane is idle.
    std::function<bool()> answered = {};
};

void Measure(const WorkClass& work) {
    FakeOracle::Answer& delayed = FakeOracle::everySession().onPattern(work.held).delayExecute(DelayMs);
    if (work.answer) {
        work.answer(delayed);
    }
    const AConnection* connection = nullptr;
    const auto done = [&] {
        return work.answered ? work.answered() : connection != nullptr && LaneIdle(connection);
    };
    const Sample held = TreeBench::Measure([&] { connection = work.give(); }, done);
    std::printf(
        "%-18s held %d ms: %8.1f ms, longest stall %6.1f ms (target <= 50), on the CPU at most %6.1f ms\n",
        work.name, int(DelayMs), held.totalMs, held.stallMs, held.busyStallMs);
    BenchFigure::Milliseconds(std::string(work.name) + " held stall", held.stallMs, 50);
    // From now on the statement answers at once.
    if (work.answer) {
        work.answer(FakeOracle::everySession().onPattern(work.held));
    } else {
        FakeOracle::everySession().forgetPattern(work.held);
    }
    std::vector<Sample> samples;
    std::vector<double> plain;
    for (int run = 0; run < Runs; ++run) {
        plain.push_back(Plain(work.statements, work.logon));
        samples.push_back(TreeBench::Measure([&] { connection = work.give(); }, done));
    }
    Print(work.name, samples, Median(plain), 1.2, 50, StallUnit::Milliseconds);
}

// The explain plan window's own session writes its plans into SYSTEM's plan table.
bool MakePlanTable() {
    for (
        const char* statement :
        {"ATTACH DATABASE ':memory:' AS system",
         "CREATE TABLE system.plan_table (statement_id, timestamp, remarks, operation, options, object_node, "
         "object_owner, object_name, object_instance, object_type, optimizer, search_columns, id, parent_id, "
         "position, other, cost, sqlstatement)"}) {
        if (!FakeOracle::dictionaryStatement(statement)) {
            return false;
        }
    }
    return true;
}

// Selects the row of the session in the session manager; false when it is not listed.
bool SelectSession(ASessionView& sessions, const QString& sid) {
    CReportCtrl& report = sessions.GetReportCtrl();
    report.clearSelection();
    for (int row = 0; row < report.GetItemCount(); ++row) {
        if (sessions.CellText(row, 1) == sid) {
            report.selectionModel()->select(report.model()->index(row, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
            return true;
        }
    }
    return false;
}

int Run() {
    RegWriteString(HKEY_LOCAL_MACHINE, QStringLiteral("Software\\Korvane"),
                   QStringLiteral("OracleClientLibrary"), QStringLiteral(KORVANE_FAKE_ORACLE_LIBRARY));
    if (!FakeOracle::loadDictionary(KORVANE_ORACLE_DICTIONARY)) {
        std::printf("oracle: the dictionary %s could not be loaded\n", KORVANE_ORACLE_DICTIONARY);
        return 1;
    }
    CountingWorkBar counting;
    CWorkBar& bar = *counting.bar;
    auto* root = new ATreeOracleRoot(&User, &Password, &Connect);
    if (!bar.CreateAndRegister(root, bar.GetProjectRoot())) {
        std::printf("oracle: the login failed\n");
        return 1;
    }
    ATreeElement* schemas = Below(bar, root, {QStringLiteral("Schemas")});
    ATreeElement* view = Below(bar, root, {"Schemas", "HR", "Views", "EMP_DETAILS_VIEW"});
    ATreeElement* package = Below(bar, root, {"Schemas", "KORVANE_T", "Packages", "KT_BROKEN"});
    ATreeElement* trigger = Below(bar, root, {"Schemas", "HR", "Triggers", "SECURE_EMPLOYEES"});
    if (schemas == nullptr || view == nullptr || package == nullptr || trigger == nullptr) {
        std::printf("oracle: a node of the benchmark is missing\n");
        return 1;
    }
    // The wizard's page of the members of a package, filled as the wizard opens.
    ExecutionWizardState wizardState;
    AOracleProcWizard4 members(wizardState, package->GetConnection(), QStringLiteral("KORVANE_T"),
                               QStringLiteral("KT_PKG"));
    const WorkClass classes[] = {
        {"logon",
         "^SELECT USER FROM DUAL",
         {QStringLiteral("SELECT USER FROM DUAL")},
         true,
         [&]() -> const AConnection* {
             auto* login = new ATreeOracleRoot(&User, &Password, &Connect);
             bar.CreateAndRegister(login, bar.GetProjectRoot());
             return login->GetConnection();
         },
         // The session user as the server answers it.
         [](FakeOracle::Answer& answer) { answer.columns({{"USER"}}).rows({{"SYSTEM"}}); }},
        {"folder count",
         "^SELECT COUNT\\(DISTINCT username\\)",
         {AOracleUtil::GetSQLCountSchema()},
         false,
         [&] {
             schemas->SettleCountAfterLoad();
             return schemas->GetConnection();
         }},
        // The server refuses the drop, so that the view stays for the next run.
        {"drop",
         "^DROP VIEW",
         {QStringLiteral("DROP VIEW HR.EMP_DETAILS_VIEW")},
         false,
         [&] {
             view->OnDropObject();
             return view->GetConnection();
         },
         [](FakeOracle::Answer& answer) { answer.error(942, "table or view does not exist"); }},
        {"compile",
         "^ALTER PACKAGE",
         {QStringLiteral("ALTER PACKAGE KORVANE_T.KT_BROKEN COMPILE  SPECIFICATION"),
          QStringLiteral(
              "SELECT OWNER, NAME, TYPE, SEQUENCE, LINE, POSITION, TEXT FROM SYS.ALL_ERRORS WHERE OWNER "
              "= 'KORVANE_T' AND NAME = 'KT_BROKEN' AND TYPE = 'PACKAGE' ORDER BY SEQUENCE")},
         false,
         [&] {
             package->OnCompile();
             return package->GetConnection();
         }},
        {"trigger body",
         "^SELECT trigger_body",
         {QStringLiteral("SELECT trigger_body FROM sys.dba_triggers WHERE owner = 'HR' AND trigger_name = "
                         "'SECURE_EMPLOYEES'")},
         false,
         [&] {
             trigger->OnDblclk();
             return trigger->GetConnection();
         }},
        {"wizard read",
         "^SELECT procedure_name",
         {OracleArgumentQueries::Members(QStringLiteral("KORVANE_T"), QStringLiteral("KT_PKG"))},
         false,
         [&] {
             members.OnInitDialog();
             return package->GetConnection();
         }},
    };
    for (const WorkClass& work : classes) {
        Measure(work);
    }

    // The tool windows, on the root's connection as the node selected when they open.
    if (!MakePlanTable()) {
        std::printf("oracle: the plan table could not be made\n");
        return 1;
    }
    MessageBox::setResponder([](const MessageBox::Request&) { return MessageBox::IdYes; });
    bar.SelectAndMakeCurrent(root->GetEntry());
    AOracleExplainPlanDlg explain;
    explain.OnUpdate();
    const auto explainAnswered = [&explain] {
        CommandState state;
        explain.OnUpdateCommand(CommandId::Execute, state);
        return state.enabled;
    };
    // A session to kill for each run.
    QStringList victims;
    for (int run = 0; run <= Runs; ++run) {
        victims << QString::number(FakeOracle::startSession("SCOTT"));
    }
    ASessionView sessions;
    sessions.resize(1000, 700);
    sessions.show();
    sessions.OnInitialUpdate();
    TurnUntil([&] { return !sessions.Working(); });
    ATreeElement* users = Below(bar, root, {"Tablespaces", "USERS"});
    if (users == nullptr) {
        std::printf("oracle: the USERS tablespace is missing\n");
        return 1;
    }
    std::unique_ptr<AOracleTableSpaceChecker> checker;
    const WorkClass tools[] = {
        {"explain",
         "^EXPLAIN PLAN",
         {QStringLiteral("DELETE FROM SYSTEM.PLAN_TABLE WHERE statement_id = 'SYSTEM'"),
          QStringLiteral("EXPLAIN PLAN SET STATEMENT_ID = 'SYSTEM' INTO SYSTEM.PLAN_TABLE FOR SELECT * FROM "
                         "hr.jobs"),
          QStringLiteral("UPDATE SYSTEM.PLAN_TABLE SET remarks = NULL WHERE STATEMENT_ID = 'SYSTEM'"),
          QStringLiteral("SELECT statement_id, sqlstatement, remarks, timestamp, 1 FROM SYSTEM.PLAN_TABLE")},
         false,
         [&]() -> const AConnection* {
             explain.MakeNewExplainPlan(QStringLiteral("SELECT * FROM hr.jobs"));
             return root->GetConnection();
         },
         {},
         explainAnswered},
        {"kill",
         "^ALTER SYSTEM KILL SESSION",
         {QStringLiteral("SELECT serial# FROM v$session WHERE sid = 100"),
          QStringLiteral("ALTER SYSTEM KILL SESSION '100,2100'")},
         false,
         [&]() -> const AConnection* {
             TurnUntil([&] { return !sessions.Working(); });
             if (!victims.isEmpty() && SelectSession(sessions, victims.front())) {
                 victims.removeFirst();
                 sessions.OnKillProcess();
             }
             return sessions.GetConnection();
         }},
        {"block map",
         "FROM dba_extents WHERE file_id = :1 UNION SELECT NULL owner , NULL",
         {QStringLiteral("SELECT status FROM dba_tablespaces WHERE tablespace_name = 'USERS'"),
          QStringLiteral("SELECT COUNT(1) FROM dba_extents WHERE file_id = 4"),
          QStringLiteral("SELECT owner, segment_name, segment_type, block_id, blocks FROM dba_extents WHERE "
                         "file_id = 4")},
         false,
         [&]() -> const AConnection* {
             // The session manager's list read after the last kill holds the connection until it ends.
             TurnUntil([&] { return !sessions.Working(); });
             bar.SelectAndMakeCurrent(users->GetEntry());
             checker = std::make_unique<AOracleTableSpaceChecker>();
             checker->OnInitialUpdate();
             return users->GetConnection();
         },
         // The extents' columns, so that the read is described and sent.
         [](FakeOracle::Answer& answer) {
             answer.columns({{"OWNER"}, {"SEGMENT_NAME"}, {"SEGMENT_TYPE"}, {"BLOCK_ID"}, {"BLOCKS"}});
         }},
    };
    for (const WorkClass& work : tools) {
        Measure(work);
    }
    checker.reset();
    TurnUntil([&] { return !sessions.Working(); });
    // The logins go before the stand-in forgets their sessions.
    bar.DestroyRegisteredElements();
    FakeOracle::reset();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return RunOffscreen(argc, argv, Run);
}
