#include "AOracle/ATreeOracleElement.h"

#include "AMenu/AMenu.h"
#include "AOracle/OracleCatalogSession.h"
#include "AOracle/OracleStringIds.h"
#include "DBUtilities/AUtil.h"
#include "Kernel/Oracle/AOracleConnection.h"
#include "Tree/CWorkBar.h"
#include "platform/CommandIds.h"
#include "platform/OutputWindow.h"
#include "platform/ToolStates.h"

#include <array>

namespace {

// The monitors every Oracle node offers; grey without a connection.
constexpr std::array<OracleMenuEntry, 5> Monitors{
    {{CommandId::DatabaseMonitor, StringId::OracleDatabasemonitor},
     {CommandId::InstanceManager, StringId::OracleInstancemanager},
     {CommandId::LockManager, StringId::OracleLockmanager},
     {CommandId::SessionManager, StringId::OracleSessionmanager},
     {CommandId::ExplainPlan, StringId::OracleExplainplan}}};

constexpr std::array<ToolFlag, 5> MonitorTools{ToolFlag::Instance, ToolFlag::Lock, ToolFlag::Session,
                                               ToolFlag::ExplainPlan, ToolFlag::DatabaseMonitor};

} // namespace

ATreeOracleElement::ATreeOracleElement(const OracleNodeRow& row)
    : ATreeFamilyElement(row.family), m_oracleRow(row) {
    InitializeClass(nullptr);
    ResetError();
}

ATreeOracleElement::ATreeOracleElement(const OracleNodeRow& row, const TreeFamilyIdentity& identity)
    : ATreeFamilyElement(row.family), m_oracleRow(row) {
    SetIdentity(identity);
}

std::unique_ptr<CatalogSession> ATreeOracleElement::OpenSession() {
    AConnection* connection = GetConnection();
    if (connection == nullptr || connection->GetDBType() != DbType::Oracle) {
        return nullptr;
    }
    return std::make_unique<OracleCatalogSession>(*static_cast<AOracleConnection*>(connection));
}

TreeFamilyIdentity ATreeOracleElement::FolderIdentity() {
    return Identity();
}

void ATreeOracleElement::ShowOutputLine(const QString& text) {
    const CWorkBar* workBar = CWorkBar::Instance();
    if (OutputWindow* output = workBar != nullptr ? workBar->GetOutputWindow() : nullptr; output != nullptr) {
        output->ShowOutputLineText(text);
    }
}

void ATreeOracleElement::ShowListingError(const QString& error) {
    ShowOutputLine(error);
}

void ATreeOracleElement::ListingEnded(bool ok, bool cancelled, const QString& error) {
    ATreeFamilyElement::ListingEnded(ok, cancelled, error);
    if (!ok && !cancelled) {
        InsertDummyElement(nullptr);
    }
}

void ATreeOracleElement::OnRClick() {
    ATreeElement::OnRClick();
    CWorkBar* workBar = WorkBar();
    AMenu* menu = workBar != nullptr ? workBar->GetMenu() : nullptr;
    if (menu == nullptr) {
        return;
    }
    menu->addSeparator();
    menu->AppendMenuItem(CommandId::Refresh);
    for (const OracleMenuEntry& entry : Monitors) {
        menu->AppendMenuItem(entry.command, entry.caption, 1);
    }
    if (!m_oracleRow.menu.empty()) {
        menu->addSeparator();
    }
    for (const OracleMenuEntry& entry : m_oracleRow.menu) {
        menu->AppendMenuItem(entry.command, entry.caption);
    }
}

void ATreeOracleElement::OnSetFocus() {
    ATreeElement::OnSetFocus();
    if (ToolStates* tools = Tools(); tools != nullptr) {
        const bool connected = AUtil().IsElementConnected() != 0;
        tools->SetToolState(ToolFlag::Refresh, true);
        for (ToolFlag flag : MonitorTools) {
            tools->SetToolState(flag, connected);
        }
    }
    for (ToolFlag flag : m_oracleRow.tools) {
        SwitchOn(flag);
    }
}

void ATreeOracleElement::RefreshNode() {
    ATreeFamilyElement::RefreshNode();
    refreshCount(this);
}

int ATreeOracleElement::OnDropObject() {
    const int dropped = ATreeFamilyElement::OnDropObject();
    refreshCount(GetParentElement());
    return dropped;
}
