#include "Shell/MainFrameCommands.h"

#include "Kernel/ConnectionIds.h"
#include "Settings/OptionIds.h"
#include "Settings/Preferences/APreferences.h"
#include "Shell/AppRules.h"
#include "Shell/MainMenuTable.h"
#include "Shell/ToolStateFlags.h"
#include "Tree/SelectedNodeActions.h"
#include "Tree/WorkBarActions.h"
#include "platform/AppContext.h"
#include "platform/CLogFile.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"

#include <algorithm>
#include <iterator>

namespace {

enum class Needs { Nothing, WorkBar, Node };
enum class Action {
    NodeOperation,
    WorkBarOperation,
    OpenTool,
    ByDbType,
    PreferredConnect,
    Folder,
    CreateDatabase,
    Nothing
};

using NodeOperation = void (*)(SelectedNodeActions&);
using WorkBarOperation = void (*)(WorkBarActions&);

struct HandlerRow {
    int commandId;
    Action action;
    NodeOperation node = nullptr;
    WorkBarOperation workBar = nullptr;
    TemplateKind kind = TemplateKind::Sql;
};

constexpr HandlerRow nodeRow(int id, NodeOperation operation) {
    return {id, Action::NodeOperation, operation};
}
constexpr HandlerRow workBarRow(int id, WorkBarOperation operation) {
    return {id, Action::WorkBarOperation, nullptr, operation};
}
constexpr HandlerRow toolRow(int id, TemplateKind kind) {
    return {id, Action::OpenTool, nullptr, nullptr, kind};
}

// The Velocis connect command is traced before and after its insertion.
void ConnectVelocis(WorkBarActions& workBar) {
    const bool tracing = AppContext::GetTraceMode() != 0;
    if (tracing) {
        WriteLog("CMainFrame::OnVelocisConnect -> Start OnVelocisConnect");
    }
    workBar.InsertNewVelocisRoot(nullptr, nullptr, nullptr);
    if (tracing) {
        WriteLog("CMainFrame::OnVelocisConnect -> Start OnVelocisConnect");
    }
}

constexpr int kSessionManager = 32934;
constexpr int kUserManager = 32953;
constexpr int kExplainPlan = 32854;
constexpr int kCreateDatabase = 32929;

const HandlerRow kHandlers[] = {
    workBarRow(32789, [](WorkBarActions& w) { w.InsertNewFolder(); }),
    workBarRow(32827, [](WorkBarActions& w) { w.RenameSelectedElement(); }),
    workBarRow(32828, [](WorkBarActions& w) { w.CopySelectedToClipboard(); }),
    // The connect commands: a new connection node whose login dialog asks for everything.
    workBarRow(CommandId::OracleConnect,
               [](WorkBarActions& w) { w.InsertNewOracleRoot(nullptr, nullptr, nullptr); }),
    workBarRow(CommandId::MySqlConnect,
               [](WorkBarActions& w) { w.InsertNewMySqlRoot(nullptr, nullptr, nullptr, nullptr, nullptr); }),
    workBarRow(CommandId::InterbaseConnect,
               [](WorkBarActions& w) { w.InsertNewInterbaseRoot(nullptr, nullptr, nullptr, nullptr); }),
    workBarRow(CommandId::VelocisConnect, ConnectVelocis),
    workBarRow(
        CommandId::PostgreSQLConnect,
        [](WorkBarActions& w) { w.InsertNewPostgreSQLRoot(nullptr, nullptr, nullptr, nullptr, nullptr); }),
    workBarRow(CommandId::MSSQLServerConnect,
               [](WorkBarActions& w) { w.InsertNewMSSQLRoot(nullptr, nullptr, nullptr, nullptr); }),
    nodeRow(32848, [](SelectedNodeActions& n) { n.RefreshNode(); }),
    nodeRow(32840, [](SelectedNodeActions& n) { n.OnExecute(); }),
    nodeRow(32843, [](SelectedNodeActions& n) { n.OnNewObject(); }),
    nodeRow(32844, [](SelectedNodeActions& n) { n.OnAlterObject(); }),
    nodeRow(32846, [](SelectedNodeActions& n) { n.OnExtractObject(); }),
    nodeRow(32862, [](SelectedNodeActions& n) { n.OptimizeTable(); }),
    nodeRow(32870, [](SelectedNodeActions& n) { n.CheckTable(1); }),
    nodeRow(32871, [](SelectedNodeActions& n) { n.CheckTable(2); }),
    nodeRow(32872, [](SelectedNodeActions& n) { n.CheckTable(3); }),
    nodeRow(32873, [](SelectedNodeActions& n) { n.CheckTable(4); }),
    nodeRow(32874, [](SelectedNodeActions& n) { n.AnalyzeTable(); }),
    nodeRow(32875, [](SelectedNodeActions& n) { n.RepairTable(1); }),
    nodeRow(32876, [](SelectedNodeActions& n) { n.RepairTable(4); }),
    nodeRow(1132, [](SelectedNodeActions& n) { n.ShowContextHelp(); }),
    toolRow(8718, TemplateKind::OracleInstance),
    toolRow(32834, TemplateKind::Lock),
    toolRow(32847, TemplateKind::ObjectFinder),
    toolRow(32924, TemplateKind::Image),
    toolRow(32920, TemplateKind::TableSpaceChecker),
    {kSessionManager, Action::ByDbType},
    {kUserManager, Action::ByDbType},
    {kExplainPlan, Action::ByDbType},
    // The connect button's arrow opens the connect menu; the button itself connects to the
    // preferred system, or to the menu's first.
    {32899, Action::PreferredConnect},
    {CommandId::ConnectionFolder, Action::Folder},
    {kCreateDatabase, Action::CreateDatabase},
    // An active document handles close first; the frame has nothing to close.
    {57602, Action::Nothing},
};

const HandlerRow* FindHandler(int commandId) {
    const auto* row = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                   [commandId](const HandlerRow& r) { return r.commandId == commandId; });
    return row == std::end(kHandlers) ? nullptr : row;
}

