// Times the trigger editor's ALTER load until the queue is idle and the body pane has painted, and
// the longest gap of a 1 ms heartbeat meanwhile, against the same queries fetched through the
// cursor into string lists, what the form lists of them in bare boxes and lists, and the same body
// loaded into a bare SQL editor view, painted.
#include "OracleTriggerFormBench.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/OracleTriggerStatements.h"
#include "Dialogs/OracleDialogs/AOracleTriggerChildFrame.h"
#include "Dialogs/OracleDialogs/AOracleTriggerDlg.h"
#include "Dialogs/OracleDialogs/AOracleTriggerView.h"
#include "Editor/CSampleDoc.h"
#include "Editor/CSampleView.h"
#include "FakeOracleClient.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "OracleFormBench.h"
#include "Shell/FormOpener.h"
#include "Tree/HandOverState.h"
#include "Tree/NodeTextBuffer.h"
#include "TreeBenchTiming.h"
#include "support/ScriptedTree.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

namespace {

const QString Schema = QStringLiteral("HR");
const QString Trigger = QStringLiteral("WIDE_BIG");
const QString Table = QStringLiteral("WIDE");
constexpr int BodyLines = 20000;

// A trigger node as the tree makes it: it has read the body before the editor opens.
class BodyNode : public ScriptedNode, public NodeTextBuffer {
public:
    QString GetTextBuffer() const override { return body; }
    QString body;
};

bool Fill() {
    const std::string lines = std::to_string(BodyLines);
    const std::vector<std::string> statements = {
        "INSERT INTO sys.dba_objects (owner, object_name, object_type, status, created, last_ddl_time) "
        "VALUES "
        "('HR', 'WIDE_BIG', 'TRIGGER', 'VALID', '2026-01-02 03:04:05', '2026-01-02 03:04:05')",
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + lines +
            ") INSERT INTO sys.dba_triggers (owner, trigger_name, trigger_type, triggering_event, "
            "table_owner, "
            "base_object_type, table_name, referencing_names, status, description, action_type, "
            "trigger_body) "
            "SELECT 'HR', 'WIDE_BIG', 'BEFORE EACH ROW', 'UPDATE', 'HR', 'TABLE', 'WIDE', 'REFERENCING NEW "
            "AS "
            "NEW OLD AS OLD', 'ENABLED', 'wide_big', 'PL/SQL', 'BEGIN' || char(10) || group_concat(printf('  "
            "x := %06d; -- one line of a long trigger body', i), char(10)) || char(10) || 'END;' FROM n",
        "INSERT INTO sys.dba_trigger_cols (trigger_owner, trigger_name, table_owner, table_name, "
        "column_name, "
        "column_list, column_usage) VALUES ('HR', 'WIDE_BIG', 'HR', 'WIDE', 'C0001', 'YES', 'NONE')",
    };
    return AddToDictionary(statements);
}

// The queries of the form's ALTER load, with the texts the form sends, and bare controls filled
// with what the form shows of them: the schema and trigger lists, the times, and the table's
// columns (the form lists the 1,000 columns the trigger may fire on).
class LikeTheForm : public QWidget {
public:
    explicit LikeTheForm(AOracleConnection& connection) {
        using namespace OracleTriggerStatements;
        FetchOracleRows(connection, DetailsQuery(Schema, Trigger), DetailCount);
        const QList<QStringList> schemas = FetchOracleRows(connection, AOracleUtil::GetSQLSchema(), 1);
        const QList<QStringList> times = FetchOracleRows(
            connection,
            QStringLiteral(
                "SELECT TO_CHAR(created, 'MM-DD-YYYY HH:MI:SS'), TO_CHAR(last_ddl_time, 'MM-DD-YYYY "
                "HH:MI:SS') FROM   all_objects WHERE  owner       = 'HR' AND    object_name = 'WIDE_BIG' "
                "AND    object_type = 'TRIGGER'"),
            2);
        const QList<QStringList> triggers = FetchOracleRows(
            connection,
            QStringLiteral(
                "SELECT trigger_name FROM   sys.all_triggers WHERE  owner = 'HR' AND    (base_object_type "
                "= 'TABLE'     OR  base_object_type = 'VIEW')"),
            1);
        FetchOracleRows(connection, UpdateColumnsQuery(Schema, Trigger), 1);
        const QList<QStringList> columns = FetchOracleRows(
            connection,
            QStringLiteral(
                "SELECT column_name FROM   sys.all_tab_columns WHERE  owner = 'HR' AND    table_name = "
                "'WIDE' ORDER BY COLUMN_NAME"),
            1);
        auto* layout = new QVBoxLayout(this);
        for (const QStringList& names : {Texts(schemas), Texts(triggers)}) {
            auto* box = new QComboBox;
            box->addItems(names);
            layout->addWidget(box);
        }
        for (const QString& time : times.value(0)) {
            layout->addWidget(new QLineEdit(time));
        }
        auto* list = new QListWidget;
        list->addItems(Texts(columns));
        layout->addWidget(list);
    }
};

TreeBench::Sample Baseline(AOracleConnection& connection, const QString& body) {
    // The document outlives the view inside the form.
    std::unique_ptr<CSampleDoc> document;
    std::unique_ptr<LikeTheForm> form;
    return TreeBench::Measure(
        [&] {
            form = std::make_unique<LikeTheForm>(connection);
            document = std::make_unique<CSampleDoc>();
            auto* view = new CSampleView(document.get());
            document->GetTextBuffer().InitNew(CCrystalTextBuffer::NewTextMode, false);
            document->GetTextBuffer().LoadFromString(body);
            form->layout()->addWidget(view);
            // As large as the form's window opens in the area.
            form->resize(666, 600);
            form->show();
        },
        [&] {
            form->grab();
            return true;
        });
}

TreeBench::Sample TimedFormLoad(QMdiArea& area, HandOverState& state, BodyNode& node,
                                AOracleTriggerChildFrame*& opened) {
    return TreeBench::Measure(
        [&] {
            state.SetElementOfView(&node, 0);
            FormOpener::OpenBuilt(&area, [&] {
                opened = new AOracleTriggerChildFrame;
                return std::pair<AChildFrm*, AFormView*>(opened, opened->GetForm());
            });
        },
        [&] {
            if (opened->GetForm()->GetControlText(AOracleTriggerDlg::Table) != Table) {
                return false;
            }
            opened->grab();
            return true;
        });
}

} // namespace

