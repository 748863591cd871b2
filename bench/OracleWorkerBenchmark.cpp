// The Oracle tree's and tool windows' server work on the connection's worker, on the stand-in with
// the dictionary of the tests: a logon with stored values, a folder's count, a drop, a compile, a
// trigger's body, the execution wizard's read of a package's members, an explained statement, a
// session kill and a data file's block map.
// Each class runs once with its statement held 3 s by the stand-in, for the longest time the
// window's thread went without turning its event loop meanwhile (target <= 50 ms), and five times
// without the delay, the median against a baseline that sends the same statements (checked against
// what the stand-in was sent: a baseline that sends other ones measures nothing) from the calling
// thread on a login of its own, and does the window's work with the answer as the work did it in
// line: the statements built by the program's own code where the program builds them, the list,
// plan tree, map or report filled, the folder's count and the node's picture shown (target <= 1.2
// x); a logon's baseline is the node logging on in line, as it did on the window's thread, and both
// sides of a logon run until the window has drawn the node. The window's
// figure also holds the hand-over to the worker and back; its thread sleeps in its event loop
// meanwhile, as the program's does. Each run starts once the window has handled what the run before
// left it.
#include "AOracle/ATreeOracleElement.h"
#include "AOracle/ATreeOracleRoot.h"
#include "AOracle/ATreeOracleSchemas.h"
#include "AOracle/OracleCatalogSession.h"
#include "AOracle/OracleSchemaObjectRows.h"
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
#include "DBUtilities/TablespaceBlockKinds.h"
#include "Dialogs/Controls/AOracleIconListBox.h"
#include "Dialogs/Controls/CCheckerCtrl.h"
#include "Dialogs/Controls/ReportCtrl/CReportCtrl.h"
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
#include "Tree/NodeReadBatch.h"
#include "Tree/TreeFamilyStatements.h"
#include "Tree/TreeListingLane.h"
#include "TreeBenchTiming.h"
#include "platform/AppContext.h"
#include "platform/CommandIds.h"
#include "platform/CommandState.h"
#include "platform/MessageBox.h"
#include "platform/Strings.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTreeWidget>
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

// What the steps that read rows answered, in their order.
using Answers = std::vector<OracleBoundQuery::Rows>;

// The steps sent from this thread through the bound query the window's code uses.
Answers Send(AOracleConnection& connection, const std::vector<Step>& steps) {
    Answers answers;
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Execute:
            OracleBoundQuery::Execute(&connection, {step.text, step.binds});
            break;
        case Step::Rows:
            answers.push_back(OracleBoundQuery::Run(&connection, {step.text, step.binds}, step.columns));
            break;
        case Step::Described:
            OracleBoundQuery::DescribedColumns(&connection, step.text, step.columns);
            break;
        case Step::Commit:
            connection.Commit();
            break;
        }
    }
    return answers;
}

// The work done in line on a login of its own, in ms, the login off the clock. The texts it
// executed go to `sent`: the reading of the stand-in's logs is off the clock.
double Plain(const std::function<void(AOracleConnection&)>& work, QStringList& sent) {
    AOracleConnection connection;
    if (connection.connect(User, Password, Connect) != 0) {
        return 0;
    }
    const std::vector<size_t> sizes = LogSizes();
    QElapsedTimer clock;
    clock.start();
    work(connection);
    const qint64 ran = clock.nsecsElapsed();
    sent = ExecutedSince(sizes);
    connection.disconnect();
    return double(ran) / 1e6;
}

