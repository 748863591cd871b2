#include "Shell/MainFrameCommands.h"

#include "DBUtilities/AUtilMessages.h"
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

// The notice asking forum users for considerate posts.
constexpr int KnowledgeBaseNotice = 1118;

enum class Needs { Nothing, WorkBar, Node };
enum class Action {
    NodeOperation,
    WorkBarOperation,
    Connect,
    OpenTool,
    GatedTool,
    // Opened while the window-tab bar that waits for the first window is let show.
    TabsPausedTool,
    ByDbType,
    PreferredConnect,
    Folder,
    CreateDatabase,
    TablespaceSize,
    KnowledgeBase,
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

// A system's connect command: a new connection node whose login dialog asks for everything.
void Connect(const ConnectionKind& system, WorkBarActions& workBar) {
    const bool tracing = system.tracedAs != nullptr && AppContext::GetTraceMode() != 0;
    const QString trace = tracing ? QStringLiteral("CMainFrame::On%1Connect -> Start On%1Connect")
                                        .arg(QLatin1String(system.tracedAs))
                                  : QString();
    if (tracing) {
        WriteLog(trace);
    }
    workBar.InsertNewConnection(system, {});
    if (tracing) {
        WriteLog(trace);
    }
}

const HandlerRow kHandlers[] = {
    workBarRow(CommandId::NewFolder, [](WorkBarActions& w) { w.InsertNewFolder(); }),
    workBarRow(CommandId::EditElementText, [](WorkBarActions& w) { w.RenameSelectedElement(); }),
    workBarRow(CommandId::CopyElementText, [](WorkBarActions& w) { w.CopySelectedToClipboard(); }),
    nodeRow(CommandId::Refresh, [](SelectedNodeActions& n) { n.RefreshNode(); }),
    nodeRow(CommandId::Execute, [](SelectedNodeActions& n) { n.OnExecute(); }),
    nodeRow(CommandId::NewObject, [](SelectedNodeActions& n) { n.OnNewObject(); }),
    nodeRow(CommandId::AlterObject, [](SelectedNodeActions& n) { n.OnAlterObject(); }),
    nodeRow(CommandId::ExtractObject, [](SelectedNodeActions& n) { n.OnExtractObject(); }),
    nodeRow(CommandId::MySqlOptimize, [](SelectedNodeActions& n) { n.OptimizeTable(); }),
    nodeRow(CommandId::MySqlCheckQuick, [](SelectedNodeActions& n) { n.CheckTable(1); }),
    nodeRow(CommandId::MySqlCheckFast, [](SelectedNodeActions& n) { n.CheckTable(2); }),
    nodeRow(CommandId::MySqlCheckChanged, [](SelectedNodeActions& n) { n.CheckTable(3); }),
    nodeRow(CommandId::MySqlCheckExtended, [](SelectedNodeActions& n) { n.CheckTable(4); }),
    nodeRow(CommandId::MySqlAnalyze, [](SelectedNodeActions& n) { n.AnalyzeTable(); }),
    nodeRow(CommandId::MySqlRepairQuick, [](SelectedNodeActions& n) { n.RepairTable(1); }),
    nodeRow(CommandId::MySqlRepairExtended, [](SelectedNodeActions& n) { n.RepairTable(4); }),
    nodeRow(CommandId::WhatsThis, [](SelectedNodeActions& n) { n.ShowContextHelp(); }),
    toolRow(CommandId::InstanceManager, TemplateKind::OracleInstance),
    toolRow(CommandId::LockManager, TemplateKind::Lock),
    toolRow(CommandId::ObjectFinder, TemplateKind::ObjectFinder),
    toolRow(CommandId::ImageViewer, TemplateKind::Image),
    {CommandId::TablespaceChecker, Action::TabsPausedTool, nullptr, nullptr, TemplateKind::TableSpaceChecker},
    {CommandId::DatabaseMonitor, Action::GatedTool, nullptr, nullptr, TemplateKind::OracleDatabaseMonitor},
    {CommandId::SessionManager, Action::ByDbType},
    {CommandId::UserManager, Action::ByDbType},
    {CommandId::ExplainPlan, Action::ByDbType},
    // The connect button's arrow opens the connect menu; the button itself connects to the
    // preferred system, or to the menu's first.
    {CommandId::NewConnection, Action::PreferredConnect},
    {CommandId::ConnectionFolder, Action::Folder},
    {CommandId::CreateMySqlDatabase, Action::CreateDatabase},
    {CommandId::DatabaseSize, Action::TablespaceSize},
    {CommandId::KnowledgeBase, Action::KnowledgeBase},
    // An active document handles close first; the frame has nothing to close.
    {CommandId::FileClose, Action::Nothing},
};

// Each system's connect command, from its descriptor row.
constexpr HandlerRow kConnectRow{0, Action::Connect};

const HandlerRow* FindHandler(int commandId) {
    if (ConnectionKinds::ofConnectCommand(commandId) != nullptr) {
        return &kConnectRow;
    }
    const auto* row = std::find_if(std::begin(kHandlers), std::end(kHandlers),
                                   [commandId](const HandlerRow& r) { return r.commandId == commandId; });
    return row == std::end(kHandlers) ? nullptr : row;
}

Needs NeedsOf(const HandlerRow& row) {
    switch (row.action) {
    case Action::NodeOperation:
    case Action::GatedTool:
    case Action::ByDbType:
    case Action::CreateDatabase:
        return Needs::Node;
    case Action::WorkBarOperation:
    case Action::Connect:
    case Action::PreferredConnect:
    case Action::Folder:
        return Needs::WorkBar;
    case Action::OpenTool:
    case Action::TabsPausedTool:
    case Action::TablespaceSize:
    case Action::KnowledgeBase:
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
        // A database being created is not created twice.
        if (row->action == Action::CreateDatabase) {
            state.enabled = state.enabled && !SelectedNode()->CommandRuns();
        }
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
    case Action::Connect:
        if (m_workBar != nullptr) {
            Connect(*ConnectionKinds::ofConnectCommand(commandId), *m_workBar);
        }
        break;
    case Action::OpenTool:
        OpenTool(row->kind, node);
        break;
    case Action::TabsPausedTool: {
        const int paused = m_suspendTabs ? m_suspendTabs() : 0;
        OpenTool(row->kind, node);
        if (m_resumeTabs) {
            m_resumeTabs(paused);
        }
        break;
    }
    case Action::GatedTool:
        if (node != nullptr && m_monitorGate) {
            m_monitorGate(*node, [this, kind = row->kind, node] { OpenTool(kind, node); });
        }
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
    case Action::TablespaceSize:
        if (m_tablespaceSizeRunner) {
            m_tablespaceSizeRunner();
        }
        break;
    case Action::KnowledgeBase:
        if (!m_knowledgeBaseNoticeShown) {
            m_knowledgeBaseNoticeShown = true;
            AUtilMessages().PrintInformationMessageById(KnowledgeBaseNotice, 1);
        }
        OpenTool(TemplateKind::Forum, nullptr);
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
    static constexpr Choice tools[] = {
        {CommandId::SessionManager, DbType::Oracle, TemplateKind::OracleSession},
        {CommandId::SessionManager, DbType::MySql, TemplateKind::MySqlSession},
        {CommandId::UserManager, DbType::MySql, TemplateKind::MySqlUsermanager},
        {CommandId::ExplainPlan, DbType::Oracle, TemplateKind::ExplainPlan}};
    for (const Choice& choice : tools) {
        if (choice.commandId == commandId && choice.dbType == dbType) {
            OpenTool(choice.kind, &node);
            return;
        }
    }
    if (commandId != CommandId::ExplainPlan) {
        return;
    }
    int message = StringId::ExplainPlanNoConnection;
    switch (dbType) {
    case DbType::MySql:
        message = StringId::ExplainPlanMySql;
        break;
    case DbType::Velocis:
        message = StringId::ExplainPlanVelocis;
        break;
    case DbType::Interbase:
        message = StringId::ExplainPlanInterbase;
        break;
    default:
        break;
    }
    MessageBox::showMessage(Strings::load(message));
}
