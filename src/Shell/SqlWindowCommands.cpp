#include "Shell/SqlWindowCommands.h"

#include "DBUtilities/AOracleUtil.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/ConnectionIds.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Shell/CKorvaneApp.h"
#include "Shell/ToolStateFlags.h"
#include "Tree/ATreeElement.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/MessageBox.h"
#include "platform/StringIds.h"
#include "platform/Strings.h"
#include "platform/WaitCursor.h"

namespace {

ATreeElement* selectedNode() {
    CWorkBar* workBar = CWorkBar::Instance();
    return workBar != nullptr ? workBar->GetSelectedElement() : nullptr;
}

int selectedType() {
    ATreeElement* node = selectedNode();
    return node != nullptr ? node->GetType() : 0;
}

HandOverState* handOver() {
    return HandOverState::Application();
}

bool openBrowseWindow() {
    CKorvaneApp* app = CKorvaneApp::Instance();
    return app != nullptr && app->OpenTemplate(TemplateKind::Browse);
}

} // namespace

SqlWindowCommands::SqlWindowCommands(ToolStateFlags& flags) : m_flags(flags) {}

void SqlWindowCommands::OnSqlEditor() {
    HandOverState* state = handOver();
    if (state == nullptr) {
        return;
    }
    state->SetElementOfView(nullptr, 0);
    const int dbType = AUtil().SelectConnectionOfType(selectedType(), -1);
    const ConnectionKind* system = ConnectionKinds::ofDbType(dbType);
    if (system == nullptr) {
        MessageBox::showMessage(Strings::load(StringId::SqlWindowNeedsConnection));
        return;
    }
    state->SetTypeOfDatabase(system->dbType);
    state->SetEditType(system->editType);
    OpenSqlEditorOf(system->dbType);
}

void SqlWindowCommands::OpenSqlEditorOf(int dbType) {
    const ConnectionKind* system = ConnectionKinds::ofDbType(dbType);
    HandOverState* state = handOver();
    if (system == nullptr || state == nullptr) {
        return;
    }
    const AUtil util;
    const int found = util.SelectConnectionOfType(selectedType(), system->dbType);
    if (util.IsElementConnected() == 0) {
        MessageBox::showMessage(Strings::load(StringId::NotConnected));
        return;
    }
    if (found != system->dbType) {
        MessageBox::showMessage(Strings::load(StringId::SqlWindowNeedsConnection));
        return;
    }
    state->SetTypeOfDatabase(system->dbType);
    // The new window starts with the last statement.
    const QString statement = state->GetSqlStatementForBrowsing(0);
    state->SetSqlStatementForBrowsing(statement);
    state->SetEditType(system->editType);
    state->SetModifyObject(true);
    openBrowseWindow();
}

void SqlWindowCommands::OnBrowseData() {
    HandOverState* state = handOver();
    ATreeElement* node = selectedNode();
    if (state == nullptr || node == nullptr) {
        return;
    }
    const WaitCursor busy;
    state->SetElementOfView(node, 0);
    const QString statement =
        AUtil().GenerateSQLStatement(node->GetConnection(), node->GetSchema(), node->GetObjectA());
    state->SetSqlStatementForBrowsing(statement);
    state->SetModifyObject(true);
    openBrowseWindow();
}

void SqlWindowCommands::OnDebugger() {
    if (m_flags.GetDebuggerRunning() && m_flags.GetDebuggerMode()) {
        MessageBox::showMessage(Strings::load(StringId::DebuggerCannotBeDeactivated));
        return;
    }
    ATreeElement* node = selectedNode();
    auto* connection = dynamic_cast<AOracleConnection*>(node != nullptr ? node->GetConnection() : nullptr);
    if (connection != nullptr) {
        connection->SetPlsqlDebug(connection->GetPlsqlDebug() != 0 ? 0 : 1);
    }
    const bool on = !m_flags.GetDebuggerMode();
    m_flags.SetDebuggerMode(on);
    if (on && AOracleUtil().CheckDebugPackage(connection) == 0) {
        MessageBox::showMessage(Strings::load(StringId::DebuggerSelfCheckFailed));
        // Without a working debugging package neither the mode nor the session's switch stays on.
        m_flags.SetDebuggerMode(false);
        if (connection != nullptr) {
            connection->SetPlsqlDebug(0);
        }
    }
}

void SqlWindowCommands::OnProfiler() {
    m_flags.SetProfilerState(!m_flags.GetProfilerState());
}

bool SqlWindowCommands::OnCommand(int commandId) {
    if (const ConnectionKind* system = ConnectionKinds::ofSqlEditorCommand(commandId); system != nullptr) {
        OpenSqlEditorOf(system->dbType);
        return true;
    }
    switch (commandId) {
    case CommandId::SqlWindow:
        OnSqlEditor();
        return true;
    case CommandId::BrowseData:
        OnBrowseData();
        return true;
    case CommandId::Debugger:
        OnDebugger();
        return true;
    case CommandId::Profiler:
        OnProfiler();
        return true;
    default:
        return false;
    }
}

bool SqlWindowCommands::OnUpdateCommand(int commandId, CommandState& state) {
    if (ConnectionKinds::ofSqlEditorCommand(commandId) != nullptr) {
        state.enabled = true;
        return true;
    }
    switch (commandId) {
    case CommandId::SqlWindow:
    case CommandId::BrowseData:
    case CommandId::Debugger:
    case CommandId::Profiler:
        return m_flags.UpdateCommand(commandId, state);
    default:
        return false;
    }
}