// The folder's count read again as its node reads it, sent on the login and shown.
void CountAgain(ATreeElement* folder, AOracleConnection& connection) {
    auto* family = dynamic_cast<ATreeFamilyElement*>(folder);
    const std::optional<NodeRead> read = family != nullptr ? family->CountRefreshRead() : std::nullopt;
    if (read) {
        OracleCatalogSession session(connection);
        read->answer(read->Send(session));
    }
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
    // The statements the same work sends, for the baseline; none: the baseline is `inLine`.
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
    // What the window does with the answers, done by the baseline after its statements (a list
    // filled, a map drawn).
    std::function<void(const Answers&)> answerWork = {};
    // The work as it ran in line, on the baseline's login, instead of its steps: the statements
    // built and sent by the program's own code, and what the window did with their answer.
    std::function<void(AOracleConnection&)> inLine = {};
    // A baseline of its own instead of the statements on a login of their own: its time in ms, the
    // texts it executed to `sent`.
    std::function<double(QStringList& sent)> baseline = {};
    // The figure runs until the window has handled what the answer left it (a node drawn with
    // its expand button), on both sides: the work as the user sees it end.
    bool drawn = false;
    // Done off the clock before each run of either side: what the user did before the command (the
    // node it acts on selected) and what the window finished before it (a list read again).
    std::function<void()> before = {};
    // Done off the clock once the class is measured: what its runs left for the classes after it
    // (the sessions it started ended).
    std::function<void()> after = {};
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

// The class's work done in line: its own, or its window's work, its steps and what the window
// does with their answers.
std::function<void(AOracleConnection&)> InLine(const WorkClass& work) {
    if (work.inLine) {
        return work.inLine;
    }
    return [&work](AOracleConnection& connection) {
        if (work.windowWork) {
            work.windowWork();
        }
        const Answers answers = Send(connection, work.steps());
        if (work.answerWork) {
            work.answerWork(answers);
        }
    };
}

void Prepare(const WorkClass& work) {
    if (work.before) {
        work.before();
    }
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
    Prepare(work);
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
        Prepare(work);
        SettleWindow();
        plain.push_back(work.baseline ? work.baseline(baselineSent) : Plain(InLine(work), baselineSent));
        const std::vector<size_t> sizes = LogSizes();
        Prepare(work);
        SettleWindow();
        samples.push_back(TreeBench::Measure([&] { connection = work.give(); }, done, Waiting::Sleeping));
        measuredSent = ExecutedSince(sizes);
    }
    if (work.after) {
        work.after();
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
    ATreeElement* views = view->GetParentElement();
    auto* compiled = dynamic_cast<ATreeOracleElement*>(package);
    if (compiled == nullptr) {
        std::printf("oracle: the package is no Oracle object node\n");
        return 1;
    }
    OutputWindow* const output = bar.GetOutputWindow();
    // The wizard's page of the members of a package, filled as the wizard opens, and the list
    // the baseline fills as the page fills its own.
    ExecutionWizardState wizardState;
    AOracleProcWizard4 members(wizardState, package->GetConnection(), QStringLiteral("KORVANE_T"),
                               QStringLiteral("KT_PKG"));
    QListWidget memberList;
    memberList.setSortingEnabled(true);
    // The trigger's body as the baseline read it.
    QString body;
    // The connection node the logon class makes in its run.
    ATreeOracleRoot* loggingOn = nullptr;
    const WorkClass classes[] = {
        {.name = "logon",
         .held = "^SELECT USER FROM DUAL",
         .give = [&]() -> const AConnection* {
             loggingOn = new ATreeOracleRoot(&User, &Password, &Connect);
             bar.CreateAndRegister(loggingOn, bar.GetProjectRoot());
             return nullptr;
         },
         // The session user as the server answers it.
         .answer = [](FakeOracle::Answer& answer) { answer.columns({{"USER"}}).rows({{"SYSTEM"}}); },
         // The node logs on on the worker: the answer is in once it has its connection.
         .answered =
             [&] {
                 return loggingOn != nullptr && !loggingOn->LogsOn() && LaneIdle(loggingOn->GetConnection());
             },
         // The node logging on in line, as it did before its logon went to the worker.
         .baseline = [&](QStringList& sent) { return InlineLogon(bar, sent); },
         .drawn = true},
        {.name = "folder count",
         .held = "^SELECT COUNT\\(DISTINCT username\\)",
         .give =
             [&] {
                 schemas->SettleCountAfterLoad();
                 return schemas->GetConnection();
             },
         // The folder's count statement built, sent and shown by the folder's own code.
         .inLine = [&](AOracleConnection& connection) { CountAgain(schemas, connection); }},
        // The server refuses the drop, so that the view stays for the next run.
        {.name = "drop",
         .held = "^DROP VIEW",
         .give =
             [&] {
                 view->OnDropObject();
                 return view->GetConnection();
             },
         .answer = [](FakeOracle::Answer& answer) { answer.error(942, "table or view does not exist"); },
         // The drop as the node sent it in line: its statement built from the view's row, the
         // refusal said, the project told, then the folder's count read again and shown.
         .inLine =
             [&](AOracleConnection& connection) {
                 const OracleDrop& drop = OracleNodeRows::View.drop;
                 const QString owner = *view->GetSchema();
                 const QString name = *view->GetObjectA();
                 AOracleUtil().RunDdl(OracleStatements::Drop(drop.prefix, owner, name, drop.namesSchema),
                                      OracleStatements::RefusedName({owner, name}), output,
                                      {}) (&connection)();
                 view->ATreeElement::OnDropObject();
                 CountAgain(views, connection);
             }},
        // The stand-in compiles the package without errors: there are none to read.
        {.name = "compile",
         .held = "^ALTER PACKAGE",
         .give =
             [&] {
                 package->OnCompile();
                 return package->GetConnection();
             },
         // The compile as the node sent it in line: its statement and output lines built by
         // the same code, and what the node shows with its answer (its picture, the folders that
         // relate other objects to it) shown by the node's own code.
         .inLine =
             [&](AOracleConnection& connection) {
                 AOracleUtil().Compile(
                     package->GetType(), [&](int valid) { compiled->ShowCompiled(valid); },
                     *package->GetSchema(), *package->GetObjectA(), output) (&connection)();
             }},
        {.name = "trigger body",
         .held = "^SELECT trigger_body",
         .give =
             [&] {
                 trigger->OnDblclk();
                 return trigger->GetConnection();
             },
         // The body read as the node read it in line: the statement filled with the trigger's
         // owner and name and run on a catalog session, its text kept for the editor.
         .inLine =
             [&](AOracleConnection& connection) {
                 OracleCatalogSession session(connection);
                 const QString text = TreeFamilyStatements::Fill(
                     OracleSchemaObjectStatements::TriggerBody,
                     {*trigger->GetSchema(), *trigger->GetObjectA(), {}},
                     [&session](const QString& value) { return session.literal(value); });
                 QString error;
                 session.run(
                     text, 1, [&body](const QStringList& row) { return body = row.value(0), false; }, error);
             }},
        {.name = "wizard read",
         .held = "^SELECT procedure_name",
         .steps =
             [] {
                 return std::vector<Step>{
                     {OracleArgumentQueries::Members(QStringLiteral("KORVANE_T"), QStringLiteral("KT_PKG")),
                      {},
                      Step::Rows,
                      2}};
             },
         .give =
             [&] {
                 members.OnInitDialog();
                 return package->GetConnection();
             },
         // The members listed, each with its overload, sorted, the first one chosen.
         .answerWork =
             [&](const Answers& answers) {
                 memberList.clear();
                 for (const QStringList& row : answers.front().rows) {
                     auto* item = new QListWidgetItem(row[1].isEmpty() ? row[0]
                                                                       : row[0] + QStringLiteral(" (") +
                                                                             row[1] + QLatin1Char(')'));
                     item->setData(Qt::UserRole, row[0]);
                     item->setData(Qt::UserRole + 1, row[1]);
                     memberList.addItem(item);
                 }
                 memberList.setCurrentRow(0);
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
    for (int run = 0; Chosen(ToolNames[1]) && run <= 2 * Runs; ++run) {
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
    // What the windows fill with their answers, for the baselines: the plan's tree, the session
    // list's report and the data file's map.
    QTreeWidget planSteps;
    CReportCtrl& sessionReport = sessions.GetReportCtrl();
    CCheckerCtrl blockMap;
    AOracleIconListBox tablespaceBox;
    AOracleIconListBox dataFileBox;
    QLabel fileStatus;
    const WorkClass tools[] = {
        {.name = ToolNames[0],
         .held = "^EXPLAIN PLAN",
         // The plan made and stored, the plan table's columns checked, the saved plans listed, the
         // new plan's steps read and committed.
         .steps =
             [] {
                 const QString table = QStringLiteral("SYSTEM.PLAN_TABLE");
                 const QString id = QStringLiteral("SYSTEM");
                 const BoundStatement deleted = Plan::DeletePlan(table, id);
                 const BoundStatement stored =
                     Plan::StoreStatement(table, Plan::ExplainedText(QStringLiteral("SELECT * FROM hr.jobs")),
                                          id)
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
         .give = [&]() -> const AConnection* {
             explain.MakeNewExplainPlan(QStringLiteral("SELECT * FROM hr.jobs"));
             return root->GetConnection();
         },
         .answered = explainAnswered,
         // The plan's steps as a tree, each under its parent with its picture, every branch open.
         .answerWork =
             [&](const Answers& answers) {
                 planSteps.clear();
                 const DeferredPixmaps& pictures = bar.GetMainImageList();
                 std::vector<QTreeWidgetItem*> items;
                 for (const Plan::PlanStep& step : Plan::PlanTree(answers.back().rows, true)) {
                     auto* item = new QTreeWidgetItem(QStringList{step.label});
                     item->setIcon(0, step.image >= 0 && step.image < pictures.size()
                                          ? QIcon(pictures.at(step.image))
                                          : QIcon());
                     if (step.parent >= 0 && std::size_t(step.parent) < items.size()) {
                         items[std::size_t(step.parent)]->addChild(item);
                     } else {
                         planSteps.addTopLevelItem(item);
                     }
                     items.push_back(item);
                 }
                 planSteps.expandAll();
             }},
        {.name = ToolNames[1],
         .held = "^ALTER SYSTEM KILL SESSION",
         // The victim's serial number, the kill, and the session list read again.
         .steps =
             [&] {
                 const Victim victim = victims.isEmpty() ? Victim{} : victims.takeLast();
                 return std::vector<Step>{
                     Read({QStringLiteral("SELECT serial# FROM   v$session WHERE  sid = :1"), {victim.sid}},
                          1),
                     {QStringLiteral("ALTER SYSTEM KILL SESSION '%1,%2'").arg(victim.sid, victim.serial)},
                     Read({OracleSessionStatements::SessionList(), {}}, 9)};
             },
         .give = [&]() -> const AConnection* {
             TurnUntil([&] { return !sessions.Working(); });
             if (!victims.isEmpty() && SelectSession(sessions, victims.front().sid)) {
                 victims.removeFirst();
                 sessions.OnKillProcess();
             }
             return sessions.GetConnection();
         },
         // The sessions listed again in the session manager's report, each with the picture of
         // its status, the last one read on top, in the order the user sorted.
         .answerWork =
             [&](const Answers& answers) {
                 std::vector<ReportRow> rows;
                 for (const QStringList& values : answers.back().rows) {
                     ReportRow& row = rows.emplace_back();
                     row.cells.resize(std::size_t(values.size()) + 1);
                     row.cells[0].image = ASessionView::ImageOfStatus(values.value(2));
                     for (qsizetype column = 0; column < values.size(); ++column) {
                         row.cells[std::size_t(column) + 1].text = values[column];
                     }
                     row.data = quintptr(rows.size() - 1);
                 }
                 std::reverse(rows.begin(), rows.end());
                 sessionReport.DeleteAllItems();
                 sessionReport.InsertRows(0, std::move(rows));
                 sessionReport.SortAgain();
             },
         // The sessions no run killed log off, so that the classes after this one find the
         // instance as it was.
         .after =
             [&] {
                 for (const Victim& victim : victims) {
                     FakeOracle::endSession(victim.sid.toInt());
                 }
                 victims.clear();
             }},
        {.name = ToolNames[2],
         .held = "FROM dba_extents WHERE file_id = :1 UNION SELECT NULL owner , NULL",
         // The tablespaces, the USERS tablespace's data files, and its first file's status, size,
         // number, extent count and extents.
         .steps =
             [&] {
                 return std::vector<Step>{
                     Read({OracleStatements::Tablespaces(User), {}}, 1),
                     Read(OracleTablespaceStatements::DataFiles(QStringLiteral("USERS")), 1),
                     Read(OracleTablespaceStatements::Status(QStringLiteral("USERS")), 1),
                     Read(OracleTablespaceStatements::BlockCount(dataFile), 1),
                     Read(OracleTablespaceStatements::FileNumber(dataFile), 1),
                     Read(*OracleTablespaceStatements::ExtentCount(fileNumber), 1),
                     Read(*OracleTablespaceStatements::Extents(fileNumber), 5)};
             },
         .give = [&]() -> const AConnection* {
             checker = std::make_unique<AOracleTableSpaceChecker>();
             checker->OnInitialUpdate();
             return users->GetConnection();
         },
         // The extents' columns, so that the read is described and sent.
         .answer =
             [](FakeOracle::Answer& answer) {
                 answer.columns({{"OWNER"}, {"SEGMENT_NAME"}, {"SEGMENT_TYPE"}, {"BLOCK_ID"}, {"BLOCKS"}});
             },
         // The window the block map opens in, built for the baseline too.
         .windowWork = [] { AOracleTableSpaceChecker built; },
         // A cell for every block of the file, each extent's cells in the colour of its segment's
         // kind, and the map drawn again.
         .answerWork =
             [&](const Answers& answers) {
                 // The tablespace chosen among the listed ones, the chosen one's files and the
                 // first file's status, with the checker's pictures.
                 constexpr int TablespacePicture = 64;
                 constexpr int DataFilePicture = 65;
                 tablespaceBox.clear();
                 tablespaceBox.InsertTheItem(TablespacePicture, AOracleIconListBox::GetNoneElement());
                 for (const QStringList& row : answers[0].rows) {
                     tablespaceBox.InsertTheItem(TablespacePicture, row.value(0));
                 }
                 tablespaceBox.SelectTheItem(QStringLiteral("USERS"));
                 dataFileBox.clear();
                 for (const QStringList& row : answers[1].rows) {
                     dataFileBox.InsertTheItem(DataFilePicture, row.value(0));
                 }
                 dataFileBox.setCurrentIndex(0);
                 fileStatus.setText(answers[2].rows.empty() ? QString() : answers[2].rows.front().value(0));
                 const std::vector<QStringList>& blocks = answers[3].rows;
                 const int count = blocks.empty() ? 0 : blocks.front().value(0).toInt();
                 blockMap.Reset(count > 0 ? count + 1 : 0, 0);
                 for (const QStringList& row : answers.back().rows) {
                     const TablespaceBlockKind& kind = TablespaceBlockKinds::of(row.value(2));
                     const QColor colour(kind.colour.red, kind.colour.green, kind.colour.blue);
                     const long long first = row.value(3).toLongLong();
                     const long long last = std::min(first + row.value(4).toLongLong(),
                                                     first + static_cast<long long>(blockMap.GetCellCount()));
                     for (long long block = first; block < last; ++block) {
                         if (!blockMap.SetBlock(block, colour)) {
                             break;
                         }
                     }
                 }
                 blockMap.Refresh();
             },
         // The user's command is the map of a tablespace selected already, given once the session
         // manager's list read after the last kill has ended and left the connection.
         .before =
             [&] {
                 TurnUntil([&] { return !sessions.Working(); });
                 bar.SelectAndMakeCurrent(users->GetEntry());
             }},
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
