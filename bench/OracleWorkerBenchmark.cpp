// The Oracle tree's and tool windows' server work on the connection's worker, on the stand-in with
// the dictionary of the tests: a logon with stored values, a folder's count, a drop, a compile, a
// trigger's body, the execution wizard's read of a package's members, an explained statement, a
// session kill and a data file's block map.
// Each class runs once with its statement held 3 s by the stand-in, for the longest time the
// window's thread went without turning its event loop meanwhile (target <= 50 ms), and five times
// without the delay, the median against a baseline that sends the same statements (checked against
// what the stand-in was sent: a baseline that sends other ones measures nothing) from the calling
// thread on a login of its own, with the window the work builds and the tree change its answer
// makes (target <= 1.2 x); a logon's baseline is the node logging on in line, as it did on the
// window's thread, and both sides of a logon run until the window has drawn the node. The window's
// figure also holds the hand-over to the worker and back; its thread sleeps in its event loop
// meanwhile, as the program's does. Each run starts once the window has handled what the run before
// left it.
#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/ATreeOracleSchemas.h"
#include "BenchFigure.h"
#include "BenchLogon.h"
#include "CountingWorkBar.h"
#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/ExecutionWizardState.h"
#include "DBUtilities/OracleArgumentQueries.h"
#include "DBUtilities/OracleBoundQuery.h"
#include "DBUtilities/OracleExplainPlanStatements.h"
#include "DBUtilities/OracleSessionStatements.h"
#include "DBUtilities/OracleStatements.h"
#include "DBUtilities/OracleTablespaceStatements.h"
#include "Dialogs/OracleDialogs/AOracleExplainPlanDlg.h"
#include "Dialogs/OracleDialogs/AOracleProcWizard4.h"
#include "Dialogs/OracleDialogs/AOracleTableSpaceChecker.h"
#include "Dialogs/OracleDialogs/ExplainPlanStringIds.h"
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
#include "platform/Strings.h"

#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TreeBench;
namespace Plan = OracleExplainPlanStatements;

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

// A statement of the baseline with its bound values, sent as the window's code sends it.
struct Step {
    enum Kind {
        Execute,   // answers no rows
        Rows,      // its rows read to the end
        Described, // its columns described and run, its answer not read
        Commit,
    };
    QString text;
    QStringList binds = {};
    Kind kind = Execute;
    int columns = 0;
};
const Step CommitStep{{}, {}, Step::Commit};

Step Read(const BoundStatement& statement, int columns) {
    return {statement.text, statement.binds, Step::Rows, columns};
}

// The texts the stand-in's sessions executed since the counts of their logs were taken (digits
// masked: a session's number differs from run to run), each as "text" or "commit".
std::vector<size_t> LogSizes() {
    std::vector<size_t> sizes;
    for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
        sizes.push_back(FakeOracle::log(session).size());
    }
    return sizes;
}

QStringList ExecutedSince(const std::vector<size_t>& sizes) {
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QStringList texts;
    for (int session = 0; session < FakeOracle::sessionCount(); ++session) {
        const std::vector<FakeOracle::Event> events = FakeOracle::log(session);
        for (size_t index = size_t(session) < sizes.size() ? sizes[size_t(session)] : 0;
             index < events.size(); ++index) {
            if (events[index].kind == FakeOracle::EventKind::Execute) {
                texts << QString::fromStdString(events[index].statement).replace(digits, QStringLiteral("#"));
            }
        }
    }
    return texts;
}

// The same statements on a login of their own, built and sent from this thread through the bound
// query the window's code uses, then the window's work with the answer, in ms, the login off the
// clock. The texts it executed go to `sent`: the reading of the stand-in's logs is off the clock.
double Plain(const std::function<std::vector<Step>()>& statements, const std::function<void()>& windowWork,
             const std::function<void()>& answerWork, QStringList& sent) {
    AOracleConnection connection;
    if (connection.connect(User, Password, Connect) != 0) {
        return 0;
    }
    const std::vector<size_t> sizes = LogSizes();
    QElapsedTimer clock;
    clock.start();
    if (windowWork) {
        windowWork();
    }
    for (const Step& step : statements()) {
        switch (step.kind) {
        case Step::Execute:
            OracleBoundQuery::Execute(&connection, {step.text, step.binds});
            break;
        case Step::Rows:
            OracleBoundQuery::Run(&connection, {step.text, step.binds}, step.columns);
            break;
        case Step::Described:
            OracleBoundQuery::DescribedColumns(&connection, step.text, step.columns);
            break;
        case Step::Commit:
            connection.Commit();
            break;
        }
    }
    if (answerWork) {
        answerWork();
    }
    const qint64 ran = clock.nsecsElapsed();
    sent = ExecutedSince(sizes);
    connection.disconnect();
    return double(ran) / 1e6;
}