Needs NeedsOf(const HandlerRow& row) {
    switch (row.action) {
    case Action::NodeOperation:
    case Action::ByDbType:
    case Action::CreateDatabase:
        return Needs::Node;
    case Action::WorkBarOperation:
    case Action::PreferredConnect:
    case Action::Folder:
        return Needs::WorkBar;
    case Action::OpenTool:
    case Action::Nothing:
        return Needs::Nothing;
    }
    return Needs::Nothing;
}

} // namespace

MainFrameCommands::MainFrameCommands(const ToolStateFlags& flags) : m_flags(flags) {}

SelectedNodeActions* MainFrameCommands::SelectedNode() const {
    return m_workBar != nullptr ? m_workBar->GetSelectedElement() : nullptr;
}

bool MainFrameCommands::OnUpdateCommand(int commandId, CommandState& state) {
    const HandlerRow* row = FindHandler(commandId);
    if (row == nullptr) {
        return false;
    }
    if (!m_flags.UpdateCommand(commandId, state)) {
        state.enabled = true;
    }
    switch (NeedsOf(*row)) {
    case Needs::Node:
        state.enabled = state.enabled && SelectedNode() != nullptr;
        break;
    case Needs::WorkBar:
        state.enabled = state.enabled && m_workBar != nullptr;
        break;
    case Needs::Nothing:
        break;
    }
    return true;
}

bool MainFrameCommands::OnCommand(int commandId) {
    const HandlerRow* row = FindHandler(commandId);
    if (row == nullptr) {
        return false;
    }
    SelectedNodeActions* node = SelectedNode();
    switch (row->action) {
    case Action::NodeOperation:
        if (node != nullptr) {
            row->node(*node);
        }
        break;
    case Action::WorkBarOperation:
        if (m_workBar != nullptr) {
            row->workBar(*m_workBar);
        }
        break;
    case Action::OpenTool:
        OpenTool(row->kind, node);
        break;
    case Action::ByDbType:
        if (node != nullptr) {
            OpenByDbType(commandId, *node);
        }
        break;
    case Action::PreferredConnect:
        return OnCommand(PreferredConnectCommand());
    case Action::Folder:
        if (m_workBar != nullptr && m_folderRunner) {
            m_folderRunner(*m_workBar);
        }
        break;
    case Action::CreateDatabase:
        if (node != nullptr && m_databaseCreator) {
            m_databaseCreator(*node);
        }
        break;
    case Action::Nothing:
        break;
    }
    return true;
}

int MainFrameCommands::PreferredConnectCommand() {
    APreferences* preferences = AppContext::GetPreferences();
    const QString* options = preferences != nullptr ? preferences->GetDialogOptions() : nullptr;
    const ConnectionKind* preferred =
        options != nullptr ? ConnectionKinds::ofStartupName(options[Option::StartupDatabase]) : nullptr;
    return preferred != nullptr ? preferred->connectCommand
                                : DropDownCommands(CommandId::NewConnection).front();
}

void MainFrameCommands::OpenTool(TemplateKind kind, SelectedNodeActions* node) const {
    if (node != nullptr) {
        node->MakeNodeOfNextView();
    }
    if (m_opener) {
        m_opener(kind);
    }
}

void MainFrameCommands::OpenByDbType(int commandId, SelectedNodeActions& node) const {
    const int dbType = AppRules::ElementTypeToDBType(node.ElementType());
    struct Choice {
        int commandId;
        int dbType;
        TemplateKind kind;
    };
    static constexpr Choice tools[] = {{kSessionManager, 1, TemplateKind::OracleSession},
                                       {kSessionManager, 2, TemplateKind::MySqlSession},
                                       {kUserManager, 2, TemplateKind::MySqlUsermanager},
                                       {kExplainPlan, 1, TemplateKind::ExplainPlan}};
    for (const Choice& choice : tools) {
        if (choice.commandId == commandId && choice.dbType == dbType) {
            OpenTool(choice.kind, &node);
            return;
        }
    }
    if (commandId != kExplainPlan) {
        return;
    }
    int message = StringId::ExplainPlanNoConnection;
    switch (dbType) {
    case 2:
        message = StringId::ExplainPlanMySql;
        break;
    case 3:
        message = StringId::ExplainPlanVelocis;
        break;
    case 4:
        message = StringId::ExplainPlanInterbase;
        break;
    default:
        break;
    }
    MessageBox::showMessage(Strings::load(message));
}