int RunOracleTriggerFormCase(AOracleConnection& connection, QMdiArea& area, ScriptedTree& tree) {
    if (!Fill()) {
        return 1;
    }
    HandOverState* state = HandOverState::Application();
    auto* node = new BodyNode;
    node->SetSchema(Schema);
    node->SetObject(Trigger);
    tree.enter(node, Trigger, nullptr);
    node->SetType(130);
    node->SetConnection(&connection, nullptr, nullptr, nullptr, nullptr, nullptr);
    const QList<QStringList> details =
        FetchOracleRows(connection, OracleTriggerStatements::DetailsQuery(Schema, Trigger),
                        OracleTriggerStatements::DetailCount);
    node->body = details.value(0).value(OracleTriggerStatements::TriggerBody).trimmed();
    if (node->body.size() < 1000000) {
        std::fprintf(stderr, "the body has %lld characters\n", static_cast<long long>(node->body.size()));
        return 1;
    }
    tree.select({node});
    state->SetModifyObject(true);

    std::vector<TreeBench::Sample> baseline, form;
    std::vector<double> baselineMs;
    AOracleTriggerChildFrame* opened = nullptr;
    for (int run = 0; run < TreeBench::Runs; ++run) {
        baseline.push_back(Baseline(connection, node->body));
        baselineMs.push_back(baseline.back().totalMs);
        form.push_back(TimedFormLoad(area, *state, *node, opened));
        delete opened;
    }
    const double base = TreeBench::Median(baselineMs);
    ReportLoad("trigger editor ALTER load, a 1 MiB body on a table of 1,000 columns", form, base,
               "six fetches, bare lists, boxes and editor painted");
    return 0;
}