// The first value the statement answers on the connection, read before the runs.
QString FirstValue(AConnection* connection, const BoundStatement& statement) {
    const OracleBoundQuery::Rows rows = OracleBoundQuery::Run(connection, statement, 1);
    return rows.rows.empty() ? QString() : rows.rows.front().value(0);
}

// The classes named on the command line run (all when none is named): "oracle_worker_benchmark
// logon" runs the logon's class alone, for a profile of it.
bool Chosen(const char* name) {
    const QStringList named = QCoreApplication::arguments().mid(1);
    return named.isEmpty() || named.contains(QString::fromUtf8(name));
}

// The classes of the tool windows, which need the windows made first.
constexpr const char* ToolNames[] = {"explain", "kill", "block map"};

struct WorkClass {
    const char* name;
    // The statement the stand-in holds, as a pattern.
    const char* held;
    // The statements the same work sends, for the baseline.
    std::function<std::vector<Step>()> steps;
    // Gives the work; the answer is in once the connection's lane is idle.
    std::function<const AConnection*()> give;
    // What the held statement answers beside its delay, and then without it (a drop refused, so
    // that the node stays); none: held it answers nothing, and then as the dictionary would.
    std::function<void(FakeOracle::Answer&)> answer = {};
    // The work has answered, for a window on a session of its own; else once the lane is idle.
    std::function<bool()> answered = {};
    // The window's own work the baseline does too (a window built).
    std::function<void()> windowWork = {};
    // What the window does with the answer, done by the baseline after its statements (the count
    // behind a folder's label, a node's picture).
    std::function<void()> answerWork = {};
    // A baseline of its own instead of the statements on a login of their own: its time in ms, the
    // texts it executed to `sent`.
    std::function<double(QStringList& sent)> baseline = {};
    // The figure runs until the window has handled what the answer left it (a node drawn with
    // its expand button), on both sides: the work as the user sees it end.
    bool drawn = false;
};

// Before each run the window handles what the last one left it (the tree's paint of the node a
// logon made, say), as it does before the user's next command: a run's figure holds its own
// window work, not the last one's.
void SettleWindow() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // What the timers of that turn posted (a paint after a layout).
    QCoreApplication::sendPostedEvents();
}

// The connection node as it logged on with its stored values when that ran in line on the
// window's thread: the login and the session user's read, then its item and expand button made.
class InlineLogonRoot final : public ATreeOracleRoot {
public:
    using ATreeOracleRoot::ATreeOracleRoot;

protected:
    bool HasStoredLogin() const override { return false; }
    bool LogInThroughDialog() override {
        std::unique_ptr<AConnection> connection = NewConnection();
        if (!LogonWork().login(*connection)) {
            return false;
        }
        TakeConnection(std::move(connection));
        return true;
    }
};

// The in-line logon of a connection node below the project, until the window has drawn it, in ms.
// The node goes again off the clock, its session with it: the classes after the logon find the
// tree and the sessions the measured logons left.
double InlineLogon(CWorkBar& bar, QStringList& sent) {
    const std::vector<size_t> sizes = LogSizes();
    QElapsedTimer clock;
    clock.start();
    auto* node = new InlineLogonRoot(&User, &Password, &Connect);
    const bool made = bar.CreateAndRegister(node, bar.GetProjectRoot());
    SettleWindow();
    const qint64 ran = clock.nsecsElapsed();
    sent = ExecutedSince(sizes);
    if (made) {
        bar.DeleteChildElements(node, true, false);
    }
    return double(ran) / 1e6;
}

void Measure(const WorkClass& work) {
    FakeOracle::Answer& delayed = FakeOracle::everySession().onPattern(work.held).delayExecute(DelayMs);
    if (work.answer) {
        work.answer(delayed);
    }
    const AConnection* connection = nullptr;
    const auto done = [&] {
        if (!(work.answered ? work.answered() : connection != nullptr && LaneIdle(connection))) {
            return false;
        }
        if (work.drawn) {
            SettleWindow();
        }
        return true;
    };
    const Sample held = TreeBench::Measure([&] { connection = work.give(); }, done, Waiting::Sleeping);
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
    QStringList baselineSent;
    QStringList measuredSent;
    for (int run = 0; run < Runs; ++run) {
        SettleWindow();
        plain.push_back(work.baseline ? work.baseline(baselineSent)
                                      : Plain(work.steps, work.windowWork, work.answerWork, baselineSent));
        const std::vector<size_t> sizes = LogSizes();
        SettleWindow();
        samples.push_back(TreeBench::Measure([&] { connection = work.give(); }, done, Waiting::Sleeping));
        measuredSent = ExecutedSince(sizes);
    }
    // The ratio compares like with like only while the baseline sends what the work sends.
    if (baselineSent != measuredSent) {
        std::printf("%s: the baseline sent\n  %s\nwhere the work sent\n  %s\n", work.name,
                    qPrintable(baselineSent.join(QStringLiteral("\n  "))),
                    qPrintable(measuredSent.join(QStringLiteral("\n  "))));
        BenchFigure::NotMeasured(std::string(work.name) + " time", 1.2, "x",
                                 "the baseline sends other statements than the work");
        return;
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
    // The logins go before the stand-in forgets their sessions.
    const auto end = [&bar] {
        bar.DestroyRegisteredElements();
        FakeOracle::reset();
        return 0;
    };
    auto* root = new ATreeOracleRoot(&User, &Password, &Connect);
    if (!TreeBench::RegisterAndLogOn(bar, root)) {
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
    // The counts the folders show after a count and after a drop the server refused.
    const int schemaCount =
        FirstValue(schemas->GetConnection(), {AOracleUtil::GetSQLCountSchema(), {}}).toInt();
    ATreeElement* views = view->GetParentElement();
    const int viewCount =
        FirstValue(views->GetConnection(),
                   {QStringLiteral("SELECT COUNT(1) FROM   sys.all_views WHERE  owner = 'HR' "), {}})
            .toInt();
    // The wizard's page of the members of a package, filled as the wizard opens.
    ExecutionWizardState wizardState;
    AOracleProcWizard4 members(wizardState, package->GetConnection(), QStringLiteral("KORVANE_T"),
                               QStringLiteral("KT_PKG"));
    // The connection node the logon class makes in its run.
    ATreeOracleRoot* loggingOn = nullptr;
    const WorkClass classes[] = {
        {"logon",
         "^SELECT USER FROM DUAL",
         {},
         [&]() -> const AConnection* {
             loggingOn = new ATreeOracleRoot(&User, &Password, &Connect);
             bar.CreateAndRegister(loggingOn, bar.GetProjectRoot());
             return nullptr;
         },
         // The session user as the server answers it.
         [](FakeOracle::Answer& answer) { answer.columns({{"USER"}}).rows({{"SYSTEM"}}); },
         // The node logs on on the worker: the answer is in once it has its connection.
         [&] { return loggingOn != nullptr && !loggingOn->LogsOn() && LaneIdle(loggingOn->GetConnection()); },
         {},
         {},
         // The node logging on in line, as it did before its logon went to the worker.
         [&](QStringList& sent) { return InlineLogon(bar, sent); },
         true},
        {"folder count",
         "^SELECT COUNT\\(DISTINCT username\\)",
         [] {
             return std::vector<Step>{{AOracleUtil::GetSQLCountSchema(), {}, Step::Rows, 1}};
         },
         [&] {
             schemas->SettleCountAfterLoad();
             return schemas->GetConnection();
         },
         {},
         {},
         {},
         [&] { schemas->ShowCount(schemaCount); }},
        // The server refuses the drop, so that the view stays for the next run.
        {"drop",
         "^DROP VIEW",
         // The drop, then the folder's count read again.
         [] {
             return std::vector<Step>{
                 {QStringLiteral("DROP VIEW HR.EMP_DETAILS_VIEW")},
                 {QStringLiteral("SELECT COUNT(1) FROM   sys.all_views WHERE  owner = 'HR' "),
                  {},
                  Step::Rows,
                  1}};
         },
         [&] {
             view->OnDropObject();
             return view->GetConnection();
         },
         [](FakeOracle::Answer& answer) { answer.error(942, "table or view does not exist"); },
         {},
         {},
         [&] { views->ShowCount(viewCount); }},
        {"compile",
         "^ALTER PACKAGE",
         // The stand-in compiles the package without errors: there are none to read.
         [] {
             return std::vector<Step>{
                 {QStringLiteral("ALTER PACKAGE KORVANE_T.KT_BROKEN COMPILE  SPECIFICATION")}};
         },
         [&] {
             package->OnCompile();
             return package->GetConnection();
         },
         {},
         {},
         {},
         // The package's picture as the compile last left it.
         [&] { package->SetIconValid(package->GetStatus()); }},
        {"trigger body", "^SELECT trigger_body",
         [] {
             return std::vector<Step>{
                 {QStringLiteral("SELECT trigger_body FROM   sys.all_triggers WHERE  owner = 'HR' AND    "
                                 "trigger_name = 'SECURE_EMPLOYEES' "),
                  {},
                  Step::Rows,
                  1}};
         },
         [&] {
             trigger->OnDblclk();
             return trigger->GetConnection();
         }},
        {"wizard read", "^SELECT procedure_name",
         [] {
             return std::vector<Step>{
                 {OracleArgumentQueries::Members(QStringLiteral("KORVANE_T"), QStringLiteral("KT_PKG")),
                  {},
                  Step::Rows,
                  2}};
         },
         [&] {
             members.OnInitDialog();
             return package->GetConnection();
         }},
    };
    for (const WorkClass& work : classes) {
        if (Chosen(work.name)) {
            Measure(work);
        }
    }
    if (std::none_of(std::begin(ToolNames), std::end(ToolNames), Chosen)) {
        return end();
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
    // A session to kill for each run, and one for each baseline (taken from the back).
    struct Victim {
        QString sid;
        QString serial;
    };
    QList<Victim> victims;
    for (int run = 0; run <= 2 * Runs; ++run) {
        const QString sid = QString::number(FakeOracle::startSession("SCOTT"));
        victims << Victim{
            sid, FirstValue(root->GetConnection(),
                            {QStringLiteral("SELECT serial# FROM v$session WHERE sid = :1"), {sid}})};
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
    const QString dataFile =
        FirstValue(users->GetConnection(), OracleTablespaceStatements::DataFiles("USERS"));
    const QString fileNumber =
        FirstValue(users->GetConnection(), OracleTablespaceStatements::FileNumber(dataFile));
    const WorkClass tools[] = {
        {ToolNames[0],
         "^EXPLAIN PLAN",
         // The plan made and stored, the plan table's columns checked, the saved plans listed, the
         // new plan's steps read and committed.
         [] {
             const QString table = QStringLiteral("SYSTEM.PLAN_TABLE");
             const QString id = QStringLiteral("SYSTEM");
             const BoundStatement deleted = Plan::DeletePlan(table, id);
             const BoundStatement stored =
                 Plan::StoreStatement(table, Plan::ExplainedText(QStringLiteral("SELECT * FROM hr.jobs")), id)
                     .statement;
             const BoundStatement remarks = Plan::StoreRemarks(table, {}, id).statement;
             const BoundStatement steps = Plan::Plan(table, id, true);
             return std::vector<Step>{
                 {deleted.text, deleted.binds},
                 {*Plan::Explain(id, table, QStringLiteral("SELECT * FROM hr.jobs"), nullptr)},
                 {stored.text, stored.binds},
                 CommitStep,
                 {remarks.text, remarks.binds},
                 {Plan::CostAndStatementCheck(table), {}, Step::Described, 2},
                 Read({Plan::SavedPlans(table, true, Strings::load(StringId::NoStatementColumn)), {}}, 5),
                 Read(steps, 17),
                 CommitStep};
         },
         [&]() -> const AConnection* {
             explain.MakeNewExplainPlan(QStringLiteral("SELECT * FROM hr.jobs"));
             return root->GetConnection();
         },
         {},
         explainAnswered},
        {ToolNames[1], "^ALTER SYSTEM KILL SESSION",
         // The victim's serial number, the kill, and the session list read again.
         [&] {
             const Victim victim = victims.isEmpty() ? Victim{} : victims.takeLast();
             return std::vector<Step>{
                 Read({QStringLiteral("SELECT serial# FROM   v$session WHERE  sid = :1"), {victim.sid}}, 1),
                 {QStringLiteral("ALTER SYSTEM KILL SESSION '%1,%2'").arg(victim.sid, victim.serial)},
                 Read({OracleSessionStatements::SessionList(), {}}, 9)};
         },
         [&]() -> const AConnection* {
             TurnUntil([&] { return !sessions.Working(); });
             if (!victims.isEmpty() && SelectSession(sessions, victims.front().sid)) {
                 victims.removeFirst();
                 sessions.OnKillProcess();
             }
             return sessions.GetConnection();
         }},
        {ToolNames[2],
         "FROM dba_extents WHERE file_id = :1 UNION SELECT NULL owner , NULL",
         // The tablespaces, the USERS tablespace's data files, and its first file's status, size,
         // number, extent count and extents.
         [&] {
             return std::vector<Step>{Read({OracleStatements::Tablespaces(User), {}}, 1),
                                      Read(OracleTablespaceStatements::DataFiles(QStringLiteral("USERS")), 1),
                                      Read(OracleTablespaceStatements::Status(QStringLiteral("USERS")), 1),
                                      Read(OracleTablespaceStatements::BlockCount(dataFile), 1),
                                      Read(OracleTablespaceStatements::FileNumber(dataFile), 1),
                                      Read(*OracleTablespaceStatements::ExtentCount(fileNumber), 1),
                                      Read(*OracleTablespaceStatements::Extents(fileNumber), 5)};
         },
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
         },
         {},
         // The window the block map opens in, built for the baseline too.
         [] { AOracleTableSpaceChecker built; }},
    };
    for (const WorkClass& work : tools) {
        if (Chosen(work.name)) {
            Measure(work);
        }
    }
    checker.reset();
    TurnUntil([&] { return !sessions.Working(); });
    return end();
}

} // namespace

int main(int argc, char** argv) {
    return RunOffscreen(argc, argv, Run);
}
